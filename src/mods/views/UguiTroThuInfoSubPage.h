#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "features/items/views/UguiCharacterSubPage.h"
#include "features/items/views/UguiCharacterTextList.h"
#include "mods/DiscipleTexts.h"
#include "mods/TabTroThu.h"

namespace Nuvero::Game {

// The information page of the disciple tab: level, class, health, chakra, wealth, training time,
// bonus experience and forge points, as rows of the window's information list. A row is
// formatted again only when the values it shows changed.
class UguiTroThuInfoSubPage : public UguiCharacterSubPage<TabTroThu> {
 public:
  static constexpr int32_t InfoSubTab = 1;
  static constexpr int32_t TextX = 10;
  static constexpr int32_t TextColor = -1;
  static constexpr int32_t DrawnRowSpacing = 14;
  static constexpr int32_t ScrollBarOffsetX = 55;
  static constexpr int32_t ScrollBarOffsetY = -13;
  // The window paints its lists' scroll bars from the page frame's corner, below the page bar.
  static constexpr int32_t ScrollBarOriginX = 4;
  static constexpr int32_t ScrollBarOriginY = 22;
  static constexpr int32_t LevelRow = 0;
  static constexpr int32_t ClassRow = 1;
  static constexpr int32_t HpRow = 2;
  static constexpr int32_t MpRow = 3;
  static constexpr int32_t WealthRow = 4;
  static constexpr int32_t TrainingTimeRow = 5;
  static constexpr int32_t BonusExpRow = 6;
  static constexpr int32_t FirstForgePointRow = 7;
  static constexpr int32_t Rows = DiscipleTexts::InfoRows;

  UguiTroThuInfoSubPage();
  ~UguiTroThuInfoSubPage() override;

  void Build(Node* root) override;
  void Refresh(TabTroThu& window) override;

  // Row `row` of the disciple, from the cache while the values it shows are unchanged; null at
  // the end of the experience table.
  const std::optional<std::u16string>& RowText(const Character& disciple, int32_t row);

  UguiCharacterTextList& List() const { return *list; }
  // How many rows were formatted (cache misses) since the page was made.
  int64_t Formatted() const { return formatted; }

 private:
  struct CachedRow {
    bool set = false;
    int64_t value = 0;
    int64_t detail = 0;
    std::optional<std::u16string> text;
  };

  std::unique_ptr<UguiCharacterTextList> list;
  std::array<CachedRow, Rows> rows;
  int64_t formatted = 0;
};

}  // namespace Nuvero::Game
