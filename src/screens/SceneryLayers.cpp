/*
 * Builds a row of scenery layers through an installed factory and passes updates and painting on
 * to them. The factory must be installed before a row is constructed, because the slots are filled
 * only then; a slot left empty is skipped afterwards.
 */
#include "screens/SceneryLayers.h"

#include <exception>
#include <utility>

#include "core/Utils.h"

namespace Nuvero::Game {

namespace {

SceneryLayer::Factory& InstalledFactory() {
  // Created on first use, so installing does not depend on the initialisation order of other
  // globals.
  static SceneryLayer::Factory factory;
  return factory;
}

}  // namespace

void SceneryLayer::InstallFactory(Factory factory) {
  InstalledFactory() = std::move(factory);
}

std::unique_ptr<SceneryLayer> SceneryLayer::Create(const Layout& layout) {
  const auto& factory = InstalledFactory();
  return factory ? factory(layout) : nullptr;
}

SceneryLayers::SceneryLayers(int32_t effectId, int32_t maxDx, int32_t baseDy, int32_t motion,
                             int32_t fieldWidth, int32_t fieldHeight) {
  SceneryLayer::Layout layout{effectId, maxDx, baseDy, motion, 0, Count, fieldWidth, fieldHeight};
  for (int32_t i = 0; i < Count; ++i) {
    // Only the slot differs between the layers, letting the factory tell them apart.
    layout.slotIndex = i;
    layers[static_cast<size_t>(i)] = SceneryLayer::Create(layout);
  }
}

void SceneryLayers::Update() {
  try {
    for (auto& layer : layers) {
      if (layer) layer->Update();
    }
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
}

void SceneryLayers::Paint(Graphics& g) {
  for (auto& layer : layers) {
    // Unlike Update, this lets exceptions through to the caller.
    if (layer) layer->Paint(g);
  }
}

int32_t SceneryLayers::Size() const {
  int32_t size = 0;
  for (const auto& layer : layers) size += layer ? 1 : 0;
  return size;
}

}  // namespace Nuvero::Game
