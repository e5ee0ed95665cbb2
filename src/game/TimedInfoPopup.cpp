/*
 * Fills, shows and times out a small popup of marked-up lines. SetLines wraps the texts into
 * `lines`, and MakeLineView sizes the scroll view from their count, so it has to run after
 * SetLines and again when the lines change. PaintLines draws nothing until that view exists.
 * Update compares the clock with lastTouchTime, which the constructor and OnClick set, and asks
 * the parent to remove the popup at the limit.
 */
#include "game/TimedInfoPopup.h"

#include "core/Utils.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "ui/ScrollView.h"
#include "ui/UiContainer.h"

namespace Nuvero::Game {

namespace {
constexpr int32_t PanelFillIconId = 314;
constexpr int32_t PanelOuterColor = static_cast<int32_t>(0xFF4E1F1Fu);
constexpr int32_t PanelInnerColor = static_cast<int32_t>(0xFF6F2E2Eu);
constexpr int32_t HeaderIconAnchor = 36;
constexpr int8_t Vertical = 1;
}  // namespace

TimedInfoPopup::TimedInfoPopup(int32_t x, int32_t y, UiContainer* owner) : lastTouchTime(Utils::Time()) {
  parent = owner;
  SetXY(x, y);
}

void TimedInfoPopup::OpenIn(UiContainer& owner, const std::shared_ptr<TimedInfoPopup>& popup) {
  if (!popup) return;
  // Has to come before owner.popup is overwritten below, since that pointer is how the old control
  // is found.
  if (owner.popup) owner.RemoveControl(owner.popup);
  popup->parent = &owner;
  owner.AddControl(popup);
  owner.popup = popup;
}

void TimedInfoPopup::SetLines(const std::vector<IdTextItem>& texts, int32_t wrapWidth) {
  lines.clear();
  for (const auto& text : texts) {
    // Must be the same choice as in PaintLines; text measured in one font and drawn in the other
    // would not fit the wrap width.
    const auto& font = text.id == 0 ? GameFont::large : GameFont::regular;
    for (auto& piece : GameFont::WrapWords(font, text.text, wrapWidth))
      lines.emplace_back(text.id, std::move(piece));
  }
}

void TimedInfoPopup::MakeLineView() {
  lineView = std::make_shared<ScrollView>(Vertical, 0, 5, width, height - 10, LineHeight,
                                          static_cast<int32_t>(lines.size()));
}

void TimedInfoPopup::Update() {
  if (lineView) lineView->UpdateScroll();
  // Keep this last: the parent may hold the final reference, so the popup's members must not be
  // touched after the removal.
  if (Utils::Time() - lastTouchTime >= CloseAfterMillis && parent != nullptr) parent->RemoveControl(this);
}

void TimedInfoPopup::OnClick(const TouchRegion&, int32_t, int32_t) {
  lastTouchTime = Utils::Time();
}

void TimedInfoPopup::PaintPanel(Graphics& g, int32_t iconX) {
  PaintBorderedPanel(g, 0, 0, width, height, PanelFillIconId, PanelOuterColor, PanelInnerColor);
  IconManager::DrawClientIcon(g, HeaderIconId, 0, iconX, 0, HeaderIconAnchor);
}

void TimedInfoPopup::PaintLines(Graphics& g, const std::function<std::u16string(int32_t id)>& suffix) {
  if (!lineView) return;
  BeginScrollView(g, *lineView);
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto& line = lines[i];
    const auto& font = line.id == 0 ? GameFont::large : GameFont::regular;
    // Rows are LineHeight apart below a margin of 5: row 2 is drawn at 2 * 13 + 5 = 31.
    const int32_t y = static_cast<int32_t>(i) * LineHeight + 5;
    if (suffix) {
      GameFont::DrawRichString(font, g, line.text + suffix(line.id), 6, y, 0, TextColor, OutlineColor);
    } else {
      GameFont::DrawRichString(font, g, line.text, 6, y, 0, TextColor, OutlineColor);
    }
  }
  EndScrollView(g);
}

}  // namespace Nuvero::Game
