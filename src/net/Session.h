#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/RetryBackoff.h"
#include "net/IMessageHandler.h"
#include "net/ServerConnection.h"
#include "net/SessionEvent.h"

namespace Nuvero::Game {

class GameSocket;
class Message;

// The process-wide owner of the game-server connection and the only door
// between the network threads and the game thread. Network threads publish
// SessionEvents; the game thread dispatches them once per tick.
class Session : public std::enable_shared_from_this<Session> {
 public:
  static constexpr int MaxDispatchedEventsPerTick = 4096;
  // A server frame still incomplete this long after its first byte ends the connection.
  static constexpr int64_t FrameStallMillis = 30000;

  // A hold on dispatch until background work has finished.
  class DispatchPause {
   public:
    // Every task the pause waits for (one, or more when pauses were stacked).
    std::vector<std::shared_future<void>> Work;
    std::function<void()> Continuation;
    bool IsCompleted() const;
  };

  // The one session. `instance` keeps it alive for the network threads too.
  static std::shared_ptr<Session> instance;
  static Session& GetInstance();
  // Replaces the session with a fresh one (tests). The old one's threads end on their own.
  static void ResetForTests();
  // Called by the frame loop at the start of every game tick.
  static void DispatchPendingMessages();

  std::shared_ptr<IMessageHandler> handler;
  // The application key of the handshake; the shell sets it from the configuration.
  std::string keyApp;

  void Connect(const std::string& host, int port);
  bool IsConnected() const;
  bool IsConnecting() const;
  void SendMessage(std::shared_ptr<Message> msg);
  // Sends on a fresh connection: closes a connected one (Close's rule holds),
  // connects unless a connection is being set up, and queues the message
  // behind the handshake and the client information.
  void SendOnNewSession(std::shared_ptr<Message> msg);
  void EnqueueMovement(std::vector<uint8_t> packet);
  void ForceSendMovement(int8_t command, int16_t x, int16_t y);
  void Close();
  void CloseConnection(const std::shared_ptr<ServerConnection>& target);
  bool WaitForPendingSends(std::chrono::milliseconds timeout);
  // Closes the current connection, as lost, when a frame has been incomplete for
  // FrameStallMillis (game thread; run before each dispatch).
  void CloseStalledConnection();

  void PauseDispatchUntil(std::shared_future<void> backgroundWork, std::function<void()> continuation);
  void PauseDispatchFor(std::chrono::milliseconds delay, std::function<void()> continuation);

  // Called by the network threads.
  bool AttachSocket(const std::shared_ptr<ServerConnection>& target, std::shared_ptr<GameSocket> socket);
  bool MarkEstablished(const std::shared_ptr<ServerConnection>& target);
  void PublishReceived(const std::shared_ptr<ServerConnection>& source, SessionEventKind kind,
                       std::shared_ptr<Message> message);
  void AddReceivedBytes(int64_t count) { receivedByteCount.fetch_add(static_cast<int32_t>(count)); }

  int32_t ReceivedByteCount() const { return receivedByteCount.load(); }
  int32_t ExchangeReceivedByteCount(int32_t value) { return receivedByteCount.exchange(value); }
  std::string GetRecvSizeText() const;
  bool IsGameThread() const;
  static SessionEventKind ClosingEventOf(ConnectionState previous);

  // The resource sub-protocol (SessionResources.cpp). `msg.cmd` holds the
  // sub-command; the reader stands after it.
  //
  // Resource check (-112), one row per kind of file:
  //   sub  kind                cache key  sizes       request all  request one  load step
  //   5    fonts               font_<n>   indexed     13           0            5
  //   6    mini-map pictures   mapmini_<n> indexed    14           1            6
  //   7    client pictures     client_<n> indexed     15           2            6
  //   8    character pictures  char_<n>   indexed     16           3            6
  //   9    trees               tree_<id>  identified  17           4            6
  // The sizes are read only when the kind's store flag of DataCenter is set:
  //   indexed     [s16 n][n x s32 size]             file i has the i-th size
  //   identified  [s16 n][n x (s16 id, s32 size)]   n <= 0: no files
  // Resource load (-111):
  //   1  [s16 tree id][UTF url]  downloaded and stored as tree_<id>, dispatch held meanwhile
  //   3  [s16 map id][rest]      the map data file, stored as arr_map_<id> unless empty
  //   4  build the map (GameScreen::CreateMap) when it is the last one received
  //   5  fonts ready (GameFont::InitRenderers)
  //   every sub-command but 1 then advances the game screen's loading bar.
  struct ResourceFile {
    int16_t number = 0;
    int32_t size = 0;
  };
  void OnResourceLoad(std::shared_ptr<Message> msg);
  void OnResourceCheck(std::shared_ptr<Message> msg);
  void CheckCachedResources(bool wanted, int requestAllCommand, int requestFileCommand,
                            const std::string& filePrefix, std::vector<ResourceFile> files, int loadCommand);
  // Background side: requests every file that is missing from the cache or has another size.
  static void RequestMissingFiles(int requestCommand, const std::string& filePrefix,
                                  const std::vector<ResourceFile>& files);
  static std::vector<ResourceFile> ReadIndexedFileSizes(bool wanted, Message& msg);
  static std::vector<ResourceFile> ReadIdentifiedFileSizes(bool wanted, Message& msg);
  static void AdvanceLoadingBar();
  // Whether the last background step of the sub-protocol still holds dispatch (tests).
  bool IsDispatchPaused() const { return activePause != nullptr; }

  std::shared_ptr<ServerConnection> CurrentConnection() const;
  // The clock of the 60 s connect watchdog; tests install a manual one.
  WatchdogClock& GetWatchdogClock() const { return *watchdogClock; }
  void SetWatchdogClockForTests(std::shared_ptr<WatchdogClock> clock) { watchdogClock = std::move(clock); }
  // Queues an event as a network thread would (tests).
  void EnqueueEventForTests(SessionEvent event) { Enqueue(std::move(event)); }
  // How many received events wait for the next dispatch (tests).
  size_t QueuedEventCountForTests() {
    std::lock_guard lock(queueMutex);
    return receivedEvents.size();
  }
  // Makes `target` the current connection without threads or a socket, so
  // tests read what is queued on it (tests).
  void InstallConnectionForTests(std::shared_ptr<ServerConnection> target) {
    std::lock_guard lock(connectionLock);
    connection = std::move(target);
  }

  int16_t lastReceivedArrMapId = -1;
  // The pause between the automatic re-logins of the login screens (1 s doubling up to 30 s).
  RetryBackoff reconnectBackoff{1000, 30000};

 private:
  Session();
  void DispatchReceivedEvents();
  void Dispatch(SessionEvent& next);
  void DispatchMessage(const std::shared_ptr<Message>& msg);
  void DispatchCharMovePoint(const std::shared_ptr<Message>& movePoint, bool stopAtPoint);
  void Notify(SessionEventKind kind);
  bool TryResumeAfterPause();
  void Enqueue(SessionEvent event);
  bool TryDequeue(SessionEvent& event);

  // Guards replacing `connection`, every connection state change and the
  // events whose validity depends on that state. No other lock is taken
  // while it is held except the event queue's own.
  mutable std::mutex connectionLock;
  std::mutex queueMutex;
  std::deque<SessionEvent> receivedEvents;
  std::shared_ptr<ServerConnection> connection;
  std::atomic<std::thread::id> dispatchThreadId{};
  std::shared_ptr<DispatchPause> activePause;
  std::atomic<int32_t> receivedByteCount{0};
  std::shared_ptr<WatchdogClock> watchdogClock;
};

}  // namespace Nuvero::Game
