// The crafting windows through their retained views over 600 steady frames: the stone combine
// with two stacks placed and its three lines shown composes its texts once and then allocates
// nothing; so does the enhancement with a piece, its preview and sixteen stones placed and its
// rate and cost rows shown. The pieces are at +0: an enhanced piece's slot draws its upgrade glow,
// which costs two allocations a frame in the item slot whatever the page.
#include <benchmark/benchmark.h>

#include <memory>

#include "RetainedViewBenchKit.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/crafting/CuongHoaWindow.h"
#include "features/crafting/GhepDaWindow.h"
#include "features/crafting/views/UguiCraftingAViewsRegistration.h"
#include "platform/RetainedRenderer.h"
#include "render/IconManager.h"
#include "world/Character.h"

namespace {

using namespace Nuvero::Game;
using namespace Nuvero::Bench;

void BM_SteadyStoneCombineView(benchmark::State& state) {
  auto& renderer = PrepareRenderer();
  for (const int32_t id : {5, 44, 53, 95, 1000}) IconManager::clientIcons[id] = Picture(24, 24);
  auto& data = DataCenter::GetInstance();
  data.itemTemplates.clear();
  for (int16_t id = 0; id < 12; ++id) {
    auto stone = std::make_shared<ItemTemplate>(id);
    stone->type = 21;
    stone->isXepChong = true;
    stone->idIcon = 1000;
    stone->name = u"Đá";
    data.itemTemplates.push_back(stone);
  }
  data.pointGhepDa = {1, 4, 16, 64, 256, 1024};
  data.bacKhoaGhepDa = {1000, 2000, 3000, 4000, 5000, 6000};
  const BenchScreen bench;
  auto window = MakeBagTabWindow<GhepDaWindow>(bench.screen.get(), u"Ghép đá");
  for (int32_t cell = 0; cell < 2; ++cell) {
    auto stone = std::make_shared<Item>(int16_t{1});
    stone->amount = 5;
    stone->index = cell;
    window->stoneItems[static_cast<size_t>(cell)] = stone;
  }
  window->UpdateCombine();
  bench.screen->windowStack.push_back(window);
  UguiCraftingAViewsRegistration::Register();
  MeasureSteadyFrames(state, renderer, *window);
  state.counters["infoLines"] = static_cast<double>(window->InfoLines().size());
  bench.screen->windowStack.pop_back();
  UguiViews::Update();
  data.itemTemplates.clear();
  data.pointGhepDa.clear();
  data.bacKhoaGhepDa.clear();
}
BENCHMARK(BM_SteadyStoneCombineView)->Unit(benchmark::kMillisecond);

void BM_SteadyEnhancementView(benchmark::State& state) {
  auto& renderer = PrepareRenderer();
  for (const int32_t id : {5, 44, 53, 95, 1000}) IconManager::clientIcons[id] = Picture(24, 24);
  auto& data = DataCenter::GetInstance();
  data.itemTemplates.clear();
  for (int16_t id = 0; id < 13; ++id) {
    auto templ = std::make_shared<ItemTemplate>(id);
    // Stones 0 to 11, the piece 12.
    templ->type = id < 12 ? 21 : 0;
    templ->isXepChong = id < 12;
    templ->levelNeed = id < 12 ? 0 : 40;
    templ->idIcon = 1000;
    templ->name = id < 12 ? u"Đá cường hóa" : u"Áo Hokage";
    data.itemTemplates.push_back(templ);
  }
  Character::GetInstance()->bacKhoa = 3000000;
  const BenchScreen bench;
  auto window = MakeBagTabWindow<CuongHoaWindow>(bench.screen.get(), u"Cường hóa");
  auto piece = std::make_shared<Item>(int16_t{12});
  piece->level = 0;
  auto preview = std::make_shared<Item>(int16_t{12});
  preview->level = 0;
  window->enhanceItems[CuongHoaWindow::PieceCell] = piece;
  window->enhanceItems[CuongHoaWindow::PreviewCell] = preview;
  for (size_t cell = 0; cell < CuongHoaWindow::StoneCellCount; ++cell) {
    auto stone = std::make_shared<Item>(static_cast<int16_t>(cell % 12));
    window->stoneItems[cell] = stone;
  }
  window->canEnhance = true;
  window->successRate = 64;
  window->silverCost = 5000000;
  bench.screen->windowStack.push_back(window);
  UguiCraftingAViewsRegistration::Register();
  MeasureSteadyFrames(state, renderer, *window);
  state.counters["infoLines"] = static_cast<double>(window->InfoLines().size());
  bench.screen->windowStack.pop_back();
  UguiViews::Update();
  data.itemTemplates.clear();
  data.gameTick = 0;
  Character::GetInstance()->bacKhoa = 0;
}
BENCHMARK(BM_SteadyEnhancementView)->Unit(benchmark::kMillisecond);

}  // namespace
