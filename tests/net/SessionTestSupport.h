#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>
#include "core/TestMainThread.h"
#include "support/TempDataFolder.h"

#include "core/Message.h"
#include "data/DataCenter.h"
#include "net/GameService.h"
#include "net/IMessageHandler.h"
#include "net/ServerConnection.h"
#include "net/Session.h"
#include "testserver/ClientFrameSplitter.h"
#include "testserver/TestServer.h"

namespace Nuvero::Game::Testing {

// The frames a connection has queued since the last call, as hex, one string per frame.
inline std::vector<std::string> TakeSentFramesHex(ServerConnection& connection) {
  Tools::ClientFrameSplitter splitter;
  std::vector<uint8_t> frame;
  while (connection.TryDequeueOutgoingFrame(frame)) splitter.Feed(frame.data(), frame.size());
  std::vector<std::string> frames;
  while (auto next = splitter.Next()) frames.push_back(Tools::ToHex(next->raw));
  return frames;
}

// Records what the session hands over, in order ("ok", "fail", "lost", or the command).
class RecordingHandler : public IMessageHandler {
 public:
  void OnConnectOK() override { calls.push_back("ok"); }
  void OnConnectionFail() override { calls.push_back("fail"); }
  void OnDisconnected() override { calls.push_back("lost"); }
  void OnMessage(std::shared_ptr<Message> msg) override {
    calls.push_back(std::to_string(msg->cmd));
    if (onMessage) onMessage(*msg);
  }
  // The game-side calls go to `forward` when one is set.
  void OnCharMovePoint(int32_t charId, int16_t x, int16_t y, bool stopAtPoint) override {
    if (forward) forward->OnCharMovePoint(charId, x, y, stopAtPoint);
  }
  bool KeepsConnectionOpen() const override {
    return keepOpen || (forward && forward->KeepsConnectionOpen());
  }
  void OnResourceStepDone() override {
    if (forward) forward->OnResourceStepDone();
  }
  void OnMapResourcesReady(int16_t lastArrivedMapId) override {
    if (forward) forward->OnMapResourcesReady(lastArrivedMapId);
  }
  int Count(const std::string& what) const {
    int n = 0;
    for (const auto& call : calls) n += call == what;
    return n;
  }
  std::vector<std::string> calls;
  std::function<void(Message&)> onMessage;
  // What the handler answers a close that is not a log-out.
  bool keepOpen = false;
  std::shared_ptr<IMessageHandler> forward;
};

// A fresh session and game-data store with a recording handler.
class SessionFixture {
 public:
  SessionFixture() {
    Session::ResetForTests();
    DataCenter::ResetForTests();
    handler = std::make_shared<RecordingHandler>();
    Session::GetInstance().handler = handler;
    Session::GetInstance().keyApp = "testkey";
  }
  ~SessionFixture() {
    Session::ResetForTests();
    DataCenter::ResetForTests();
  }

  // Runs game ticks until `done` holds; false after `limit` (a generous guard,
  // not a timing expectation).
  bool TickUntil(const std::function<bool()>& done,
                 std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
      Session::DispatchPendingMessages();
      if (done()) return true;
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // Logs in with an empty user name on the test server and waits until the server holds the
  // handshake, the client information and the login (so it has taken the connection in) and
  // the client has seen the connection open.
  bool LogInOn(Tools::TestServer& server) {
    DataCenter::GetInstance().ipServer = "127.0.0.1";
    DataCenter::GetInstance().portServer = server.Port();
    GameService::Login(u"", u"", 81, 131, false);
    return server.WaitForFrames(3) && TickUntil([&] { return handler->Count("ok") == 1; });
  }

  std::shared_ptr<RecordingHandler> handler;

 private:
  // The test's thread is the main thread; the cache lives in a temporary folder.
  TestMainThread mainThread_;
  Tests::TempDataFolder folder_{"nuvero-net"};
};

// A watchdog clock that moves only when the test advances it.
class ManualWatchdogClock : public WatchdogClock {
 public:
  bool WaitFor(ManualResetEvent& event, std::chrono::milliseconds timeout) override {
    std::chrono::milliseconds deadline;
    {
      std::lock_guard lock(mutex_);
      deadline = now_ + timeout;
      waiting_.push_back(&event);
    }
    bool set = event.Wait([&] {
      std::lock_guard lock(mutex_);
      return now_ >= deadline;
    });
    std::lock_guard lock(mutex_);
    std::erase(waiting_, &event);
    return set;
  }
  void Advance(std::chrono::milliseconds step) {
    std::vector<ManualResetEvent*> wake;
    {
      std::lock_guard lock(mutex_);
      now_ += step;
      wake = waiting_;
    }
    for (auto* event : wake) event->Poke();
  }
  size_t Waiters() {
    std::lock_guard lock(mutex_);
    return waiting_.size();
  }

 private:
  std::mutex mutex_;
  std::chrono::milliseconds now_{0};
  std::vector<ManualResetEvent*> waiting_;
};

}  // namespace Nuvero::Game::Testing
