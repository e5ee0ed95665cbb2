#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "data/Caption.h"
#include "ui/ChatTabWindow.h"
#include "views/UguiTabBar.h"
#include "views/UguiTabbedWindowView.h"

namespace Nuvero::Game {

// The chat tab's row of channel tabs, shown while the chat tab (the window's last tab) is
// selected and the view paints the chat.
template <typename TWindow>
class UguiChatChannelPage : public UguiTabPage<TWindow> {
 public:
  using Node = Engine::Platform::RetainedNode;

  explicit UguiChatChannelPage(std::function<bool(TWindow&)> paints)
      : UguiTabPage<TWindow>("channels", UguiTabPage<TWindow>::AnyTab),
        paintsChannelTabs(std::move(paints)) {}

  bool IsShownFor(TWindow& window) override {
    return window.GetSelectedTab() == window.GetLastTabIndex() && paintsChannelTabs(window);
  }
  void Build(Node* page) override { channelTabs = UguiTabBar::Create(page, "channelTabs"); }
  void Refresh(TWindow& window) override { channelTabs->Refresh(window.channelTabs.get()); }
  UguiTabBar* ChannelTabs() const { return channelTabs.get(); }

 private:
  std::function<bool(TWindow&)> paintsChannelTabs;
  std::unique_ptr<UguiTabBar> channelTabs;
};

// The view of a window that carries the chat: the tabbed frame when the window has tabs of its
// own in front of the chat tab, else a plain frame titled "Tin nhắn", and the channel tabs.
// Windows that put their own pages in front add them in AddTabPages and call this one's.
template <typename TWindow>
class UguiChatTabWindowView : public UguiTabbedWindowView<TWindow> {
 public:
  using Base = UguiTabbedWindowView<TWindow>;
  using View = UguiWindowView<TWindow>;

  // The title of the plain frame shown when the view does not paint the chat.
  virtual const std::u16string& HeaderlessTitle() { return Localization::Caption::message; }
  virtual bool PaintsChatTabWindow(TWindow&) { return true; }

 protected:
  static bool HasOwnTabs(const TWindow& window) { return window.GetLastTabIndex() > 0; }

  void AddTabPages() override {
    this->AddTabPage(std::make_unique<UguiChatChannelPage<TWindow>>(
        [this](TWindow& window) { return PaintsChatTabWindow(window); }));
  }
  void RefreshFrame(TWindow& window) override {
    if (!PaintsChatTabWindow(window)) {
      this->SetFrame(HeaderlessTitle(), View::TitleCenter);
    } else if (HasOwnTabs(window)) {
      Base::RefreshFrame(window);
    } else {
      this->SetFrame(Localization::Caption::message, View::TitleCenter);
    }
  }
  bool PaintsTabStrip(TWindow& window) override { return PaintsChatTabWindow(window) && HasOwnTabs(window); }
};

}  // namespace Nuvero::Game
