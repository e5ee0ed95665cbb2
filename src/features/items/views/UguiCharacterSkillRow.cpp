/*
 * Builds and fills the framed rows that ShowRows hands out from a pool. A pooled row can stand for
 * another entry on the next frame, so the setters overwrite what the previous entry left. The
 * detail line has two writers, SetDetail and SetLevel, which share the key that tells whether the
 * level text is still in place.
 */
#include "features/items/views/UguiCharacterSkillRow.h"

#include "core/DecimalParser.h"
#include "data/Caption.h"
#include "render/GameFont.h"
#include "views/UguiDraw.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelFrame.h"

namespace Nuvero::Game {

using Localization::Caption;

UguiCharacterSkillRow::UguiCharacterSkillRow(Node* parent, const std::string& rowName)
    : group(UguiDraw::Group(parent, rowName, 0, 0)),
      frame(UguiPanelFrame::Create(group, "frame")),
      name(
          UguiDraw::Text(group, "name", *GameFont::large, u"", TextX, NameY, UguiDraw::AlignLeft, NameColor)),
      detail(UguiDraw::Text(group, "detail", *GameFont::regular, u"", TextX, DetailY, UguiDraw::AlignLeft,
                            DetailColor)),
      icon(group, "icon") {}

UguiCharacterSkillRow::~UguiCharacterSkillRow() = default;

std::unique_ptr<UguiCharacterSkillRow::Pool> UguiCharacterSkillRow::NewPool(Node* parent) {
  // The pool keeps the raw parent pointer and creates rows on demand, so the parent must still
  // exist whenever Next needs a new row.
  return std::make_unique<Pool>(
      [parent](int32_t index) {
        return std::make_unique<UguiCharacterSkillRow>(parent, "row" + std::to_string(index));
      },
      [](std::unique_ptr<UguiCharacterSkillRow>& row, bool visible) { row->SetVisible(visible); });
}

void UguiCharacterSkillRow::SetVisible(bool visible) {
  UguiDraw::SetVisible(group, visible);
}

void UguiCharacterSkillRow::Place(int32_t rowY, int32_t listWidth, bool selected) {
  // The group carries the row's y, so the parts inside keep fixed offsets; a list 160 wide gives a
  // frame 131 wide.
  UguiDraw::MoveGroup(group, 0, rowY);
  frame->Set(FrameX, FrameY, listWidth - FrameWidthTrim, FrameHeight,
             selected ? SelectedFillIconId : FillIconId, CornerIconId, EdgeIconId, FrameInset, FrameInset);
}

void UguiCharacterSkillRow::SetName(const std::u16string& text) {
  name->SetText(text);
}

void UguiCharacterSkillRow::SetIcon(int32_t iconId) {
  // Undoes the hiding by ShowFrameOnly when the row is reused.
  icon.SetVisible(true);
  icon.Natural(iconId, 0, IconX, IconY, UguiDraw::AnchorTopLeft);
}

void UguiCharacterSkillRow::ShowFrameOnly() {
  static const std::u16string none;
  SetName(none);
  SetDetail(none);
  icon.SetVisible(false);
}

void UguiCharacterSkillRow::SetDetail(const std::u16string& text) {
  // Free text replaces the level text, so the key is dropped; otherwise a later SetLevel with the
  // same level would return early and leave the free text standing.
  appliedLevel = LevelKey{};
  detail->SetText(text);
  detail->SetColor(DetailColor);
}

void UguiCharacterSkillRow::SetLevel(int32_t level, bool maxLevel) {
  // Both captions are compared too, so a changed caption rewrites the line at an equal level.
  if (appliedLevel.hasTexts && appliedLevel.level == level && appliedLevel.maxLevel == maxLevel &&
      appliedLevel.maxLevelText == Caption::maxLevelReached &&
      appliedLevel.levelPrefix == Caption::currentLevelPrefix) {
    return;
  }
  appliedLevel.level = level;
  appliedLevel.maxLevel = maxLevel;
  appliedLevel.hasTexts = true;
  appliedLevel.maxLevelText = Caption::maxLevelReached;
  appliedLevel.levelPrefix = Caption::currentLevelPrefix;
  detail->SetText(maxLevel ? Caption::maxLevelReached
                           : Caption::currentLevelPrefix + DecimalParser::ToText(level));
  detail->SetColor(maxLevel ? MaxLevelColor : DetailColor);
}

}  // namespace Nuvero::Game
