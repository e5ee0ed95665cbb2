#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Nuvero::Tests {

// A TCP proxy on 127.0.0.1 in front of a local server, for tests of a bad network: it
// forwards both ways, or takes each new connection and closes it once the client has sent
// something (a server that turns every client away), and writes bytes of its own into the
// streams towards the clients.
class FaultProxy {
 public:
  enum class Mode { Forward, Refuse };

  explicit FaultProxy(int targetPort) : targetPort_(targetPort) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 64) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      throw std::runtime_error("fault proxy: cannot listen");
    port_ = ntohs(address.sin_port);
    acceptThread_ = std::thread([this] { AcceptLoop(); });
  }
  ~FaultProxy() { Stop(); }
  FaultProxy(const FaultProxy&) = delete;
  FaultProxy& operator=(const FaultProxy&) = delete;

  int Port() const { return port_; }
  // Refuse also ends the forwarded connections.
  void SetMode(Mode mode) {
    mode_ = mode;
    if (mode == Mode::Refuse) CloseForwarded();
  }
  int Accepted() const { return accepted_; }
  // Writes the bytes to every forwarded connection, as if the server had sent them.
  void InjectToClients(const std::vector<uint8_t>& bytes) {
    std::lock_guard lock(mutex_);
    for (auto& link : links_) {
      std::lock_guard write(link->writeMutex);
      if (!link->closed) SendAll(link->client, bytes.data(), bytes.size());
    }
  }
  void Stop() {
    if (stopped_.exchange(true)) return;
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    if (acceptThread_.joinable()) acceptThread_.join();
    CloseForwarded();
    std::lock_guard lock(mutex_);
    for (auto& link : links_) {
      for (auto& pump : link->pumps)
        if (pump.joinable()) pump.join();
      ::close(link->client);
      ::close(link->server);
    }
    links_.clear();
  }

 private:
  struct Link {
    int client = -1;
    int server = -1;
    bool closed = false;
    std::mutex writeMutex;
    std::vector<std::thread> pumps;
  };

  static sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
  }
  static bool SendAll(int fd, const uint8_t* data, size_t count) {
    while (count > 0) {
      const ssize_t sent = ::send(fd, data, count, MSG_NOSIGNAL);
      if (sent <= 0) return false;
      data += sent;
      count -= static_cast<size_t>(sent);
    }
    return true;
  }

  void AcceptLoop() {
    while (!stopped_) {
      pollfd waiting{listener_, POLLIN, 0};
      if (::poll(&waiting, 1, 20) <= 0) continue;
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      ++accepted_;
      if (mode_ == Mode::Refuse) {
        // The client's first bytes are taken in, so that it sees its connection open, then lost.
        pollfd first{client, POLLIN, 0};
        ::poll(&first, 1, 100);
        ::close(client);
        continue;
      }
      const int server = ::socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in target = Loopback(targetPort_);
      if (::connect(server, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0) {
        ::close(server);
        ::close(client);
        continue;
      }
      auto link = std::make_shared<Link>();
      link->client = client;
      link->server = server;
      std::lock_guard lock(mutex_);
      link->pumps.emplace_back([this, link] { Pump(*link, link->client, link->server, false); });
      link->pumps.emplace_back([this, link] { Pump(*link, link->server, link->client, true); });
      links_.push_back(link);
    }
  }
  void Pump(Link& link, int from, int to, bool towardsClient) {
    uint8_t buffer[4096];
    for (;;) {
      const ssize_t got = ::recv(from, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      std::unique_lock write(link.writeMutex, std::defer_lock);
      if (towardsClient) write.lock();
      if (link.closed || !SendAll(to, buffer, static_cast<size_t>(got))) break;
    }
    Close(link);
  }
  static void Close(Link& link) {
    std::lock_guard write(link.writeMutex);
    if (link.closed) return;
    link.closed = true;
    ::shutdown(link.client, SHUT_RDWR);
    ::shutdown(link.server, SHUT_RDWR);
  }
  void CloseForwarded() {
    std::lock_guard lock(mutex_);
    for (auto& link : links_) Close(*link);
  }

  int targetPort_;
  int port_ = 0;
  int listener_ = -1;
  std::atomic<Mode> mode_{Mode::Forward};
  std::atomic<int> accepted_{0};
  std::atomic<bool> stopped_{false};
  std::thread acceptThread_;
  std::mutex mutex_;
  std::list<std::shared_ptr<Link>> links_;
};

}  // namespace Nuvero::Tests
