/*
 * Turns the server's welfare list into a tabbed window and sends the player's claims, purchases
 * and wheel spins back. ReadGroups fills a fresh set of groups, and only a successful read
 * replaces dataPhucLoi; BuildControls and then BuildCells rebuild the tables from it. Those tables
 * share one indexing, group first and entry second, so the selected tab and sub-tab find the
 * matching grid, rewards and buttons. OnClick sends requests without touching claim flags or spin
 * counts; the answers come in through OnRewardClaimed and OnSpinResult, which change them and
 * refresh the badges.
 */
#include "features/events/PhucLoiWindow.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <exception>
#include <optional>

#include "core/Message.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "ui/Popup.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t ClaimButtonStyle = 7;
constexpr int32_t ClaimButtonWidth = 35;
constexpr int32_t ClaimButtonHeight = 20;
constexpr int32_t ClaimButtonInset = 6;
// Measured up from the bottom of a cell: in a cell 76 high the button starts at 76 - 28 = 48 and,
// being 20 high, ends 8 above the cell's bottom.
constexpr int32_t ClaimButtonRise = 28;
constexpr int32_t BuyButtonStyle = 7;
constexpr int32_t BoughtButtonStyle = 9;
constexpr int32_t BuyButtonWidth = 60;
constexpr int32_t BuyButtonHeight = 22;
constexpr int32_t CloseButtonStyle = 6;
constexpr int32_t TabStripWidth = 55;
constexpr int32_t VisibleTabs = 5;
constexpr int32_t TabGap = 5;
constexpr int32_t GridGap = 8;
constexpr int32_t GridDrop = 11;
constexpr int32_t VisibleRows = 2;
// Together with StartSpeed this bounds the random speed of a new spin; the two margins below bound
// its second random value.
constexpr int32_t LowestStartSpeed = 35;
constexpr int32_t LowestMargin = 5;
constexpr int32_t HighestMargin = 50;

// A count read where the message had no byte left: the list is unusable.
bool CountRanPastEnd(const Message& msg) {
  // Has to be asked right after the count is read: a missing value reads as 0, which would
  // otherwise pass for a genuine empty list.
  return msg.RanPastEnd();
}

// A whole decimal number, optionally signed; anything else is not one.
std::optional<int32_t> ParseDecimal(const std::u16string& text) {
  // A lone sign leaves no digits and is refused below, as is empty text. The limit of 10 digits
  // keeps the sum far inside int64_t, so the range test at the end can be trusted to see the true
  // value: "2147483647" is accepted, "2147483648" is not. Leading zeros count as digits, so
  // "00000000012" is refused too.
  size_t i = !text.empty() && (text[0] == u'-' || text[0] == u'+') ? 1 : 0;
  if (i >= text.size() || text.size() - i > 10) return std::nullopt;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < u'0' || text[i] > u'9') return std::nullopt;
    value = value * 10 + (text[i] - u'0');
  }
  // text[0] exists here, because empty text has already returned.
  if (text[0] == u'-') value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

GameScreen* Game() {
  // The caller gets a plain pointer that does not keep the screen alive, so use it at once and do
  // not store it. It is null while there is no game screen.
  const auto game = GameScreen::GetInstanceOrNull();
  return game.get();
}

}  // namespace

PhucLoiWindow::PhucLoi::PhucLoi(std::u16string entryName, const RewardList& initialRewards)
    : name(std::move(entryName)), textChiTietVongXoay(Caption::topUpSpinRulesInfo) {
  // The reader hands a single empty slot: such an entry starts without rewards.
  if (initialRewards.size() == 1 && !initialRewards[0]) return;
  rewards = initialRewards;
}

PhucLoiWindow::PhucLoi::PhucLoi(std::u16string entryName, std::u16string text)
    : name(std::move(entryName)),
      textGioiThieuGoi(std::move(text)),
      textChiTietVongXoay(Caption::topUpSpinRulesInfo) {}

std::vector<std::u16string> PhucLoiWindow::PhucLoiTong::GetEntryNames() const {
  std::vector<std::u16string> names;
  names.reserve(listPhucLoi.size());
  for (const auto& entry : listPhucLoi) names.push_back(entry->name);
  return names;
}

// The size is set before the close button and the list, since both are laid out from it. The close
// button must exist before reading starts, because BuildCells attaches it to every tab.
PhucLoiWindow::PhucLoiWindow(MainScreen* screen, Message& msg) : TabbedWindow(screen) {
  for (size_t i = 0; i < wheelSegments.size(); ++i)
    wheelSegments[i] = {this, SectorAngles[i][0], SectorAngles[i][1]};
  tabSpacing = TabGap;
  hasFooterBar = false;
  SetWindowSize(WindowWidth, WindowHeight);
  RemoveCloseButton();
  customCloseButton =
      std::make_shared<Button>(width - 14, -7, 0, 0, u"", this, CloseAction, CloseButtonStyle);
  // Stays false when the list was dropped; a failure while building the tabs does not make it
  // false.
  built = ReadPhucLoiData(msg);
}

PhucLoiWindow::~PhucLoiWindow() = default;

std::vector<std::u16string> PhucLoiWindow::ReadStringArray(Message& msg) {
  const int32_t count = msg.ReadByte();
  std::vector<std::u16string> texts;
  // A string takes at least one byte, so a count above the bytes left cannot be honest and gives
  // an empty result. The count byte is consumed in either case.
  if (count <= 0 || count > msg.Available()) return texts;
  for (int32_t i = 0; i < count; ++i) texts.push_back(msg.ReadUTF());
  return texts;
}

// The order of the reads is the message format, so no read may be moved or skipped. Finished
// groups are collected in the caller's vector, but spinPoints and usedSpins are written directly
// through ReadEntryText, and the caller has to restore them on failure.
bool PhucLoiWindow::ReadGroups(Message& msg, std::vector<std::shared_ptr<PhucLoiTong>>& groups) {
  const int32_t groupCount = msg.ReadByte();
  if (CountRanPastEnd(msg) || groupCount < 0) return false;
  for (int32_t g = 0; g < groupCount; ++g) {
    auto group = std::make_shared<PhucLoiTong>(msg.ReadUTF());
    const int32_t entryCount = msg.ReadByte();
    if (CountRanPastEnd(msg)) return false;
    // A negative entry or reward count simply runs no round; only a negative group count rejects
    // the list.
    for (int32_t e = 0; e < entryCount; ++e) {
      // The single null slot is the constructor's sign for "no rewards", so the rewards read below
      // start from an empty list.
      auto entry = std::make_shared<PhucLoi>(msg.ReadUTF(), RewardList{nullptr});
      entry->id = msg.ReadInt();
      ReadEntryText(*entry, msg.ReadUTF());
      // This overwrites the value ReadEntryText set for a wheel entry. BuildControls tests
      // isVongXoay first, so such an entry gets no buy button whatever the flag says.
      entry->isMuaGoi = msg.ReadBoolean();
      const int32_t rewardCount = msg.ReadByte();
      if (CountRanPastEnd(msg)) return false;
      for (int32_t r = 0; r < rewardCount; ++r) {
        auto reward = std::make_shared<WelfareReward>();
        reward->rewardId = msg.ReadShort();
        reward->title = msg.ReadUTF();
        reward->groupId = msg.ReadShort();
        reward->item = std::make_shared<Item>();
        reward->item->Read(msg);
        reward->isClaimable = msg.ReadBoolean();
        entry->rewards.push_back(std::move(reward));
      }
      entry->isDaMua = msg.ReadBoolean();
      group->listPhucLoi.push_back(std::move(entry));
    }
    groups.push_back(std::move(group));
  }
  return true;
}

// Splits the one text the server sends per entry. An ordinary "A@B" gives text1 "A" and text2 "B",
// drops further parts, and leaves the whole text in textGioiThieuGoi. Text without a second part
// stays whole in text1.
void PhucLoiWindow::ReadEntryText(PhucLoi& entry, const std::u16string& text) {
  entry.text1 = entry.textGioiThieuGoi = text;
  const std::u16string_view prefix = SpinEntryPrefix;
  if (text.compare(0, prefix.size(), prefix) == 0) {
    // A wheel entry carries numbers instead of prose: "VONG_QUAY_NAP@4800@1" sets spinPoints to
    // 4800 and usedSpins to 1. A missing second number counts as 0 used spins, while one that is
    // not a number sets both to 0. The texts are cleared so that the raw data is not left in them.
    entry.isVongXoay = true;
    entry.isMuaGoi = false;
    const auto parts =
        TextExtensions::SplitWithoutTrailingEmpty(std::u16string_view(text).substr(prefix.size()), u"@");
    const auto points = parts.empty() ? std::nullopt : ParseDecimal(parts[0]);
    const auto used = parts.size() > 1 ? ParseDecimal(parts[1]) : std::optional<int32_t>(0);
    spinPoints = points && used ? *points : 0;
    usedSpins = points && used ? *used : 0;
    entry.text1.clear();
    entry.textGioiThieuGoi.clear();
  }
  const auto parts = TextExtensions::SplitWithoutTrailingEmpty(entry.text1, u"@");
  if (parts.size() >= 2) {
    entry.text1 = parts[0];
    entry.text2 = parts[1];
  }
}

bool PhucLoiWindow::ReadPhucLoiData(Message& msg) {
  std::vector<std::shared_ptr<PhucLoiTong>> groups;
  // ReadEntryText changes these two while the list is still being read, so a list that is dropped
  // later must put them back. A successful list without a wheel entry leaves them as they were.
  const int32_t oldPoints = spinPoints;
  const int32_t oldUsed = usedSpins;
  // The list read before stays until a new one has been read whole.
  bool read = false;
  try {
    read = ReadGroups(msg, groups);
    if (!read) Utils::Println("welfare list: a count is negative or missing; the list is dropped");
  } catch (const std::exception& e) {
    Utils::Println(std::string("welfare list: reading failed, the list is dropped: ") + e.what());
  }
  if (!read) {
    spinPoints = oldPoints;
    usedSpins = oldUsed;
    return false;
  }
  if (msg.RanPastEnd()) Utils::Println("welfare list: the message ended early; missing values read as 0");
  // From here on the new list is in force. If building throws, the error is only logged and the
  // result is still true, which is why RefreshClaimBadges checks every index against the tables.
  dataPhucLoi = std::move(groups);
  try {
    BuildControls();
    BuildCells();
  } catch (const std::exception& e) {
    Utils::Println(std::string("welfare list: building the tabs failed: ") + e.what());
  }
  RefreshClaimBadges();
  return true;
}

// Sizes every table to the new list and creates the sub-tab bars and the wheel and buy buttons.
// BuildCells depends on the bars and on the reward lists filled here, so it must run afterwards.
void PhucLoiWindow::BuildControls() {
  // The buttons of the list read before leave the window.
  for (const auto& button : entryButtons) RemoveControl(button.get());
  entryButtons.clear();
  std::vector<std::u16string> names;
  for (const auto& group : dataPhucLoi) names.push_back(group->name);
  const size_t groupCount = dataPhucLoi.size();
  SetupTabs(std::make_shared<OptionList>(TabListAction, std::move(names)), 170, TabStripWidth, VisibleTabs);
  rewardGrids.assign(groupCount, {});
  claimButtons.assign(groupCount, {});
  claimButtonViews.assign(groupCount, {});
  rewards.assign(groupCount, {});
  subTabBars.assign(groupCount, nullptr);
  const int32_t top = GetContentTop();
  for (size_t g = 0; g < groupCount; ++g) {
    const auto& group = *dataPhucLoi[g];
    auto bar = std::make_shared<VerticalTabBar>(
        std::make_shared<OptionList>(SubTabAction, group.GetEntryNames()), width, 1, top - 3, 87,
        GetContentHeight() + 6, VerticalTabBar::TabSize, this);
    subTabBars[g] = bar;
    const size_t entryCount = group.listPhucLoi.size();
    rewardGrids[g].assign(entryCount, nullptr);
    claimButtons[g].assign(entryCount, {});
    claimButtonViews[g].assign(entryCount, {});
    rewards[g].assign(entryCount, {});
    const int32_t barWidth = bar->width;
    const int32_t barTop = bar->cy;
    for (size_t e = 0; e < entryCount; ++e) {
      PhucLoi& entry = *group.listPhucLoi[e];
      const auto tab = static_cast<int32_t>(g);
      const auto sub = static_cast<int32_t>(e);
      // The wheel button is centred in the area right of the bar: with a bar 87 wide in a window
      // of 306, x is 87 + 219 / 2 - 30 = 166. Leaving the round early keeps this entry's list in
      // the rewards table empty, so it gets a grid without cells.
      if (entry.isVongXoay) {
        auto button = std::make_shared<Button>(barWidth + (width - barWidth) / 2 - 30,
                                               barTop + (height - barTop) / 2 - 35, 0, 0, u"", this,
                                               SpinAction, SpinButtonStyle);
        // Entry buttons are registered with both the window's tab and the bar's sub-tab, and kept
        // in entryButtons so that the next rebuild can remove them.
        AddTabControl(button, tab);
        bar->AddTabControl(button, sub);
        entryButtons.push_back(std::move(button));
        continue;
      }
      if (entry.isMuaGoi) {
        auto button = std::make_shared<Button>(width - 74, height - 35, 0, 0, Caption::buyNow, this,
                                               BuyAction, BuyButtonStyle);
        button->SetSize(BuyButtonWidth, BuyButtonHeight);
        // A bought package keeps its button, but disabled and relabelled.
        if (entry.isDaMua) {
          button->text = Caption::purchased;
          button->SetDisabled(true);
          button->style = BoughtButtonStyle;
        }
        entry.buyButton = button;
        AddTabControl(button, tab);
        bar->AddTabControl(button, sub);
        entryButtons.push_back(std::move(button));
      }
      // Copies the pointers, not the rewards: a flag cleared through this table is also cleared in
      // dataPhucLoi.
      rewards[g][e] = entry.rewards;
    }
  }
}

// Gives every entry a scrolling grid, plus one claim button and one nested view per reward, all in
// the order of the rewards, so one index serves the three lists.
void PhucLoiWindow::BuildCells() {
  const int32_t top = GetContentTop();
  for (size_t g = 0; g < rewards.size(); ++g) {
    const int32_t gridX = subTabBars[g]->GetRight() + GridGap;
    for (size_t e = 0; e < rewards[g].size(); ++e) {
      const auto cells = static_cast<int32_t>(rewards[g][e].size());
      // Rounds up, so a part-filled last row counts: 5 cells in 4 columns give (5 + 3) / 4 = 2
      // rows, and no cells give 0.
      const int32_t rows = (cells + Columns - 1) / Columns;
      auto grid = std::make_shared<GridView>(1, gridX, top + GridDrop, Columns * cellWidth,
                                             VisibleRows * cellHeight, cellHeight, rows, Columns);
      auto& buttons = claimButtons[g][e];
      auto& views = claimButtonViews[g][e];
      buttons.clear();
      views.clear();
      for (int32_t i = 0; i < cells; ++i) {
        // Places are counted from the grid's corner, row by row. Cell 5 is in column 1 of row 1,
        // at x 50 and y 76 with the default cell size, and its button lies at 56, 124.
        const int32_t cellX = i % Columns * cellWidth;
        const int32_t cellY = i / Columns * cellHeight;
        auto button =
            std::make_shared<Button>(cellX + ClaimButtonInset, cellY + cellHeight - ClaimButtonRise, 0, 0,
                                     Caption::claimWelfare, this, ClaimButtonAction, ClaimButtonStyle);
        button->SetSize(ClaimButtonWidth, ClaimButtonHeight);
        buttons.push_back(std::move(button));
        views.push_back(std::make_shared<NestedScrollView>(1, 0, 0, ClaimButtonWidth, ClaimButtonHeight,
                                                           ClaimButtonHeight, 1, grid.get()));
      }
      // The grid is handed over only after the loop, because every nested view above is built with
      // its plain pointer. The table owns the grid, so grids and views have to be replaced
      // together.
      rewardGrids[g][e] = std::move(grid);
    }
  }
  selectedRewardIndex = -1;
  for (size_t g = 0; g < dataPhucLoi.size(); ++g) AddTabControl(customCloseButton, static_cast<int32_t>(g));
  if (dataPhucLoi.empty()) {
    // Without a tab the close button still has to be reachable.
    RemoveControl(customCloseButton.get());
    // It was taken out just before, so repeated empty lists do not put the button into the
    // controls twice.
    controls.push_back(customCloseButton);
  }
  SelectTab(0);
}

// Keeps the group's sub-tab choice when it is still valid and otherwise moves it to the nearest
// one: with three entries, -1 becomes 0 and 7 becomes 2. A group without entries returns early
// with -1, since std::clamp needs an upper bound not below the lower one.
void PhucLoiWindow::SelectTab(int32_t tabIndex) {
  TabbedWindow::SelectTab(tabIndex);
  if (tabIndex < 0 || static_cast<size_t>(tabIndex) >= subTabBars.size()) return;
  VerticalTabBar& bar = *subTabBars[static_cast<size_t>(tabIndex)];
  if (bar.tabs->labels.empty()) {
    bar.tabs->selectedIndex = -1;
    return;
  }
  bar.SelectTab(std::clamp(bar.tabs->selectedIndex, 0, static_cast<int32_t>(bar.tabs->labels.size()) - 1));
}

// Recomputes the badges from scratch: an entry lights up for a claimable reward or, on the wheel
// entry, for a spin left; a lit entry lights its tab, and any lit entry sets the game screen's
// flag. Call it after every change to claim flags, points or used spins.
void PhucLoiWindow::RefreshClaimBadges() {
  bool flag = false;
  for (size_t g = 0; g < dataPhucLoi.size(); ++g) {
    if (g < tabBadges.size()) tabBadges[g] = false;
    VerticalTabBar* bar = g < subTabBars.size() ? subTabBars[g].get() : nullptr;
    const auto& entries = dataPhucLoi[g]->listPhucLoi;
    for (size_t e = 0; e < entries.size(); ++e) {
      bool lit = entries[e]->isVongXoay && GetAvailableSpins() > 0;
      if (!lit && g < rewards.size() && e < rewards[g].size()) {
        lit = std::any_of(rewards[g][e].begin(), rewards[g][e].end(),
                          [](const auto& reward) { return reward && reward->isClaimable; });
      }
      if (bar && e < bar->tabBadges.size()) bar->tabBadges[e] = lit;
      if (!lit) continue;
      if (g < tabBadges.size()) tabBadges[g] = true;
      flag = true;
    }
  }
  if (GameScreen* game = Game()) game->hasWelfareReward = flag;
}

// At most one claim per entry goes out on each call. The flags stay set until OnRewardClaimed, so
// an entry with several claimable rewards needs further calls after the answers.
void PhucLoiWindow::ClaimAllRewards() {
  for (const auto& group : rewards) {
    for (const auto& cells : group) {
      for (const auto& reward : cells) {
        if (!reward || !reward->isClaimable) continue;
        try {
          GameService::ClaimWelfareReward(reward->rewardId);
        } catch (const std::exception&) {
          // A claim that cannot be sent ends this entry's search.
        }
        break;
      }
    }
  }
}

int32_t PhucLoiWindow::GetAvailableSpins() const {
  // Searches from the highest threshold down; the index of the first one reached is the number of
  // spins earned. With 5000 points that is 2 (4800), so one used spin leaves 1. More used than
  // earned gives 0, not a negative number. Stopping at 1 also keeps the unsigned counter from
  // wrapping.
  for (size_t k = SpinPointThresholds.size() - 1; k >= 1; --k) {
    if (spinPoints >= SpinPointThresholds[k]) return std::max(0, static_cast<int32_t>(k) - usedSpins);
  }
  return 0;
}

int32_t PhucLoiWindow::GetNextSpinReward() const {
  // The table is indexed by the number of the coming spin: 0 used gives entry 1, which is 80, and
  // 5 or more used stays on the last entry, 3280.
  const int32_t index = std::clamp(usedSpins + 1, 0, static_cast<int32_t>(SpinRewardGold.size()) - 1);
  return SpinRewardGold[static_cast<size_t>(index)];
}

void PhucLoiWindow::OnRewardClaimed(int32_t rewardId) {
  for (const auto& group : rewards) {
    for (const auto& cells : group) {
      for (const auto& reward : cells) {
        if (!reward || reward->rewardId != rewardId) continue;
        // The search ends at the first match, so a second reward with the same id keeps its flag.
        // An unknown id changes nothing.
        reward->isClaimable = false;
        RefreshClaimBadges();
        return;
      }
    }
  }
}

void PhucLoiWindow::OnSpinResult(int32_t spinsUsed, int32_t sector, int32_t reward) {
  // The server sends the total of used spins, so it replaces the count instead of adding to it.
  usedSpins = spinsUsed;
  resultSegment = sector;
  spinReward = reward;
  RefreshClaimBadges();
  // A wheel that is not turning is left alone, though the count and the reward above are still
  // taken over.
  if (spin.Spinning()) spin.Land(sector, SectorCount);
}

// Sets the wheel turning first and then asks the server; where it stops is decided by the answer
// in OnSpinResult. The spin is not counted as used here, only when that answer comes.
void PhucLoiWindow::StartSpin() {
  if (GetAvailableSpins() < 1) {
    if (MainScreen* owner = Screen()) owner->ShowMessage(Caption::eventEnded, EndedColor);
    return;
  }
  const int32_t speed = Utils::NextInt(LowestStartSpeed, StartSpeed);
  const int32_t margin = Utils::NextInt(LowestMargin, HighestMargin);
  spin.Start(speed, margin, Utils::DeviceTime());
  resultSegment = -1;
  // Sent last, so that the wheel is already turning and resultSegment already reset when the
  // request goes out.
  GameService::SpinTopUpWheel();
}

void PhucLoiWindow::AnnounceSpinReward() {
  // A zero reward shows no message. Setting it back to 0 at the end makes a repeated call do
  // nothing, so each answer is announced once.
  if (spinReward < 1) return;
  std::u16string text = Caption::youReceived + u" " + Utils::NumberFormat(spinReward) + u" ";
  if (Caption::currencyNames.size() > 1) text += Caption::currencyNames[1];
  if (MainScreen* owner = Screen()) owner->ShowMessage(text, RewardColor);
  spinReward = 0;
}

// The price is only wording: entry 14 is quoted at 30000 and other entries at 10000, while the
// purchase sent on BuyAgreedAction carries just the entry id.
void PhucLoiWindow::ShowBuyQuestion() {
  const auto entry = SelectedEntry();
  if (!entry) return;
  const std::u16string question = Caption::confirmBuyItemPricePrefix +
                                  Utils::NumberFormat(PackagePrice(entry->id)) + u" vàng " +
                                  Caption::questionSuffix;
  if (MainScreen* owner = Screen())
    owner->ShowConfirmDialog(question, Caption::notification, BuyAgreedAction, BuyCancelledAction, this);
}

void PhucLoiWindow::ShowSlotInfo(const TouchRegion& region, int32_t x, int32_t y) {
  const auto* cells = SelectedRewards();
  // The pointer form of any_cast gives null for a tag of another type instead of throwing, and the
  // index is checked again because it has to fit the list selected now.
  const auto* index = std::any_cast<int32_t>(&region.tag);
  if (!cells || !index || *index < 0 || static_cast<size_t>(*index) >= cells->size()) return;
  selectedRewardIndex = *index;
  const auto& reward = (*cells)[static_cast<size_t>(*index)];
  auto info = SizedEntity::ShowItemInfo(this, x, y, 28, reward ? reward->item : nullptr);
  if (!info) return;
  // The popup returned may be the one already held, and that one must not be removed.
  if (popup && popup != info) RemoveControl(popup.get());
  popup = std::move(info);
}

void PhucLoiWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  // While the wheel turns only the close button works: a wheel that never stops must not keep the
  // window open.
  if (spin.Spinning() && region.actionId != CloseAction) return;
  // The base class goes first, so the cases below see the tab selection it leaves. It stands
  // outside the try block, so its exceptions reach the caller.
  TabbedWindow::OnClick(region, x, y);
  // Any accepted click drops the slot selection; SlotAction sets it again in ShowSlotInfo.
  selectedRewardIndex = -1;
  try {
    switch (region.actionId) {
      case SubTabAction: {
        VerticalTabBar* bar = SelectedSubTabBar();
        if (bar && bar->tabStrip->selectedIndex >= 0) bar->SelectTab(bar->tabStrip->selectedIndex);
        break;
      }
      case DetailsAction:
        if (const auto entry = SelectedEntry())
          SizedEntity::ShowTextPopup(entry->textChiTiet, this, BarWidth() + 45, height - 124, 200);
        break;
      case SpinAction:
        StartSpin();
        break;
      case CloseAction:
        Close();
        break;
      case SpinRulesAction:
        if (const auto entry = SelectedEntry())
          SizedEntity::ShowTextPopup(entry->textChiTietVongXoay, this, BarWidth() + 45, height - 160, 220);
        break;
      case ClaimAction:
        // The tag holds the reward itself, not an index. Claims are sent for ClaimAction regions
        // only; ClaimButtonAction, the id given to the claim buttons, ends in the default case.
        if (const auto* reward = std::any_cast<std::shared_ptr<WelfareReward>>(&region.tag)) {
          if (*reward && (*reward)->isClaimable) GameService::ClaimWelfareReward((*reward)->rewardId);
        }
        break;
      case BuyAction:
        ShowBuyQuestion();
        break;
      case BuyAgreedAction:
        if (const auto entry = SelectedEntry()) GameService::BuyBenefitPackage(entry->id);
        break;
      case SlotAction:
        ShowSlotInfo(region, x, y);
        break;
      default:
        break;
    }
  } catch (const std::exception&) {
    // A request that cannot be sent is dropped.
  }
}

int32_t PhucLoiWindow::SelectedEntryIndex() const {
  const VerticalTabBar* bar = SelectedSubTabBar();
  // Reads the index SelectTab maintains, which is -1 for a group without entries; the other
  // lookups treat a negative index as no selection.
  return bar ? bar->tabs->selectedIndex : -1;
}

VerticalTabBar* PhucLoiWindow::SelectedSubTabBar() const {
  const int32_t tab = GetSelectedTab();
  if (tab < 0 || static_cast<size_t>(tab) >= subTabBars.size()) return nullptr;
  return subTabBars[static_cast<size_t>(tab)].get();
}

// Null when no tab or entry is selected. The shared pointer keeps the entry alive even if a new
// list replaces dataPhucLoi meanwhile.
std::shared_ptr<PhucLoiWindow::PhucLoi> PhucLoiWindow::SelectedEntry() const {
  const int32_t tab = GetSelectedTab();
  const int32_t entry = SelectedEntryIndex();
  if (tab < 0 || entry < 0 || static_cast<size_t>(tab) >= dataPhucLoi.size()) return nullptr;
  const auto& entries = dataPhucLoi[static_cast<size_t>(tab)]->listPhucLoi;
  return static_cast<size_t>(entry) < entries.size() ? entries[static_cast<size_t>(entry)] : nullptr;
}

GridView* PhucLoiWindow::SelectedRewardGrid() const {
  const int32_t tab = GetSelectedTab();
  const int32_t entry = SelectedEntryIndex();
  if (tab < 0 || entry < 0 || static_cast<size_t>(tab) >= rewardGrids.size()) return nullptr;
  const auto& grids = rewardGrids[static_cast<size_t>(tab)];
  return static_cast<size_t>(entry) < grids.size() ? grids[static_cast<size_t>(entry)].get() : nullptr;
}

// Null means nothing is selected, whereas a wheel entry gives a valid but empty list. The pointer
// leads into the rewards table, so do not hold it across ReadPhucLoiData.
const PhucLoiWindow::RewardList* PhucLoiWindow::SelectedRewards() const {
  const int32_t tab = GetSelectedTab();
  const int32_t entry = SelectedEntryIndex();
  if (tab < 0 || entry < 0 || static_cast<size_t>(tab) >= rewards.size()) return nullptr;
  const auto& lists = rewards[static_cast<size_t>(tab)];
  return static_cast<size_t>(entry) < lists.size() ? &lists[static_cast<size_t>(entry)] : nullptr;
}

const std::vector<std::shared_ptr<Button>>* PhucLoiWindow::SelectedClaimButtons() const {
  const int32_t tab = GetSelectedTab();
  const int32_t entry = SelectedEntryIndex();
  if (tab < 0 || entry < 0 || static_cast<size_t>(tab) >= claimButtons.size()) return nullptr;
  const auto& lists = claimButtons[static_cast<size_t>(tab)];
  return static_cast<size_t>(entry) < lists.size() ? &lists[static_cast<size_t>(entry)] : nullptr;
}

int32_t PhucLoiWindow::BarWidth() const {
  const VerticalTabBar* bar = SelectedSubTabBar();
  // The fallbacks here and in BarTop repeat the numbers BuildControls hands to each bar; change
  // them together.
  return bar ? bar->width : 87;
}

int32_t PhucLoiWindow::BarTop() const {
  const VerticalTabBar* bar = SelectedSubTabBar();
  return bar ? bar->cy : GetContentTop() - 3;
}

}  // namespace Nuvero::Game
