/*
 * Fills the effect, mob and play-time popups from their models at each refresh. The effect and mob
 * popups share one routine that lays their lines out in a scroll area and hides the surplus, while
 * the play-time popup shows five fixed rows. Texts with a duration are kept together with the
 * prefix and seconds they were made from, so a countdown builds a new string only when the shown
 * second changes. Each refresh updates the popup's chrome before its lines.
 */
#include "views/UguiInfoPopupWidgets.h"

#include <algorithm>
#include <limits>

#include "core/Utils.h"
#include "data/Caption.h"
#include "game/GameScreen.h"
#include "ui/ScrollView.h"
#include "world/Effect.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// The lines of a popup in its scrolled line view: the large font for the
// title, the regular one for the rest; the text of line i comes from `text`.
template <typename TWidget, typename TPopup, typename TText>
void ShowLines(TWidget& widget, const TPopup& popup, TText&& text) {
  const auto& view = popup.LineView();
  const auto& lines = popup.Lines();
  if (!view || lines.empty()) {
    widget.HideLinesFrom(0);
    return;
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto& font = lines[i].id == TWidget::TitleLine ? GameFont::large : GameFont::regular;
    widget.ShowLine(i, font, text(i), static_cast<int32_t>(i) * view->itemSize + TWidget::FirstLineY);
  }
  // Lines left from a longer list would stay visible without this.
  widget.HideLinesFrom(lines.size());
}

// Drops the part second, so 90500 gives 90, and caps the 64-bit value before narrowing so that it
// cannot overflow.
int32_t Seconds(int64_t millis) {
  return static_cast<int32_t>(std::min<int64_t>(millis / 1000, std::numeric_limits<int32_t>::max()));
}

}  // namespace

// The composed flag forces the first build, since an empty line with a matching value would
// otherwise look already done. The returned reference holds the new text after the next change.
const std::u16string& DurationText::Of(const std::u16string& line, int32_t value) {
  if (composed && value == seconds && line == source) return text;
  composed = true;
  source = line;
  seconds = value;
  text = line + UguiEffectInfoPopupWidget::DurationSeparator + Utils::FormatDurationWords(value);
  return text;
}

UguiEffectInfoPopupWidget::UguiEffectInfoPopupWidget(Node* parent)
    : UguiPointerPanelPopupWidget(parent, "EffectInfoPopup"),
      lineArea(UguiScrollArea::Create(Root(), "lines")) {
  // Lines are made under the scroll area's content, so they move with the scrolling.
  SetLineParent(lineArea->Content());
}

// Only the two duration lines are composed, and only while an effect is shown; others return the
// popup's own text. Each line index has its own cache entry, so the two durations do not overwrite
// each other.
const std::u16string& UguiEffectInfoPopupWidget::LineText(const EffectInfoPopup& popup, size_t i) {
  const IdTextItem& line = popup.Lines()[i];
  const auto& effect = popup.ShownEffect();
  if (!effect || (line.id != MaintainLine && line.id != RemainingLine)) return line.text;
  if (durations.size() <= i) durations.resize(i + 1);
  if (line.id == MaintainLine) return durations[i].Of(line.text, effect->maintain / MillisecondsPerSecond);
  // An effect started at 1000000 that lasts 90000 has 59500 left at 1030500, shown as 59 seconds.
  const auto left = static_cast<int32_t>(effect->timeStart + effect->maintain - Utils::Time());
  return durations[i].Of(line.text, left / MillisecondsPerSecond);
}

void UguiEffectInfoPopupWidget::Refresh(EffectInfoPopup& popup) {
  RefreshChrome(popup, PointerX);
  lineArea->Refresh(popup.LineView().get());
  ShowLines(*this, popup, [&](size_t i) -> const std::u16string& { return LineText(popup, i); });
}

UguiMobInfoPopupWidget::UguiMobInfoPopupWidget(Node* parent)
    : UguiPointerPanelPopupWidget(parent, "MobInfoPopup"), lineArea(UguiScrollArea::Create(Root(), "lines")) {
  SetLineParent(lineArea->Content());
}

void UguiMobInfoPopupWidget::Refresh(MobInfoPopup& popup) {
  RefreshChrome(popup, PointerX);
  lineArea->Refresh(popup.LineView().get());
  ShowLines(*this, popup, [&](size_t i) -> const std::u16string& { return popup.Lines()[i].text; });
}

UguiPlayTimePopupWidget::UguiPlayTimePopupWidget(Node* parent)
    : UguiPointerPanelPopupWidget(parent, "PlayTimePopup") {}

// The last three parameters are the caller's memory of the previous text, which lets one function
// serve both the free and the paid time.
void UguiPlayTimePopupWidget::Compose(const std::u16string& prefix, int32_t seconds,
                                      std::u16string& shownPrefix, int32_t& shownSeconds,
                                      std::u16string& text) {
  if (shownSeconds == seconds && shownPrefix == prefix) return;
  shownPrefix = prefix;
  shownSeconds = seconds;
  text = prefix + Utils::FormatDurationWords(seconds);
}

void UguiPlayTimePopupWidget::Refresh(PlayTimePopup& popup) {
  RefreshChrome(popup, popup.width - PointerRightInset);
  const auto game = GameScreen::GetInstanceOrNull();
  // Without a game screen both times are zero, and the popup still shows all its rows.
  const auto left = game ? PlayTimePopup::Remaining(game->playTimeSyncTime, game->freePlayTimeLeft,
                                                    game->paidPlayTimeLeft, Utils::Time())
                         : PlayTimePopup::TimeLeft{};
  Compose(Caption::freePlayTimePrefix, Seconds(left.freeMillis), freeTimePrefix, freeTimeSeconds,
          freeTimeText);
  Compose(Caption::paidPlayTimePrefix, Seconds(left.paidMillis), paidTimePrefix, paidTimeSeconds,
          paidTimeText);
  // Holds pointers, so no caption is copied at each refresh.
  const std::u16string* rows[] = {&freeTimeText, &paidTimeText, &Caption::freePlayNoteLine1,
                                  &Caption::freePlayNoteLine2, &Caption::freePlayNoteLine3};
  for (size_t i = 0; i < std::size(rows); ++i) {
    ShowLine(i, GameFont::regular, *rows[i], FirstLineY + LineSpacing * static_cast<int32_t>(i));
  }
}

}  // namespace Nuvero::Game
