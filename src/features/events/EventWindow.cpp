/*
 * Builds a four-tab event window from one server message: two lists of exchange recipes, milestone
 * rewards and a top list with a reward panel. The constructor reads the message into parallel
 * vectors and then creates slots and buttons that match them index for index. CreateTouchRegions
 * tags each of its element regions with a Target naming kind, row and index; OnClick looks the
 * data up again from that tag and shows an item, changes the selection or sends a request through
 * GameService. Requests change nothing in the window itself. Slots and buttons are made once, so
 * they reflect the data as it was at construction, apart from button styles updated during frame
 * logic.
 */
#include "features/events/EventWindow.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/Errors.h"
#include "core/Message.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "net/GameService.h"
#include "render/SizedEntity.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"

namespace Nuvero::Game {

namespace {

constexpr int32_t ButtonStyle = 7;
// Marks a claim button whose reward can be taken now; ButtonStyle is the look at other times. Both
// kinds of button stay clickable.
constexpr int32_t ReadyStyle = 9;
constexpr int32_t SlotSize = 30;
constexpr int32_t MilestoneSlotSize = 28;
// Serves both as the row height given to the scroll views and as the step between rows of slots,
// so the two have to agree.
constexpr int32_t RowHeight = 49;
constexpr int32_t RedColor = static_cast<int32_t>(0xFFFF0000u);

const std::u16string ChangeText = u"Đổi";
const std::u16string NotEnoughText = u"Không đủ";
const std::u16string ReceiveText = u"Nhận";
const std::u16string CloseText = u"X";
const std::u16string NotEnoughPoints = u"Chưa đủ điểm sự kiện";

// A slot is a grid of one cell: the view's width and height equal the cell size. Regions and
// popups therefore rely on cellSize for both dimensions.
std::shared_ptr<GridView> MakeSlot(int32_t x, int32_t y, int32_t size) {
  return std::make_shared<GridView>(1, x, y, size, size, size, 1, 1);
}

std::shared_ptr<Button> MakeButton(UiContainer* owner, int32_t x, int32_t y, int32_t w, int32_t h,
                                   std::u16string text) {
  auto button = std::make_shared<Button>(x, y, w, h, std::move(text), owner, 0, ButtonStyle);
  // The size is set again after construction so that the button has the requested dimensions
  // whatever its style brings along.
  button->SetSize(w, h);
  return button;
}

// Keeps the button's size across a style change by saving it first and setting it again
// afterwards. Touch regions are built from width and height, so a changed size would move the
// clickable area as well.
void SetButtonStyle(Button& button, int32_t style) {
  const int32_t w = button.width;
  const int32_t h = button.height;
  button.SetStyle(style);
  button.SetSize(w, h);
}

// A count of the message: read whole, not negative and not beyond the bytes left.
int32_t ReadCount(Message& msg, const char* what) {
  const int32_t count = msg.ReadByte();
  // A byte read past the end comes back as 0, which would pass for an empty list; throwing tells a
  // cut message from a real zero.
  if (msg.RanPastEnd()) throw InvalidDataException(std::string("event window: no ") + what + " count");
  // An entry takes at least one byte, so a count above the bytes left cannot be true: 5 with 3
  // bytes remaining throws. The byte is signed, hence the test for negatives. Zero is valid and
  // gives an empty list.
  if (count < 0 || count > msg.Available()) {
    throw InvalidDataException(std::string("event window: bad ") + what + " count " + std::to_string(count));
  }
  return count;
}

// Bounds-checked lookup that returns null instead of failing. The sign is tested before the cast
// because -1, the value for no selection, would turn into a huge size_t. The pointer refers into
// the vector and is good until that vector changes.
template <class T>
const T* At(const std::vector<T>& list, int32_t index) {
  return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

// The order matters. The window size comes first because the Init methods lay out from width and
// height, and the message is read before them because they create one set of controls per recipe.
// The first tab is selected last, when the controls exist.
EventWindow::EventWindow(MainScreen* owner, Message& msg) : TabbedWindow(owner) {
  hasFooterBar = false;
  SetWindowSize(WindowWidth, WindowHeight);
  auto tabList = std::make_shared<OptionList>(
      TabListAction, std::vector<std::u16string>{u"Đổi Kem", u"Đổi Cá", u"Mốc Thưởng", u"BXH"});
  SetupTabs(tabList, 205, 72, 4);
  ReadExchangeItems(msg);
  InitExchangeSlots();
  InitWeddingSlots();
  InitMilestoneSlots();
  InitTopRewardSlots();
  SelectTab(TabExchange);
}

// ---- Data -------------------------------------------------------------------------------------

std::shared_ptr<Item> EventWindow::NewPreviewItem(int32_t id, int32_t amount) {
  auto item = std::make_shared<Item>(id, true);
  // Preview items exist for display in slots and popups. The amount they show is what a recipe
  // needs or a reward grants, not what the player holds.
  item->isLock = true;
  item->SetAmount(amount);
  return item;
}

// Appends one entry per material to three parallel lists, so index j means the same material in
// each of them. Held amounts go to a list of their own because the preview item carries the needed
// amount.
void EventWindow::ReadMaterials(Message& msg, Items& items, std::vector<int32_t>& needs,
                                std::vector<int32_t>& has) {
  const int32_t m = ReadCount(msg, "material");
  for (int32_t j = 0; j < m; ++j) {
    const int32_t id = msg.ReadShort();
    const int32_t need = msg.ReadInt();
    const int32_t held = msg.ReadInt();
    items.push_back(NewPreviewItem(id, need));
    needs.push_back(need);
    has.push_back(held);
  }
}

void EventWindow::ReadExchangeItems(Message& msg) {
  try {
    // Starting from empty keeps a repeated read from appending to old rows. The catch block clears
    // again, so a message that fails halfway leaves an empty window rather than lists of unequal
    // length.
    LoadEmptyData();
    const int32_t n = ReadCount(msg, "recipe");
    for (int32_t r = 0; r < n; ++r) {
      recipeIds.push_back(msg.ReadByte());
      // The empty entries are added first and then filled through back(), so row r exists in each
      // of the parallel lists even when a recipe has no materials.
      materials.emplace_back();
      materialNeeds.emplace_back();
      materialHas.emplace_back();
      ReadMaterials(msg, materials.back(), materialNeeds.back(), materialHas.back());
      // The id is read in a statement of its own. C++ does not fix the order in which function
      // arguments are evaluated, so two reads inside one call could be swapped.
      const int32_t id = msg.ReadShort();
      rewards.push_back(NewPreviewItem(id, msg.ReadInt()));
    }
    const int32_t w = ReadCount(msg, "wedding recipe");
    for (int32_t r = 0; r < w; ++r) {
      weddingRecipeIds.push_back(msg.ReadByte());
      weddingMaterials.emplace_back();
      weddingMaterialNeeds.emplace_back();
      weddingMaterialHas.emplace_back();
      ReadMaterials(msg, weddingMaterials.back(), weddingMaterialNeeds.back(), weddingMaterialHas.back());
      const int32_t cost = msg.ReadInt();
      weddingGoldNeeds.push_back(cost);
      // The gold held is a 64-bit value while the cost is 32-bit; IsWeddingEnough widens the cost
      // to compare them.
      weddingGoldHas.push_back(msg.ReadLong());
      // The cost gets a preview item too, so the gold slot can be shown and clicked like a
      // material.
      weddingGoldItems.push_back(NewPreviewItem(GoldTemplateId, cost));
      const int32_t id = msg.ReadShort();
      auto reward = NewPreviewItem(id, msg.ReadInt());
      reward->strOptions = msg.ReadUTF();
      weddingRewards.push_back(std::move(reward));
    }
    const int32_t t = ReadCount(msg, "top-list");
    for (int32_t i = 0; i < t; ++i) {
      topRanks.push_back(msg.ReadByte());
      topNames.push_back(msg.ReadUTF());
      topPoints.push_back(msg.ReadInt());
    }
    eventEnded = msg.ReadBoolean();
    topRewarded = msg.ReadInt();
    // The number of groups is fixed and not sent, so the message must hold TopRewardGroups counts,
    // with 0 for an empty group. The groups are gathered locally and moved into the member once
    // all have been read.
    std::vector<Items> groups(TopRewardGroups);
    for (auto& group : groups) {
      const int32_t k = ReadCount(msg, "top-reward");
      for (int32_t i = 0; i < k; ++i) {
        const int32_t id = msg.ReadShort();
        auto item = NewPreviewItem(id, msg.ReadInt());
        item->strOptions = msg.ReadUTF();
        group.push_back(std::move(item));
      }
    }
    topRewards = std::move(groups);
    currentEventPoint = msg.ReadInt();
    commonMilestoneRewarded = msg.ReadInt();
    personalMilestoneRewarded = msg.ReadInt();
    // Reached when the cut lies after the last count, so the values read are kept with zeros for
    // the rest. A cut before a count makes ReadCount throw, and everything is emptied instead.
    if (msg.RanPastEnd()) Utils::Println("[EventWindow] message cut short, the missing fields read as zero");
  } catch (const std::exception& e) {
    Utils::Println(e);
    LoadEmptyData();
  }
}

// Puts the data members back to their start values and closes the reward panel. Slots and buttons
// are left alone, so this belongs before the Init methods, which size the controls from these
// lists.
void EventWindow::LoadEmptyData() {
  recipeIds.clear();
  materials.clear();
  materialNeeds.clear();
  materialHas.clear();
  rewards.clear();
  weddingRecipeIds.clear();
  weddingMaterials.clear();
  weddingMaterialNeeds.clear();
  weddingMaterialHas.clear();
  weddingGoldNeeds.clear();
  weddingGoldHas.clear();
  weddingGoldItems.clear();
  weddingRewards.clear();
  topRanks.clear();
  topNames.clear();
  topPoints.clear();
  topRewards.clear();
  eventEnded = false;
  topRewarded = 0;
  selectedTopReward = -1;
  currentEventPoint = 0;
  commonMilestoneRewarded = 0;
  personalMilestoneRewarded = 0;
}

// Tells whether each material of a recipe is held in the needed amount. Needs of 10 and 5 against
// 12 and 4 give false because of the second. A row out of range or a missing held amount counts as
// not enough, and a recipe without materials counts as enough.
bool EventWindow::IsEnough(int32_t row) const {
  const auto* needs = At(materialNeeds, row);
  const auto* has = At(materialHas, row);
  if (needs == nullptr || has == nullptr) return false;
  for (size_t j = 0; j < needs->size(); ++j) {
    if (j >= has->size() || (*has)[j] < (*needs)[j]) return false;
  }
  return true;
}

bool EventWindow::IsWeddingEnough(int32_t row) const {
  const auto* cost = At(weddingGoldNeeds, row);
  const auto* gold = At(weddingGoldHas, row);
  const auto* needs = At(weddingMaterialNeeds, row);
  const auto* has = At(weddingMaterialHas, row);
  if (cost == nullptr || gold == nullptr || needs == nullptr || has == nullptr) return false;
  // Holding exactly the cost is sufficient. Gold is tested before the materials, which follow the
  // same rule as in IsEnough.
  if (*gold < static_cast<int64_t>(*cost)) return false;
  for (size_t j = 0; j < needs->size(); ++j) {
    if (j >= has->size() || (*has)[j] < (*needs)[j]) return false;
  }
  return true;
}

// Bit i of `rewarded` says that milestone i has been claimed. With points 100, 1000, 3000, a mask
// of 1 and 1200 event points, the first is claimed and the second is reached but open, so the
// result is true; with 900 points it is false.
bool EventWindow::CanReceiveMilestone(int32_t rewarded, const std::vector<int32_t>& points) const {
  // The mask has 32 bits, and shifting a 32-bit value by 32 or more is undefined, so the loop
  // stops there even for a longer list.
  for (size_t i = 0; i < points.size() && i < 32; ++i) {
    const bool claimed = ((static_cast<uint32_t>(rewarded) >> i) & 1u) != 0;
    if (!claimed && currentEventPoint >= points[i]) return true;
  }
  return false;
}

// ---- Controls ---------------------------------------------------------------------------------

void EventWindow::InitExchangeSlots() {
  const int32_t top = GetContentTop();
  const auto n = static_cast<int32_t>(recipeIds.size());
  // Slots and buttons of a row are placed relative to the list, not the window: row 2 starts at y
  // = 98. AddListRegion and ShowListItem add the list's position and subtract the scroll offset.
  exchangeScroll = std::make_shared<ScrollView>(1, 8, top + 30, width - 16, height - top - 72, RowHeight, n);
  for (int32_t r = 0; r < n; ++r) {
    Slots slots;
    for (size_t j = 0; j < materials[static_cast<size_t>(r)].size(); ++j) {
      // Materials sit 53 apart, at x = 16, 69, 122 and so on, 30 wide each.
      slots.push_back(MakeSlot(16 + 53 * static_cast<int32_t>(j), RowHeight * r, SlotSize));
    }
    materialSlots.push_back(std::move(slots));
    rewardSlots.push_back(MakeSlot(246, RowHeight * r, SlotSize));
    // The text is chosen once here. It is a hint to the player: OnClick sends the exchange request
    // for either text.
    changeButtons.push_back(
        MakeButton(this, width - 73, RowHeight * r + 4, 50, 20, IsEnough(r) ? ChangeText : NotEnoughText));
  }
}

void EventWindow::InitWeddingSlots() {
  const int32_t top = GetContentTop();
  const auto w = static_cast<int32_t>(weddingRecipeIds.size());
  weddingScroll = std::make_shared<ScrollView>(1, 8, top + 10, width - 16, height - top - 52, RowHeight, w);
  for (int32_t r = 0; r < w; ++r) {
    // Slots are set 7 below the row's top, and the button 12 below it.
    const int32_t y = RowHeight * r + 7;
    Slots slots;
    for (size_t j = 0; j < weddingMaterials[static_cast<size_t>(r)].size(); ++j) {
      // With a step of 48, three materials end at x = 142, clear of the gold slot at 160. A fourth
      // would start at 160 as well.
      slots.push_back(MakeSlot(16 + 48 * static_cast<int32_t>(j), y, SlotSize));
    }
    weddingMaterialSlots.push_back(std::move(slots));
    weddingGoldSlots.push_back(MakeSlot(160, y, SlotSize));
    weddingRewardSlots.push_back(MakeSlot(220, y, SlotSize));
    weddingButtons.push_back(MakeButton(this, width - 72, RowHeight * r + 12, 50, 20,
                                        IsWeddingEnough(r) ? ChangeText : NotEnoughText));
  }
}

void EventWindow::InitMilestoneSlots() {
  const int32_t top = GetContentTop();
  // An index into these lists is also the bit number in the matching claimed mask, so reordering
  // the thresholds would tie claims to the wrong milestone.
  commonMilestonePoints = {1000, 10000, 30000, 50000, 100000};
  personalMilestonePoints = {100, 1000, 3000, 5000, 10000};
  for (size_t i = 0; i < commonMilestonePoints.size(); ++i) {
    commonMilestoneRewards.push_back(NewPreviewItem(MilestoneRewardTemplateId, 1));
    // These slots are in window coordinates, since this tab has no scrolling list; they start at x
    // = 88, 127, 166, 205 and 244.
    commonMilestoneSlots.push_back(MakeSlot(88 + 39 * static_cast<int32_t>(i), top + 64, MilestoneSlotSize));
  }
  for (size_t i = 0; i < personalMilestonePoints.size(); ++i) {
    personalMilestoneRewards.push_back(NewPreviewItem(MilestoneRewardTemplateId, 1));
    personalMilestoneSlots.push_back(
        MakeSlot(88 + 39 * static_cast<int32_t>(i), top + 161, MilestoneSlotSize));
  }
  commonMilestoneButton = MakeButton(this, width - 86, top + 45, 70, 22, ReceiveText);
  personalMilestoneButton = MakeButton(this, width - 86, top + 142, 70, 22, ReceiveText);
  // Runs last because it needs both the buttons and the point lists.
  UpdateMilestoneButtons();
}

void EventWindow::InitTopRewardSlots() {
  const int32_t top = GetContentTop();
  for (int32_t k = 0; k < TopRewardSlotCount; ++k) {
    // Slots fill rows of four: k = 5 lands in column 1 of row 1, 46 to the right of and 45 below
    // the first slot.
    topRewardSlots.push_back(MakeSlot(46 * (k % 4) + width / 2 - 70, 45 * (k / 4) + top + 64, SlotSize));
  }
  topRewardButton = MakeButton(this, width / 2 - 35, top + 164, 70, 22, ReceiveText);
  topRewardCloseButton = MakeButton(this, width / 2 + 72, top + 34, 22, 18, CloseText);
  selectedTopReward = -1;
}

// The index of the selected top row is also the index of its reward group. A selected row without
// a group gives false, as does -1 for no selection.
bool EventWindow::HasTopGroup() const {
  return At(topRewards, selectedTopReward) != nullptr;
}

void EventWindow::UpdateMilestoneButtons() {
  const auto refresh = [&](Button& button, int32_t mask, const std::vector<int32_t>& points) {
    button.text = ReceiveText;
    // The button stays enabled even with nothing to claim, so that a click can answer with the
    // message about missing points.
    button.SetDisabled(false);
    SetButtonStyle(button, CanReceiveMilestone(mask, points) ? ReadyStyle : ButtonStyle);
  };
  if (commonMilestoneButton) refresh(*commonMilestoneButton, commonMilestoneRewarded, commonMilestonePoints);
  if (personalMilestoneButton) {
    refresh(*personalMilestoneButton, personalMilestoneRewarded, personalMilestonePoints);
  }
}

void EventWindow::RunFrameLogic() {
  const int32_t tab = GetSelectedTab();
  if (tab == TabTopList && HasTopGroup() && topRewardButton) {
    // The claim button looks ready once the event has ended and topRewarded is still 0. The style
    // affects the look alone; a click sends the request regardless.
    SetButtonStyle(*topRewardButton, eventEnded && topRewarded == 0 ? ReadyStyle : ButtonStyle);
  } else if (tab == TabMilestones) {
    UpdateMilestoneButtons();
  }
}

void EventWindow::Update() {
  TabbedWindow::Update();
  // A slot is itself a scrollable grid, so its scroll state is advanced along with that of the
  // list around it.
  const auto scrollAll = [](const Slots& slots) {
    for (const auto& slot : slots) slot->UpdateScroll();
  };
  switch (GetSelectedTab()) {
    case TabExchange:
      exchangeScroll->UpdateScroll();
      for (const auto& row : materialSlots) scrollAll(row);
      scrollAll(rewardSlots);
      return;
    case TabWedding:
      weddingScroll->UpdateScroll();
      for (const auto& row : weddingMaterialSlots) scrollAll(row);
      scrollAll(weddingGoldSlots);
      scrollAll(weddingRewardSlots);
      return;
    case TabMilestones:
      scrollAll(commonMilestoneSlots);
      scrollAll(personalMilestoneSlots);
      return;
    // The top list has neither a scroll view nor slots that are updated here.
    default:
      return;
  }
}

// ---- Regions and clicks -----------------------------------------------------------------------

void EventWindow::AddListRegion(std::vector<TouchRegion>& regions, const ScrollView& list, int32_t action,
                                int32_t x, int32_t y, int32_t w, int32_t h, Target target) {
  // Only where the list shows the element: a row scrolled away must not lie over the tabs.
  const int32_t top = list.cy + y - list.scrollOffset;
  // Clips the element to the visible part of the list. With the list at y = 100, an element at y =
  // 49 of height 30 and an offset of 60, it spans 89 to 119 and is cut to 100 to 119.
  const int32_t x1 = std::max<int32_t>(list.cx + x, list.cx);
  const int32_t x2 = std::min<int32_t>(list.cx + x + w, list.cx + list.width);
  const int32_t y1 = std::max<int32_t>(top, list.cy);
  const int32_t y2 = std::min<int32_t>(top + h, list.cy + list.height);
  // An element scrolled fully out has its edges crossed after clipping. In the same example an
  // offset of 90 gives 100 to 89, and no region is added.
  if (x1 >= x2 || y1 >= y2) return;
  regions.emplace_back(action, x1, y1, x2, y2, nullptr, this, target);
}

void EventWindow::AddRegion(std::vector<TouchRegion>& regions, int32_t action, int32_t x, int32_t y,
                            int32_t w, int32_t h, Target target) {
  // Takes window coordinates and a size, and does no clipping; meant for tabs whose elements do
  // not scroll.
  regions.emplace_back(action, x, y, x + w, y + h, nullptr, this, target);
}

void EventWindow::NoteUntappableSlots() {
  // Touch regions can be created many times for one window, so the flag limits the log line to
  // one.
  if (untappableNoted) return;
  untappableNoted = true;
  Utils::Println("[EventWindow] material slots past the tenth row or material cannot be tapped");
}

void EventWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  TabbedWindow::CreateTouchRegions(regions);
  using Kind = Target::Kind;
  const int32_t top = GetContentTop();
  const auto materialRegions = [&](const ScrollView& list, const std::vector<Slots>& rows, size_t r,
                                   int32_t action, Kind kind) {
    const auto& row = rows[r];
    for (size_t j = 0; j < row.size(); ++j) {
      // The action code is 10 * row + material, which is unique just while both are single digits:
      // row 0 with material 10 would get the same code as row 1 with material 0. Slots beyond that
      // are left without a region.
      if (r >= TappableMaterials || j >= TappableMaterials) {
        NoteUntappableSlots();
        continue;
      }
      const GridView& slot = *row[j];
      const auto ri = static_cast<int32_t>(r);
      const auto ji = static_cast<int32_t>(j);
      // OnClick works from the tag and not from the action code, so both have to be built from the
      // same row and material.
      AddListRegion(regions, list, action + 10 * ri + ji, slot.cx, slot.cy, slot.cellSize, slot.cellSize,
                    {kind, ri, ji});
    }
  };
  switch (GetSelectedTab()) {
    case TabExchange: {
      const ScrollView& list = *exchangeScroll;
      // InitExchangeSlots adds one entry per recipe to the buttons, reward slots and material
      // slots, so one index serves for all three.
      for (size_t r = 0; r < changeButtons.size(); ++r) {
        const auto ri = static_cast<int32_t>(r);
        materialRegions(list, materialSlots, r, ExchangeMaterialAction, Kind::ExchangeMaterial);
        const GridView& reward = *rewardSlots[r];
        AddListRegion(regions, list, ExchangeRewardAction + ri, reward.cx, reward.cy, reward.cellSize,
                      reward.cellSize, {Kind::ExchangeReward, ri});
        const Button& button = *changeButtons[r];
        AddListRegion(regions, list, ExchangeButtonAction + ri, button.cx, button.cy, button.width,
                      button.height, {Kind::ExchangeButton, ri});
      }
      // The list's own region comes after those of the elements lying in it, as it does on the
      // wedding tab.
      regions.push_back(exchangeScroll->CreateRegion(ExchangeListAction, this));
      return;
    }
    case TabWedding: {
      const ScrollView& list = *weddingScroll;
      for (size_t r = 0; r < weddingButtons.size(); ++r) {
        const auto ri = static_cast<int32_t>(r);
        materialRegions(list, weddingMaterialSlots, r, WeddingMaterialAction, Kind::WeddingMaterial);
        const GridView& gold = *weddingGoldSlots[r];
        AddListRegion(regions, list, WeddingGoldAction + ri, gold.cx, gold.cy, gold.cellSize, gold.cellSize,
                      {Kind::WeddingGold, ri});
        const GridView& reward = *weddingRewardSlots[r];
        AddListRegion(regions, list, WeddingRewardAction + ri, reward.cx, reward.cy, reward.cellSize,
                      reward.cellSize, {Kind::WeddingReward, ri});
        const Button& button = *weddingButtons[r];
        AddListRegion(regions, list, WeddingButtonAction + ri, button.cx, button.cy, button.width,
                      button.height, {Kind::WeddingButton, ri});
      }
      regions.push_back(weddingScroll->CreateRegion(WeddingListAction, this));
      return;
    }
    case TabMilestones: {
      // One loop runs to the longer of the two lists; the inner tests cover lists of unequal
      // length.
      for (size_t i = 0; i < commonMilestoneSlots.size() || i < personalMilestoneSlots.size(); ++i) {
        const auto ii = static_cast<int32_t>(i);
        if (i < commonMilestoneSlots.size()) {
          const GridView& slot = *commonMilestoneSlots[i];
          AddRegion(regions, CommonSlotAction + ii, slot.cx, slot.cy, slot.cellSize, slot.cellSize,
                    {Kind::CommonSlot, 0, ii});
        }
        if (i < personalMilestoneSlots.size()) {
          const GridView& slot = *personalMilestoneSlots[i];
          AddRegion(regions, PersonalSlotAction + ii, slot.cx, slot.cy, slot.cellSize, slot.cellSize,
                    {Kind::PersonalSlot, 0, ii});
        }
      }
      const Button& common = *commonMilestoneButton;
      AddRegion(regions, CommonButtonAction, common.cx, common.cy, common.width, common.height,
                {Kind::CommonButton});
      const Button& personal = *personalMilestoneButton;
      AddRegion(regions, PersonalButtonAction, personal.cx, personal.cy, personal.width, personal.height,
                {Kind::PersonalButton});
      return;
    }
    case TabTopList: {
      const auto rows = std::min<size_t>(topRanks.size(), TopRowsShown);
      for (size_t i = 0; i < rows; ++i) {
        const auto ii = static_cast<int32_t>(i);
        // Rows are 18 high from top + 32 on, so row 2 starts at top + 68.
        AddRegion(regions, TopRowAction + ii, width - 120, top + 32 + 18 * ii, 32, 18, {Kind::TopRow, ii});
      }
      // -1 means that the reward panel is closed, so the regions below exist just while it is
      // open.
      if (selectedTopReward < 0) return;
      const int32_t left = width / 2 - 105;
      const int32_t right = width / 2 + 105;
      // The panel is 210 wide and 160 high, from top + 32 to top + 192. Four strips above, below,
      // left and right of it cover the rest of the window, so that a click outside the panel
      // closes it.
      AddRegion(regions, TopOutsideAction, 0, 0, width, top + 32, {Kind::TopClose});
      AddRegion(regions, TopOutsideAction, 0, top + 192, width, height - top - 192, {Kind::TopClose});
      AddRegion(regions, TopOutsideAction, 0, top + 32, left, 160, {Kind::TopClose});
      AddRegion(regions, TopOutsideAction, right, top + 32, width - right, 160, {Kind::TopClose});
      for (size_t k = 0; k < topRewardSlots.size(); ++k) {
        const GridView& slot = *topRewardSlots[k];
        const auto ki = static_cast<int32_t>(k);
        // Slots get a region even if the group has fewer items; OnClick finds no item for them and
        // does nothing.
        AddRegion(regions, TopSlotAction + ki, slot.cx, slot.cy, slot.cellSize, slot.cellSize,
                  {Kind::TopSlot, 0, ki});
      }
      const Button& claim = *topRewardButton;
      AddRegion(regions, TopClaimAction, claim.cx, claim.cy, claim.width, claim.height, {Kind::TopClaim});
      const Button& close = *topRewardCloseButton;
      AddRegion(regions, TopCloseAction, close.cx, close.cy, close.width, close.height, {Kind::TopClose});
      return;
    }
    default:
      return;
  }
}

void EventWindow::ShowItem(const std::shared_ptr<Item>& item, int32_t x, int32_t y, int32_t cell) {
  if (!item) return;
  popup = SizedEntity::ShowItemInfo(this, x, y, cell, item);
}

void EventWindow::ShowListItem(const ScrollView& list, const GridView& slot,
                               const std::shared_ptr<Item>& item) {
  // Turns the slot's place in the list into window coordinates and anchors the popup at the slot's
  // right edge. A list at x = 8 and a slot at 69 of size 30 give x = 107.
  ShowItem(item, list.cx + slot.cx + slot.cellSize, list.cy + slot.cy - list.scrollOffset, slot.cellSize);
}

void EventWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  TabbedWindow::OnClick(region, x, y);
  // Regions made by the base class carry no Target, so the pointer form of any_cast gives null for
  // them and the work ends with the base call above.
  const auto* target = std::any_cast<Target>(&region.tag);
  if (target == nullptr) return;
  using Kind = Target::Kind;
  const int32_t r = target->row;
  const int32_t k = target->index;
  // Pairs a slot with its item, or returns an empty pair when either is missing. The two helpers
  // below test the slot pointer, so a click whose row or index has no data shows nothing.
  const auto cellOf = [](const std::vector<Slots>& rows, const std::vector<Items>& items, int32_t row,
                         int32_t j) -> std::pair<const GridView*, std::shared_ptr<Item>> {
    const auto* slots = At(rows, row);
    const auto* list = At(items, row);
    if (slots == nullptr || list == nullptr || At(*slots, j) == nullptr || At(*list, j) == nullptr) return {};
    return {(*slots)[static_cast<size_t>(j)].get(), (*list)[static_cast<size_t>(j)]};
  };
  const auto slotOf = [](const Slots& slots, const Items& items,
                         int32_t i) -> std::pair<const GridView*, std::shared_ptr<Item>> {
    if (At(slots, i) == nullptr || At(items, i) == nullptr) return {};
    return {slots[static_cast<size_t>(i)].get(), items[static_cast<size_t>(i)]};
  };
  const auto inList = [&](const ScrollView& list, std::pair<const GridView*, std::shared_ptr<Item>> cell) {
    if (cell.first != nullptr) ShowListItem(list, *cell.first, cell.second);
  };
  const auto onWindow = [&](std::pair<const GridView*, std::shared_ptr<Item>> cell) {
    if (cell.first != nullptr) {
      ShowItem(cell.second, cell.first->cx + cell.first->cellSize, cell.first->cy, cell.first->cellSize);
    }
  };
  switch (target->kind) {
    case Kind::ExchangeButton:
      // The request carries the recipe id sent by the server, not the row number, which is just
      // the position in the list.
      if (const auto* id = At(recipeIds, r)) ExchangeItem(*id);
      return;
    case Kind::ExchangeMaterial:
      inList(*exchangeScroll, cellOf(materialSlots, materials, r, k));
      return;
    case Kind::ExchangeReward:
      inList(*exchangeScroll, slotOf(rewardSlots, rewards, r));
      return;
    case Kind::WeddingButton:
      if (const auto* id = At(weddingRecipeIds, r)) ExchangeWeddingItem(*id);
      return;
    case Kind::WeddingMaterial:
      inList(*weddingScroll, cellOf(weddingMaterialSlots, weddingMaterials, r, k));
      return;
    case Kind::WeddingReward:
      inList(*weddingScroll, slotOf(weddingRewardSlots, weddingRewards, r));
      return;
    case Kind::WeddingGold:
      inList(*weddingScroll, slotOf(weddingGoldSlots, weddingGoldItems, r));
      return;
    case Kind::CommonSlot:
      onWindow(slotOf(commonMilestoneSlots, commonMilestoneRewards, k));
      return;
    case Kind::PersonalSlot:
      onWindow(slotOf(personalMilestoneSlots, personalMilestoneRewards, k));
      return;
    case Kind::CommonButton:
    case Kind::PersonalButton: {
      const bool common = target->kind == Kind::CommonButton;
      // Tested again at the moment of the click instead of relying on the button's style, which is
      // refreshed in a separate step.
      if (CanReceiveMilestone(common ? commonMilestoneRewarded : personalMilestoneRewarded,
                              common ? commonMilestonePoints : personalMilestonePoints)) {
        // The request tells the two milestone rows apart by number: 0 for common, 1 for personal.
        ReceiveMilestone(common ? 0 : 1);
        return;
      }
      // The message goes to the screen now shown; the window's own screen is the fallback when
      // there is none. Holding the shared pointer in a local keeps that screen alive during the
      // call.
      const auto current = DataCenter::GetInstance().GetScreen();
      if (MainScreen* shown = current ? current.get() : Screen())
        shown->ShowMessage(NotEnoughPoints, RedColor);
      return;
    }
    case Kind::TopRow:
      // Storing the row opens its reward panel. Clicking another row while it is open switches the
      // panel to that row.
      selectedTopReward = r;
      return;
    case Kind::TopSlot:
      if (const auto* group = At(topRewards, selectedTopReward)) onWindow(slotOf(topRewardSlots, *group, k));
      return;
    case Kind::TopClaim:
      ReceiveTopReward();
      return;
    case Kind::TopClose:
      selectedTopReward = -1;
      return;
  }
}

// Gives the text that stands on a region's control, read from the button itself so that it matches
// what is shown. Regions for item slots, for closing the panel and those without a Target get an
// empty text.
std::u16string EventWindow::RegionLabel(const TouchRegion& region) const {
  const auto* target = std::any_cast<Target>(&region.tag);
  if (target == nullptr) return {};
  const auto textOf = [](const Button* button) {
    return button != nullptr ? button->text : std::u16string();
  };
  const auto rowButton = [&](const Buttons& buttons) {
    const auto* button = At(buttons, target->row);
    return textOf(button != nullptr ? button->get() : nullptr);
  };
  using Kind = Target::Kind;
  switch (target->kind) {
    case Kind::ExchangeButton:
      return rowButton(changeButtons);
    case Kind::WeddingButton:
      return rowButton(weddingButtons);
    case Kind::CommonButton:
      return textOf(commonMilestoneButton.get());
    case Kind::PersonalButton:
      return textOf(personalMilestoneButton.get());
    case Kind::TopClaim:
      return textOf(topRewardButton.get());
    case Kind::TopRow:
      // A top row has no Button object to take a text from, so its label is fixed here.
      return u"Xem";
    default:
      return {};
  }
}

// ---- Requests ---------------------------------------------------------------------------------

void EventWindow::ExchangeItem(int32_t recipe) {
  // As in the three requests below, an exception while sending is logged and goes no further, so
  // the click ends normally and the window stays as it was. No amounts are deducted here.
  try {
    GameService::ExchangeEventItem(ExchangeTabIndex, recipe);
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
}

void EventWindow::ExchangeWeddingItem(int32_t recipe) {
  try {
    GameService::ExchangeWeddingItem(recipe);
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
}

void EventWindow::ReceiveMilestone(int32_t type) {
  try {
    // The claimed masks are not changed by sending, so the button keeps its ready look after the
    // request.
    GameService::ClaimEventMilestone(type);
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
}

void EventWindow::ReceiveTopReward() {
  try {
    // Sends no rank or group: the selected row decides what the panel shows, not what is claimed.
    GameService::ClaimEventTopReward();
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
}

}  // namespace Nuvero::Game
