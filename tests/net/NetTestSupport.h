#pragma once

#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

#include "core/ByteStream.h"
#include "platform/Log.h"

namespace Nuvero::Game::Testing {

using Bytes = std::vector<uint8_t>;

inline Bytes B(std::initializer_list<int> values) {
  Bytes out;
  for (int v : values) out.push_back(static_cast<uint8_t>(v));
  return out;
}

inline Bytes Concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A source that is not memory, like a socket: it runs dry instead of padding.
class SocketLikeSource : public ByteSource {
 public:
  explicit SocketLikeSource(Bytes data) : data_(std::move(data)) {}
  int Read(uint8_t* buffer, int count) override {
    int n = 0;
    while (n < count && pos_ < data_.size()) buffer[n++] = data_[pos_++];
    return n;
  }
  // Like a network stream: a flag that data is waiting, not a count.
  int Available() const override { return pos_ < data_.size() ? 1 : 0; }
  bool closed = false;
  void Close() override { closed = true; }

 private:
  Bytes data_;
  size_t pos_ = 0;
};

// Collects the log lines written while it lives, from any thread.
class LogCapture {
 public:
  LogCapture() {
    old_ = Engine::Platform::Log::SetSink([this](Engine::Platform::LogLevel, std::string_view line) {
      std::lock_guard lock(mutex_);
      lines.emplace_back(line);
    });
  }
  ~LogCapture() { Engine::Platform::Log::SetSink(std::move(old_)); }
  int CountContaining(const std::string& text) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& l : lines) n += l.find(text) != std::string::npos;
    return n;
  }
  std::vector<std::string> lines;

 private:
  mutable std::mutex mutex_;
  Engine::Platform::Log::Sink old_;
};

}  // namespace Nuvero::Game::Testing
