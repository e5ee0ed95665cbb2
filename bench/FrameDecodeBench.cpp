// Decoding speed of the server frame stream: plain, large, compressed, batch,
// move point and kick frames mixed as the receive thread meets them.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/BigEndianReader.h"
#include "net/MessageReceiveTask.h"
#include "core/Zlib.h"

using namespace Nuvero::Game;

namespace {

constexpr int kFrames = 100000;

void AppendU16(std::vector<uint8_t>& out, int v) {
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}

void AppendI32(std::vector<uint8_t>& out, int v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

// A stream of kFrames top-level frames; returns it and counts the frames inside.
std::vector<uint8_t> MixedStream(int& messages) {
  std::vector<uint8_t> text(180);
  for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<uint8_t>("nuvero "[i % 7]);
  std::vector<uint8_t> compressed = Zlib::Compress(text, 9);
  std::vector<uint8_t> inner;
  for (int i = 0; i < 8; ++i) {
    inner.push_back(static_cast<uint8_t>(20 + i));
    AppendU16(inner, 12);
    inner.insert(inner.end(), 12, static_cast<uint8_t>(i));
  }
  std::vector<uint8_t> batch = Zlib::Compress(inner, 9);

  std::vector<uint8_t> out;
  messages = 0;
  for (int i = 0; i < kFrames; ++i) {
    switch (i % 10) {
      case 0:
      case 1:
      case 2:
      case 3:  // plain
        out.push_back(static_cast<uint8_t>(10 + i % 50));
        AppendU16(out, 24);
        out.insert(out.end(), 24, static_cast<uint8_t>(i));
        messages += 1;
        break;
      case 4:
      case 5:  // move points
        out.push_back(0xAC);
        AppendI32(out, i);
        AppendU16(out, i % 800);
        AppendU16(out, i % 600);
        messages += 1;
        break;
      case 6:  // compressed
        out.push_back(0xB0);
        out.push_back(0x21);
        AppendI32(out, static_cast<int>(compressed.size()));
        out.insert(out.end(), compressed.begin(), compressed.end());
        messages += 1;
        break;
      case 7:  // batch of eight
        out.push_back(0xB1);
        AppendU16(out, 8);
        AppendU16(out, static_cast<int>(batch.size()));
        out.insert(out.end(), batch.begin(), batch.end());
        messages += 8;
        break;
      case 8:  // large
        out.push_back(0x80);
        out.push_back(0x22);
        AppendI32(out, 300);
        out.insert(out.end(), 300, 0x5A);
        messages += 1;
        break;
      default:  // general sub-command
        out.push_back(0x7B);
        out.push_back(0xC6);
        out.push_back(static_cast<uint8_t>(i));
        messages += 1;
        break;
    }
  }
  return out;
}

void BM_DecodeMixedServerFrames(benchmark::State& state) {
  int expected = 0;
  const std::vector<uint8_t> stream = MixedStream(expected);
  int published = 0;
  MessageReceiveTask task([&](ReceivedFrameKind, std::shared_ptr<Message> m) {
    benchmark::DoNotOptimize(m);
    ++published;
  });
  for (auto _ : state) {
    published = 0;
    BigEndianReader reader(stream);
    for (int i = 0; i < kFrames; ++i) task.ReadSingleFrame(reader);
    if (published != expected) state.SkipWithError("wrong number of messages");
  }
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(kFrames), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["messages/s"] =
      benchmark::Counter(static_cast<double>(expected), benchmark::Counter::kIsIterationInvariantRate);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(stream.size()));
}
BENCHMARK(BM_DecodeMixedServerFrames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
