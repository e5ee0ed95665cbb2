#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/items/CharacterWindow.h"
#include "features/items/views/UguiCharacterBodyPreview.h"
#include "features/items/views/UguiCharacterIcon.h"
#include "features/items/views/UguiCharacterPool.h"
#include "features/items/views/UguiCharacterSubPage.h"

namespace Nuvero::Game {

class UguiLabel;
class UguiScrollArea;

// The display side tab of the character window: the pedestal with the live body in the main set,
// and the list of look parts to hide, each with its box, ticked while the shown character hides
// that part, the window's selected row on a highlight.
class UguiCharacterDisplaySubPage : public UguiCharacterSubPage<CharacterWindow> {
 public:
  static constexpr int32_t DisplayTab = 6;
  static constexpr int32_t DisplayListIndex = 0;
  static constexpr int32_t PedestalIconId = 16;
  static constexpr int32_t PedestalAnchor = 33;
  static constexpr int32_t PreviewCenterX = 250;
  static constexpr int32_t PedestalY = 194;
  static constexpr int32_t BodyY = 123;
  static constexpr int32_t NameplateY = 68;
  static constexpr int32_t BodyFrameTicks = 8;
  static constexpr int32_t BodyFrames = 2;

  // One hide option: the highlight of the selected row beneath the box, its tick and the text.
  class OptionRow {
   public:
    static constexpr int32_t HighlightRgb = -6488;
    static constexpr int32_t HighlightWidthTrim = 6;
    static constexpr int32_t BoxIconId = 8;
    static constexpr int32_t BoxX = 4;
    static constexpr int32_t BoxY = 4;
    static constexpr int32_t CheckIconId = 9;
    static constexpr int32_t CheckX = 6;
    static constexpr int32_t CheckY = 7;
    static constexpr int32_t TextX = 28;
    static constexpr int32_t TextColor = -1;

    OptionRow(Node* parent, const std::string& name);
    void SetVisible(bool visible);
    void Show(int32_t rowY, int32_t listWidth, int32_t itemSize, bool selected, bool hidden,
              const std::u16string& text);

    Node* Group() const { return group; }
    UguiCharacterIcon& Highlight() { return highlight; }
    UguiCharacterIcon& Box() { return box; }
    UguiCharacterIcon& Check() { return check; }
    UguiLabel* Label() const { return label; }
    bool HighlightShown() const { return highlightShown; }
    bool CheckShown() const { return checkShown; }

   private:
    Node* group;
    UguiCharacterIcon highlight;
    UguiCharacterIcon box;
    UguiCharacterIcon check;
    UguiLabel* label;
    bool highlightShown = false;
    bool checkShown = false;
  };

  using RowPool = UguiCharacterPool<std::unique_ptr<OptionRow>>;

  UguiCharacterDisplaySubPage();
  ~UguiCharacterDisplaySubPage() override;

  void Build(Node* root) override;
  void Refresh(CharacterWindow& window) override;
  void PaintIslands(CharacterWindow& window) override;

  // Parts, for the view's own checks.
  UguiCharacterIcon& Pedestal() const { return *pedestal; }
  UguiCharacterBodyPreview& Preview() const { return *preview; }
  UguiScrollArea& ListArea() const { return *listArea; }
  RowPool& Rows() { return *rows; }
  // The option index each row shown this frame stands for.
  int32_t RowOption(int32_t row) const;

 private:
  std::unique_ptr<UguiCharacterIcon> pedestal;
  std::unique_ptr<UguiCharacterBodyPreview> preview;
  std::unique_ptr<UguiScrollArea> listArea;
  std::unique_ptr<RowPool> rows;
  std::vector<int32_t> rowOptions;
};

}  // namespace Nuvero::Game
