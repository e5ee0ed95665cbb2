/*
 * Sets up the background and a pool of item slots, then on each refresh gives one pooled slot to
 * each non-null slot view of the window. The island pass walks the same pool up to its count.
 */
#include "features/events/views/UguiFirstTopUpView.h"

#include "features/events/views/UguiWelfareIcon.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiItemSlot.h"

namespace Nuvero::Game {

UguiFirstTopUpView::UguiFirstTopUpView() = default;
UguiFirstTopUpView::~UguiFirstTopUpView() = default;

void UguiFirstTopUpView::BuildContent(Node* content) {
  background = std::make_unique<UguiWelfareIcon>(content, "background");
  Node* rewards = UguiDraw::Group(content, "rewards", 0, 0);
  slots = std::make_unique<UguiWelfarePool<std::unique_ptr<UguiItemSlot>>>(
      [rewards](int32_t index) { return UguiItemSlot::Create(rewards, "reward" + std::to_string(index)); },
      [](std::unique_ptr<UguiItemSlot>& slot, bool visible) { slot->SetVisible(visible); });
}

void UguiFirstTopUpView::RefreshContent(FirstTopUpWindow& window) {
  background->Natural(BackgroundIconId, 0, 0, 0, AnchorTopLeft);
  slots->Begin();
  for (size_t i = 0; i < window.slotViews.size(); ++i) {
    // A null view takes no pooled slot: if view 0 is null, view 1 gets the first one, yet
    // selection still compares index 1.
    const auto& view = window.slotViews[i];
    if (!view) continue;
    // Stands in for a view past the end of the reward list, which is still shown, with a null
    // item.
    static const std::shared_ptr<Item> none;
    const std::shared_ptr<Item>& item = i < window.rewardItems.size() ? window.rewardItems[i] : none;
    slots->Next()->Set(view->cx, view->cy, item, static_cast<int32_t>(i) == window.selectedSlot);
  }
  slots->End();
}

void UguiFirstTopUpView::PaintContentIslands(FirstTopUpWindow&) {
  for (int32_t i = 0; i < slots->Count(); ++i) (*slots)[static_cast<size_t>(i)]->PaintIslands();
}

}  // namespace Nuvero::Game
