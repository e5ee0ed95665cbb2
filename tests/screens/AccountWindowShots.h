#pragma once

// The whole client on a small headless screen for pictures of the account
// windows: the server status probe answers at once, and never reaches a
// real server.
#include <memory>
#include <string>

#include "app/ClientFixture.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/DataCenter.h"
#include "data/Server.h"
#include "screens/ServerListWindow.h"
#include "views/UguiViews.h"

namespace Nuvero::Testing {

class AccountWindowShotTest : public PaintedClientTest {
 protected:
  // `viewsOn`: the windows shown through their retained views, else painted by themselves.
  AccountWindowShotTest(const std::string& folderName, bool viewsOn)
      : PaintedClientTest(320, 180, folderName), views(viewsOn) {}
  void SetUp() override {
    PaintedClientTest::SetUp();
    Game::UguiViews::SetEnabled(views);
    Game::Utils::SetConnectAttempt([](const std::string&, int32_t, int32_t) { return false; });
  }
  void TearDown() override {
    Game::Utils::SetConnectAttempt({});
    Game::UguiViews::SetEnabled(true);
    PaintedClientTest::TearDown();
  }
  // A server of the list on 127.0.0.1 with its tag.
  static std::shared_ptr<Game::Server> Listed(const char16_t* name, int32_t port, const char16_t* tag) {
    auto server = std::make_shared<Game::Server>();
    server->name = name;
    server->ip = "127.0.0.1";
    server->port = static_cast<int16_t>(port);
    server->TEXT = tag;
    return server;
  }
  // The server list over a group of three servers, two of them tagged, the
  // second one played last, once the statuses have arrived and the tab
  // column has slid in.
  std::shared_ptr<Game::ServerListWindow> OpenServerList() {
    auto& data = Game::DataCenter::GetInstance();
    auto group = std::make_shared<Game::ArrayServer>();
    group->nameServers = u"Máy chủ mới";
    group->servers = {Listed(u"Rồng Lửa", 1, u"NEW"), Listed(u"Hồi Ức", 2, u""),
                      Listed(u"Sông Băng", 3, u"HOT")};
    data.arrayServers = {group};
    Game::CacheStore::WriteUTF("arr_server", std::string_view("127.0.0.1:2"));
    auto window = std::make_shared<Game::ServerListWindow>(nullptr, screen.get(), 1005);
    screen->OpenWindow(window);
    window->statusCheck->Join();
    Frames(30);
    return window;
  }

 private:
  bool views;
};

}  // namespace Nuvero::Testing
