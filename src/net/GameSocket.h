#pragma once

#include <memory>
#include <string>

#include "core/ByteStream.h"
#include "platform/TcpSocket.h"

namespace Nuvero::Game {

class BigEndianReader;
class BigEndianWriter;

// The byte stream over a connected socket; it owns the socket.
class NetworkStream : public ByteSource, public ByteSink {
 public:
  explicit NetworkStream(std::unique_ptr<Engine::Platform::TcpSocket> socket) : socket_(std::move(socket)) {}

  int Read(uint8_t* buffer, int count) override;
  void Write(const uint8_t* buffer, int count) override;
  // Shuts the socket down: a read blocked on another thread fails at once.
  void Close() override { socket_->Shutdown(); }

 private:
  std::unique_ptr<Engine::Platform::TcpSocket> socket_;
};

// A TCP connection to a host with name resolution and a connect time-out.
class GameSocket {
 public:
  // Connects with the time-out Utils::timeOut.
  GameSocket(const std::string& host, int port);
  // Resolves, connects (throws SocketException or TimeoutException) and opens the stream.
  GameSocket(const std::string& host, int port, int connectTimeoutMilliseconds);
  virtual ~GameSocket() { Dispose(); }
  GameSocket(const GameSocket&) = delete;
  GameSocket& operator=(const GameSocket&) = delete;

  // A literal IP is used as it is; a name takes its first IPv4 address, else
  // its first address. Throws SocketException(HostNotFound) when there is none.
  static Engine::Platform::IpAddress ResolveAddress(const std::string& host);
  static std::unique_ptr<Engine::Platform::TcpSocket> Connect(const Engine::Platform::IpEndPoint& endPoint,
                                                              int timeoutMilliseconds);

  // A reader or writer over the stream that leaves it open when disposed.
  std::unique_ptr<BigEndianReader> OpenInputStream();
  std::unique_ptr<BigEndianWriter> OpenOutputStream();

  // Closes the stream and with it the socket; never throws.
  virtual void Dispose();
  void Close() { Dispose(); }

 private:
  std::shared_ptr<NetworkStream> stream;
};

}  // namespace Nuvero::Game
