/*
 * Holds the current server connection and carries its events from the network threads to the game
 * thread. Connect replaces the connection and starts its threads, which report back through
 * AttachSocket, MarkEstablished and PublishReceived. Events wait in one queue until
 * DispatchPendingMessages takes a limited number of them per call, and a dispatch pause holds them
 * back. Closing on the game thread tells the handler at once, while closing on another thread
 * queues the news. Where both locks are held, connectionLock is taken before queueMutex, and that
 * order must stay.
 */
#include "net/Session.h"

#include "net/ServerMessageHandler.h"

#include <thread>

#include "core/BackgroundThread.h"
#include "core/DebugFeed.h"
#include "core/Errors.h"
#include "core/MainThread.h"
#include "core/Message.h"
#include "core/Utils.h"
#include "core/WebGLBridge.h"
#include "data/DataCenter.h"
#include "net/GameSocket.h"
#include "net/MovementFrame.h"
#include "net/WebGLNetworkRunner.h"
#include "platform/Log.h"

namespace Nuvero::Game {

using Engine::Platform::Log;

// Owned by a shared_ptr because Connect calls shared_from_this, which needs such an owner.
std::shared_ptr<Session> Session::instance = std::shared_ptr<Session>(new Session());

Session::Session() : watchdogClock(std::make_shared<SystemWatchdogClock>()) {}

Session& Session::GetInstance() {
  return *instance;
}

void Session::ResetForTests() {
  if (instance) {
    if (auto current = instance->CurrentConnection()) instance->CloseConnection(current);
  }
  instance = std::shared_ptr<Session>(new Session());
}

void Session::DispatchPendingMessages() {
  instance->DispatchReceivedEvents();
}

bool Session::DispatchPause::IsCompleted() const {
  // A wait of zero only polls, so the game thread does not block here. Failed work counts as ready
  // too; its exception comes out later, at get() in TryResumeAfterPause.
  for (const auto& work : Work) {
    if (work.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  }
  return true;
}

// Returns a copy of the pointer, so the connection stays alive for the caller even if Connect
// replaces it meanwhile.
std::shared_ptr<ServerConnection> Session::CurrentConnection() const {
  std::lock_guard lock(connectionLock);
  return connection;
}

// ---- Connecting and sending ------------------------------------------------------

void Session::Connect(const std::string& host, int port) {
  Log::Info("<color=cyan>[Nuvero-Session] Connect: Đang khởi tạo kết nối game session tới " + host + ":" +
            std::to_string(port) + "...</color>");
  auto fresh = std::make_shared<ServerConnection>(host, port);
  std::shared_ptr<ServerConnection> previous;
  {
    // The swap and the closing share one lock with PublishReceived, so a network thread either
    // queues its event before the old connection closes or finds it closed and queues nothing.
    std::lock_guard lock(connectionLock);
    previous = connection;
    connection = fresh;
    if (previous) {
      // The returned state is ignored on purpose of silence: no closing event is made, and a later
      // CloseConnection on the old connection finds it Closed and returns.
      previous->MarkClosed();
      previous->DiscardsReceivedEvents(true);
    }
  }
  // The replaced connection ends silently: its queued events are dropped at dispatch.
  if (previous) previous->ReleaseResources();
  DataCenter::connectAttempts++;

  auto self = shared_from_this();
  if (Engine::Platform::WebGLBridge::IsWebGLRuntime) {
    // The browser path: one routine on the main thread in place of the connection's threads.
    WebGLNetworkRunner::EnsureCreated().StartSessionConnection(self, fresh);
    return;
  }
  // Both tasks hold the session and this connection by shared_ptr, so the threads can go on using
  // them after another Connect has replaced the connection.
  auto watchdog = std::make_shared<ConnectTimeoutTask>(self, fresh);
  Engine::Platform::BackgroundThread::Start([watchdog] { watchdog->Run(); }, "Nuvero connect timeout");
  auto connect = std::make_shared<ClientTypeSendTask>(self, fresh);
  Engine::Platform::BackgroundThread::Start([connect] { connect->Run(); }, "Nuvero connect");
}

bool Session::IsConnected() const {
  auto current = CurrentConnection();
  return current && current->State() == ConnectionState::Established;
}

bool Session::IsConnecting() const {
  auto current = CurrentConnection();
  return current && current->State() == ConnectionState::Connecting;
}

void Session::SendMessage(std::shared_ptr<Message> msg) {
  if (!msg) return;
  Log::Info("[Nuvero-Session] SendMessage: Gửi gói tin cmd=" + std::to_string(msg->cmd));
  DebugFeed::Sent(msg->cmd);
  auto current = CurrentConnection();
  // A connection that is still Connecting counts as open, so messages sent before it is
  // established are queued. Without an open connection the message is dropped.
  if (current && current->IsOpen()) current->EnqueueFrame(msg->GetData());
}

void Session::SendOnNewSession(std::shared_ptr<Message> msg) {
  if (!msg) return;
  if (IsConnected()) Close();
  // A connection still being set up is reused, and the message waits in its queue.
  if (!IsConnecting()) {
    try {
      DataCenter::GetInstance().CreateSession();
    } catch (const std::exception& error) {
      Utils::Println(error);
    }
  }
  SendMessage(msg);
  // Must come after SendMessage, which takes the frame's bytes from the message.
  msg->Close();
}

void Session::EnqueueMovement(std::vector<uint8_t> packet) {
  if (auto current = CurrentConnection()) current->EnqueueFrame(std::move(packet));
}

void Session::ForceSendMovement(int8_t command, int16_t x, int16_t y) {
  EnqueueMovement(MovementFrame::ToPoint(command, x, y));
}

bool Session::WaitForPendingSends(std::chrono::milliseconds timeout) {
  auto current = CurrentConnection();
  if (!current) return true;
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // True means there is nothing left to wait for, not that everything was sent: a closed
    // connection also ends the wait. This test comes before the deadline, so a timeout of 0 still
    // gets one look at the count.
    if (!current->IsOpen() || current->UnsentFrameCount() == 0) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// ---- Closing --------------------------------------------------------------------

void Session::Close() {
  Log::Info("[Nuvero-Session] Close: Đóng kết nối game session.");
  DataCenter& data = DataCenter::GetInstance();
  // The handler's refusal counts only here. A server kick or a stalled frame goes straight to
  // CloseConnection and closes during play as well.
  if (!data.isLoggingOut && handler && handler->KeepsConnectionOpen()) {
    Log::Warning(
        "[Nuvero-Session] Close: Bỏ qua đóng kết nối vì đang trong GameScreen và không phải logout.");
    return;
  }
  if (auto current = CurrentConnection()) CloseConnection(current);
}

SessionEventKind Session::ClosingEventOf(ConnectionState previous) {
  return previous == ConnectionState::Connecting ? SessionEventKind::ConnectionFailed
                                                 : SessionEventKind::ConnectionLost;
}

void Session::CloseConnection(const std::shared_ptr<ServerConnection>& target) {
  if (!target) return;
  const bool onGameThread = IsGameThread();
  ConnectionState previous;
  {
    std::lock_guard lock(connectionLock);
    previous = target->MarkClosed();
    // Queued under the lock that PublishReceived also takes, so messages received earlier are
    // dispatched first and none can follow the closing event.
    if (previous != ConnectionState::Closed && !onGameThread) {
      Enqueue(SessionEvent{ClosingEventOf(previous), target, nullptr});
    }
  }
  // When two threads close the same connection, only the first gets a state other than Closed, so
  // the resources are released and the handler told once.
  if (previous == ConnectionState::Closed) return;  // closed and reported once
  target->ReleaseResources();
  if (onGameThread) {
    // The handler hears of the closing right now, so messages still queued from this connection
    // would reach it too late and are marked to be dropped.
    target->DiscardsReceivedEvents(true);
    // An opening still waiting in the queue is reported here, which keeps opened ahead of lost.
    // Lowering the flag stops the queued event from reporting it again.
    if (target->OpenedNotificationPending()) {
      target->OpenedNotificationPending(false);
      Notify(SessionEventKind::ConnectionOpened);
    }
    Notify(ClosingEventOf(previous));
  }
}

// ---- Called by the network threads ---------------------------------------------------

bool Session::AttachSocket(const std::shared_ptr<ServerConnection>& target,
                           std::shared_ptr<GameSocket> socket) {
  // The state changes under this same lock, so the connection cannot turn Closed while the socket
  // is being attached.
  std::lock_guard lock(connectionLock);
  return target->AttachSocket(std::move(socket));
}

bool Session::MarkEstablished(const std::shared_ptr<ServerConnection>& target) {
  std::lock_guard lock(connectionLock);
  if (!target->TryMarkEstablished()) return false;
  // Raised before the event is queued: the game thread can take the event without connectionLock,
  // and Dispatch would skip it if the flag were still down.
  target->OpenedNotificationPending(true);
  Enqueue(SessionEvent{SessionEventKind::ConnectionOpened, target, nullptr});
  return true;
}

void Session::PublishReceived(const std::shared_ptr<ServerConnection>& source, SessionEventKind kind,
                              std::shared_ptr<Message> message) {
  std::lock_guard lock(connectionLock);
  if (source->IsOpen()) Enqueue(SessionEvent{kind, source, std::move(message)});
}

std::string Session::GetRecvSizeText() const {
  const int32_t count = receivedByteCount.load();
  const int32_t megabytes = count / 1048576;
  // For example, 5767168 bytes are 5 whole megabytes and 512 KB over; 512 / 102 gives 5, so the
  // text is "5.5MB".
  const int32_t rest = (count % 1048576) / 1024;
  return std::to_string(megabytes) + "." + std::to_string(rest / 102) + "MB";
}

bool Session::IsGameThread() const {
  // The thread that last ran the dispatch counts as well, even when it is not the platform's main
  // thread.
  return Engine::Platform::MainThread::IsMainThread() ||
         std::this_thread::get_id() == dispatchThreadId.load();
}

void Session::Enqueue(SessionEvent event) {
  std::lock_guard lock(queueMutex);
  receivedEvents.push_back(std::move(event));
}

bool Session::TryDequeue(SessionEvent& event) {
  std::lock_guard lock(queueMutex);
  if (receivedEvents.empty()) return false;
  event = std::move(receivedEvents.front());
  receivedEvents.pop_front();
  return true;
}

// ---- Dispatch ------------------------------------------------------------------------

void Session::CloseStalledConnection() {
  auto current = CurrentConnection();
  if (!current || current->State() != ConnectionState::Established) return;
  const int64_t started = current->FrameStartedAt();
  // Must be tested before the subtraction: the marker is INT64_MIN, and taking it from a device
  // time of 0 or more would overflow.
  if (started == ServerConnection::NoFrameInProgress) return;
  const int64_t waited = Utils::DeviceTime() - started;
  // The time runs from the frame's first byte, not its latest, so a frame that is still trickling
  // in is closed too once the limit is reached.
  if (waited < FrameStallMillis) return;
  Log::Warning("[Nuvero-Receive] Frame chưa nhận đủ sau " + std::to_string(waited) +
               " ms: dòng dữ liệu hỏng, đóng kết nối.");
  CloseConnection(current);
}

void Session::DispatchReceivedEvents() {
  // Stored first because the stall check may call CloseConnection, which asks IsGameThread whether
  // to notify directly or queue.
  dispatchThreadId.store(std::this_thread::get_id());
  CloseStalledConnection();
  for (int i = 0; i < MaxDispatchedEventsPerTick; ++i) {
    // Checked before each event, not once per call, because the event just dispatched may have
    // started a pause that the next one must wait for. Events beyond the limit stay queued for the
    // next call.
    if (!TryResumeAfterPause()) return;
    SessionEvent next;
    if (!TryDequeue(next)) return;
    try {
      Dispatch(next);
    } catch (const EndOfStreamException& error) {
      Log::Warning(std::string("[Nuvero-Session] EndOfStreamException khi dispatch sự kiện: ") +
                   error.what() + ". Bỏ qua gói tin để tiếp tục duy trì kết nối.");
    } catch (const std::exception& error) {
      Log::Warning(std::string("[Nuvero-Session] Lỗi khi dispatch sự kiện: ") + error.what() +
                   ". Bỏ qua gói tin để tiếp tục duy trì kết nối.");
    }
  }
}

void Session::Dispatch(SessionEvent& next) {
  if (next.IsReceivedFromServer() && next.Connection && next.Connection->DiscardsReceivedEvents()) {
    // Closed here because a dropped message never reaches DispatchMessage or
    // DispatchCharMovePoint, which otherwise close it.
    if (next.Message) next.Message->Close();
    return;
  }
  switch (next.Kind) {
    case SessionEventKind::Message:
      DispatchMessage(next.Message);
      break;
    case SessionEventKind::ServerKick:
      // Runs first, so the handler's reaction to the loss is over before the new login screen is
      // made.
      CloseConnection(next.Connection);
      if (ServerMessageHandler::hooks.showNewLoginScreen) ServerMessageHandler::hooks.showNewLoginScreen();
      break;
    case SessionEventKind::CharMovePoint:
    case SessionEventKind::CharMovePointWhileMoving:
      DispatchCharMovePoint(next.Message, next.Kind == SessionEventKind::CharMovePoint);
      break;
    case SessionEventKind::ConnectionOpened:
      // The flag is already down when CloseConnection has reported the opening itself.
      if (next.Connection && next.Connection->OpenedNotificationPending()) {
        next.Connection->OpenedNotificationPending(false);
        Notify(SessionEventKind::ConnectionOpened);
      }
      break;
    case SessionEventKind::ConnectionFailed:
    case SessionEventKind::ConnectionLost:
      Notify(next.Kind);
      break;
  }
}

void Session::Notify(SessionEventKind kind) {
  auto target = handler;
  if (!target) return;
  try {
    switch (kind) {
      case SessionEventKind::ConnectionLost:
        target->OnDisconnected();
        break;
      case SessionEventKind::ConnectionFailed:
        target->OnConnectionFail();
        break;
      case SessionEventKind::ConnectionOpened:
        target->OnConnectOK();
        break;
      default:
        break;
    }
  } catch (const std::exception& error) {
    // A handler's exception stops here, so CloseConnection and the dispatch loop carry on.
    Utils::Println(error);
  }
}

void Session::DispatchMessage(const std::shared_ptr<Message>& msg) {
  if (!msg) return;
  try {
    if (msg->cmd == -111) {
      // The first byte of the body takes the place of cmd. A message with cmd -111 and first byte
      // 3 reaches OnResourceLoad with cmd 3, and reading goes on after that byte.
      msg->cmd = msg->ReadByte();
      OnResourceLoad(msg);
    } else if (msg->cmd == -112) {
      msg->cmd = msg->ReadByte();
      OnResourceCheck(msg);
    } else if (handler) {
      handler->OnMessage(msg);
    }
  } catch (const EndOfStreamException& error) {
    Log::Warning("[Nuvero-Session] EndOfStreamException khi giải mã gói tin cmd=" + std::to_string(msg->cmd) +
                 ": " + error.what() + ". Bỏ qua gói tin để tiếp tục duy trì kết nối.");
  } catch (const std::exception& error) {
    Log::Warning("[Nuvero-Session] Exception khi xử lý gói tin cmd=" + std::to_string(msg->cmd) + ": " +
                 error.what() + ". Bỏ qua gói tin để tiếp tục duy trì kết nối.");
    Utils::Println(error);
  }
  // Reached after a caught exception too. The message is closed once its receiver returns, so the
  // receiver has to read what it needs during the call.
  msg->Close();
}

void Session::DispatchCharMovePoint(const std::shared_ptr<Message>& movePoint, bool stopAtPoint) {
  if (!movePoint) return;
  try {
    // Read in separate statements because C++ leaves the evaluation order of call arguments open,
    // and the id must be read before x and y.
    int32_t charId = movePoint->ReadInt();
    int16_t x = movePoint->ReadShort();
    int16_t y = movePoint->ReadShort();
    if (handler) handler->OnCharMovePoint(charId, x, y, stopAtPoint);
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
  movePoint->Close();
}

// ---- Pauses --------------------------------------------------------------------------

void Session::PauseDispatchUntil(std::shared_future<void> backgroundWork,
                                 std::function<void()> continuation) {
  // Waiting on a future without shared state is undefined, so it is refused before it can reach
  // IsCompleted.
  if (!backgroundWork.valid()) throw ArgumentNullException("backgroundWork");
  auto pause = std::make_shared<DispatchPause>();
  if (activePause) {
    // Stacked: wait for both and run the earlier continuation first.
    pause->Work = activePause->Work;
    auto earlier = activePause->Continuation;
    pause->Continuation = [earlier, continuation] {
      if (earlier) earlier();
      if (continuation) continuation();
    };
  } else {
    pause->Continuation = std::move(continuation);
  }
  pause->Work.push_back(std::move(backgroundWork));
  // The new pause already contains the earlier one's work and continuation, so replacing it loses
  // nothing. activePause has no lock here or in TryResumeAfterPause, so pauses belong on the
  // dispatching thread.
  activePause = pause;
}

void Session::PauseDispatchFor(std::chrono::milliseconds delay, std::function<void()> continuation) {
  // Shared with the thread, so the promise lives until the value is set. The delay is a minimum:
  // the continuation runs in the first dispatch after it.
  auto done = std::make_shared<std::promise<void>>();
  std::shared_future<void> work = done->get_future().share();
  Engine::Platform::BackgroundThread::Start(
      [done, delay] {
        std::this_thread::sleep_for(delay);
        done->set_value();
      },
      "Nuvero dispatch pause");
  PauseDispatchUntil(work, std::move(continuation));
}

bool Session::TryResumeAfterPause() {
  // A loop, because a continuation may start another pause, which must be tested before events
  // flow again.
  while (activePause) {
    if (!activePause->IsCompleted()) return false;
    auto finished = activePause;
    // Cleared before the continuation runs; otherwise a pause started inside it would stack on
    // this finished one and run the same continuation again.
    activePause.reset();
    for (auto& work : finished->Work) {
      try {
        work.get();
      } catch (const std::exception& error) {
        Utils::Println(error);
        break;  // the first failure stands for the task
      }
    }
    // Runs even when the work failed, so a continuation cannot take success for granted.
    if (finished->Continuation) {
      try {
        finished->Continuation();
      } catch (const std::exception& error) {
        Utils::Println(error);
      }
    }
  }
  return true;
}

}  // namespace Nuvero::Game
