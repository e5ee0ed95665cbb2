#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Nuvero::Game {

class BigEndianReader;
class BigEndianWriter;
class GameSocket;
class Message;
class Session;

// An event that stays set once set; waiters can also be woken to re-check a
// condition of their own (the watchdog's manual clock does that).
class ManualResetEvent {
 public:
  void Set();
  bool IsSet() const;
  // Blocks until the event is set or `giveUp()` is true; returns IsSet().
  // `giveUp` is checked whenever Poke is called.
  bool Wait(const std::function<bool()>& giveUp);
  // Blocks at most `timeout` of real time; returns IsSet().
  bool WaitFor(std::chrono::milliseconds timeout);
  void Poke();

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool set_ = false;
};

// The time the connect watchdog measures its limit in. The system one is the
// steady clock; tests install a clock they advance by hand.
class WatchdogClock {
 public:
  virtual ~WatchdogClock() = default;
  // Waits until the event is set or `timeout` has passed on this clock; returns whether it is set.
  virtual bool WaitFor(ManualResetEvent& event, std::chrono::milliseconds timeout) = 0;
};

class SystemWatchdogClock : public WatchdogClock {
 public:
  bool WaitFor(ManualResetEvent& event, std::chrono::milliseconds timeout) override {
    return event.WaitFor(timeout);
  }
};

enum class ConnectionState { Connecting = 0, Established = 1, Closed = 2 };

// One attempt to talk to the game server, from Session::Connect until closed.
// The state changes only under the session's connection lock; the frame queue
// is safe for many producers and the one send thread.
class ServerConnection {
 public:
  ServerConnection(std::string host, int port);
  ~ServerConnection();
  ServerConnection(const ServerConnection&) = delete;
  ServerConnection& operator=(const ServerConnection&) = delete;

  const std::string& Host() const { return host; }
  int Port() const { return port; }
  ConnectionState State() const { return state.load(); }
  bool IsOpen() const { return state.load() != ConnectionState::Closed; }

  // False (nothing attached) once the connection is closed.
  bool AttachSocket(std::shared_ptr<GameSocket> connectedSocket);
  // The browser path: keeps the id of its socket unless the connection is closed or the id
  // is not above 0.
  bool AttachWebGLSocket(int32_t socketId);
  int32_t WebGLSocketId() const { return webglSocketId.load(); }
  bool TryMarkEstablished();
  ConnectionState MarkClosed();
  // True only when the state left Connecting within `timeout` and is Established.
  bool WaitUntilSettled(std::chrono::milliseconds timeout, WatchdogClock& clock);
  bool WaitUntilSettled(std::chrono::milliseconds timeout);

  // Queues a frame to send; none, or any frame once closed, is ignored.
  void EnqueueFrame(std::optional<std::vector<uint8_t>> frame);
  bool TryDequeueOutgoingFrame(std::vector<uint8_t>& frame);
  // The send loop: writes queued frames in order until the queue is completed or closing.
  void WriteFramesUntilClosed();
  void WriteFrame(const std::vector<uint8_t>& frame);
  // Completes the queue, cancels waiting and closes the socket.
  void ReleaseResources();

  bool ClosingToken() const { return closing.load(); }
  int UnsentFrameCount() const { return unsentFrameCount.load(); }
  bool DiscardsReceivedEvents() const { return discardsReceivedEvents.load(); }
  void DiscardsReceivedEvents(bool value) { discardsReceivedEvents.store(value); }
  bool OpenedNotificationPending() const { return openedNotificationPending.load(); }
  void OpenedNotificationPending(bool value) { openedNotificationPending.store(value); }

  // When the receive thread got the first byte of the frame it is still reading, in device
  // milliseconds; NoFrameInProgress between frames.
  static constexpr int64_t NoFrameInProgress = INT64_MIN;
  int64_t FrameStartedAt() const { return frameStartedAt.load(); }
  void NoteFrameStartedAt(int64_t millis) { frameStartedAt.store(millis); }

  BigEndianReader* Input() const { return input.get(); }
  BigEndianWriter* Output() const { return output.get(); }

  // Thrown out of the send loop when closing cancels the wait.
  struct Cancelled {};

 private:
  std::string host;
  int port;
  std::atomic<ConnectionState> state{ConnectionState::Connecting};
  ManualResetEvent settled;

  std::mutex queueMutex;
  std::condition_variable queueChanged;
  std::deque<std::vector<uint8_t>> outgoingFrames;
  bool addingCompleted = false;

  std::atomic<bool> closing{false};
  std::atomic<int> unsentFrameCount{0};
  std::atomic<bool> discardsReceivedEvents{false};
  std::atomic<bool> openedNotificationPending{false};
  std::atomic<int64_t> frameStartedAt{NoFrameInProgress};

  std::atomic<int32_t> webglSocketId{0};
  std::mutex socketMutex;
  std::shared_ptr<GameSocket> socket;
  std::unique_ptr<BigEndianReader> input;
  std::unique_ptr<BigEndianWriter> output;
};

// "Nuvero connect timeout": closes a connection not established in time.
class ConnectTimeoutTask {
 public:
  static constexpr std::chrono::milliseconds SetupTimeout{60000};
  ConnectTimeoutTask(std::shared_ptr<Session> session, std::shared_ptr<ServerConnection> connection)
      : session(std::move(session)), connection(std::move(connection)) {}
  void Run();

 private:
  std::shared_ptr<Session> session;
  std::shared_ptr<ServerConnection> connection;
};

// "Nuvero connect": opens the socket, writes the handshake and the client
// information, then starts the receive and send threads.
class ClientTypeSendTask {
 public:
  static constexpr const char* DesktopInstallIdKey = "arr_binary";
  static constexpr int DesktopInstallIdLength = 15;
  static constexpr std::u16string_view DesktopInstallFolder = u"C:\\Nuvero\\";

  ClientTypeSendTask(std::shared_ptr<Session> session, std::shared_ptr<ServerConnection> connection)
      : session(std::move(session)), connection(std::move(connection)) {}
  void Run();

  std::shared_ptr<Message> BuildHandshake() const;
  static std::shared_ptr<Message> BuildClientInfo();
  // The storage folder path (the home folder written "~"); the desktop build
  // adds the install folder and the install id stored under "arr_binary".
  static std::u16string DeviceIdentifier();
  // The path with a leading home folder replaced by "~".
  static std::string HideHomeFolder(const std::string& path, std::string_view home);
  std::optional<std::vector<uint8_t>> CreateHandshakeFrame() const;
  static std::optional<std::vector<uint8_t>> CreateClientInfoFrame();

 private:
  std::shared_ptr<Session> session;
  std::shared_ptr<ServerConnection> connection;
};

// The body of the "Nuvero receive" thread: the frame readers of
// MessageReceiveTask over the connection's input until it closes or fails.
void RunMessageReceiveTask(std::shared_ptr<Session> session, std::shared_ptr<ServerConnection> connection);

// "Nuvero send": writes the queued frames.
class MessageSendTask {
 public:
  MessageSendTask(std::shared_ptr<Session> session, std::shared_ptr<ServerConnection> connection)
      : session(std::move(session)), connection(std::move(connection)) {}
  void Run();

 private:
  std::shared_ptr<Session> session;
  std::shared_ptr<ServerConnection> connection;
};

}  // namespace Nuvero::Game
