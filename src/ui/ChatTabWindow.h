#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/ComboBox.h"
#include "ui/TabBar.h"
#include "ui/TabbedWindow.h"
#include "ui/TextBox.h"

namespace Nuvero::Game {

class Button;
class CheckBox;
class ChatLogView;

// The base of the windows that carry the chat (the chat window, and the party, relationship
// and clan windows, which put their own tabs in front). Its last tab, the chat tab, shows the
// five chat logs behind a row of channel tabs, each with its unread count, over the input box,
// the send channel selector, the send, emoticon, filter, colour and voice buttons and the
// auto-scroll box. The window is 300 x 220, centred.
class ChatTabWindow : public TabbedWindow {
 public:
  static constexpr int32_t WindowWidth = 300;
  static constexpr int32_t WindowHeight = 220;
  static constexpr int32_t TabsAction = 5000;
  static constexpr int32_t SendAction = 5002;
  static constexpr int32_t EmoticonAction = 5003;
  static constexpr int32_t FilterAction = 5004;
  static constexpr int32_t ChannelTabAction = 5005;
  static constexpr int32_t ColorAction = 5006;
  static constexpr int32_t VoiceAction = 5555;
  static constexpr int32_t ChannelAction = 6001;
  static constexpr int32_t AutoScrollAction = 6002;
  static constexpr int32_t EmoticonChosenAction = 6003;
  static constexpr int32_t IgnoredAction = 6009;
  static constexpr int32_t ChannelTabCount = 5;
  static constexpr int32_t MaxInputLength = 80;
  static constexpr int32_t LogTop = 35;
  static constexpr int32_t LogHeight = 128;
  static constexpr int32_t LogRowHeight = 16;
  // The GameSettings boolean that keeps the auto-scroll choice.
  static constexpr int32_t AutoScrollSetting = 6;

  // A window whose tabs are `extraTabs` followed by the chat tab ("Tin nhắn"); the selector
  // starts on `initialChannel`, then follows the remembered channel tab.
  explicit ChatTabWindow(MainScreen* ownerScreen, int32_t initialChannel = 0,
                         const std::vector<std::u16string>& extraTabs = {});
  ~ChatTabWindow() override;

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t actionId, std::any data, UiComponent* sender) override;
  void OnActionHold(int32_t, std::any) override {}
  void OnClose() override;
  void SelectTab(int32_t tabIndex) override;

  // Shows the selected channel tab again: its lines, the unread counts, the selector.
  void RefreshChannel();
  // Selects the current channel tab again, then RefreshChannel.
  virtual void RefreshCurrentChannel();
  void UpdateUnreadCounts();
  // The selector follows a channel tab: private, clan, party or class.
  void SyncComboToTab(int32_t tabIndex);
  // Restarts the channel tabs' slide-in.
  void ResetChannelTabIntro();
  bool IsChatTabSelected() const { return GetSelectedTab() == GetLastTabIndex(); }
  int32_t SelectedChannelTab() const;
  ChatLogView* SelectedLogView() const;

  std::shared_ptr<TextBox> chatInput;
  std::shared_ptr<TabBar> channelTabs;
  std::shared_ptr<ChatChannelComboBox> channelCombo;
  std::shared_ptr<CheckBox> autoScrollCheckBox;
  std::array<std::shared_ptr<ChatLogView>, ChannelTabCount> channelLogViews;
  std::shared_ptr<Button> voiceButton;
  std::shared_ptr<Button> emoticonButton;
  std::shared_ptr<Button> colorButton;

  // The channel tab shown last by any chat tab window; a new window starts on it.
  static inline int32_t lastChannelTab = 0;
};

}  // namespace Nuvero::Game
