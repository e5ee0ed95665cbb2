#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/EffectInfoPopup.h"
#include "game/MobInfoPopup.h"
#include "game/PlayTimePopup.h"
#include "views/UguiPointerPanelPopupWidget.h"
#include "views/UguiScrollArea.h"

namespace Nuvero::Game {

// One duration line: the line text followed by the words of a number of
// seconds, composed again only when the text or the seconds changed.
class DurationText {
 public:
  const std::u16string& Of(const std::u16string& line, int32_t value);
  int32_t Seconds() const { return seconds; }

 private:
  std::u16string source;
  int32_t seconds = 0;
  bool composed = false;
  std::u16string text;
};

// A status effect's description with its duration and time left.
class UguiEffectInfoPopupWidget : public UguiPointerPanelPopupWidget<EffectInfoPopup> {
 public:
  static constexpr int32_t PointerX = 3;
  static constexpr int32_t TitleLine = 0;
  static constexpr int32_t MaintainLine = 2;
  static constexpr int32_t RemainingLine = 3;
  static constexpr int32_t FirstLineY = 5;
  static constexpr int32_t MillisecondsPerSecond = 1000;
  static constexpr const char16_t* DurationSeparator = u" ";

  explicit UguiEffectInfoPopupWidget(Node* parent);
  void Refresh(EffectInfoPopup& popup) override;
  // The text of line i as shown now.
  const std::u16string& LineText(const EffectInfoPopup& popup, size_t i);

 private:
  std::unique_ptr<UguiScrollArea> lineArea;
  std::vector<DurationText> durations;
};

// A monster's description.
class UguiMobInfoPopupWidget : public UguiPointerPanelPopupWidget<MobInfoPopup> {
 public:
  static constexpr int32_t PointerX = 19;
  static constexpr int32_t TitleLine = 0;
  static constexpr int32_t FirstLineY = 5;

  explicit UguiMobInfoPopupWidget(Node* parent);
  void Refresh(MobInfoPopup& popup) override;

 private:
  std::unique_ptr<UguiScrollArea> lineArea;
};

// The free and paid play time left, and the free-play note.
class UguiPlayTimePopupWidget : public UguiPointerPanelPopupWidget<PlayTimePopup> {
 public:
  static constexpr int32_t PointerRightInset = 50;
  static constexpr int32_t FreeTimeLine = 0;
  static constexpr int32_t PaidTimeLine = 1;
  static constexpr int32_t FirstNoteLine = 2;
  static constexpr int32_t SecondNoteLine = 3;
  static constexpr int32_t ThirdNoteLine = 4;
  static constexpr int32_t FirstLineY = 15;
  static constexpr int32_t LineSpacing = 15;
  static constexpr int32_t MillisecondsPerSecond = 1000;

  explicit UguiPlayTimePopupWidget(Node* parent);
  void Refresh(PlayTimePopup& popup) override;
  const std::u16string& FreeTimeText() const { return freeTimeText; }
  const std::u16string& PaidTimeText() const { return paidTimeText; }

 private:
  static void Compose(const std::u16string& prefix, int32_t seconds, std::u16string& shownPrefix,
                      int32_t& shownSeconds, std::u16string& text);

  std::u16string freeTimePrefix;
  int32_t freeTimeSeconds = -1;
  std::u16string freeTimeText;
  std::u16string paidTimePrefix;
  int32_t paidTimeSeconds = -1;
  std::u16string paidTimeText;
};

}  // namespace Nuvero::Game
