#pragma once

#include <memory>
#include <string>

#include "data/EventInfo.h"
#include "features/events/views/UguiRankingList.h"
#include "features/events/views/UguiRankingTable.h"
#include "views/UguiTabBar.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game {

// The frame shared by the ranking windows' views.
struct UguiRankingListTitle {
  // "Bảng xếp hạng".
  static const std::u16string& Text();
};

// A ranking window's view: the window's tab bar and one list of ranking rows under the window
// frame titled "Bảng xếp hạng", drawn from the window's state every frame.
template <typename TWindow>
class UguiRankingListView : public UguiWindowView<TWindow> {
 public:
  using Node = Engine::Platform::RetainedNode;
  using Table = UguiRankingTable<RankingEntry>;

  UguiTabBar& Tabs() const { return *tabs; }
  UguiRankingList& List() const { return *list; }

 protected:
  void BuildContent(Node* content) override {
    tabs = UguiTabBar::Create(content, "tabs");
    list = UguiRankingList::Create(content, "ranking");
    BuildMore(content);
  }
  // The elements a view adds after the tabs and the list.
  virtual void BuildMore(Node*) {}
  void RefreshFrame(TWindow&) override {
    this->SetFrame(UguiRankingListTitle::Text(), UguiWindowView<TWindow>::TitleCenter);
  }

  std::unique_ptr<UguiTabBar> tabs;
  std::unique_ptr<UguiRankingList> list;
};

}  // namespace Nuvero::Game
