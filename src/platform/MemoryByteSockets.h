#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ByteSockets.h"

namespace Nuvero::Engine::Platform {

// Byte sockets that live in memory, for tests: the test plays the far end. It sets each
// socket's state, hands it received bytes and reads what the client sent.
class MemoryByteSockets : public ByteSockets {
 public:
  struct Socket {
    std::string url;
    int32_t state = Connecting;
    std::deque<uint8_t> incoming;
    // Each SendBytes call, in order.
    std::vector<std::vector<uint8_t>> sent;
    bool failSends = false;
    // Above 0: ReadBytes gives at most this many bytes per call.
    int32_t readLimit = 0;
    bool closedByClient = false;
  };

  int32_t CreateSocket(const std::string& url) override;
  int32_t GetSocketState(int32_t id) override;
  int32_t GetAvailableBytes(int32_t id) override;
  int32_t PeekBytes(int32_t id, uint8_t* dest, int32_t count) override;
  int32_t ReadBytes(int32_t id, uint8_t* dest, int32_t maxLen) override;
  bool SendBytes(int32_t id, const std::vector<uint8_t>& bytes) override;
  void CloseSocket(int32_t id) override;

  // The far end. Ids are those CreateSocket gave; an unknown id is ignored (or gives a copy
  // of an empty socket).
  void SetState(int32_t id, int32_t state);
  void Receive(int32_t id, const std::vector<uint8_t>& bytes);
  void SetFailSends(int32_t id, bool fail);
  void SetReadLimit(int32_t id, int32_t limit);
  Socket Get(int32_t id) const;
  // The id of the newest socket, 0 when none was created.
  int32_t LastId() const;
  // The next CreateSocket gives -1 (once).
  void RefuseNextSocket() { refuseNext = true; }

 private:
  Socket* Find(int32_t id);

  mutable std::mutex mutex;
  std::map<int32_t, Socket> sockets;
  int32_t nextId = 1;
  bool refuseNext = false;
};

}  // namespace Nuvero::Engine::Platform
