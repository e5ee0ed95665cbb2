/*
 * Shows a row of reward slots filled from the server's message, with one button that closes the
 * window and requests a top-up. The constructor builds the slot views first and then reads the
 * items into a parallel array, so index i means the same slot in both. Painting, touch regions and
 * clicks share that index. A click on a slot comes back with its index in the region's tag and
 * opens a popup beside the slot.
 */
#include "features/events/FirstTopUpWindow.h"

#include <any>
#include <exception>

#include "core/Message.h"
#include "core/Utils.h"
#include "data/Item.h"
#include "game/GameScreen.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/SizedEntity.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/StandardActionId.h"
#include "ui/WindowDragHandle.h"

namespace Nuvero::Game {

namespace {

constexpr int32_t AnchorTopLeft = 20;
constexpr int32_t SlotsX = 20;
constexpr int32_t SlotsY = 100;
constexpr int32_t SlotPitch = 34;

}  // namespace

FirstTopUpWindow::FirstTopUpWindow(MainScreen* ownerScreen, Message& msg) : FeatureWindow(ownerScreen) {
  layer = 2;
  SetWindowSize(Width, Height);
  RemoveCloseButton();
  closeButton = CreateCloseButton();
  closeButton->SetXY(Width - 22, 20);
  AddButton(Width / 2 - 33, Height - 33, u"", this, TopUpAction, TopUpButtonStyle);
  dragHandle = std::make_shared<WindowDragHandle>(0, 0, 0, Width, Height, 1, 1);
  dragHandle->window = this;
  // With a pitch of 34 the four slots start at x = 20, 54, 88 and 122.
  for (int32_t i = 0; i < SlotCount; ++i)
    slotViews[static_cast<size_t>(i)] =
        std::make_shared<ScrollView>(1, SlotsX + SlotPitch * i, SlotsY, SlotSize, SlotSize, 1, 1);
  ReadItems(msg);
}

void FirstTopUpWindow::ReadItems(Message& msg) {
  // An item that cannot be read ends the list: it and the slots after it stay empty.
  for (size_t i = 0; i < rewardItems.size(); ++i) {
    try {
      auto item = std::make_shared<Item>();
      item->Read(msg);
      // Set after Read, so the display level replaces whatever level the message gave the item.
      item->level = DisplayLevels[i];
      // Stored only once fully read: if the third item throws, slots 0 and 1 keep theirs and slots
      // 2 and 3 stay null.
      rewardItems[i] = std::move(item);
    } catch (const std::exception& error) {
      Utils::Println(error, "FirstTopUpWindow: reward items read in part");
      return;
    }
  }
}

void FirstTopUpWindow::Paint(Graphics& g) {
  IconManager::DrawClientIcon(g, BackgroundIcon, 0, 0, 0, AnchorTopLeft);
  for (size_t i = 0; i < slotViews.size(); ++i) {
    const auto& view = slotViews[i];
    SizedEntity::PaintItemSlotAlt(g, view->cx, view->cy, rewardItems[i],
                                  static_cast<int32_t>(i) == selectedSlot);
  }
}

void FirstTopUpWindow::Update() {
  for (const auto& view : slotViews) view->UpdateScroll();
}

void FirstTopUpWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  for (int32_t i = 0; i < SlotCount; ++i)
    regions.push_back(slotViews[static_cast<size_t>(i)]->CreateRegion(SlotAction, this, i));
  regions.emplace_back(StandardActionId::WindowDrag, 0, 0, Width, Height, dragHandle, this);
}

void FirstTopUpWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  // Each click first drops the selection; ShowSlotInfo sets it again when the click was on a slot.
  selectedSlot = -1;
  FeatureWindow::OnClick(region, x, y);
  switch (region.actionId) {
    case TopUpAction:
      Close();
      GameScreen::RequestTopUp();
      break;
    case SlotAction:
      // The pointer form of any_cast gives null for a tag of another type instead of throwing.
      if (const auto* slot = std::any_cast<int32_t>(&region.tag)) ShowSlotInfo(*slot);
      break;
    default:
      break;
  }
}

void FirstTopUpWindow::ShowSlotInfo(int32_t slot) {
  if (slot < 0 || slot >= SlotCount) return;
  // An empty slot is still marked as selected, though it opens no popup.
  selectedSlot = slot;
  const auto& item = rewardItems[static_cast<size_t>(slot)];
  if (!item) return;
  // The level is cleared on a copy, because the slot goes on painting the original with its
  // display level.
  auto plain = item->Copy();
  plain->level = 0;
  const auto& view = slotViews[static_cast<size_t>(slot)];
  if (auto info = SizedEntity::ShowItemInfo(this, view->cx + 32, view->cy, SlotSize, plain)) popup = info;
}

}  // namespace Nuvero::Game
