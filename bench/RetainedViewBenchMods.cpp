// The disciple's equipment forge through its retained view over 600 steady frames: with two
// materials placed, a forged piece shown and the cost texts built once, nothing is placed anew and
// nothing is allocated.
#include <benchmark/benchmark.h>

#include <memory>

#include "RetainedViewBenchKit.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/PhanThan.h"
#include "features/items/views/UguiCharacterViewsRegistration.h"
#include "mods/RenTrangBi.h"
#include "mods/views/UguiRenTrangBiView.h"
#include "platform/RetainedRenderer.h"
#include "render/IconManager.h"
#include "world/Character.h"

namespace {

using namespace Nuvero::Game;
using namespace Nuvero::Bench;

void BM_SteadyForgeView(benchmark::State& state) {
  auto& renderer = PrepareRenderer();
  for (const int32_t id : {RenTrangBi::ArrowIconId, 12, 44, 53, 76, 78, 713, 1000})
    IconManager::clientIcons[id] = Picture(24, 24);
  auto& data = DataCenter::GetInstance();
  // The list starts empty so that templates 0, 1 and 2 land at the positions equal to their ids.
  data.itemTemplates.clear();
  for (int16_t id = 0; id < 3; ++id) {
    auto material = std::make_shared<ItemTemplate>(id);
    // The types run from FragmentType to FragmentType + 2, one for each id. All three share icon
    // 1000, which got its picture in the loop above.
    material->type = static_cast<int8_t>(RenTrangBi::FragmentType + id);
    material->isXepChong = true;
    material->idIcon = 1000;
    material->name = u"Nguyên liệu";
    data.itemTemplates.push_back(material);
  }
  auto& me = *Character::GetInstance();
  me.arrItemBag.assign(45, nullptr);
  me.bacKhoa = 500000;
  // The disciple is in place before the window is built and stays until the last registry update.
  me.deTu = std::make_shared<Character>();
  me.deTu->infoPhanThan = std::make_shared<PhanThan>();
  const BenchScreen bench;
  auto window = MakeBagTabWindow<RenTrangBi>(bench.screen.get());
  // Materials 0 and 1 go into the slots of the same number, 100 of each. Template 2 is left for
  // the forged piece below.
  for (int16_t id = 0; id < 2; ++id) {
    auto material = std::make_shared<Item>(id);
    material->amount = 100;
    material->index = id;
    window->nguyenLieu[static_cast<size_t>(id)] = material;
  }
  window->itemTrangBi[0] = std::make_shared<Item>(int16_t{2});
  window->levelTB = 1;
  // The window is on the stack and its view registered before the warm-up frames, so that binding
  // falls there and not in the counted frames.
  bench.screen->windowStack.push_back(window);
  UguiRenTrangBiView::Install();
  UguiCharacterViewsRegistration::Register();
  MeasureSteadyFrames(state, renderer, *window);
  bench.screen->windowStack.pop_back();
  // Runs while the disciple and the templates still exist; they are dropped only after the
  // registry has seen the stack without the window.
  UguiViews::Update();
  me.deTu = nullptr;
  data.itemTemplates.clear();
}
BENCHMARK(BM_SteadyForgeView)->Unit(benchmark::kMillisecond);

}  // namespace
