/*
 * Runs the tabbed chat window and the two entry points that open it. The constructor puts the chat
 * tab after any extra tabs and builds one ChatLogView per channel tab. Clicks arrive in OnClick,
 * choices from popups and menus in OnAction, and the chat part of both acts only while the chat
 * tab is selected. RefreshChannel follows a change of channel: it rebuilds the shown log, recounts
 * unread lines and sets the channel selector. The send channel and auto-scroll switch live in the
 * game screen, the last channel tab and chosen contact in statics, so they outlast the window.
 */
#include "ui/ChatTabWindow.h"

#include <algorithm>
#include <exception>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/GameSettings.h"
#include "features/social/ChatFilterWindow.h"
#include "features/social/ChatWindow.h"
#include "features/social/ColorPickerPopup.h"
#include "features/social/EmoticonPickerPopup.h"
#include "game/GameScreen.h"
#include "render/Graphics.h"
#include "ui/Button.h"
#include "ui/ChatLogView.h"
#include "ui/CheckBox.h"
#include "ui/MainScreen.h"
#include "ui/SlideInAnimator.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t TabStripWidth = 170;
constexpr int32_t WideTabWidth = 88;
constexpr int32_t NarrowTabWidth = 66;
constexpr int32_t NarrowTabSpacing = 4;
// Up to three tabs use the wide size; from four on they are narrow. Three wide tabs and four
// narrow ones both come to 264 before spacing.
constexpr int32_t MostWideTabs = 3;
constexpr int32_t ChannelTabWidth = 50;
constexpr int32_t InputHeight = 20;
constexpr int32_t LogRegion = 5006;
constexpr int32_t SelectorRows = 10;
constexpr int32_t ChatFilterRow = 1046;
// The selector options the general tab remembers; the other channels have their own tabs.
constexpr std::array<int32_t, 5> GeneralTabOptions = {0, 1, 2, 7, 8};
constexpr int32_t SlideFromTop = 7;

// The end time is in seconds and still counts as valid: a right ending at 1000 holds at 1000 and
// has expired at 1001.
bool ColorRightExpired(const GameScreen& game) {
  return game.timeChatColor < Utils::CurrentTimeSeconds();
}

}  // namespace

ChatTabWindow::ChatTabWindow(MainScreen* ownerScreen, int32_t initialChannel,
                             const std::vector<std::u16string>& extraTabs)
    : TabbedWindow(ownerScreen) {
  const auto game = GameScreen::GetInstanceOrNull();
  // The game screen keeps a plain pointer that does not own the window, so OnClose and the
  // destructor have to clear it.
  if (game) game->openChatWindow = this;
  hasFooterBar = false;
  SetWindowSize(WindowWidth, WindowHeight);
  std::vector<std::u16string> labels = extraTabs;
  labels.push_back(Caption::message);
  const auto count = static_cast<int32_t>(labels.size());
  auto tabList = std::make_shared<OptionList>(TabsAction, std::move(labels));
  if (count <= MostWideTabs) {
    SetupTabs(tabList, TabStripWidth, WideTabWidth, count);
  } else {
    SetupTabs(tabList, TabStripWidth, NarrowTabWidth, count);
    tabSpacing = NarrowTabSpacing;
  }
  // The chat label was pushed last, so the last index is the chat tab: 0 without extra tabs, 2
  // with two of them. The chat controls below are bound to that index.
  const int32_t chatTab = GetLastTabIndex();

  channelTabs = std::make_shared<TabBar>(std::make_shared<OptionList>(ChannelTabAction, Caption::chatTabs), 4,
                                         height - 49, width - 8, 23, ChannelTabWidth, this);

  chatInput = std::make_shared<TextBox>(25, height - 25, width - 111, u"", this, SendAction, 0);
  chatInput->maxLength = MaxInputLength;
  chatInput->SetSize(chatInput->width, InputHeight);
  chatInput->HideBackground(true);
  chatInput->isChatInput = true;
  AddTabControl(chatInput, chatTab);

  channelCombo = CreateChatChannelCombo(5, height - 24, SelectorRows, this, ChannelAction);
  channelCombo->SetSelectedChannel(initialChannel);
  AddTabControl(channelCombo, chatTab);
  AddControl(channelCombo);

  AddTabControl(std::make_shared<Button>(width - 23, height - 23, 0, 0, u"", this, SendAction, 33), chatTab);
  emoticonButton = std::make_shared<Button>(width - 43, height - 23, 0, 0, u"", this, EmoticonAction, 38);
  AddTabControl(emoticonButton, chatTab);
  AddTabControl(std::make_shared<Button>(width - 23, height - 45, 0, 0, u"", this, FilterAction, 39),
                chatTab);
  colorButton = std::make_shared<Button>(width - 83, height - 23, 0, 0, u"", this, ColorAction, -25);
  AddTabControl(colorButton, chatTab);
  // An expired colour is dropped as the window opens; colour and prefix are reset together so that
  // neither outlives the other.
  if (game && ColorRightExpired(*game)) {
    game->chatTextColor = -1;
    game->chatColorPrefix.clear();
  }
  voiceButton = std::make_shared<Button>(width - 63, height - 23, 0, 0, u"", this, VoiceAction,
                                         Button::VoiceMessageStyle);
  AddTabControl(voiceButton, chatTab);
  autoScrollCheckBox = std::make_shared<CheckBox>(width - 43, height - 45, u"", this, AutoScrollAction);
  autoScrollCheckBox->isChecked = game && game->chatAutoScroll;
  AddTabControl(autoScrollCheckBox, chatTab);

  // The views are added as plain controls, not tab controls, so their visibility depends on
  // isHidden, which Update sets. Passing this as owner is what puts them in window mode.
  for (int32_t i = 0; i < ChannelTabCount; ++i) {
    auto view = std::make_shared<ChatLogView>(4, GetContentTop() + 6, width - 8, LogHeight, this,
                                              static_cast<int8_t>(i), LogRegion, LogRowHeight);
    channelLogViews[static_cast<size_t>(i)] = view;
    AddControl(view);
  }
  // Has to stay last: when the chat tab is tab 0 this runs RefreshChannel, which needs the channel
  // tabs, the selector, the check box and the log views in place.
  SelectTab(0);
}

ChatTabWindow::~ChatTabWindow() {
  // The pointer is cleared only if it still names this window, since a newer window may have
  // registered itself before this one is destroyed.
  if (const auto game = GameScreen::GetInstanceOrNull(); game && game->openChatWindow == this)
    game->openChatWindow = nullptr;
}

// Falls back to 0 when the bar is missing or its index is out of range, so the result can index
// channelLogViews.
int32_t ChatTabWindow::SelectedChannelTab() const {
  const int32_t tab = channelTabs && channelTabs->tabs ? channelTabs->tabs->selectedIndex : 0;
  return tab >= 0 && tab < ChannelTabCount ? tab : 0;
}

ChatLogView* ChatTabWindow::SelectedLogView() const {
  return channelLogViews[static_cast<size_t>(SelectedChannelTab())].get();
}

void ChatTabWindow::SelectTab(int32_t tabIndex) {
  TabbedWindow::SelectTab(tabIndex);
  if (!IsChatTabSelected()) return;
  // lastChannelTab is static, so a window opened later starts on the channel tab used last.
  channelTabs->SelectTab(lastChannelTab);
  RefreshChannel();
}

void ChatTabWindow::RefreshChannel() {
  ChatLogView* view = SelectedLogView();
  // The order matters: the rebuild marks lines as read and sets the row count, so both the unread
  // count and the scroll to the bottom must follow it.
  if (view) view->RebuildLines();
  // Gives each channel tab a slot, because UpdateUnreadCounts stops at the end of values and would
  // skip tabs without one.
  channelTabs->tabs->values.assign(static_cast<size_t>(ChannelTabCount), 0);
  UpdateUnreadCounts();
  if (view && autoScrollCheckBox && autoScrollCheckBox->isChecked) view->ScrollToBottom();
  const int32_t tab = SelectedChannelTab();
  if (tab == ChatLogView::GeneralTab) {
    // The general tab has no channel of its own, so the selector returns to the send channel
    // remembered in the game screen; the other tabs force theirs.
    if (const auto game = GameScreen::GetInstanceOrNull())
      channelCombo->SetSelectedChannel(game->chatSendChannel);
  } else {
    SyncComboToTab(tab);
  }
  lastChannelTab = tab;
}

void ChatTabWindow::RefreshCurrentChannel() {
  channelTabs->SelectTab(channelTabs->tabs->selectedIndex);
  RefreshChannel();
}

void ChatTabWindow::UpdateUnreadCounts() {
  auto& values = channelTabs->tabs->values;
  for (size_t i = 0; i < channelLogViews.size() && i < values.size(); ++i) {
    if (channelLogViews[i]) values[i] = channelLogViews[i]->CountUnread();
  }
}

void ChatTabWindow::SyncComboToTab(int32_t tabIndex) {
  switch (tabIndex) {
    case ChatLogView::PrivateTab:
      channelCombo->SetSelectedChannel(ChatChannel::Private);
      break;
    case ChatLogView::ClanTab:
      channelCombo->SetSelectedChannel(ChatChannel::Clan);
      break;
    case ChatLogView::PartyTab:
      channelCombo->SetSelectedChannel(ChatChannel::Party);
      break;
    case ChatLogView::ClassTab:
      channelCombo->SetSelectedChannel(ChatChannel::Class);
      break;
    default:
      break;
  }
}

void ChatTabWindow::ResetChannelTabIntro() {
  dragHandle.reset();
  channelTabs->introAnimator = std::make_unique<SlideInAnimator>(
      0, 0, 0, 0, static_cast<int8_t>(SlideFromTop), static_cast<int32_t>(channelTabs->tabs->labels.size()));
}

void ChatTabWindow::Update() {
  TabbedWindow::Update();
  for (const auto& view : channelLogViews) {
    // Hides each view first and reveals the selected one afterwards, so at most one log is
    // visible, and none while an extra tab is open. Hidden views still update their scrolling.
    view->isHidden = true;
    view->Update();
  }
  if (!IsChatTabSelected()) return;
  channelTabs->Update();
  SelectedLogView()->isHidden = false;
}

void ChatTabWindow::Paint(Graphics& g) {
  // With the chat tab alone, a frame with a title replaces the base class's painting.
  if (GetLastTabIndex() == 0) {
    SizedEntity::PaintWindowFrame(g, cx, cy, width, height, Caption::message, 2, hasFooterBar);
  } else {
    TabbedWindow::Paint(g);
  }
  if (IsChatTabSelected()) channelTabs->Paint(g);
}

void ChatTabWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  // Remembers where the base class starts adding. With 4 regions already present and a lone chat
  // tab, the one at index 4 is erased and the earlier 4 stay.
  const size_t first = regions.size();
  TabbedWindow::CreateTouchRegions(regions);
  if (GetLastTabIndex() == 0 && regions.size() > first)
    regions.erase(regions.begin() + static_cast<long>(first));
  if (IsChatTabSelected()) regions.push_back(channelTabs->CreateTouchRegion());
}

void ChatTabWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  TabbedWindow::OnClick(region, x, y);
  // Tested after the base class has handled the click, since that may have switched tabs.
  if (!IsChatTabSelected()) return;
  const auto game = GameScreen::GetInstanceOrNull();
  switch (region.actionId) {
    case SendAction:
      if (game) game->SendChatMessage(*chatInput);
      break;
    case EmoticonAction: {
      auto picker = std::make_shared<EmoticonPickerPopup>(emoticonButton->cx - 86, emoticonButton->cy - 88,
                                                          EmoticonChosenAction, this);
      popup = picker;
      AddControl(picker);
      break;
    }
    case FilterAction:
      if (MainScreen* owner = Screen())
        owner->OpenWindow(std::make_shared<ChatFilterWindow>(ChatFilterRow, owner));
      break;
    case ChannelTabAction: {
      const int32_t index = channelTabs->tabStrip->selectedIndex;
      if (index < 0 || index >= ChannelTabCount) break;
      channelTabs->SelectTab(index);
      RefreshChannel();
      if (index != ChatLogView::PrivateTab) break;
      ChatLogView& privateView = *channelLogViews[ChatLogView::PrivateTab];
      const auto& contacts = privateView.contacts;
      // RefreshChannel has just rebuilt the contacts. If the remembered contact is not among them,
      // the first one is selected, so the private tab opens on a conversation whenever there is
      // one.
      const bool known = std::any_of(contacts.begin(), contacts.end(), [](const IdTextItem& contact) {
        return contact.text == ChatLogView::selectedContact;
      });
      if (!known && !contacts.empty()) privateView.SelectContact(contacts.front().text);
      break;
    }
    case ColorAction:
      // Checked again on each click, because the right can run out while the window is open; the
      // picker then gives way to a message.
      if (game && ColorRightExpired(*game)) {
        game->chatTextColor = -1;
        game->chatColorPrefix.clear();
        if (MainScreen* owner = Screen()) owner->ShowMessage(Caption::needColorBoxToActivate, White);
      } else {
        auto picker = std::make_shared<ColorPickerPopup>(colorButton->cx - 40, colorButton->cy - 88,
                                                         ColorPickerPopup::ChosenAction, this);
        popup = picker;
        AddControl(picker);
      }
      break;
    case VoiceAction:
      if (game && GameScreen::tickHooks.stopVoiceRecording) GameScreen::tickHooks.stopVoiceRecording();
      break;
    default:
      break;
  }
}

void ChatTabWindow::OnAction(int32_t actionId, std::any data, UiComponent*) {
  if (!IsChatTabSelected()) return;
  const auto game = GameScreen::GetInstanceOrNull();
  MainScreen* owner = Screen();
  if (actionId == AutoScrollAction) {
    const bool ticked = autoScrollCheckBox->isChecked;
    // The switch is kept in three places: the setting, the check box RefreshChannel reads, and the
    // game screen's flag SelectContact reads. They must change together or the two scroll paths
    // would disagree.
    GameSettings::GetInstance().WriteBoolean(AutoScrollSetting, ticked);
    if (ticked) SelectedLogView()->ScrollToBottom();
    if (owner) owner->ShowMessage(ticked ? Caption::autoScroll : Caption::disableAutoScroll, White);
    if (game) game->chatAutoScroll = ticked;
    return;
  }
  // Leaves before the focus moves; the actions after this point hand the focus back to the input
  // box.
  if (actionId == IgnoredAction) return;
  FocusControl(chatInput);
  // A reference to the shared menu target, which the log view set when it opened the name menu.
  const std::u16string& name = ChatLogView::menuTarget.text;
  try {
    switch (actionId) {
      case ChannelAction: {
        const int32_t option = channelCombo->options->selectedIndex;
        // Only options 0, 1, 2, 7 and 8 chosen on the general tab are remembered. Picking 3 there,
        // or any option on another tab, leaves the stored send channel alone.
        const bool remembered =
            std::find(GeneralTabOptions.begin(), GeneralTabOptions.end(), option) != GeneralTabOptions.end();
        if (game && SelectedChannelTab() == ChatLogView::GeneralTab && remembered)
          game->chatSendChannel = option;
        break;
      }
      case EmoticonChosenAction:
        // Data of another type yields null and is ignored.
        if (const auto* code = std::any_cast<std::u16string>(&data)) chatInput->AppendText(*code);
        break;
      case ChatLogView::AddFriendAction:
        GameScreen::SendAddFriend(name);
        break;
      case ChatLogView::SendMailAction:
        GameScreen::OpenSendMailWindow(name);
        break;
      case ChatLogView::PrivateChatAction:
        if (game) game->OpenPrivateChat(name, *this);
        break;
      case ChatLogView::ViewInfoAction:
        GameScreen::SendViewCharInfo(name);
        break;
      case ChatLogView::PartyAction:
        GameScreen::SendPartyInvite(name);
        break;
      default:
        break;
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "ChatTabWindow.OnAction");
  }
}

void ChatTabWindow::OnClose() {
  if (const auto game = GameScreen::GetInstanceOrNull()) game->openChatWindow = nullptr;
}

void ChatWindow::Open(int32_t channelId) {
  const auto game = GameScreen::GetInstanceOrNull();
  if (game) game->OpenWindow(std::make_shared<ChatWindow>(game.get(), channelId));
}

void ChatWindow::OpenPrivateChat(const std::u16string& name) {
  const auto game = GameScreen::GetInstanceOrNull();
  if (!game) return;
  // Set before the window is constructed, so that a private log rebuilt during construction
  // already filters on this contact.
  ChatLogView::selectedContact = name;
  auto window = std::make_shared<ChatWindow>(game.get(), ChatChannel::Private);
  game->OpenPrivateChat(name, *window);
}

}  // namespace Nuvero::Game
