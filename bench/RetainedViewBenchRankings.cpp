// The ranking windows through their retained views over 600 steady frames: the arena list, a
// ranking of 50 players, the competition's match list, the lucky wheel and its bet dialog, and the
// card flip, each at rest.
#include <benchmark/benchmark.h>

#include <memory>

#include "RetainedViewBenchKit.h"
#include "core/DataWriter.h"
#include "core/Message.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/ItemTemplate.h"
#include "features/events/ArenaListWindow.h"
#include "features/events/FeatsRankingWindow.h"
#include "features/events/LatHinh.h"
#include "features/events/MatchListWindow.h"
#include "features/events/VxmmWindow.h"
#include "features/events/views/UguiBattlefieldRankingViews.h"
#include "features/events/views/UguiMatchListView.h"
#include "features/events/views/UguiRankingViewsRegistration.h"
#include "ui/ScrollView.h"

namespace {

using namespace Nuvero::Game;
using namespace Nuvero::Bench;

// The arena list of 30 fights at rest, its seventh row selected: the header band, the visible
// rows of the ranking list kit and the scroll bar, with nothing to set again and no allocation.
void BM_SteadyArenaList(benchmark::State& state) {
  auto& renderer = PrepareRenderer();
  const BenchScreen bench;
  DataWriter body;
  body.WriteShort(30);
  for (int32_t i = 0; i < 30; ++i) {
    body.WriteShort(i + 1);
    body.WriteUTF(u"Hinata");
    body.WriteUTF(u"Sasuke");
    body.WriteInt(1000 * (i + 1));
  }
  Nuvero::Game::Message open(122, body.ToByteArray());
  auto window = std::make_shared<ArenaListWindow>(bench.screen.get(), open);
  window->MatchListView()->selectedIndex = 6;
  bench.screen->windowStack.push_back(window);
  UguiRankingViewsRegistration::Register();
  MeasureSteadyFrames(state, renderer, *window);
  state.counters["rows"] = static_cast<double>(window->Matches().size());
  bench.screen->windowStack.pop_back();
  UguiViews::Update();
}
BENCHMARK(BM_SteadyArenaList)->Unit(benchmark::kMillisecond);

// The feats ranking of 50 players at rest, its fourth row selected: the tabs, the header band and
// the visible rows, bound once, with nothing set again and no allocation.
void BM_SteadyRankingOf50(benchmark::State& state) {
  auto& renderer = PrepareRenderer();
  const BenchScreen bench;
  auto window = std::make_shared<FeatsRankingWindow>(bench.screen.get());
  for (int32_t i = 0; i < 50; ++i) {
    RankingEntry row;
    row.rank = i + 1;
    row.name = u"Hinata";
    row.level = 40;
    row.primaryValue = 12500 * (i + 1);
    row.clanName = u"Hỏa Long";
    window->rows.push_back(row);
  }
  window->RefreshRows();
  window->rankListView->selectedIndex = 3;
  bench.screen->windowStack.push_back(window);
  UguiViews::RegisterView<FeatsRankingWindow, UguiFeatsRankingView>();
  MeasureSteadyFrames(state, renderer, *window);
  state.counters["rows"] = static_cast<double>(window->rows.size());
  bench.screen->windowStack.pop_back();
  UguiViews::Update();
}
BENCHMARK(BM_SteadyRankingOf50)->Unit(benchmark::kMillisecond);

// The match list of 20 pairings with its countdown, the clock standing still: the countdown is
// written once, the rows are bound once.
void BM_SteadyMatchList(benchmark::State& state) {
  auto& renderer = PrepareRenderer();
  const BenchScreen bench;
  Utils::SetClockSource({[] { return int64_t{1'800'000'000'000}; }, {}});
  DataWriter body;
  body.WriteInt(3000);
  body.WriteUTF(u"Tỷ thí");
  body.WriteByte(20);
  for (int32_t i = 0; i < 20; ++i) {
    body.WriteUTF(u"Hinata");
    body.WriteUTF(u"Sasuke");
    body.WriteByte(static_cast<int8_t>(i % 3));
  }
  Nuvero::Game::Message open(-32, body.ToByteArray());
  auto window = std::make_shared<MatchListWindow>(bench.screen.get(), open);
  bench.screen->windowStack.push_back(window);
  UguiViews::RegisterView<MatchListWindow, UguiMatchListView>();
  MeasureSteadyFrames(state, renderer, *window);
  state.counters["rows"] = static_cast<double>(window->matches.size());
  bench.screen->windowStack.pop_back();
  UguiViews::Update();
  Utils::SetClockSource({});
}
BENCHMARK(BM_SteadyMatchList)->Unit(benchmark::kMillisecond);

// The lucky wheel with three players and three winners, the clock standing still so that its
// countdown text stays the same: nothing is set again and nothing is allocated.
void BM_SteadyLuckyWheel(benchmark::State& state) {
  auto& renderer = PrepareRenderer();
  const BenchScreen bench;
  Utils::SetClockSource({[] { return int64_t{1'800'000'000'000}; }, {}});
  auto window = std::make_shared<VxmmWindow>(bench.screen.get());
  window->GIAY = 95;
  window->TOTAL_BAC = u"1.000.000 Bạc";
  window->PERCENT_WIN = 33;
  window->PERCENT_WIN_STR = u"33";
  window->TOTAL_PLAY = 3;
  window->WINNER_INFO = u"Hinata: 500.000;Sasuke: 300.000;Naruto: 100.000";
  window->myMoney = u"5.000 Bạc";
  window->Update();
  bench.screen->windowStack.push_back(window);
  UguiRankingViewsRegistration::Register();
  MeasureSteadyFrames(state, renderer, *window);
  state.counters["winners"] = 3;
  bench.screen->windowStack.pop_back();
  UguiViews::Update();
  Utils::SetClockSource({});
}
BENCHMARK(BM_SteadyLuckyWheel)->Unit(benchmark::kMillisecond);

// The bet dialog at rest: its panel, prompt, stake box and buttons, with no allocation.
void BM_SteadyBetDialog(benchmark::State& state) {
  auto& renderer = PrepareRenderer();
  const BenchScreen bench;
  auto dialog = std::make_shared<VxmmBetDialog>(bench.screen.get(), 0);
  bench.screen->windowStack.push_back(dialog);
  UguiRankingViewsRegistration::Register();
  MeasureSteadyFrames(state, renderer, *dialog);
  bench.screen->windowStack.pop_back();
  UguiViews::Update();
}
BENCHMARK(BM_SteadyBetDialog)->Unit(benchmark::kMillisecond);

// The card flip's twelve face-down cards at rest, the clock standing still: each frame steps the
// board and rebuilds its drawing list in place, with no allocation.
void BM_SteadyCardFlip(benchmark::State& state) {
  auto& renderer = PrepareRenderer();
  const BenchScreen bench;
  Utils::SetClockSource({[] { return int64_t{1'800'000'000'000}; }, {}});
  auto& templates = DataCenter::GetInstance().itemTemplates;
  const auto saved = templates;
  templates.resize(LatHinh::FaceDownTemplate + 1);
  templates[LatHinh::FaceDownTemplate] = std::make_shared<ItemTemplate>(LatHinh::FaceDownTemplate);
  auto window = std::make_shared<LatHinh>(bench.screen.get());
  bench.screen->windowStack.push_back(window);
  UguiRankingViewsRegistration::Register();
  MeasureSteadyFrames(state, renderer, *window);
  state.counters["cards"] = LatHinh::CardCount;
  bench.screen->windowStack.pop_back();
  UguiViews::Update();
  templates = saved;
  Utils::SetClockSource({});
}
BENCHMARK(BM_SteadyCardFlip)->Unit(benchmark::kMillisecond);

}  // namespace
