/*
 * Declares the view of a DanhSachChon window and the card it repeats for each visible row. The
 * view keeps the scroll area, the card pool and the buttons through owning pointers, while batches
 * and texts are plain pointers set when the content is built. A card draws in coordinates relative
 * to its own root, so the view places it by moving that root. The bound fields in a card tell
 * whether it has to be drawn again.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/events/DanhSachChon.h"
#include "features/events/views/UguiRankingRowPool.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game {

class UguiRankingDimmedButton;
class UguiRankingFillBatch;
class UguiRankingScaledText;
class UguiScrollArea;

// The server's selectable list on the table kit: the panel with the summary and the dividers, a
// three-line card per visible row with its tag, the selected row's detail lines or the hint, the
// server's buttons (faded while disabled) and the loading or empty text.
class UguiDanhSachChonView : public UguiWindowView<Tabs::DanhSachChon> {
 public:
  // The upper divider is drawn this far above the list's top edge, so it does not touch the first
  // card.
  static constexpr int32_t DividerLift = 2;
  static constexpr int32_t DetailIndent = 8;
  static constexpr int32_t SingleDetailOffset = 1;
  // Measured from the bottom of the list to the first of several detail lines; each further line
  // is DetailLineSpacing lower.
  static constexpr int32_t MultiDetailTop = 11;
  static constexpr int32_t DetailLineSpacing = 14;
  static constexpr const char16_t* HintText = u"Chạm vào một dòng để xem chi tiết";
  static constexpr const char16_t* LoadingText = u"Đang lấy dữ liệu...";

  class Card {
   public:
    static constexpr int32_t TextX = 10;
    static constexpr int32_t TitleY = 12;
    static constexpr int32_t SecondLineY = 28;
    static constexpr int32_t ThirdLineY = 42;
    // Used for both the tag's right edge and the right-aligned third-line text, so the two end at
    // the same x.
    static constexpr int32_t RightGap = 10;

    Card(Node* parent, const std::string& name);
    Node* Root() const { return root; }
    UguiRankingFillBatch& Shapes() const { return *shapes; }
    UguiRankingFillBatch& TagShapes() const { return *tagShapes; }
    UguiRankingScaledText& Title() const { return *title; }
    UguiRankingScaledText& Tag() const { return *tag; }
    UguiRankingScaledText& SecondLine() const { return *secondLine; }
    UguiRankingScaledText& ThirdLeft() const { return *thirdLeft; }
    UguiRankingScaledText& ThirdRight() const { return *thirdRight; }
    // The index must be the row's index in the window's columns, not the card's number in the
    // pool, since the two differ once the list is scrolled.
    void Refresh(const Tabs::DanhSachChon& window, int32_t index, int32_t y, int32_t width, bool selected);

   private:
    Node* root;
    UguiRankingFillBatch* shapes;
    UguiRankingScaledText* title;
    UguiRankingFillBatch* tagShapes;
    UguiRankingScaledText* tag;
    UguiRankingScaledText* secondLine;
    UguiRankingScaledText* thirdLeft;
    UguiRankingScaledText* thirdRight;
    // The window's read the row was drawn from.
    int32_t boundRead = -1;
    // A real row index is never negative, so the first Refresh of a new card cannot match this key
    // and always draws.
    int32_t boundIndex = -1;
    int32_t boundWidth = 0;
    bool boundSelected = false;
  };

  UguiDanhSachChonView();
  ~UguiDanhSachChonView() override;

  std::string ViewName() const override { return "Nuvero Danh Sach Chon"; }
  // The accessors below that return references dereference pointers which BuildContent sets, so
  // they may be used only after it has run.
  UguiRankingFillBatch& Panel() const { return *panel; }
  UguiRankingFillBatch& TopDivider() const { return *topDivider; }
  UguiRankingFillBatch& Overlay() const { return *overlay; }
  UguiRankingScaledText& Summary() const { return *summary; }
  UguiRankingScaledText& Hint() const { return *hint; }
  UguiRankingScaledText& Status() const { return *status; }
  const std::vector<UguiRankingScaledText*>& DetailLines() const { return detailLines; }
  const std::vector<std::unique_ptr<UguiRankingDimmedButton>>& Buttons() const { return buttons; }
  UguiRankingRowPool<std::unique_ptr<Card>>& Cards() { return *cards; }

 protected:
  void BuildContent(Node* content) override;
  void RefreshFrame(Tabs::DanhSachChon& window) override;
  void RefreshContent(Tabs::DanhSachChon& window) override;

 private:
  UguiRankingFillBatch* panel = nullptr;
  UguiRankingScaledText* summary = nullptr;
  UguiRankingFillBatch* topDivider = nullptr;
  std::unique_ptr<UguiScrollArea> area;
  // Declared after area and so destroyed before it; the pool's factory holds the area's content
  // node.
  std::unique_ptr<UguiRankingRowPool<std::unique_ptr<Card>>> cards;
  UguiRankingFillBatch* overlay = nullptr;
  Node* detailGroup = nullptr;
  UguiRankingScaledText* hint = nullptr;
  Node* buttonGroup = nullptr;
  UguiRankingScaledText* status = nullptr;
  // Grows to the largest number of detail lines seen, so its size can exceed the number of lines
  // now shown.
  std::vector<UguiRankingScaledText*> detailLines;
  std::vector<std::unique_ptr<UguiRankingDimmedButton>> buttons;
};

}  // namespace Nuvero::Game
