// The event windows through their retained views over 600 steady frames: the blessing wheel
// turning, the battle pass on both tabs, the activity window's timetable and handbook, the welfare
// window's top-up wheel turning, the treasure chest at rest, the gift-code form and the seasonal
// event window on each of its tabs.
#include <benchmark/benchmark.h>

#include <memory>

#include "RetainedViewBenchKit.h"
#include "core/DataWriter.h"
#include "core/Message.h"
#include "core/Utils.h"
#include "features/events/ActivityWindow.h"
#include "features/events/BachBaoRuongWindow.h"
#include "features/events/BattlePassWindow.h"
#include "features/events/BlessingWheelWindow.h"
#include "features/events/EventWindow.h"
#include "features/events/GiftCodeWindow.h"
#include "features/events/PhucLoiWindow.h"
#include "features/events/views/UguiActivityView.h"
#include "features/events/views/UguiWelfareViewsRegistration.h"
#include "platform/RetainedRenderer.h"
#include "render/IconManager.h"
#include "ui/ScrollView.h"
#include "ui/TextBox.h"

namespace {

using namespace Nuvero::Game;
using namespace Nuvero::Bench;
// The blessing wheel turning at full speed while its answer is awaited (the clock stands still,
// so the spin never runs out of time): the wheel is placed anew every frame at a new angle, one
// layer write a frame and no allocation.
BlessingWheelWindow* turningWheel = nullptr;
void TurnTheWheel() {
  turningWheel->Update();
}
void BM_SteadyTurningBlessingWheel(benchmark::State& state) {
  auto& renderer = PrepareRenderer();
  IconManager::clientIcons[BlessingWheelWindow::WheelIconId] = Picture(120, 120);
  IconManager::clientIcons[BlessingWheelWindow::PointerIconId] = Picture(16, 24);
  Utils::SetClockSource({[] { return int64_t{0}; }, {}});
  const BenchScreen bench;
  auto window = std::make_shared<BlessingWheelWindow>(bench.screen.get());
  window->ApplyState(3, 2, 4, 1);
  window->Update();
  window->Spin().Start(BlessingWheelWindow::StartSpeed, 20, 0);
  turningWheel = window.get();
  bench.screen->windowStack.push_back(window);
  UguiWelfareViewsRegistration::Register();
  MeasureSteadyFrames(state, renderer, *window, &TurnTheWheel);
  state.counters["spinning"] = window->IsSpinning() ? 1 : 0;
  bench.screen->windowStack.pop_back();
  UguiViews::Update();
  turningWheel = nullptr;
  Utils::SetClockSource({});
}
BENCHMARK(BM_SteadyTurningBlessingWheel)->Unit(benchmark::kMillisecond);

// The battle pass on each tab, with a track wider than its list and a few tasks: nothing changes,
// so the view places nothing anew and allocates nothing.
void MeasureBattlePass(benchmark::State& state, int32_t tab) {
  auto& renderer = PrepareRenderer();
  IconManager::clientIcons[BattlePassLayout::FreeTicketIconId] = Picture(24, 24);
  IconManager::clientIcons[BattlePassLayout::VipTicketIconId] = Picture(24, 24);
  const BenchScreen bench;
  auto window = std::make_shared<BattlePassWindow>(bench.screen.get());
  for (int32_t i = 0; i < 12; ++i) {
    BattlePassReward reward;
    reward.level = i + 1;
    reward.freeState = i % 3;
    reward.vipState = (i + 1) % 3;
    window->rewards.push_back(reward);
  }
  for (int32_t k = 0; k < 4; ++k) {
    BattlePassTask task;
    task.name = u"Nhiệm vụ";
    task.progress = k * 3;
    task.target = 10;
    task.exp = 40;
    task.state = k % 2;
    window->tasks.push_back(task);
  }
  window->InitControls();
  window->activeTab = tab;
  bench.screen->windowStack.push_back(window);
  UguiWelfareViewsRegistration::Register();
  MeasureSteadyFrames(state, renderer, *window);
  bench.screen->windowStack.pop_back();
  UguiViews::Update();
}
void BM_SteadyBattlePassTickets(benchmark::State& state) {
  MeasureBattlePass(state, BattlePassWindow::TAB_TICKET);
}
BENCHMARK(BM_SteadyBattlePassTickets)->Unit(benchmark::kMillisecond);
void BM_SteadyBattlePassTasks(benchmark::State& state) {
  MeasureBattlePass(state, BattlePassWindow::TAB_TASK);
}
BENCHMARK(BM_SteadyBattlePassTasks)->Unit(benchmark::kMillisecond);

// The activity window on its timetable and on its handbook: the day strip, today's grid and the
// handbook rows come from the view's pools, refreshed every frame without an allocation.
void MeasureActivity(benchmark::State& state, int32_t tab) {
  auto& renderer = PrepareRenderer();
  Utils::SetClockSource({[] { return int64_t{1'704'153'600'000}; }, [](int64_t) { return int64_t{0}; }});
  const BenchScreen bench;
  DataWriter body;
  body.WriteUTF(u"Tin một\\nTin hai");
  body.WriteByte(6);
  for (int32_t i = 0; i < 6; ++i) {
    body.WriteUTF(u"Mục");
    body.WriteUTF(u"Dòng một\\nDòng hai");
  }
  Message msg(122, body.ToByteArray());
  auto window = std::make_shared<ActivityWindow>(bench.screen.get(), msg);
  window->SelectTab(tab);
  bench.screen->windowStack.push_back(window);
  UguiWelfareViewsRegistration::Register();
  MeasureSteadyFrames(state, renderer, *window);
  bench.screen->windowStack.pop_back();
  UguiViews::Update();
  ActivityWindow::ResetForTests();
  Utils::SetClockSource({});
}
void BM_SteadyActivityTimetable(benchmark::State& state) {
  MeasureActivity(state, UguiActivityView::ScheduleTab);
}
BENCHMARK(BM_SteadyActivityTimetable)->Unit(benchmark::kMillisecond);
void BM_SteadyActivityHandbook(benchmark::State& state) {
  MeasureActivity(state, UguiActivityView::HandbookTab);
}
BENCHMARK(BM_SteadyActivityHandbook)->Unit(benchmark::kMillisecond);

// The welfare window on its top-up wheel entry, the wheel turning while the answer is awaited
// (the clock stands still): the wheel is marked for placing at each new angle, the texts and the
// three reward cells stay, and nothing is allocated.
PhucLoiWindow* turningWelfare = nullptr;
void TurnTheWelfareWheel() {
  turningWelfare->Update();
}
void BM_SteadyTurningWelfareWheel(benchmark::State& state) {
  auto& renderer = PrepareRenderer();
  IconManager::clientIcons[PhucLoiWindow::WheelIconId] = Picture(120, 120);
  IconManager::clientIcons[PhucLoiWindow::PointerIconId] = Picture(16, 24);
  Utils::SetClockSource({[] { return int64_t{0}; }, {}});
  const BenchScreen bench;
  DataWriter body;
  body.WriteByte(1);
  body.WriteUTF(u"Vòng quay");
  body.WriteByte(1);
  body.WriteUTF(u"Vòng quay nạp");
  body.WriteInt(3);
  body.WriteUTF(u"VONG_QUAY_NAP@32800@1");
  body.WriteBoolean(false);
  body.WriteByte(3);
  for (int16_t i = 0; i < 3; ++i) {
    body.WriteShort(static_cast<int16_t>(i + 1));
    body.WriteUTF(u"Quà");
    body.WriteShort(3);
    body.WriteShort(4);
    body.WriteBoolean(false);
    body.WriteLong(0);
    body.WriteInt(2);
    body.WriteShort(0);
    body.WriteBoolean(i == 0);
  }
  body.WriteBoolean(false);
  Message msg(122, body.ToByteArray());
  auto window = std::make_shared<PhucLoiWindow>(bench.screen.get(), msg);
  window->Spin().Start(PhucLoiWindow::StartSpeed, 20, 0);
  turningWelfare = window.get();
  bench.screen->windowStack.push_back(window);
  UguiWelfareViewsRegistration::Register();
  const int32_t startAngle = window->WheelAngle();
  MeasureSteadyFrames(state, renderer, *window, &TurnTheWelfareWheel);
  state.counters["spinning"] = window->IsSpinning() ? 1 : 0;
  state.counters["turned"] = window->WheelAngle() != startAngle ? 1 : 0;
  bench.screen->windowStack.pop_back();
  UguiViews::Update();
  turningWelfare = nullptr;
  Utils::SetClockSource({});
}
BENCHMARK(BM_SteadyTurningWelfareWheel)->Unit(benchmark::kMillisecond);

// The treasure chest on its shell game at rest, the lit cell shown where the last run stopped:
// the 22 cells, the pyramid and the side texts are restated every frame without an allocation.
void BM_SteadyTreasureChest(benchmark::State& state) {
  auto& renderer = PrepareRenderer();
  const BenchScreen bench;
  auto window = MakeBagTabWindow<BachBaoRuongWindow>(bench.screen.get());
  window->showLitCell = true;
  window->litCellIndex = 9;
  bench.screen->windowStack.push_back(window);
  UguiWelfareViewsRegistration::Register();
  MeasureSteadyFrames(state, renderer, *window);
  bench.screen->windowStack.pop_back();
  UguiViews::Update();
}
BENCHMARK(BM_SteadyTreasureChest)->Unit(benchmark::kMillisecond);

// The gift-code form with a code typed: its frame, prompt, box and button stay as they are.
void BM_SteadyGiftCodeView(benchmark::State& state) {
  auto& renderer = PrepareRenderer();
  const BenchScreen bench;
  auto window = std::make_shared<GiftCodeWindow>(bench.screen.get());
  window->giftCodeInput->SetText(u"ABC123");
  bench.screen->windowStack.push_back(window);
  UguiWelfareViewsRegistration::Register();
  MeasureSteadyFrames(state, renderer, *window);
  bench.screen->windowStack.pop_back();
  UguiViews::Update();
}
BENCHMARK(BM_SteadyGiftCodeView)->Unit(benchmark::kMillisecond);

// The seasonal event window on one tab: four recipes of three materials, four trays, the two
// milestone scales and a full top list with a rank's reward preview open; every row, mark and
// slot is restated each frame from the pools without an allocation.
void MeasureEvent(benchmark::State& state, int32_t tab) {
  auto& renderer = PrepareRenderer();
  const BenchScreen bench;
  DataWriter body;
  const auto materials = [&body](int32_t held) {
    body.WriteByte(3);
    for (int16_t m = 0; m < 3; ++m) {
      body.WriteShort(static_cast<int16_t>(11 + m));
      body.WriteInt(5);
      body.WriteInt(held + m);
    }
  };
  body.WriteByte(4);
  for (int8_t r = 0; r < 4; ++r) {
    body.WriteByte(r);
    materials(r * 2);
    body.WriteShort(30);
    body.WriteInt(1);
  }
  body.WriteByte(4);
  for (int8_t r = 0; r < 4; ++r) {
    body.WriteByte(r);
    materials(r);
    body.WriteInt(1000);
    body.WriteLong(1234567);
    body.WriteShort(9);
    body.WriteInt(1);
    body.WriteUTF(u"");
  }
  body.WriteByte(12);
  for (int8_t t = 0; t < 12; ++t) {
    body.WriteByte(static_cast<int8_t>(t + 1));
    body.WriteUTF(u"Người chơi");
    body.WriteInt(10000 - 500 * t);
  }
  body.WriteBoolean(true);
  body.WriteInt(0);
  for (int32_t g = 0; g < EventWindow::TopRewardGroups; ++g) {
    body.WriteByte(3);
    for (int16_t k = 0; k < 3; ++k) {
      body.WriteShort(static_cast<int16_t>(20 + k));
      body.WriteInt(1);
      body.WriteUTF(u"");
    }
  }
  body.WriteInt(20000);
  body.WriteInt(1);
  body.WriteInt(0);
  Message msg(122, body.ToByteArray());
  auto window = std::make_shared<EventWindow>(bench.screen.get(), msg);
  window->SelectTab(tab);
  window->selectedTopReward = 1;
  bench.screen->windowStack.push_back(window);
  UguiWelfareViewsRegistration::Register();
  MeasureSteadyFrames(state, renderer, *window);
  bench.screen->windowStack.pop_back();
  UguiViews::Update();
}
void BM_SteadyEventExchange(benchmark::State& state) {
  MeasureEvent(state, EventWindow::TabExchange);
}
BENCHMARK(BM_SteadyEventExchange)->Unit(benchmark::kMillisecond);
void BM_SteadyEventTrays(benchmark::State& state) {
  MeasureEvent(state, EventWindow::TabWedding);
}
BENCHMARK(BM_SteadyEventTrays)->Unit(benchmark::kMillisecond);
void BM_SteadyEventMilestones(benchmark::State& state) {
  MeasureEvent(state, EventWindow::TabMilestones);
}
BENCHMARK(BM_SteadyEventMilestones)->Unit(benchmark::kMillisecond);
void BM_SteadyEventTopList(benchmark::State& state) {
  MeasureEvent(state, EventWindow::TabTopList);
}
BENCHMARK(BM_SteadyEventTopList)->Unit(benchmark::kMillisecond);

}  // namespace
