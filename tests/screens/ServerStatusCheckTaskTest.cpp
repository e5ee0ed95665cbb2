#include "screens/ServerStatusCheckTask.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <optional>

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "core/MainThread.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Server.h"
#include "platform/TcpSocket.h"
#include "screens/ServerListLoadTask.h"
#include "screens/ServerListWindow.h"
#include "support/TempDataFolder.h"
#include "ui/WidgetTestSupport.h"

namespace Nuvero::Game {
namespace {

using Engine::Platform::IpAddress;
using Engine::Platform::IpEndPoint;
using Engine::Platform::MainThread;
using Engine::Platform::SocketException;
using Engine::Platform::TcpListener;
using Engine::Platform::TcpSocket;
using Localization::Caption;

const IpAddress Loopback = *IpAddress::Parse("127.0.0.1");

std::unique_ptr<TcpListener> TryListen(int32_t port) {
  try {
    return TcpListener::Listen(Loopback, port);
  } catch (const SocketException&) {
    return nullptr;
  }
}

// Server ports are 16-bit signed, so the system's ephemeral ports do not fit: walk a range below
// 32767 from a per-process start; the listener found is kept open.
int32_t FindPort(std::unique_ptr<TcpListener>& keep) {
  const int32_t start = 20000 + static_cast<int32_t>(getpid() % 5000) * 2;
  for (int32_t port = start; port < 32766; port += 2) {
    auto first = TryListen(port);
    if (!first) continue;
    keep = std::move(first);
    return port;
  }
  ADD_FAILURE() << "no free port";
  return 0;
}

std::shared_ptr<Server> MakeServer(int32_t port) {
  auto server = std::make_shared<Server>();
  server->ip = "127.0.0.1";
  server->port = static_cast<int16_t>(port);
  return server;
}

// A reachable server (a listener that never accepts: the system completes the connect) and an
// unreachable one on ports 1 and 2, where nothing listens (a free port found at set-up could be
// taken by another test's server while the probe runs). Fonts for the tab labels.
class ServerStatusCheckTest : public Testing::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    MainThread::InitializeOnLoad();
    // The window reads the last server played from the cache.
    folder.emplace("nuvero-status-check");
    openPort = FindPort(listener);
    closedPort = 1;
    // Real connects, recorded with the number of results already posted to the main thread.
    // A probe thread left by an earlier test can still call in with its own host: only
    // literal addresses are this test's, and no address reload runs on this test's main thread.
    Utils::SetServerAddressReloader({});
    Utils::SetConnectAttempt([this](const std::string& host, int32_t port, int32_t timeout) {
      const auto address = IpAddress::Parse(host);
      if (!address) return false;
      {
        std::lock_guard lock(mutex);
        connects.emplace_back(port, MainThread::PendingCount());
      }
      return TcpSocket::Connect(IpEndPoint{*address, port}, timeout) != nullptr;
    });
  }
  void TearDown() override {
    Utils::SetConnectAttempt({});
    Utils::SetServerAddressReloader({});
    Utils::SetCurrentServerAddress({});
    MainThread::ResetForTests();
    WidgetTest::TearDown();
    folder.reset();
  }
  // The number of results posted when the probe of `port` began.
  size_t PendingAtFirstConnect(int32_t port) {
    std::lock_guard lock(mutex);
    for (const auto& [p, pending] : connects) {
      if (p == port) return pending;
    }
    return SIZE_MAX;
  }

  std::optional<Tests::TempDataFolder> folder;
  std::unique_ptr<TcpListener> listener;
  int32_t openPort = 0;
  int32_t closedPort = 0;
  std::mutex mutex;
  std::vector<std::pair<int32_t, size_t>> connects;
};

TEST_F(ServerStatusCheckTest, ProbesTheSelectedGroupInOrderAndPostsEachStatus) {
  auto other = std::make_shared<ArrayServer>();
  other->servers = {MakeServer(openPort)};
  auto shown = std::make_shared<ArrayServer>();
  shown->nameServers = u"Xóm Hồi Ức";
  auto up = MakeServer(openPort);
  auto down = MakeServer(closedPort);
  shown->servers = {up, down};  // the window lists a group's servers the last first
  // The window's groups: the recommended servers (none here), then the list's groups, the last first.
  DataCenter::GetInstance().arrayServers = {shown, other};
  ServerListWindow window(nullptr, screen.get(), 1005);
  ASSERT_NE(window.statusCheck, nullptr);
  window.statusCheck->Join();  // the recommended group's check, which probes nothing
  ASSERT_TRUE(connects.empty());
  window.tabBar->tabs->selectedIndex = 2;

  ServerStatusCheckTask task(window);
  ASSERT_EQ(task.Servers().size(), 2u);  // the same objects, not copies
  EXPECT_EQ(task.Servers()[0], down);
  EXPECT_EQ(task.Servers()[1], up);

  auto thread = window.StartStatusCheck();
  EXPECT_EQ(thread->Name(), "Nuvero server status check");
  thread->Join();
  // Each result was posted before the next probe began; nothing was set on the worker.
  EXPECT_EQ(PendingAtFirstConnect(closedPort), 0u);
  EXPECT_EQ(PendingAtFirstConnect(openPort), 1u);
  EXPECT_TRUE(down->STR_STATUS.empty());
  EXPECT_TRUE(up->STR_STATUS.empty());
  ASSERT_EQ(MainThread::PendingCount(), 2u);

  MainThread::ExecutePending();
  EXPECT_EQ(down->STR_STATUS, u"Bảo trì");
  EXPECT_EQ(up->STR_STATUS, u"Tốt");
  EXPECT_EQ(up->STR_STATUS, Caption::serverStatusGood);
  EXPECT_EQ(down->STR_STATUS, Caption::serverStatusMaintenance);
  EXPECT_TRUE(other->servers[0]->STR_STATUS.empty());  // only the shown group is probed
  // The unreachable server had all six attempts on both ports, with no address reload (loopback).
  std::lock_guard lock(mutex);
  EXPECT_EQ(connects.size(), 13u);
}

TEST_F(ServerStatusCheckTest, AnUnreadableSelectionChecksNothing) {
  auto group = std::make_shared<ArrayServer>();
  group->servers = {MakeServer(openPort)};
  DataCenter::GetInstance().arrayServers = {group};
  for (int32_t selected : {-1, 2}) {
    ServerListWindow window(nullptr, screen.get(), 1005);
    window.statusCheck->Join();
    window.tabBar->tabs->selectedIndex = selected;
    ServerStatusCheckTask task(window);
    EXPECT_TRUE(task.Servers().empty()) << selected;
    task.Run();
  }
  DataCenter::GetInstance().arrayServers = {nullptr};
  ServerListWindow nullGroup(nullptr, screen.get(), 1005);
  nullGroup.statusCheck->Join();
  nullGroup.tabBar->tabs->selectedIndex = 1;
  EXPECT_TRUE(ServerStatusCheckTask(nullGroup).Servers().empty());
  EXPECT_EQ(MainThread::PendingCount(), 0u);
  EXPECT_TRUE(connects.empty());
}

TEST_F(ServerStatusCheckTest, TheCurrentServerIsTheAddressOfTheNextConnection) {
  EXPECT_FALSE(Utils::IsCurrentServerReachable());  // no address source installed
  EXPECT_TRUE(connects.empty());

  Utils::SetCurrentServerAddress(ServerListLoadTask::CurrentServerAddress);
  auto& data = DataCenter::GetInstance();
  data.ipServer = "127.0.0.1";
  data.portServer = openPort;
  EXPECT_TRUE(Utils::IsCurrentServerReachable());
  data.portServer = closedPort;
  EXPECT_FALSE(Utils::IsCurrentServerReachable());

  // From a worker thread the address is read on the main thread.
  data.portServer = openPort;
  bool reachable = false;
  auto thread = Engine::Platform::BackgroundThread::Start(
      [&reachable] { reachable = Utils::IsCurrentServerReachable(); }, "Nuvero test probe");
  while (!thread->Join(std::chrono::milliseconds(1))) MainThread::ExecutePending();
  EXPECT_TRUE(reachable);
}

}  // namespace
}  // namespace Nuvero::Game
