#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "features/items/views/UguiCharacterPool.h"
#include "features/items/views/UguiCharacterSubPage.h"
#include "mods/DiscipleTexts.h"
#include "mods/TabTroThu.h"

namespace Nuvero::Game {

class UguiLabel;

// The fusion page of the disciple tab: the fusion level, whether it is on, the time left, the
// next upgrade's costs and the guide. The lines are formatted again only when a value they show
// changed, the time once per whole second.
class UguiTroThuHopTheSubPage : public UguiCharacterSubPage<TabTroThu> {
 public:
  static constexpr int32_t HopTheSubTab = 5;
  static constexpr int32_t TextX = 10;
  static constexpr int32_t FirstLineY = 12;
  static constexpr int32_t LineHeight = 14;
  static constexpr int32_t GuideGap = 20;
  static constexpr int32_t GuideLineHeight = 13;
  static constexpr int32_t WhiteColor = -1;
  static constexpr int32_t WarningColor = -65536;
  static constexpr int32_t LevelColor = -2560;
  static constexpr int32_t ActiveColor = -16711936;
  static constexpr int32_t GuideColor = -4144960;
  static constexpr int32_t MillisPerSecond = 1000;
  static constexpr int32_t GroupX = 4;
  static constexpr int32_t GroupY = 22;
  // The time line's place among the lines.
  static constexpr size_t TimeLine = 2;

  UguiTroThuHopTheSubPage();
  ~UguiTroThuHopTheSubPage() override;

  void Build(Node* root) override;
  void Refresh(TabTroThu& window) override;

  Node* Group() const { return group; }
  UguiCharacterPool<UguiLabel*>& Lines() { return *lines; }
  int32_t UsedY() const { return usedY; }
  const std::u16string& TimeText() const { return timeText; }
  // How many times the lines were formatted since the page was made.
  int64_t Formatted() const { return formatted; }

 private:
  // Every value of the fusion state the lines show but the time.
  struct StateKey {
    bool set = false;
    bool received = false;
    bool unlocked = false;
    bool active = false;
    int32_t level = 0;
    int32_t maxLevel = 0;
    int32_t percent = 0;
    int32_t nextPercent = 0;
    int32_t shardsNeeded = 0;
    int32_t shardsOwned = 0;
    int64_t goldNeeded = 0;
    int64_t goldOwned = 0;
    size_t guideLines = 0;
    bool operator==(const StateKey&) const = default;
  };
  static StateKey CurrentState();

  Node* group = nullptr;
  std::unique_ptr<UguiCharacterPool<UguiLabel*>> lines;
  int32_t usedY = FirstLineY;
  std::array<int32_t, 3> appliedTime{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min(),
                                     std::numeric_limits<int32_t>::min()};
  std::u16string timeText;
  StateKey appliedState;
  std::vector<DiscipleLine> formattedLines;
  int32_t guideTop = 0;
  int64_t formatted = 0;
};

}  // namespace Nuvero::Game
