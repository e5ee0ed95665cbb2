/*
 * Carries one server connection from opening to closing. ClientTypeSendTask opens the socket,
 * writes the handshake and the client information itself, marks the connection established and
 * then starts one thread that reads and one that writes. Other code queues frames, which the write
 * thread takes in order. ConnectTimeoutTask waits beside this and closes a connection that is not
 * established in time. Closing sets the state, wakes the waiters and shuts the socket, which is
 * how the blocked threads come to an end.
 */
#include "net/ServerConnection.h"

#include <cstdlib>
#include <exception>
#include <typeinfo>

#include "core/BackgroundThread.h"
#include "core/BigEndianReader.h"
#include "core/BigEndianWriter.h"
#include "core/DebugFeed.h"
#include "core/Errors.h"
#include "core/GamePaths.h"
#include "core/Message.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "net/GameService.h"
#include "net/GameSocket.h"
#include "net/MessageReceiveTask.h"
#include "net/Session.h"
#include "platform/Log.h"

namespace Nuvero::Game {

using Engine::Platform::Log;

// ---- ManualResetEvent ------------------------------------------------------

void ManualResetEvent::Set() {
  {
    // Changing the flag under the lock keeps a waiter from checking it, missing this change and
    // then sleeping through the notification.
    std::lock_guard lock(mutex_);
    set_ = true;
  }
  changed_.notify_all();
}

bool ManualResetEvent::IsSet() const {
  std::lock_guard lock(mutex_);
  return set_;
}

// The callback runs with the mutex held, so it must not call back into this event. It is evaluated
// again only on a wake-up, so whoever changes its outcome has to call Poke. A result of false
// means the wait was given up.
bool ManualResetEvent::Wait(const std::function<bool()>& giveUp) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return set_ || giveUp(); });
  return set_;
}

bool ManualResetEvent::WaitFor(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] { return set_; });
}

void ManualResetEvent::Poke() {
  // Taking the lock orders the poke after a waiter's check of its condition.
  { std::lock_guard lock(mutex_); }
  changed_.notify_all();
}

// ---- ServerConnection ------------------------------------------------------

ServerConnection::ServerConnection(std::string host, int port) : host(std::move(host)), port(port) {}

ServerConnection::~ServerConnection() = default;

// Both streams are opened before the socket is stored. Only the socket is guarded by the mutex,
// because ReleaseResources fetches it under the same one.
bool ServerConnection::AttachSocket(std::shared_ptr<GameSocket> connectedSocket) {
  if (state.load() == ConnectionState::Closed || !connectedSocket) return false;
  input = connectedSocket->OpenInputStream();
  output = connectedSocket->OpenOutputStream();
  std::lock_guard lock(socketMutex);
  socket = std::move(connectedSocket);
  return true;
}

bool ServerConnection::AttachWebGLSocket(int32_t socketId) {
  if (state.load() == ConnectionState::Closed || socketId <= 0) return false;
  webglSocketId.store(socketId);
  return true;
}

// Only the step from Connecting to Established is allowed. If a close came first, the exchange
// fails and the state stays Closed.
bool ServerConnection::TryMarkEstablished() {
  ConnectionState expected = ConnectionState::Connecting;
  if (!state.compare_exchange_strong(expected, ConnectionState::Established)) return false;
  settled.Set();
  return true;
}

// Of several callers only the first gets a previous state other than Closed, so the result tells
// who really closed it. The event is set here too, so a waiting time-out task ends early.
ConnectionState ServerConnection::MarkClosed() {
  ConnectionState previous = state.exchange(ConnectionState::Closed);
  settled.Set();
  return previous;
}

bool ServerConnection::WaitUntilSettled(std::chrono::milliseconds timeout, WatchdogClock& clock) {
  // The event alone is not enough, since closing sets it as well. A time-out and a close both
  // yield false; only an established connection yields true.
  return clock.WaitFor(settled, timeout) && state.load() == ConnectionState::Established;
}

bool ServerConnection::WaitUntilSettled(std::chrono::milliseconds timeout) {
  SystemWatchdogClock clock;
  return WaitUntilSettled(timeout, clock);
}

void ServerConnection::EnqueueFrame(std::optional<std::vector<uint8_t>> frame) {
  if (!frame || state.load() == ConnectionState::Closed) return;
  // Counted before the frame becomes visible in the queue: the write thread may take it at once,
  // and its decrement must not come before this increment. If the queue no longer accepts frames,
  // the last line takes the count back.
  unsentFrameCount.fetch_add(1);
  {
    std::lock_guard lock(queueMutex);
    if (!addingCompleted) {
      outgoingFrames.push_back(std::move(*frame));
      queueChanged.notify_one();
      return;
    }
  }
  unsentFrameCount.fetch_sub(1);
}

bool ServerConnection::TryDequeueOutgoingFrame(std::vector<uint8_t>& frame) {
  std::lock_guard lock(queueMutex);
  if (outgoingFrames.empty()) return false;
  frame = std::move(outgoingFrames.front());
  outgoingFrames.pop_front();
  // Lowers the count on removal, whereas WriteFramesUntilClosed does so only after the write.
  unsentFrameCount.fetch_sub(1);
  return true;
}

void ServerConnection::WriteFramesUntilClosed() {
  for (;;) {
    std::vector<uint8_t> frame;
    {
      std::unique_lock lock(queueMutex);
      // Any of the three conditions ends the wait; the two flags are set under this same mutex, so
      // their change cannot slip in between check and sleep.
      queueChanged.wait(lock, [&] { return closing.load() || addingCompleted || !outgoingFrames.empty(); });
      // Tested before the queue, so closing abandons frames that are still waiting instead of
      // sending them.
      if (closing.load()) throw Cancelled{};
      if (outgoingFrames.empty()) return;  // adding completed and nothing left
      frame = std::move(outgoingFrames.front());
      outgoingFrames.pop_front();
    }
    // Written outside the lock, so a slow socket does not hold up threads that queue frames.
    WriteFrame(frame);
    // Until here the frame counts as unsent, although it has already left the queue.
    unsentFrameCount.fetch_sub(1);
  }
}

// Takes no lock of its own. During setup ClientTypeSendTask calls it, and the write thread starts
// only after that, so the two do not write at the same time.
void ServerConnection::WriteFrame(const std::vector<uint8_t>& frame) {
  BigEndianWriter* writer = output.get();
  if (writer == nullptr) throw InvalidOperationException("no socket attached");
  const std::string length = std::to_string(frame.size());
  Log::Info("[Nuvero-Send] Gửi " + length + " bytes xuống NetworkStream...");
  writer->Write(frame);
  writer->Flush();
  Log::Info("<color=green>[Nuvero-Send] Đã gửi " + length + " bytes xuống socket thành công!</color>");
}

void ServerConnection::ReleaseResources() {
  {
    // Both flags change in one locked step before the notification, so the woken writer sees
    // closing and stops by throwing Cancelled.
    std::lock_guard lock(queueMutex);
    addingCompleted = true;
    closing.store(true);
  }
  queueChanged.notify_all();
  std::shared_ptr<GameSocket> attached;
  {
    std::lock_guard lock(socketMutex);
    // The copy keeps the socket alive during Dispose, which runs outside the lock. It is null when
    // closing comes before a socket was attached.
    attached = socket;
  }
  if (attached) attached->Dispose();
}

// ---- ConnectTimeoutTask ------------------------------------------------------

void ConnectTimeoutTask::Run() {
  // Returns as soon as the connection settles, so the full time passes only when setup hangs. A
  // connection closed in the meantime also gives false here and is passed to CloseConnection
  // again.
  if (!connection->WaitUntilSettled(SetupTimeout, session->GetWatchdogClock())) {
    session->CloseConnection(connection);
  }
}

// ---- ClientTypeSendTask ------------------------------------------------------

std::shared_ptr<Message> ClientTypeSendTask::BuildHandshake() const {
  return GameService::BuildHandshake(session->keyApp, DeviceIdentifier());
}

std::shared_ptr<Message> ClientTypeSendTask::BuildClientInfo() {
  DataCenter& data = DataCenter::GetInstance();
  // The flag overrides the stored type with 5 for this message only; the field itself stays as it
  // is.
  int osType = data.disableIosTopUp ? 5 : data.typeOS;
  return GameService::BuildClientInfo(data.treoChoIndex, osType, data.widthScreen, data.heightScreen,
                                      data.zoomLevel(), GameSettings::GetInstance().ReadByte(2), data.VER1,
                                      data.VER2, data.typeArr, data.dataVersion1, data.dataVersion2,
                                      data.dataVersion4, data.dataVersion3);
}

// Replaces a leading home folder by "~". With home /home/ann/ the trailing slash is dropped first,
// so /home/ann/data becomes ~/data and /home/ann itself becomes ~. An empty home or a bare "/"
// leaves the path alone, as every absolute path would match the latter.
std::string ClientTypeSendTask::HideHomeFolder(const std::string& path, std::string_view home) {
  while (home.size() > 1 && home.back() == '/') home.remove_suffix(1);
  if (home.empty() || home == "/" || !path.starts_with(home)) return path;
  if (path.size() > home.size() && path[home.size()] != '/') return path;  // /home/ann is not /home/anna
  return "~" + path.substr(home.size());
}

std::u16string ClientTypeSendTask::DeviceIdentifier() {
  // The storage folder names the user when it lies in the home folder: the
  // server is sent "~" in its place.
  const char* home = std::getenv("HOME");
  std::u16string id = TextUtils::FromUtf8(
      HideHomeFolder(Engine::Platform::GamePaths::ExternalStoragePath(), home ? home : ""));
  // On mobile the folder alone is the identifier; on other platforms an install id is appended.
  if (Engine::Platform::GamePaths::IsMobilePlatform()) return id;
  id += DesktopInstallFolder;
  std::optional<std::u16string> stored = CacheStore::ReadUTF(DesktopInstallIdKey);
  // A stored id is reused so that the identifier stays the same from run to run. A missing or
  // empty one counts as a first run: a new one is drawn and stored before it is returned.
  if (stored && !stored->empty()) return id + *stored;
  std::u16string installId = Utils::NextUTF(DesktopInstallIdLength);
  CacheStore::WriteUTF(DesktopInstallIdKey, std::u16string_view(installId));
  return id + installId;
}

// An empty result means that the message could not be encoded; Run turns that into an exception.
std::optional<std::vector<uint8_t>> ClientTypeSendTask::CreateHandshakeFrame() const {
  return BuildHandshake()->GetData();
}

std::optional<std::vector<uint8_t>> ClientTypeSendTask::CreateClientInfoFrame() {
  return BuildClientInfo()->GetData();
}

void ClientTypeSendTask::Run() {
  const std::string target = connection->Host() + ":" + std::to_string(connection->Port());
  try {
    Log::Info("<color=cyan>[Nuvero-Socket] ClientTypeSendTask: Đang mở GameSocket tới " + target +
              "...</color>");
    auto socket = std::make_shared<GameSocket>(connection->Host(), connection->Port());
    // Refused when the connection was closed while the socket was still connecting. Nobody else
    // will close that socket then, so it is disposed of here.
    if (!session->AttachSocket(connection, socket)) {
      Log::Warning("[Nuvero-Socket] AttachSocket thất bại (session đã đóng), đóng socket.");
      socket->Dispose();
      return;
    }
    Log::Info(
        "<color=green>[Nuvero-Socket] GameSocket đã gắn thành công! Đang gửi Handshake (-127) và ClientInfo "
        "(-113)...</color>");
    auto handshake = CreateHandshakeFrame();
    if (!handshake) throw InvalidDataException("the handshake could not be encoded");
    // Written directly and not queued, so the handshake and then the client information go ahead
    // of frames that others have queued meanwhile.
    connection->WriteFrame(*handshake);
    DebugFeed::Sent(-113);
    auto clientInfo = CreateClientInfoFrame();
    if (!clientInfo) throw InvalidDataException("the client information could not be encoded");
    connection->WriteFrame(*clientInfo);
    // Comes after both writes, because the time-out task stops watching once this succeeds. If a
    // close won the race, neither thread is started.
    if (!session->MarkEstablished(connection)) {
      Log::Warning("[Nuvero-Socket] MarkEstablished thất bại.");
      return;
    }
    Log::Info(
        "<color=green>[Nuvero-Socket] Kết nối game session đã ESTABLISHED! Bắt đầu MessageReceiveTask và "
        "MessageSendTask.</color>");
    // The lambda copies both pointers, so session and connection stay alive for the thread after
    // this task is gone.
    Engine::Platform::BackgroundThread::Start(
        [session = session, connection = connection] { RunMessageReceiveTask(session, connection); },
        "Nuvero receive");
    // Held by a shared pointer that the thread's lambda also owns, so the task exists until its
    // Run returns.
    auto send = std::make_shared<MessageSendTask>(session, connection);
    Engine::Platform::BackgroundThread::Start([send] { send->Run(); }, "Nuvero send");
  } catch (const std::exception& error) {
    // C++ exceptions carry no stack trace; the type name stands in for it.
    Log::Error("<color=red>[Nuvero-Socket] ClientTypeSendTask gặp lỗi khi kết nối tới " + target + ": " +
               error.what() + "\n" + typeid(error).name() + "</color>");
    session->CloseConnection(connection);
  }
}

// ---- MessageReceiveTask ------------------------------------------------------

void RunMessageReceiveTask(std::shared_ptr<Session> session, std::shared_ptr<ServerConnection> connection) {
  Log::Info(
      "<color=cyan>[Nuvero-Receive] MessageReceiveTask: Bắt đầu vòng lặp đọc frame từ socket...</color>");
  try {
    // The callbacks capture by reference, which holds because the reader is a local of this
    // function and is destroyed before the two pointers.
    MessageReceiveTask reader(
        [&](ReceivedFrameKind kind, std::shared_ptr<Message> message) {
          session->PublishReceived(connection, static_cast<SessionEventKind>(kind), std::move(message));
        },
        [&](int64_t count) { session->AddReceivedBytes(count); });
    reader.TrackFrames([&](bool inFrame) {
      // Stores the start time while a frame is being read and the marker value between frames, so
      // a frame stuck halfway can be told from an idle connection.
      connection->NoteFrameStartedAt(inFrame ? Utils::DeviceTime() : ServerConnection::NoFrameInProgress);
    });
    while (connection->IsOpen()) reader.ReadFrame(*connection->Input(), false);
    Log::Info("[Nuvero-Receive] MessageReceiveTask: Vòng lặp kết thúc do connection.IsOpen == false.");
  } catch (const std::exception& error) {
    Log::Warning(std::string("[Nuvero-Receive] MessageReceiveTask dừng lại do exception: ") +
                 typeid(error).name() + " - " + error.what());
  }
  // Reached both when the loop ends and after an exception, so the end of reading closes the
  // connection either way.
  session->CloseConnection(connection);
}

// ---- MessageSendTask -----------------------------------------------------------

void MessageSendTask::Run() {
  Log::Info("<color=cyan>[Nuvero-Send] MessageSendTask: Bắt đầu vòng lặp gửi frame...</color>");
  try {
    connection->WriteFramesUntilClosed();
    Log::Info("[Nuvero-Send] MessageSendTask: Vòng lặp gửi frame kết thúc.");
  } catch (const ServerConnection::Cancelled&) {
    // Cancelled is thrown only once closing has begun, so unlike the error branch below this one
    // does not close the connection again.
    Log::Info("[Nuvero-Send] MessageSendTask: Kết thúc do đóng kết nối.");
  } catch (const std::exception& error) {
    Log::Error(std::string("[Nuvero-Send] MessageSendTask lỗi: ") + error.what());
    session->CloseConnection(connection);
  }
}

}  // namespace Nuvero::Game
