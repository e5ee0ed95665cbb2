// The crafting windows through their retained views over 600 steady frames: the stone combine
// with two stacks placed and its three lines shown composes its texts once and then allocates
// nothing; so does the enhancement with a piece, its preview and sixteen stones placed and its
// rate and cost rows shown, and so do a split window with its parts shown and a combine window
// with its fee shown, through views on the split and combine view bases, the inlay with a
// piece, its preview, its gems and its preview rows shown, and the wings combine with seventeen
// wings through its own view. The enhanced pieces
// are at +0: an enhanced piece's slot draws its upgrade glow, which costs two allocations a frame
// in the item slot whatever the page.
#include <benchmark/benchmark.h>

#include <memory>

#include "RetainedViewBenchKit.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/crafting/CombineWindows.h"
#include "features/crafting/CuongHoaWindow.h"
#include "features/crafting/GhepDaWindow.h"
#include "features/crafting/KhamNgocWindow.h"
#include "features/crafting/SplitWindows.h"
#include "features/crafting/views/UguiCraftingAViewsRegistration.h"
#include "features/crafting/views/UguiCraftingBViews.h"
#include "features/crafting/views/UguiCraftingBViewsRegistration.h"
#include "platform/RetainedRenderer.h"
#include "render/IconManager.h"
#include "views/UguiViews.h"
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
  MeasureSteadyOnScreen(state, renderer, bench, window, &UguiCraftingAViewsRegistration::Register);
  state.counters["infoLines"] = static_cast<double>(window->InfoLines().size());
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
  MeasureSteadyOnScreen(state, renderer, bench, window, &UguiCraftingAViewsRegistration::Register);
  state.counters["infoLines"] = static_cast<double>(window->InfoLines().size());
  data.itemTemplates.clear();
  data.gameTick = 0;
  Character::GetInstance()->bacKhoa = 0;
}
BENCHMARK(BM_SteadyEnhancementView)->Unit(benchmark::kMillisecond);

class PetSplitView final : public UguiCraftingBSplitView<TachPetWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Tach Pet"; }
  UguiCraftingBSplitState ReadState(TachPetWindow& window) override {
    return UguiCraftingBSplitState::Of(window);
  }
};

class PetCombineView final : public UguiCraftingBCombineView<GhepPetWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Ghep Pet"; }
  UguiCraftingBCombineState ReadState(GhepPetWindow& window) override {
    return UguiCraftingBCombineState::Of(window);
  }
};

// A pet of level 0 with the icon the bench paints: a combined item's border turns frame by frame
// in the item slot, which is not what these benches measure.
std::shared_ptr<Item> BenchPet() {
  return std::make_shared<Item>(int16_t{0});
}

// The icons the benches paint and template 0, a piece of gear of the type.
void PrepareGear(int32_t type, const char16_t* name) {
  for (const int32_t id : {5, 44, 53, 95, 1000}) IconManager::clientIcons[id] = Picture(24, 24);
  auto& data = DataCenter::GetInstance();
  data.itemTemplates.clear();
  auto gear = std::make_shared<ItemTemplate>(int16_t{0});
  gear->type = static_cast<int8_t>(type);
  gear->idIcon = 1000;
  gear->name = name;
  data.itemTemplates.push_back(gear);
}

void PreparePets() {
  PrepareGear(TachPetWindow::ITEM_TYPE, u"Pet");
}

void BM_SteadySplitView(benchmark::State& state) {
  auto& renderer = PrepareRenderer();
  PreparePets();
  const BenchScreen bench;
  auto window = MakeBagTabWindow<TachPetWindow>(bench.screen.get());
  window->sourceItems[0] = BenchPet();
  for (size_t part = 0; part < 3; ++part) window->resultItems[part] = BenchPet();
  MeasureSteadyOnScreen(state, renderer, bench, window, &UguiViews::RegisterView<TachPetWindow, PetSplitView>);
  DataCenter::GetInstance().itemTemplates.clear();
}
BENCHMARK(BM_SteadySplitView)->Unit(benchmark::kMillisecond);

void BM_SteadyCombineView(benchmark::State& state) {
  auto& renderer = PrepareRenderer();
  PreparePets();
  const BenchScreen bench;
  auto window = MakeBagTabWindow<GhepPetWindow>(bench.screen.get());
  for (size_t cell = 0; cell < 3; ++cell) window->materialItems[cell] = BenchPet();
  window->previewItem = BenchPet();
  MeasureSteadyOnScreen(state, renderer, bench, window, &UguiViews::RegisterView<GhepPetWindow, PetCombineView>);
  DataCenter::GetInstance().itemTemplates.clear();
}
BENCHMARK(BM_SteadyCombineView)->Unit(benchmark::kMillisecond);


void BM_SteadyInlayView(benchmark::State& state) {
  auto& renderer = PrepareRenderer();
  for (const int32_t id : {5, 44, 53, 95, 1000}) IconManager::clientIcons[id] = Picture(24, 24);
  auto& data = DataCenter::GetInstance();
  data.itemTemplates.clear();
  for (int16_t id = 0; id < 2; ++id) {
    auto templ = std::make_shared<ItemTemplate>(id);
    // The gem 0, the piece 1.
    templ->type = id == 0 ? KhamNgocWindow::GemTemplateType : 0;
    templ->isXepChong = id == 0;
    templ->levelNeed = id == 0 ? 0 : 40;
    templ->idIcon = 1000;
    templ->name = id == 0 ? u"Ngọc lửa" : u"Áo Hokage";
    data.itemTemplates.push_back(templ);
  }
  for (int32_t level = 0; level < 19; ++level) data.ngocKhamUpgrade.push_back(level * 2);
  const BenchScreen bench;
  auto window = MakeBagTabWindow<KhamNgocWindow>(bench.screen.get(), u"Khảm ngọc");
  window->equipItems[0] = std::make_shared<Item>(int16_t{1});
  window->equipItems[1] = std::make_shared<Item>(int16_t{1});
  for (auto& gem : window->gemItems) gem = std::make_shared<Item>(int16_t{0});
  window->extraGemSlots = 2;
  window->inlayPreviewInfo = KhamNgocWindow::PreviewInfo{0, 3, 5, 12};
  window->totalGemAmount = 16;
  MeasureSteadyOnScreen(state, renderer, bench, window, &UguiCraftingAViewsRegistration::Register);
  state.counters["previewLines"] = static_cast<double>(window->PreviewLines().size());
  data.itemTemplates.clear();
  data.ngocKhamUpgrade.clear();
  data.gameTick = 0;
}
BENCHMARK(BM_SteadyInlayView)->Unit(benchmark::kMillisecond);
// The wings combine window through its registered view, seventeen wings placed and the preview's
// fee shown.
void BM_SteadyWingsCombineView(benchmark::State& state) {
  auto& renderer = PrepareRenderer();
  PrepareGear(GhepCanhWindow::TargetType, u"Cánh");
  const BenchScreen bench;
  auto window = MakeBagTabWindow<GhepCanhWindow>(bench.screen.get());
  for (size_t cell = 0; cell < 17; ++cell) window->materialItems[cell] = std::make_shared<Item>(int16_t{0});
  window->previewItem = std::make_shared<Item>(int16_t{0});
  MeasureSteadyOnScreen(state, renderer, bench, window, &UguiCraftingBViewsRegistration::Register);
  DataCenter::GetInstance().itemTemplates.clear();
}
BENCHMARK(BM_SteadyWingsCombineView)->Unit(benchmark::kMillisecond);

}  // namespace
