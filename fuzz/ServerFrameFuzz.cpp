// Random bytes as the server's stream: every frame kind, batches included,
// must decode or fail with an exception, never crash or over-allocate.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "core/BigEndianReader.h"
#include "net/MessageReceiveTask.h"
#include "platform/Log.h"

using namespace Nuvero::Game;

namespace {
// Reads like a socket: no zero padding, end of data is end of stream.
class StreamSource : public ByteSource {
 public:
  StreamSource(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  int Read(uint8_t* buffer, int count) override {
    size_t n = std::min(static_cast<size_t>(count), size_ - pos_);
    for (size_t i = 0; i < n; ++i) buffer[i] = data_[pos_ + i];
    pos_ += n;
    return static_cast<int>(n);
  }
  int Available() const override { return pos_ < size_ ? 1 : 0; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

void Drain(const std::shared_ptr<Message>& m) {
  if (!m) return;
  m->ReadUTF();
  m->ReadByteArray();
  m->ReadInt();
  m->Close();
}

void Decode(std::shared_ptr<ByteSource> source) {
  MessageReceiveTask task([](ReceivedFrameKind, std::shared_ptr<Message> m) { Drain(m); });
  BigEndianReader reader(std::move(source));
  try {
    while (reader.Available() > 0) task.ReadSingleFrame(reader);
  } catch (const std::exception&) {
    // The receive loop ends here; that is the expected outcome of bad input.
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = [] {
    Nuvero::Engine::Platform::Log::SetSink([](Nuvero::Engine::Platform::LogLevel, std::string_view) {});
    return true;
  }();
  (void)quiet;
  Decode(std::make_shared<StreamSource>(data, size));
  Decode(std::make_shared<MemoryStream>(std::span<const uint8_t>(data, size)));
  return 0;
}
