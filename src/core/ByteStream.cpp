#include "core/ByteStream.h"

#include <cstring>

namespace Nuvero::Game {

int MemoryStream::Read(uint8_t* buffer, int count) {
  if (count <= 0 || position_ >= data_.size()) return 0;
  size_t n = std::min(static_cast<size_t>(count), data_.size() - position_);
  std::memcpy(buffer, data_.data() + position_, n);
  position_ += n;
  return static_cast<int>(n);
}

int64_t MemoryStream::SkipForward(int64_t count) {
  if (count <= 0 || position_ >= data_.size()) return 0;
  size_t n = std::min(static_cast<size_t>(count), data_.size() - position_);
  position_ += n;
  return static_cast<int64_t>(n);
}

void MemoryStream::Write(const uint8_t* buffer, int count) {
  if (count <= 0) return;
  size_t n = static_cast<size_t>(count);
  if (position_ + n > data_.size()) data_.resize(position_ + n);
  std::memcpy(data_.data() + position_, buffer, n);
  position_ += n;
}

std::vector<uint8_t> MemoryStream::TakeData() {
  std::vector<uint8_t> out = std::move(data_);
  data_.clear();
  position_ = 0;
  return out;
}

}  // namespace Nuvero::Game
