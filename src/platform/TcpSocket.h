#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Nuvero::Engine::Platform {

// A failed socket operation. `Code()` is the error number (errno, or one of
// the codes below); `TimedOut()` tells a connect that ran out of time.
class SocketException : public std::runtime_error {
 public:
  // Kept with the value callers and logs already know for "host not found".
  static constexpr int HostNotFound = 11001;
  static constexpr int TimedOutCode = 10060;

  SocketException(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
  int Code() const { return code_; }
  bool TimedOut() const { return code_ == TimedOutCode; }

 private:
  int code_;
};

// An IPv4 or IPv6 address.
struct IpAddress {
  bool isV6 = false;
  uint8_t bytes[16] = {};

  // Parses a literal address ("127.0.0.1", "::1"); none for anything else.
  static std::optional<IpAddress> Parse(const std::string& text);
  std::string ToString() const;
};

// The address and port a socket connects to; printed as address:port.
struct IpEndPoint {
  IpAddress address;
  int port = 0;
  std::string ToString() const;
};

// A connected TCP stream socket. Reads and writes block the calling thread;
// `Shutdown` from any other thread wakes a blocked read or write. The
// descriptor itself is closed only by the destructor, so a thread still
// inside a read never sees it reused.
class TcpSocket {
 public:
  ~TcpSocket();
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;

  // Every address the name resolves to, in the resolver's order (empty when
  // the name is unknown).
  static std::vector<IpAddress> Lookup(const std::string& host);

  // Connects; a time-out of 0 or less waits as long as the system does.
  // Throws SocketException (TimedOut() when the time ran out).
  static std::unique_ptr<TcpSocket> Connect(const IpEndPoint& endPoint, int timeoutMilliseconds);

  // Reads up to `count` bytes; 0 means the peer closed the stream. Throws
  // SocketException on failure (also after Shutdown).
  size_t Read(uint8_t* buffer, size_t count);
  // Writes all `count` bytes or throws SocketException.
  void Write(const uint8_t* buffer, size_t count);

  // A read waiting longer than this fails with SocketException; 0 or less
  // waits as long as the peer keeps the connection.
  void SetReadTimeout(int timeoutMilliseconds);
  // A write that cannot go on for this long fails with SocketException; 0 or
  // less waits as long as the peer keeps the connection.
  void SetWriteTimeout(int timeoutMilliseconds);
  // Ends the sending direction only: the peer reads the end of the stream
  // while this side can still read what it sent. Never throws.
  void ShutdownSend();

  // Ends both directions; later and blocked reads and writes fail. Never throws.
  void Shutdown();
  bool IsShutdown() const { return shutdown_.load(); }

  // Hands the descriptor to a caller that goes on with the connection by other means (the
  // test server's WebSocket endpoint); this object then acts as shut down and never closes
  // it. -1 when the socket was shut down already.
  int ReleaseDescriptor();

 private:
  friend class TcpListener;
  explicit TcpSocket(int fd) : fd_(fd) {}

  int fd_;
  std::atomic<bool> shutdown_{false};
  std::atomic<bool> released_{false};
};

// A listening TCP socket (the local test server, the debug bridge).
class TcpListener {
 public:
  ~TcpListener();
  TcpListener(const TcpListener&) = delete;
  TcpListener& operator=(const TcpListener&) = delete;

  // Listens on the address and port with room for `backlog` waiting clients;
  // port 0 picks a free one (see Port()). Throws SocketException.
  static std::unique_ptr<TcpListener> Listen(const IpAddress& address, int port, int backlog = 16);

  int Port() const { return port_; }
  // Waits for the next client; null once the listener was shut down.
  std::unique_ptr<TcpSocket> Accept();
  // Wakes a blocked Accept and refuses further clients. Never throws.
  void Shutdown();

 private:
  TcpListener(int fd, int port) : fd_(fd), port_(port) {}

  int fd_;
  int port_;
  std::atomic<bool> shutdown_{false};
};

}  // namespace Nuvero::Engine::Platform
