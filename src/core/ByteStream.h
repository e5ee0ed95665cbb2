#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Nuvero::Game {

// Where a BigEndianReader takes its bytes from. A socket stream implements it in
// the platform layer; MemoryStream is the in-memory kind.
class ByteSource {
 public:
  virtual ~ByteSource() = default;

  // Reads up to `count` bytes into `buffer`; 0 means nothing more will come.
  virtual int Read(uint8_t* buffer, int count) = 0;
  // In-memory data: reading past its end yields zero bytes instead of failing.
  virtual bool IsInMemory() const { return false; }
  // The exact number of bytes left, when the source knows it (memory, files).
  virtual std::optional<int64_t> Remaining() const { return std::nullopt; }
  // Moves forward without reading; only for sources that know `Remaining`.
  // Returns the bytes skipped.
  virtual int64_t SkipForward(int64_t count) {
    (void)count;
    return 0;
  }
  // What the reader reports as `Available` when it has no provider: a socket
  // answers 1 when data is waiting, 0 otherwise; a source that knows
  // `Remaining` answers that count.
  virtual int Available() const {
    auto left = Remaining();
    if (!left) return 0;
    return static_cast<int>(std::clamp<int64_t>(*left, 0, INT32_MAX));
  }
  virtual void Close() {}
};

// Where a BigEndianWriter puts its bytes.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual void Write(const uint8_t* buffer, int count) = 0;
  virtual void Flush() {}
  virtual void Close() {}
};

// A growable byte array with a position, readable and writable: message
// payloads, the game-data file, cache records and payloads being built.
class MemoryStream : public ByteSource, public ByteSink {
 public:
  MemoryStream() = default;
  explicit MemoryStream(std::vector<uint8_t> data) : data_(std::move(data)) {}
  explicit MemoryStream(std::span<const uint8_t> data) : data_(data.begin(), data.end()) {}

  int Read(uint8_t* buffer, int count) override;
  bool IsInMemory() const override { return true; }
  std::optional<int64_t> Remaining() const override {
    return static_cast<int64_t>(data_.size() - std::min(position_, data_.size()));
  }
  int64_t SkipForward(int64_t count) override;

  // Writes at the position, overwriting and then extending the array.
  void Write(const uint8_t* buffer, int count) override;
  // Memory needs no closing; the bytes stay readable.
  void Close() override {}

  size_t Length() const { return data_.size(); }
  size_t Position() const { return position_; }
  void SetPosition(size_t position) { position_ = position; }
  const std::vector<uint8_t>& Data() const { return data_; }
  std::vector<uint8_t> ToArray() const { return data_; }
  // Hands the bytes over and leaves the stream empty.
  std::vector<uint8_t> TakeData();

 private:
  std::vector<uint8_t> data_;
  size_t position_ = 0;
};

// Bytes read in place from memory that the owner keeps alive and unchanged
// while the view is read: a batch of frames read without copying its buffer.
class MemoryView : public ByteSource {
 public:
  explicit MemoryView(std::span<const uint8_t> data) : data_(data) {}

  int Read(uint8_t* buffer, int count) override;
  bool IsInMemory() const override { return true; }
  std::optional<int64_t> Remaining() const override { return static_cast<int64_t>(data_.size() - position_); }
  int64_t SkipForward(int64_t count) override;

  // The next `count` bytes in place (fewer at the end); the position moves past them.
  std::span<const uint8_t> Take(size_t count);

 private:
  std::span<const uint8_t> data_;
  size_t position_ = 0;
};

}  // namespace Nuvero::Game
