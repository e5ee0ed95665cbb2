/*
 * Accepts connections on one thread and reads each of them on a thread of its own. Bytes pass from
 * ReadLoop through a frame splitter to AnswerFrame, which records the frame and sends the replies
 * of the fixed rules and the responders. The shared mutex guards the client list, recorded frames,
 * rules and flags, while each client's writeMutex guards its outgoing side. Clients stay in the
 * list after they close, so an index keeps its meaning until the server is destroyed.
 */
#include "testserver/TestServer.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/Log.h"
#include "platform/TcpSocket.h"

namespace Nuvero::Tools {

using Engine::Platform::IpAddress;
using Engine::Platform::Log;
using Engine::Platform::TcpListener;
using Engine::Platform::TcpSocket;

TestServer::TestServer(int port) {
  listener_ = TcpListener::Listen(*IpAddress::Parse("127.0.0.1"), port);
  port_ = listener_->Port();
  // The thread starts last because AcceptLoop uses listener_ at once.
  acceptThread_ = std::thread([this] { AcceptLoop(); });
}

TestServer::~TestServer() {
  Stop();
}

void TestServer::AddConnectReply(std::vector<uint8_t> bytes) {
  std::lock_guard lock(mutex_);
  connectReplies_.push_back(std::move(bytes));
}

void TestServer::AddRule(Rule rule) {
  std::lock_guard lock(mutex_);
  rules_.push_back(std::move(rule));
}

void TestServer::AddResponder(Responder responder) {
  std::lock_guard lock(mutex_);
  responders_.push_back(std::move(responder));
}

void TestServer::SetFrameListener(FrameListener frameListener) {
  std::lock_guard lock(mutex_);
  frameListener_ = std::move(frameListener);
}

std::vector<ClientFrame> TestServer::Frames() const {
  std::lock_guard lock(mutex_);
  return frames_;
}

size_t TestServer::ConnectionCount() const {
  // Closed connections count too.
  std::lock_guard lock(mutex_);
  return clients_.size();
}

bool TestServer::AnsweredEverythingRead() const {
  std::lock_guard lock(mutex_);
  for (const bool busy : unanswered_)
    if (busy) return false;
  return true;
}

bool TestServer::WaitForFrames(size_t count, std::chrono::milliseconds limit) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [&] { return frames_.size() >= count; });
}

bool TestServer::WaitForConnections(size_t count, std::chrono::milliseconds limit) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [&] { return clients_.size() >= count; });
}

bool TestServer::WaitForClientClosed(int connection, std::chrono::milliseconds limit) const {
  std::unique_lock lock(mutex_);
  // The index is checked inside the condition, so a caller may wait for a connection that has not
  // arrived yet. Unlike in Find, -1 does not mean the latest client; it waits out the limit and
  // gives false.
  return changed_.wait_for(lock, limit, [&] {
    return connection >= 0 && static_cast<size_t>(connection) < clients_.size() &&
           clients_[connection]->closed;
  });
}

// A negative index means the newest client. The pointer stays valid after the lock is released,
// because the list owns each client through a unique_ptr and growing it does not move the client.
TestServer::Client* TestServer::Find(int connection) const {
  std::lock_guard lock(mutex_);
  if (connection < 0) connection = static_cast<int>(clients_.size()) - 1;
  if (connection < 0 || static_cast<size_t>(connection) >= clients_.size()) return nullptr;
  return clients_[connection].get();
}

bool TestServer::Send(const std::vector<uint8_t>& bytes, int connection) {
  Client* client = Find(connection);
  if (client == nullptr) return false;
  // Held for the whole write, so replies from several threads do not mix, and the choice between
  // socket and channel cannot change midway.
  std::lock_guard lock(client->writeMutex);
  if (client->webSocket) return client->webSocket->Send(bytes);
  try {
    client->socket->Write(bytes.data(), bytes.size());
    return true;
  } catch (const std::exception& error) {
    Log::Warning(std::string("[testserver] send failed: ") + error.what());
    return false;
  }
}

void TestServer::Shutdown(Client& client) {
  std::lock_guard lock(client.writeMutex);
  if (client.webSocket) {
    client.webSocket->Close();
  } else {
    client.socket->Shutdown();
  }
}

void TestServer::CloseConnection(int connection) {
  if (Client* client = Find(connection)) Shutdown(*client);
}

void TestServer::Stop() {
  {
    std::lock_guard lock(mutex_);
    if (stopped_) return;
    stopped_ = true;
  }
  // The mutex is already released here: the accept and reader threads take it on their way out,
  // and joining them while holding it would deadlock.
  listener_->Shutdown();
  if (acceptThread_.joinable()) acceptThread_.join();
  // No new clients after the accept thread ended: the list is stable.
  for (auto& client : clients_) Shutdown(*client);
  for (auto& client : clients_) {
    if (client->reader.joinable()) client->reader.join();
  }
}

void TestServer::AcceptLoop() {
  for (;;) {
    std::unique_ptr<TcpSocket> socket = listener_->Accept();
    if (!socket) return;
    std::lock_guard lock(mutex_);
    // A connection accepted during Stop is dropped, so no reader starts that Stop would not
    // expect.
    if (stopped_) return;
    auto client = std::make_unique<Client>();
    client->socket = std::move(socket);
    Client* raw = client.get();
    int index = static_cast<int>(clients_.size());
    clients_.push_back(std::move(client));
    // The reader starts while the mutex is held and after the client is listed, so its first Send
    // by index finds the client.
    raw->reader = std::thread([this, index, raw] { ReadLoop(index, raw); });
    changed_.notify_all();
  }
}

void TestServer::SendGreeting(int index) {
  std::vector<std::vector<uint8_t>> greeting;
  {
    std::lock_guard lock(mutex_);
    // Copied so that the lock is gone before Send, which takes the same mutex through Find.
    greeting = connectReplies_;
  }
  for (const auto& bytes : greeting) Send(bytes, index);
}

void TestServer::MarkUnanswered(int index, bool unanswered) {
  std::lock_guard lock(mutex_);
  // Flags are made on demand: if connection 2 reports first, three flags exist and 0 and 1 are
  // false.
  if (unanswered_.size() <= static_cast<size_t>(index)) unanswered_.resize(index + 1, false);
  unanswered_[index] = unanswered;
}

void TestServer::HandleBytes(int index, ClientFrameSplitter& splitter, const uint8_t* data, size_t count) {
  MarkUnanswered(index, true);
  try {
    splitter.Feed(data, count);
    while (auto frame = splitter.Next()) AnswerFrame(index, *frame);
  } catch (...) {
    // The stream broke: the connection ends, and nothing on it waits for an answer any more.
    MarkUnanswered(index, false);
    throw;
  }
  // A partly received frame keeps the flag up until its remaining bytes arrive or the connection
  // ends.
  MarkUnanswered(index, splitter.Pending() > 0);
}

void TestServer::AnswerFrame(int index, ClientFrame& frame) {
  frame.connection = index;
  std::vector<std::vector<uint8_t>> replies;
  FrameListener notify;
  std::vector<Responder> responders;
  {
    std::lock_guard lock(mutex_);
    for (const Rule& rule : rules_) {
      if (frame.kind == ClientFrameKind::Movement || rule.cmd != frame.cmd) continue;
      // A rule without a sub matches any frame of its command. Matching rules all reply, in the
      // order they were added.
      if (rule.sub && frame.Sub() != rule.sub) continue;
      replies.push_back(rule.reply);
    }
    notify = frameListener_;
    responders = responders_;
  }
  // The listener and responders are copied and run outside the lock, so they may call back into
  // the server. The listener runs before the frame is recorded, so whoever WaitForFrames wakes for
  // this frame knows it has finished; the replies may still be on their way.
  if (notify) notify(frame);
  {
    std::lock_guard lock(mutex_);
    frames_.push_back(frame);
    changed_.notify_all();
  }
  for (const auto& responder : responders) {
    for (auto& reply : responder(frame)) replies.push_back(std::move(reply));
  }
  for (const auto& reply : replies) Send(reply, index);
}

void TestServer::ReadLoop(int index, Client* client) {
  ClientFrameSplitter splitter;
  uint8_t buffer[4096];
  bool first = true;
  try {
    for (;;) {
      size_t got = client->socket->Read(buffer, sizeof buffer);
      if (got == 0) break;
      // A game client's first frame is its handshake; "GET " can only begin an HTTP request.
      if (first && got >= 4 && std::string_view(reinterpret_cast<const char*>(buffer), 4) == "GET ") {
        ServeWebSocket(index, client, std::string(reinterpret_cast<const char*>(buffer), got));
        break;
      }
      // The greeting waits for the client's first bytes, because only they tell a plain connection
      // from a WebSocket one.
      if (first) SendGreeting(index);
      first = false;
      HandleBytes(index, splitter, buffer, got);
    }
  } catch (const std::exception& error) {
    Log::Warning(std::string("[testserver] connection ") + std::to_string(index) + " ended: " + error.what());
  }
  // A normal end and a caught exception both come here, so the flag is cleared and
  // WaitForClientClosed wakes either way.
  MarkUnanswered(index, false);
  std::lock_guard lock(mutex_);
  client->closed = true;
  changed_.notify_all();
}

void TestServer::ServeWebSocket(int index, Client* client, std::string head) {
  constexpr size_t MaxHeadBytes = 16384;
  uint8_t buffer[4096];
  while (head.find("\r\n\r\n") == std::string::npos) {
    // Checked before each read, so the head can reach 16384 + 4096 = 20480 bytes before it is
    // refused.
    if (head.size() > MaxHeadBytes) throw std::runtime_error("websocket: request head too long");
    size_t got = client->socket->Read(buffer, sizeof buffer);
    if (got == 0) return;
    head.append(reinterpret_cast<const char*>(buffer), got);
  }
  WebSocketChannel* channel = nullptr;
  {
    std::lock_guard lock(client->writeMutex);
    // The descriptor passes from the socket to the channel under writeMutex, so Send and Shutdown
    // do not see the state in between.
    const int descriptor = client->socket->ReleaseDescriptor();
    if (descriptor < 0) return;  // the server is stopping
    client->webSocket = WebSocketChannel::Accept(descriptor, head);
    channel = client->webSocket.get();
  }
  SendGreeting(index);
  ClientFrameSplitter splitter;
  // Run is called without writeMutex, since the replies sent from its callback take that lock.
  channel->Run([&](const uint8_t* data, size_t count) {
    try {
      HandleBytes(index, splitter, data, count);
    } catch (const std::exception& error) {
      Log::Warning(std::string("[testserver] connection ") + std::to_string(index) +
                   " broken stream: " + error.what());
      channel->Close();
    }
  });
}

}  // namespace Nuvero::Tools
