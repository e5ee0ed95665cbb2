#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/ArenaMatch.h"
#include "ui/UiWindow.h"

namespace Nuvero::Game {

class Graphics;
class Message;
class ScrollView;

// The arena's fights ("Võ Đài"): one row per zone with both fighters and the silver bet under a
// header band. A tap on a row opens the one-entry menu "Vào xem", which asks to watch that zone.
// The window reads its list once; a new list arrives as a new window.
class ArenaListWindow : public FeatureWindow {
 public:
  static constexpr int32_t WindowWidth = 310;
  static constexpr int32_t WindowHeight = 218;
  static constexpr int32_t ListX = 4;
  static constexpr int32_t HeaderHeight = 28;
  static constexpr int32_t ListHeight = 154;
  static constexpr int32_t RowHeight = 22;
  static constexpr int32_t MatchListAction = 1003;
  static constexpr int32_t WatchAction = 2002;
  static constexpr int32_t MenuOffsetX = 25;
  static constexpr int32_t HeaderFillIconId = -11;
  static constexpr int32_t HeaderCornerIconId = 55;
  static constexpr int32_t HeaderEdgeIconId = 56;
  static constexpr int32_t HeaderTextY = -15;
  static constexpr int32_t HeaderColor = static_cast<int32_t>(0xFFFFE6A8u);
  static constexpr int32_t RowTextY = 8;
  static constexpr int32_t RowColor = static_cast<int32_t>(0xFFC8FF87u);
  static constexpr int32_t SelectionRgb = 0xC8722A;
  static constexpr int32_t ZoneX = 44;
  static constexpr int32_t FirstNameX = 110;
  static constexpr int32_t VersusX = 150;
  static constexpr int32_t SecondNameRightGap = 110;
  static constexpr int32_t BetRightGap = 44;
  static constexpr int32_t SelectionInset = 5;
  static constexpr int32_t ScrollBarOffsetX = -15;
  static constexpr int32_t ScrollBarOffsetY = -10;

  // Reads the list: a short count, then per match the short zone, both names and the int bet. A
  // match cut short is dropped with what follows (one log line); the list always has its view,
  // one item per match read whole.
  ArenaListWindow(MainScreen* ownerScreen, Message& msg);

  static const std::u16string& Title();
  // The four column headers and where they stand, for a window `width` wide.
  struct Column {
    const std::u16string* caption;
    int32_t x;
  };
  static std::vector<Column> Columns(int32_t width);
  // The cells of a row, in column order: zone, first fighter, "vs", second fighter, bet; the
  // zone and the bet with "." thousands separators.
  static constexpr size_t CellCount = 5;
  static std::u16string CellText(const ArenaMatch& match, size_t column);
  static int32_t CellX(int32_t width, size_t column);

  std::shared_ptr<ScrollView> MatchListView() const { return matchListView; }
  const std::vector<ArenaMatch>& Matches() const { return arenaMatches; }

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t actionId, std::any data, UiComponent* sender) override;
  void OnActionHold(int32_t, std::any) override {}

  std::vector<ArenaMatch> arenaMatches;
  std::shared_ptr<ScrollView> matchListView;

 private:
  void ReadMatches(Message& msg);
};

}  // namespace Nuvero::Game
