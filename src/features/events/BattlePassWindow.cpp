/*
 * Reads the battle pass from a server message, builds the controls for it and turns taps into
 * server requests. ReadData fills the level, rewards and tasks, and InitControls then makes one
 * set of controls per entry, so index i means the same entry in the data, the buttons and the
 * action ids. RunFrameLogic copies entry states onto the buttons, and CreateTouchRegions tags each
 * visible control with a Target that OnClick uses to find the entry. Tapping an entry that is not
 * ready gives a toast instead of a request.
 */
#include "features/events/BattlePassWindow.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/Errors.h"
#include "core/Message.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "net/GameService.h"
#include "platform/Log.h"
#include "render/SizedEntity.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "ui/ScrollView.h"

namespace Nuvero::Game {

namespace {

// Toast texts for taps that lead to no request.
const std::u16string NoVipTicket = u"Bạn chưa mở vé VIP";
const std::u16string RewardReceived = u"Đã nhận mốc này";
const std::u16string RewardNotReached = u"Chưa đủ cấp vé";
const std::u16string TaskReceived = u"Đã nhận nhiệm vụ này";
const std::u16string TaskUnfinished = u"Nhiệm vụ chưa hoàn thành";
const std::u16string VipAlreadyOpen = u"Vé VIP đã được mở";

std::shared_ptr<Button> MakeButton(UiContainer* owner, int32_t x, int32_t y, int32_t w, int32_t h,
                                   int32_t action, std::u16string text = u"") {
  auto button =
      std::make_shared<Button>(x, y, w, h, std::move(text), owner, action, BattlePassLayout::ButtonStyle);
  button->SetSize(w, h);
  return button;
}

std::shared_ptr<GridView> MakeSlot(int32_t x, int32_t y) {
  const int32_t size = BattlePassLayout::REWARD_SLOT_SIZE;
  return std::make_shared<GridView>(1, x, y, size, size, size, 1, 1);
}

}  // namespace

BattlePassWindow::BattlePassWindow(MainScreen* owner, Message& msg) : FeatureWindow(owner) {
  hasFooterBar = false;
  // The size and the data must both be in place before InitControls, which derives the list sizes
  // from width and height and makes controls for the entries that were read.
  SetWindowSize(PANEL_W, PANEL_H);
  ReadData(&msg);
  InitControls();
}

BattlePassWindow::BattlePassWindow(MainScreen* owner) : FeatureWindow(owner) {
  hasFooterBar = false;
  SetWindowSize(PANEL_W, PANEL_H);
  // Passing no message makes ReadData fall back to the default data, so the window opens with
  // empty lists.
  ReadData(nullptr);
  InitControls();
}

// ---- Reading ----------------------------------------------------------------------------------

void BattlePassWindow::ReadData(Message* msg) {
  // A null message counts as zero bytes and takes the same path as one too short for the header.
  const int32_t available = msg != nullptr ? msg->Available() : 0;
  if (available < HeaderBytes) {
    Engine::Platform::Log::Info("[BattlePassWindow] Gói tin không đủ dữ liệu (Available=" +
                                std::to_string(available) + "), tải dữ liệu mặc định.");
    LoadEmptyData();
    return;
  }
  try {
    passLevel = msg->ReadShort();
    passExp = msg->ReadInt();
    passNeedExp = msg->ReadInt();
    vipActive = msg->ReadBoolean();
    // A header with nothing after it is not kept: the level, experience and ticket state just read
    // are replaced by the defaults.
    if (msg->Available() <= 0) {
      LoadEmptyData();
      return;
    }
    ReadRewards(*msg);
    // Clearing before the check lets a message end after the rewards: they stay, and the task list
    // is empty.
    tasks.clear();
    if (msg->Available() <= 0) return;
    ReadTasks(*msg);
  } catch (const std::exception& e) {
    Utils::Println(e);
    // A failure in either list drops everything, including a header and rewards that were read
    // correctly.
    LoadEmptyData();
  }
}

void BattlePassWindow::ReadRewards(Message& msg) {
  const int32_t count = msg.ReadByte();
  // The throw is caught in ReadData, which then loads the default data.
  if (count < 0) throw InvalidDataException("battle pass: negative reward count " + std::to_string(count));
  rewards.clear();
  rewards.reserve(static_cast<size_t>(count));
  // The list may end up shorter than count. The size check stops before a record that cannot fit,
  // and RanPastEnd below discards one cut off midway. If 30 are announced and 12 are complete, 12
  // are kept, so later code must go by rewards.size().
  for (int32_t i = 0; i < count && msg.Available() >= MinRewardBytes; ++i) {
    BattlePassReward reward;
    reward.level = msg.ReadShort();
    // The reads follow the order of the message: free item and state, then VIP item and state.
    // Swapping two of them would misread everything after.
    reward.freeItem = ReadItem(msg);
    reward.freeState = msg.ReadByte();
    reward.vipItem = ReadItem(msg);
    reward.vipState = msg.ReadByte();
    if (msg.RanPastEnd()) break;
    rewards.push_back(std::move(reward));
  }
}

void BattlePassWindow::ReadTasks(Message& msg) {
  const int32_t count = msg.ReadByte();
  if (count < 0) throw InvalidDataException("battle pass: negative task count " + std::to_string(count));
  tasks.reserve(static_cast<size_t>(count));
  // Same two guards as in ReadRewards, needed here because the name has a variable length.
  for (int32_t k = 0; k < count && msg.Available() >= MinTaskBytes; ++k) {
    BattlePassTask task;
    task.id = msg.ReadByte();
    task.name = msg.ReadUTF();
    task.progress = msg.ReadInt();
    task.target = msg.ReadInt();
    task.exp = msg.ReadInt();
    task.state = msg.ReadByte();
    if (msg.RanPastEnd()) break;
    tasks.push_back(std::move(task));
  }
}

std::shared_ptr<Item> BattlePassWindow::ReadItem(Message& msg) {
  auto item = std::make_shared<Item>();
  // The record is read even for an empty reward, which keeps the stream aligned for the state byte
  // that follows. Callers get a null pointer in that case.
  item->Read(msg);
  // A negative template id is the record of an empty reward.
  return item->id >= 0 ? item : nullptr;
}

// Resets all the data to a valid starting state of level 1 with 0 of 500 experience, which also
// wipes whatever a broken message had half filled.
void BattlePassWindow::LoadEmptyData() {
  passLevel = 1;
  passExp = 0;
  passNeedExp = 500;
  vipActive = false;
  rewards.clear();
  tasks.clear();
}

// ---- Controls ---------------------------------------------------------------------------------

void BattlePassWindow::InitControls() {
  const auto n = static_cast<int32_t>(rewards.size());
  const auto m = static_cast<int32_t>(tasks.size());
  // Orientation 0 scrolls sideways, with one 50 pixel column per reward; the task list below uses
  // 1 and scrolls vertically.
  ticketScroll = std::make_shared<ScrollView>(0, TICKET_X, TICKET_Y, width - TicketWidthTrim, TICKET_VIEW_H,
                                              TICKET_COL_W, n);
  freeSlots.clear();
  vipSlots.clear();
  freeButtons.clear();
  vipButtons.clear();
  // Slots and claim buttons are placed in list content coordinates, without the list's position or
  // scroll offset. For column 2 the slot starts at x = 12 + 100 = 112 and the button at 2 + 100 =
  // 102.
  for (int32_t i = 0; i < n; ++i) {
    freeSlots.push_back(MakeSlot(SlotXOf(i), FreeSlotY));
    vipSlots.push_back(MakeSlot(SlotXOf(i), VipSlotY));
    freeButtons.push_back(
        MakeButton(this, ClaimXOf(i), FreeClaimY, REWARD_BUTTON_W, REWARD_BUTTON_H, FreeClaimAction + i));
    vipButtons.push_back(
        MakeButton(this, ClaimXOf(i), VipClaimY, REWARD_BUTTON_W, REWARD_BUTTON_H, VipClaimAction + i));
  }
  taskScroll = std::make_shared<ScrollView>(1, TaskListX, TaskListY, width - TaskWidthTrim,
                                            height - TaskHeightTrim, TaskRowHeight, m);
  taskButtons.clear();
  for (int32_t k = 0; k < m; ++k) {
    // The position is relative to the task list. In a 360 wide window the list is 336 wide, so the
    // button starts at x = 270, and that of task 1 at y = 14 + 48 = 62.
    taskButtons.push_back(MakeButton(this, taskScroll->width - TaskButtonRightPad,
                                     TaskButtonY + TaskRowTop(k), TaskButtonW, TaskButtonH,
                                     TaskClaimAction + k));
  }
  // Unlike the claim buttons, this one belongs to no list and uses window coordinates: x = 360 -
  // 73 = 287.
  vipButton = MakeButton(this, VipButtonX(width), VIP_BUTTON_Y, VIP_BUTTON_W, VIP_BUTTON_H, BuyVipAction,
                         vipActive ? BoughtText : BuyText);
}

void BattlePassWindow::UpdateButtonByState(Button& button, int32_t state, bool enabledByPass,
                                           const std::u16string& lockedLabel) {
  const ButtonLook look = ButtonState(state, enabledByPass, lockedLabel);
  button.text = *look.text;
  button.SetDisabled(!look.enabled);
  button.SetStyle(ButtonStyle);
  // This is the reward button size, so callers with buttons of another size must set it again
  // afterwards.
  button.SetSize(REWARD_BUTTON_W, REWARD_BUTTON_H);
}

// Refreshes only the buttons of the tab on show, taking text and enabled state from the data, so a
// changed state needs no separate button update.
void BattlePassWindow::RunFrameLogic() {
  if (!IsTicketTab()) {
    for (size_t k = 0; k < tasks.size() && k < taskButtons.size(); ++k) {
      UpdateButtonByState(*taskButtons[k], tasks[k].state, true, TaskUnfinishedText);
      // Undoes the reward size that UpdateButtonByState has just applied.
      taskButtons[k]->SetSize(TaskButtonW, TaskButtonH);
    }
    return;
  }
  // Checking all three sizes keeps the loop in bounds if the rewards and the buttons ever differ
  // in number.
  for (size_t i = 0; i < rewards.size() && i < freeButtons.size() && i < vipButtons.size(); ++i) {
    UpdateButtonByState(*freeButtons[i], rewards[i].freeState, true, RewardNotReachedText);
    // Only the VIP row depends on the ticket; the free row passes true and goes by its state
    // alone.
    UpdateButtonByState(*vipButtons[i], rewards[i].vipState, vipActive, RewardNotReachedText);
  }
  if (vipButton) {
    vipButton->text = vipActive ? BoughtText : BuyText;
    vipButton->SetStyle(ButtonStyle);
    vipButton->SetSize(VIP_BUTTON_W, VIP_BUTTON_H);
    vipButton->SetDisabled(vipActive);
  }
}

void BattlePassWindow::Update() {
  // The hidden tab's list does not advance its scrolling.
  const auto& shown = IsTicketTab() ? ticketScroll : taskScroll;
  if (shown) shown->UpdateScroll();
}

// ---- Regions and clicks -----------------------------------------------------------------------

void BattlePassWindow::AddListRegion(std::vector<TouchRegion>& regions,
                                     const std::shared_ptr<ScrollView>& list, int32_t action, int32_t left,
                                     int32_t top, int32_t w, int32_t h, Target target) {
  // Content coordinates to window coordinates; a control scrolled past the list's edge is
  // reachable only where the list shows it.
  const bool horizontal = list->orientation == 0;
  // With the list at x = 54 and scrolled by 120, the button of column 2 spans 54 + 102 - 120 = 36
  // to 80. Clipping below leaves 54 to 80, the part that is visible.
  int32_t x1 = list->cx + left - (horizontal ? list->scrollOffset : 0);
  int32_t y1 = list->cy + top - (horizontal ? 0 : list->scrollOffset);
  int32_t x2 = x1 + w;
  int32_t y2 = y1 + h;
  x1 = std::max<int32_t>(x1, list->cx);
  y1 = std::max<int32_t>(y1, list->cy);
  x2 = std::min<int32_t>(x2, list->cx + list->width);
  y2 = std::min<int32_t>(y2, list->cy + list->height);
  // Nothing is left after clipping, so the control gets no region at all.
  if (x1 >= x2 || y1 >= y2) return;
  regions.emplace_back(action, x1, y1, x2, y2, list, this, target);
}

void BattlePassWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  FeatureWindow::CreateTouchRegions(regions);
  // Both tab headers get a region whichever tab is open, since they are the way to switch.
  regions.emplace_back(TicketTabAction, TAB_TICKET_X, TabImageY, TAB_TICKET_X + TAB_TICKET_W,
                       TabImageY + TAB_H, nullptr, this);
  regions.emplace_back(TaskTabAction, TAB_TASK_X, TabImageY, TAB_TASK_X + TAB_TASK_W, TabImageY + TAB_H,
                       nullptr, this);
  using Kind = Target::Kind;
  if (!IsTicketTab()) {
    if (!taskScroll) return;
    for (size_t k = 0; k < taskButtons.size(); ++k) {
      const Button& button = *taskButtons[k];
      const auto index = static_cast<int32_t>(k);
      // A region is added whatever the task's state, so tapping a disabled button still reaches
      // ClaimTask and its toast.
      AddListRegion(regions, taskScroll, TaskClaimAction + index, button.cx, button.cy, button.width,
                    button.height, {Kind::TaskClaim, index});
    }
    regions.push_back(taskScroll->CreateRegion(TaskListAction, this));
    return;
  }
  if (vipButton) {
    regions.emplace_back(BuyVipAction, vipButton->cx, vipButton->cy, vipButton->cx + vipButton->width,
                         vipButton->cy + vipButton->height, nullptr, this, Target{Kind::BuyVip, 0});
  }
  if (!ticketScroll) return;
  for (size_t i = 0; i < rewards.size() && i < freeButtons.size() && i < vipButtons.size(); ++i) {
    const auto index = static_cast<int32_t>(i);
    // A column out of view skips all four of its regions; partly visible ones are trimmed by
    // AddListRegion.
    if (!ticketScroll->IsItemVisible(index)) continue;
    const int32_t slot = REWARD_SLOT_SIZE;
    AddListRegion(regions, ticketScroll, FreeCellAction + index, SlotXOf(index), FreeSlotY, slot, slot,
                  {Kind::FreeCell, index});
    AddListRegion(regions, ticketScroll, VipCellAction + index, SlotXOf(index), VipSlotY, slot, slot,
                  {Kind::VipCell, index});
    const Button& free = *freeButtons[i];
    AddListRegion(regions, ticketScroll, FreeClaimAction + index, free.cx, free.cy, free.width, free.height,
                  {Kind::FreeClaim, index});
    const Button& vip = *vipButtons[i];
    AddListRegion(regions, ticketScroll, VipClaimAction + index, vip.cx, vip.cy, vip.width, vip.height,
                  {Kind::VipClaim, index});
  }
  regions.push_back(ticketScroll->CreateRegion(TicketListAction, this));
}

void BattlePassWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  FeatureWindow::OnClick(region, x, y);
  if (region.actionId == TaskTabAction) {
    // Switching tabs sends no request here, as both lists were filled when the window was built.
    activeTab = TAB_TASK;
    return;
  }
  if (region.actionId == TicketTabAction) {
    activeTab = TAB_TICKET;
    return;
  }
  // The lists' own regions and the window's standard ones stand for no entry.
  const auto* target = std::any_cast<Target>(&region.tag);
  // The pointer form of any_cast yields null for an empty or foreign tag instead of throwing, so
  // such regions end here.
  if (target == nullptr) return;
  using Kind = Target::Kind;
  switch (target->kind) {
    case Kind::FreeClaim:
      ClaimReward(false, target->index);
      return;
    case Kind::VipClaim:
      ClaimReward(true, target->index);
      return;
    case Kind::TaskClaim:
      ClaimTask(target->index);
      return;
    case Kind::FreeCell:
      ShowItemOf(false, target->index);
      return;
    case Kind::VipCell:
      ShowItemOf(true, target->index);
      return;
    case Kind::BuyVip:
      BuyVip();
      return;
  }
}

void BattlePassWindow::ShowItemOf(bool vip, int32_t index) {
  // The index comes from a region built earlier, so it is checked against the current rewards.
  if (index < 0 || static_cast<size_t>(index) >= rewards.size() || !ticketScroll) return;
  const BattlePassReward& reward = rewards[static_cast<size_t>(index)];
  // The info is anchored at the slot's right edge in window coordinates: for column 2 scrolled by
  // 20, 54 + 112 + 28 - 20 = 174. The y needs no offset because this list scrolls sideways only.
  const int32_t x = ticketScroll->cx + SlotXOf(index) + REWARD_SLOT_SIZE - ticketScroll->scrollOffset;
  const int32_t y = ticketScroll->cy + (vip ? VipSlotY : FreeSlotY);
  SizedEntity::ShowItemInfo(this, x, y, REWARD_SLOT_SIZE, vip ? reward.vipItem : reward.freeItem);
}

// ---- Requests ---------------------------------------------------------------------------------

void BattlePassWindow::Toast(const std::u16string& text, int32_t color) {
  // Prefers the screen now on display and falls back to the window's own. The local copy keeps
  // that screen alive during the call.
  const auto current = DataCenter::GetInstance().GetScreen();
  if (MainScreen* target = current ? current.get() : Screen()) target->ShowMessage(text, color);
}

void BattlePassWindow::ClaimReward(bool vip, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= rewards.size()) return;
  const BattlePassReward& reward = rewards[static_cast<size_t>(index)];
  // Checked before the state, so a ready VIP reward without the ticket explains the missing
  // ticket.
  if (vip && !vipActive) {
    Toast(NoVipTicket, RedColor);
    return;
  }
  const int32_t state = vip ? reward.vipState : reward.freeState;
  if (state == STATE_READY) {
    try {
      // The reward is named by its level, not its list position. The stored state is left as it
      // is, so sending the request does not turn the button to received.
      GameService::ClaimBattlePassReward(vip, reward.level);
    } catch (const std::exception& e) {
      // A failed send is only logged; the exception must not escape from the tap handling.
      Utils::Println(e);
    }
    return;
  }
  // Any state other than ready or received counts as not reached.
  Toast(state == STATE_RECEIVED ? RewardReceived : RewardNotReached, RedColor);
}

void BattlePassWindow::ClaimTask(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= tasks.size()) return;
  const BattlePassTask& task = tasks[static_cast<size_t>(index)];
  if (task.state == STATE_READY) {
    try {
      // The server gets the task's own id, which need not match its place in the list.
      GameService::ClaimBattlePassTask(task.id);
    } catch (const std::exception& e) {
      Utils::Println(e);
    }
    return;
  }
  Toast(task.state == STATE_RECEIVED ? TaskReceived : TaskUnfinished, RedColor);
}

void BattlePassWindow::BuyVip() {
  // The button's region stays active after the purchase, so this check is what stops a second
  // request.
  if (vipActive) {
    Toast(VipAlreadyOpen, WhiteColor);
    return;
  }
  try {
    GameService::BuyBattlePassVip();
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
}

}  // namespace Nuvero::Game
