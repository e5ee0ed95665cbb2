/*
 * Declares the ranking table view and its reusable row, with the measures that place the badge,
 * name and value on a card. The view's pointers are null until BuildContent has run, so its
 * accessors must not be used before that. A row carries the state it was last drawn with, which
 * lets repeated refreshes stop early.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/events/BangXepHang.h"
#include "features/events/views/UguiRankingRowPool.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game {

class UguiRankingFillBatch;
class UguiRankingScaledText;
class UguiScrollArea;

// The server's ranking table on the table kit: the sunken panel, a card per visible name with
// its rank badge, the name and its value, the thumb and the loading or empty text.
class UguiBangXepHangView : public UguiWindowView<Tabs::BangXepHang> {
 public:
  static constexpr int32_t Margin = 8;
  static constexpr int32_t Border = 2;
  static constexpr int32_t PanelTopGap = 2;
  static constexpr const char16_t* LoadingText = u"Đang lấy dữ liệu...";
  static constexpr const char16_t* EmptyText = u"Chưa có ai trên bảng";

  // One card of the table. It belongs to a pool slot, not to a fixed name, so Refresh passes
  // everything it shows.
  class Row {
   public:
    static constexpr int32_t CardGap = 2;
    static constexpr int32_t BadgeX = 5;
    static constexpr int32_t BadgeWidth = 26;
    static constexpr int32_t BadgeHeight = 20;
    // Half of BadgeHeight, which centres the badge on the card's middle line; change the two
    // together.
    static constexpr int32_t BadgeLift = 10;
    static constexpr int32_t NameLeft = 36;
    // The wider space keeps the centred name clear of the value, which is aligned to the right
    // edge less ValueRightGap.
    static constexpr int32_t NameRightWithValue = 70;
    static constexpr int32_t NameRightWithoutValue = 8;
    static constexpr int32_t ValueRightGap = 10;
    static constexpr int32_t NameFontPercent = 112;

    Row(Node* parent, const std::string& name);
    Node* Root() const { return root; }
    UguiRankingFillBatch& Shapes() const { return *shapes; }
    UguiRankingScaledText& Rank() const { return *rank; }
    UguiRankingScaledText& Name() const { return *name; }
    UguiRankingScaledText& Value() const { return *value; }
    int32_t Draws() const { return draws; }
    // `read`: the window's read the names came from.
    void Refresh(const std::vector<std::u16string>& names, int32_t read, int32_t index, int32_t y,
                 int32_t width, int32_t rowHeight, bool selected);

   private:
    Node* root;
    UguiRankingFillBatch* shapes;
    UguiRankingScaledText* rank;
    UguiRankingScaledText* name;
    UguiRankingScaledText* value;
    // The window's read the row was drawn from.
    int32_t boundRead = -1;
    // Real rows count from 0, so -1 never matches and the first Refresh always draws.
    int32_t boundIndex = -1;
    int32_t boundWidth = 0;
    int32_t boundHeight = 0;
    bool boundSelected = false;
    // Counts real redraws; a refresh that only moves the row leaves it unchanged.
    int32_t draws = 0;
  };

  UguiBangXepHangView();
  ~UguiBangXepHangView() override;

  std::string ViewName() const override { return "Nuvero Bang Xep Hang"; }
  UguiRankingFillBatch& Panel() const { return *panel; }
  UguiRankingFillBatch& Thumb() const { return *thumb; }
  UguiRankingScaledText& Status() const { return *status; }
  UguiRankingRowPool<std::unique_ptr<Row>>& Rows() { return *rows; }

 protected:
  void BuildContent(Node* content) override;
  void RefreshFrame(Tabs::BangXepHang& window) override;
  void RefreshContent(Tabs::BangXepHang& window) override;

 private:
  UguiRankingFillBatch* panel = nullptr;
  // Declared before rows, so it is destroyed after the pool whose rows were created under its
  // content node.
  std::unique_ptr<UguiScrollArea> area;
  std::unique_ptr<UguiRankingRowPool<std::unique_ptr<Row>>> rows;
  UguiRankingFillBatch* thumb = nullptr;
  UguiRankingScaledText* status = nullptr;
};

}  // namespace Nuvero::Game
