/*
 * Keeps a table of simulated sockets that two sides work on: the client creates, reads, sends and
 * closes, while the test sets states and feeds bytes. Received bytes wait in a socket's queue
 * until ReadBytes takes them, and sent messages pile up for Get to show. Each method here except
 * Find takes the one mutex, so both sides may run on different threads.
 */
#include "platform/MemoryByteSockets.h"

#include <algorithm>

namespace Nuvero::Engine::Platform {

// Call with the mutex held, and use the pointer only while holding it.
MemoryByteSockets::Socket* MemoryByteSockets::Find(int32_t id) {
  auto found = sockets.find(id);
  return found == sockets.end() ? nullptr : &found->second;
}

int32_t MemoryByteSockets::CreateSocket(const std::string& url) {
  std::lock_guard lock(mutex);
  // A refusal is used up by one call and takes no id, so LastId does not change.
  if (refuseNext) {
    refuseNext = false;
    return -1;
  }
  const int32_t id = nextId++;
  sockets[id].url = url;
  return id;
}

int32_t MemoryByteSockets::GetSocketState(int32_t id) {
  std::lock_guard lock(mutex);
  Socket* socket = Find(id);
  return socket ? socket->state : Closed;
}

int32_t MemoryByteSockets::GetAvailableBytes(int32_t id) {
  std::lock_guard lock(mutex);
  Socket* socket = Find(id);
  return socket ? static_cast<int32_t>(socket->incoming.size()) : 0;
}

// Leaves the bytes queued and takes no notice of readLimit, so it can show more than the next
// ReadBytes gives.
int32_t MemoryByteSockets::PeekBytes(int32_t id, uint8_t* dest, int32_t count) {
  std::lock_guard lock(mutex);
  Socket* socket = Find(id);
  if (!socket || count <= 0) return 0;
  const auto copied = std::min<size_t>(static_cast<size_t>(count), socket->incoming.size());
  std::copy_n(socket->incoming.begin(), copied, dest);
  return static_cast<int32_t>(copied);
}

int32_t MemoryByteSockets::ReadBytes(int32_t id, uint8_t* dest, int32_t maxLen) {
  std::lock_guard lock(mutex);
  Socket* socket = Find(id);
  if (!socket || maxLen <= 0) return 0;
  size_t wanted = static_cast<size_t>(maxLen);
  // With 10 bytes queued, maxLen 8 and a limit of 3, a call returns 3 and leaves 7.
  if (socket->readLimit > 0) wanted = std::min(wanted, static_cast<size_t>(socket->readLimit));
  const size_t copied = std::min(wanted, socket->incoming.size());
  std::copy_n(socket->incoming.begin(), copied, dest);
  socket->incoming.erase(socket->incoming.begin(),
                         socket->incoming.begin() + static_cast<std::ptrdiff_t>(copied));
  return static_cast<int32_t>(copied);
}

bool MemoryByteSockets::SendBytes(int32_t id, const std::vector<uint8_t>& bytes) {
  std::lock_guard lock(mutex);
  Socket* socket = Find(id);
  // Sending works only in the Open state; a new socket is still Connecting until SetState moves it
  // on.
  if (!socket || socket->state != Open || socket->failSends) return false;
  socket->sent.push_back(bytes);
  return true;
}

void MemoryByteSockets::CloseSocket(int32_t id) {
  std::lock_guard lock(mutex);
  if (Socket* socket = Find(id)) {
    // The entry stays in the table, so queued bytes can still be read and Get still shows what was
    // sent.
    socket->state = Closed;
    socket->closedByClient = true;
  }
}

void MemoryByteSockets::SetState(int32_t id, int32_t state) {
  std::lock_guard lock(mutex);
  if (Socket* socket = Find(id)) socket->state = state;
}

void MemoryByteSockets::Receive(int32_t id, const std::vector<uint8_t>& bytes) {
  std::lock_guard lock(mutex);
  if (Socket* socket = Find(id)) socket->incoming.insert(socket->incoming.end(), bytes.begin(), bytes.end());
}

void MemoryByteSockets::SetFailSends(int32_t id, bool fail) {
  std::lock_guard lock(mutex);
  if (Socket* socket = Find(id)) socket->failSends = fail;
}

void MemoryByteSockets::SetReadLimit(int32_t id, int32_t limit) {
  std::lock_guard lock(mutex);
  if (Socket* socket = Find(id)) socket->readLimit = limit;
}

MemoryByteSockets::Socket MemoryByteSockets::Get(int32_t id) const {
  std::lock_guard lock(mutex);
  auto found = sockets.find(id);
  // A copy, so the test can examine it without the lock while the client goes on.
  return found == sockets.end() ? Socket{} : found->second;
}

int32_t MemoryByteSockets::LastId() const {
  std::lock_guard lock(mutex);
  return nextId - 1;
}

}  // namespace Nuvero::Engine::Platform
