/*
 * Wraps blocking IPv4 and IPv6 stream sockets. Text or host names become addresses, addresses
 * become sockaddr structures, and both connecting and accepting end in a TcpSocket that owns its
 * descriptor. An atomic flag, set once, marks a socket or listener as shut down: shutting down
 * wakes a call blocked in another thread, while closing waits for the destructor, so the
 * descriptor number is not reused in between.
 */
#include "platform/TcpSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace Nuvero::Engine::Platform {

namespace {

std::string ErrorText(int code) {
  char buffer[256];
  // GNU strerror_r returns the text (possibly not in buffer).
  return strerror_r(code, buffer, sizeof buffer);
}

// Returns the length that belongs to the chosen family, as connect and bind need it. The port is
// converted to network order; the address bytes already are in it and are copied unchanged.
socklen_t ToSockaddr(const IpEndPoint& endPoint, sockaddr_storage& storage) {
  std::memset(&storage, 0, sizeof storage);
  if (endPoint.address.isV6) {
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
    v6->sin6_family = AF_INET6;
    v6->sin6_port = htons(static_cast<uint16_t>(endPoint.port));
    std::memcpy(&v6->sin6_addr, endPoint.address.bytes, 16);
    return sizeof(sockaddr_in6);
  }
  auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
  v4->sin_family = AF_INET;
  v4->sin_port = htons(static_cast<uint16_t>(endPoint.port));
  std::memcpy(&v4->sin_addr, endPoint.address.bytes, 4);
  return sizeof(sockaddr_in);
}

void SetBlocking(int fd, bool blocking) {
  int flags = fcntl(fd, F_GETFL, 0);
  if (flags < 0) return;
  fcntl(fd, F_SETFL, blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK));
}

}  // namespace

std::optional<IpAddress> IpAddress::Parse(const std::string& text) {
  IpAddress address;
  if (inet_pton(AF_INET, text.c_str(), address.bytes) == 1) return address;
  // Reached when the text is not dotted IPv4: "::1" fails above and parses here. A host name fails
  // both, since inet_pton resolves nothing.
  address.isV6 = true;
  if (inet_pton(AF_INET6, text.c_str(), address.bytes) == 1) return address;
  return std::nullopt;
}

std::string IpAddress::ToString() const {
  char buffer[INET6_ADDRSTRLEN] = {};
  inet_ntop(isV6 ? AF_INET6 : AF_INET, bytes, buffer, sizeof buffer);
  return buffer;
}

std::string IpEndPoint::ToString() const {
  std::string text = address.ToString();
  if (address.isV6) text = "[" + text + "]";
  return text + ":" + std::to_string(port);
}

TcpSocket::~TcpSocket() {
  if (fd_ >= 0 && !released_.load()) ::close(fd_);
}

int TcpSocket::ReleaseDescriptor() {
  // The exchange lets just one of this and Shutdown win. After a release, Read and Write throw and
  // the destructor leaves the descriptor open, so closing it falls to the caller; -1 means there
  // was nothing to hand over.
  if (shutdown_.exchange(true)) return -1;
  released_.store(true);
  return fd_;
}

std::vector<IpAddress> TcpSocket::Lookup(const std::string& host) {
  std::vector<IpAddress> result;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  // Without a socket type, getaddrinfo would list an address once for each type.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &list) != 0 || list == nullptr) return result;
  for (addrinfo* entry = list; entry != nullptr; entry = entry->ai_next) {
    IpAddress address;
    if (entry->ai_family == AF_INET) {
      std::memcpy(address.bytes, &reinterpret_cast<sockaddr_in*>(entry->ai_addr)->sin_addr, 4);
    } else if (entry->ai_family == AF_INET6) {
      address.isV6 = true;
      std::memcpy(address.bytes, &reinterpret_cast<sockaddr_in6*>(entry->ai_addr)->sin6_addr, 16);
    } else {
      continue;
    }
    result.push_back(address);
  }
  freeaddrinfo(list);
  return result;
}

std::unique_ptr<TcpSocket> TcpSocket::Connect(const IpEndPoint& endPoint, int timeoutMilliseconds) {
  int fd = ::socket(endPoint.address.isV6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
  if (fd < 0) throw SocketException(errno, "socket: " + ErrorText(errno));
  // From here the object owns the descriptor, so a throw below closes it.
  std::unique_ptr<TcpSocket> socket(new TcpSocket(fd));
  sockaddr_storage storage;
  socklen_t length = ToSockaddr(endPoint, storage);

  if (timeoutMilliseconds <= 0) {
    int rc;
    do {
      rc = ::connect(fd, reinterpret_cast<sockaddr*>(&storage), length);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) throw SocketException(errno, ErrorText(errno));
  } else {
    // Non-blocking, connect returns at once with EINPROGRESS, and poll can then bound the wait.
    SetBlocking(fd, false);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&storage), length) != 0) {
      if (errno != EINPROGRESS) throw SocketException(errno, ErrorText(errno));
      // Fixed once, so interruptions do not lengthen the wait: with 5000 ms, a signal after 2000
      // leaves about 3000 for the next poll.
      auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
      for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        if (left.count() <= 0) throw SocketException(SocketException::TimedOutCode, "connect timed out");
        pollfd waiting{fd, POLLOUT, 0};
        int ready = ::poll(&waiting, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) throw SocketException(errno, ErrorText(errno));
        if (ready == 0) continue;  // re-checks the deadline
        int error = 0;
        socklen_t errorLength = sizeof error;
        // Writable only means the attempt has ended; SO_ERROR tells whether it succeeded.
        getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &errorLength);
        if (error != 0) throw SocketException(error, ErrorText(error));
        break;
      }
    }
    // Read and Write count on a blocking descriptor: they would throw on EAGAIN.
    SetBlocking(fd, true);
  }
  int on = 1;
  // Sends small writes at once instead of holding them back until earlier data is acknowledged.
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  return socket;
}

// Returns whatever has arrived, perhaps less than `count`; 0 means the peer has finished sending.
// An expired read timeout surfaces as an exception with EAGAIN.
size_t TcpSocket::Read(uint8_t* buffer, size_t count) {
  for (;;) {
    if (shutdown_) throw SocketException(ESHUTDOWN, "socket closed");
    ssize_t got = ::recv(fd_, buffer, count, 0);
    if (got >= 0) {
      // A read woken by Shutdown reports end of stream; tell it apart.
      if (got == 0 && shutdown_) throw SocketException(ESHUTDOWN, "socket closed");
      return static_cast<size_t>(got);
    }
    if (errno != EINTR) throw SocketException(errno, ErrorText(errno));
  }
}

void TcpSocket::Write(const uint8_t* buffer, size_t count) {
  while (count > 0) {
    if (shutdown_) throw SocketException(ESHUTDOWN, "socket closed");
    // May take only part: of 1000 bytes, 600 may go now and the other 400 on the next turn.
    // MSG_NOSIGNAL turns a broken connection into an EPIPE error instead of a SIGPIPE that would
    // end the process.
    ssize_t sent = ::send(fd_, buffer, count, MSG_NOSIGNAL);
    if (sent < 0) {
      if (errno == EINTR) continue;
      throw SocketException(errno, ErrorText(errno));
    }
    buffer += sent;
    count -= static_cast<size_t>(sent);
  }
}

namespace {
// SO_RCVTIMEO or SO_SNDTIMEO; 0 or less waits without limit.
void SetTimeout(int fd, int option, int timeoutMilliseconds) {
  // Left at zero, this means no timeout to the kernel; 1500 ms becomes 1 s and 500000 µs.
  timeval wait{};
  if (timeoutMilliseconds > 0) {
    wait.tv_sec = timeoutMilliseconds / 1000;
    wait.tv_usec = (timeoutMilliseconds % 1000) * 1000;
  }
  setsockopt(fd, SOL_SOCKET, option, &wait, sizeof wait);
}
}  // namespace

void TcpSocket::SetReadTimeout(int timeoutMilliseconds) {
  SetTimeout(fd_, SO_RCVTIMEO, timeoutMilliseconds);
}

void TcpSocket::SetWriteTimeout(int timeoutMilliseconds) {
  SetTimeout(fd_, SO_SNDTIMEO, timeoutMilliseconds);
}

void TcpSocket::ShutdownSend() {
  // Ends only the sending side and leaves the flag alone, so Read can still collect the peer's
  // answer.
  if (!shutdown_.load()) ::shutdown(fd_, SHUT_WR);
}

void TcpSocket::Shutdown() {
  if (!shutdown_.exchange(true)) ::shutdown(fd_, SHUT_RDWR);
}

TcpListener::~TcpListener() {
  if (fd_ >= 0) ::close(fd_);
}

std::unique_ptr<TcpListener> TcpListener::Listen(const IpAddress& address, int port, int backlog) {
  int fd = ::socket(address.isV6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
  if (fd < 0) throw SocketException(errno, "socket: " + ErrorText(errno));
  int on = 1;
  // Lets the port be bound again while old connections on it linger in TIME_WAIT.
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_storage storage;
  socklen_t length = ToSockaddr(IpEndPoint{address, port}, storage);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&storage), length) != 0 || ::listen(fd, backlog) != 0) {
    // Saved first, because close may overwrite errno.
    int error = errno;
    ::close(fd);
    throw SocketException(error, "listen: " + ErrorText(error));
  }
  length = sizeof storage;
  // With port 0 the system picks one, so the port actually bound is read back.
  getsockname(fd, reinterpret_cast<sockaddr*>(&storage), &length);
  int bound = storage.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&storage)->sin6_port)
                                            : ntohs(reinterpret_cast<sockaddr_in*>(&storage)->sin_port);
  return std::unique_ptr<TcpListener>(new TcpListener(fd, bound));
}

std::unique_ptr<TcpSocket> TcpListener::Accept() {
  for (;;) {
    if (shutdown_) return nullptr;
    int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client >= 0) {
      // A client accepted just as Shutdown ran is dropped, not handed out.
      if (shutdown_) {
        ::close(client);
        return nullptr;
      }
      int on = 1;
      setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
      return std::unique_ptr<TcpSocket>(new TcpSocket(client));
    }
    // ECONNABORTED concerns one client that left early, so the listener carries on. Other errors
    // give null, just as a shutdown does.
    if (errno == EINTR || errno == ECONNABORTED) continue;
    return nullptr;
  }
}

void TcpListener::Shutdown() {
  // On Linux this wakes a thread blocked in accept4, which then returns null from Accept.
  if (!shutdown_.exchange(true)) ::shutdown(fd_, SHUT_RDWR);
}

}  // namespace Nuvero::Engine::Platform
