#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ItemInfoPopupTestSupport.h"
#include "core/TestMainThread.h"
#include "data/GameSettings.h"
#include "data/PlayerRecords.h"
#include "features/social/ChatFilterWindow.h"
#include "game/GameScreen.h"
#include "support/TempDataFolder.h"
#include "ui/ChatLogView.h"
#include "ui/ChatTabWindow.h"
#include "ui/OptionList.h"
#include "ui/TabBar.h"
#include "world/OwnCharacterRecords.h"

namespace Nuvero::Game::Testing {

// An empty chat store with the default filter in a fresh data folder, the player "Hiro", the
// game screen with its HUD log, and chat windows to host logs.
class ChatTest : public ItemInfoPopupTest {
 protected:
  void SetUp() override {
    ItemInfoPopupTest::SetUp();
    mainThread = std::make_unique<TestMainThread>();
    folder = std::make_unique<Tests::TempDataFolder>("nuvero-chat");
    GameSettings::ResetForTests();
    ChatLogView::ResetStoreForTests();
    ChatFilterWindow::optionCheckBoxes.clear();
    previousRecords = PlayerRecords::Installed();
    PlayerRecords::Install(&OwnCharacterRecords::GetInstance());
    Character::GetInstance()->name = u"Hiro";
    game = GameScreen::GetInstance();
    hud = std::make_shared<ChatLogView>(0, 0, 220, 24, game.get(), ChatLogView::GeneralTab, 1048, 12);
    game->chatLogView = hud;
  }
  void TearDown() override {
    hud.reset();
    game.reset();
    PlayerRecords::Install(previousRecords);
    ChatLogView::ResetStoreForTests();
    ChatFilterWindow::optionCheckBoxes.clear();
    GameSettings::ResetForTests();
    ItemInfoPopupTest::TearDown();
    folder.reset();
    mainThread.reset();
  }

  // A chat window with five channel tabs, and a log of `tab` in it as the chat windows make them.
  std::shared_ptr<ChatLogView> WindowLog(int8_t tab) {
    chatWindow = std::make_shared<ChatTabWindow>(Owner());
    chatWindow->SetWindowSize(400, 220);
    auto tabs =
        std::make_shared<OptionList>(5005, std::vector<std::u16string>(5, u"t"), std::vector<int32_t>(5, 0));
    chatWindow->channelTabs = std::make_shared<TabBar>(tabs, 0, 0, 300, 23, 50, chatWindow.get());
    auto log =
        std::make_shared<ChatLogView>(4, 35, chatWindow->width - 8, 128, chatWindow.get(), tab, 5006, 16);
    chatWindow->AddControl(log);
    return log;
  }
  static size_t Stored(size_t tab) { return ChatLogView::channelLogs[tab].messages.size(); }

  std::unique_ptr<TestMainThread> mainThread;
  std::unique_ptr<Tests::TempDataFolder> folder;
  PlayerRecords* previousRecords = nullptr;
  std::shared_ptr<GameScreen> game;
  std::shared_ptr<ChatLogView> hud;
  std::shared_ptr<ChatTabWindow> chatWindow;
};

}  // namespace Nuvero::Game::Testing
