#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Nuvero::Tests {

// Keeps a loopback port taken while the server that had it is down. Nothing listens: a client's
// connections to it are refused, as they are by a port nobody holds. But the port is not handed
// to a server of another test process meanwhile (tests run side by side, and each server takes
// whatever free port the system gives it), which the client, asking the same port again and
// again, would otherwise reach.
class PortHold {
 public:
  explicit PortHold(int port) {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // The stopped server's last connections may wait out their close on the port.
    int yes = 1;
    ::setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      Release();
      throw std::runtime_error("cannot hold 127.0.0.1:" + std::to_string(port));
    }
  }
  ~PortHold() { Release(); }
  PortHold(const PortHold&) = delete;
  PortHold& operator=(const PortHold&) = delete;

  // Frees the port, for a server to take it again.
  void Release() {
    if (socket_ >= 0) ::close(socket_);
    socket_ = -1;
  }

 private:
  int socket_ = -1;
};

}  // namespace Nuvero::Tests
