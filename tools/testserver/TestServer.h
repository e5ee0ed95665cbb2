#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "testserver/ClientFrameSplitter.h"
#include "testserver/WebSocketChannel.h"

namespace Nuvero::Engine::Platform {
class TcpListener;
class TcpSocket;
}  // namespace Nuvero::Engine::Platform

namespace Nuvero::Tools {

// A local game server for tests and manual runs. It listens on 127.0.0.1,
// records every frame each client writes, and answers with scripted frames.
// A client may also open a WebSocket at "/ws-game" on the same port: its binary
// messages are the same client byte stream, and answers go back as binary messages.
// It speaks the wire layouts itself; it never goes through the client's
// session or request builders.
class TestServer {
 public:
  // A scripted answer: after each client frame with `cmd` (and, when given,
  // the sub-command `sub`), `reply` is sent back on the same connection.
  struct Rule {
    int8_t cmd = 0;
    std::optional<int8_t> sub;
    std::vector<uint8_t> reply;
  };

  // Called on the connection's thread for every recorded frame.
  using FrameListener = std::function<void(const ClientFrame&)>;
  // Answers one client frame (movement frames included) with frames to send back on its connection.
  using Responder = std::function<std::vector<std::vector<uint8_t>>(const ClientFrame&)>;

  // Listens at once; port 0 picks a free port (see Port()). Throws the
  // platform's SocketException when the port is taken.
  explicit TestServer(int port = 0);
  ~TestServer();
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  int Port() const { return port_; }

  // Script: sent to every client as soon as its first bytes arrive (after the
  // upgrade, for a WebSocket client).
  void AddConnectReply(std::vector<uint8_t> bytes);
  void AddRule(Rule rule);
  void SetFrameListener(FrameListener listener);
  // Responders answer after the rules, in the order they were added.
  void AddResponder(Responder responder);

  // Every frame received so far, in arrival order across connections.
  std::vector<ClientFrame> Frames() const;
  size_t ConnectionCount() const;
  // Every byte read from the clients so far belongs to a whole frame, and every frame has been
  // answered: the responders have run and their answers are written. Bytes still on their way
  // to the server's side of a socket are not seen here.
  bool AnsweredEverythingRead() const;
  // Waits until at least `count` frames were recorded (false when `limit` ran out).
  bool WaitForFrames(size_t count, std::chrono::milliseconds limit = std::chrono::seconds(10)) const;
  bool WaitForConnections(size_t count, std::chrono::milliseconds limit = std::chrono::seconds(10)) const;
  // Waits until the client of that connection has closed its side.
  bool WaitForClientClosed(int connection, std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

  // Writes bytes to a connection (default: the newest). False when there is none or it is closed.
  bool Send(const std::vector<uint8_t>& bytes, int connection = -1);
  // Closes the server's side of a connection (default: the newest).
  void CloseConnection(int connection = -1);
  // Stops listening and closes every connection; the destructor calls it.
  void Stop();

 private:
  struct Client {
    std::unique_ptr<Engine::Platform::TcpSocket> socket;
    // Set (under writeMutex) once the client upgraded to a WebSocket.
    std::unique_ptr<WebSocketChannel> webSocket;
    std::thread reader;
    std::mutex writeMutex;
    bool closed = false;
  };

  void AcceptLoop();
  void ReadLoop(int index, Client* client);
  // The WebSocket road of a client whose first bytes began an HTTP request.
  void ServeWebSocket(int index, Client* client, std::string head);
  // Cuts received bytes into frames, records them and sends the answers.
  void HandleBytes(int index, ClientFrameSplitter& splitter, const uint8_t* data, size_t count);
  // Records one frame and sends the rules' and the responders' answers to it.
  void AnswerFrame(int index, ClientFrame& frame);
  // Whether the connection's reader holds bytes it has not answered yet.
  void MarkUnanswered(int index, bool unanswered);
  void SendGreeting(int index);
  void Shutdown(Client& client);
  Client* Find(int connection) const;

  std::unique_ptr<Engine::Platform::TcpListener> listener_;
  int port_ = 0;
  std::thread acceptThread_;

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::vector<std::unique_ptr<Client>> clients_;
  std::vector<ClientFrame> frames_;
  // The connections whose reader holds bytes it has not yet answered: a frame in hand, or the
  // start of one whose rest has not come.
  std::vector<bool> unanswered_;
  std::vector<std::vector<uint8_t>> connectReplies_;
  std::vector<Rule> rules_;
  FrameListener frameListener_;
  std::vector<Responder> responders_;
  bool stopped_ = false;
};

}  // namespace Nuvero::Tools
