#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/events/ArenaListWindow.h"
#include "features/events/views/UguiRankingList.h"
#include "features/events/views/UguiRankingTable.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game {

// The arena's fights on the ranking list kit: zone, both fighters with "vs" between them and the
// bet, under the window's header band, with the selected row's bar and the scroll bar.
class UguiArenaListView : public UguiWindowView<ArenaListWindow> {
 public:
  using Table = UguiRankingTable<ArenaMatch>;

  UguiArenaListView();
  ~UguiArenaListView() override;

  std::string ViewName() const override { return "Nuvero Arena List"; }
  UguiRankingList& List() const { return *list; }

  // The arena columns for a window `width` wide.
  static Table::Layout Layout(int32_t width);

 protected:
  void BuildContent(Node* content) override;
  void RefreshFrame(ArenaListWindow& window) override;
  void RefreshContent(ArenaListWindow& window) override;

 private:
  std::unique_ptr<UguiRankingList> list;
  Table::Layout layout;
  int32_t layoutWidth = INT32_MIN;
};

}  // namespace Nuvero::Game
