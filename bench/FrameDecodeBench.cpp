// Decoding speed of the server frame stream: plain, large, compressed, batch,
// move point and kick frames mixed as the receive thread meets them; and
// compressed frames next to zlib's own uncompress of the same payloads.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <memory>
#include <vector>

#include "BenchRatios.h"
#include "core/BigEndianReader.h"
#include "core/ByteStream.h"
#include "core/Zlib.h"
#include "net/MessageReceiveTask.h"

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

// Decodes the stream's kFrames frames per iteration, counting frames/s and
// messages/s; the run fails when the messages are not `expected` in number.
void DecodeFrames(benchmark::State& state, const std::vector<uint8_t>& stream, int expected) {
  int published = 0;
  MessageReceiveTask task([&](ReceivedFrameKind, std::shared_ptr<Message> m) {
    benchmark::DoNotOptimize(m);
    ++published;
  });
  for (auto _ : state) {
    published = 0;
    BigEndianReader reader(std::make_shared<MemoryView>(stream));
    for (int i = 0; i < kFrames; ++i) task.ReadSingleFrame(reader);
    if (published != expected) state.SkipWithError("wrong number of messages");
  }
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(kFrames), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["messages/s"] =
      benchmark::Counter(static_cast<double>(expected), benchmark::Counter::kIsIterationInvariantRate);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(stream.size()));
}

void BM_DecodeMixedServerFrames(benchmark::State& state) {
  int expected = 0;
  const std::vector<uint8_t> stream = MixedStream(expected);
  DecodeFrames(state, stream, expected);
}
BENCHMARK(BM_DecodeMixedServerFrames)->Unit(benchmark::kMillisecond);

// Plain frames only ([cmd][u16 length][payload]), the most common kind.
void BM_DecodePlainFrames(benchmark::State& state) {
  std::vector<uint8_t> stream;
  for (int i = 0; i < kFrames; ++i) {
    stream.push_back(static_cast<uint8_t>(10 + i % 50));
    const int length = 8 + i % 40;
    AppendU16(stream, length);
    stream.insert(stream.end(), static_cast<size_t>(length), static_cast<uint8_t>(i));
  }
  DecodeFrames(state, stream, kFrames);
}
BENCHMARK(BM_DecodePlainFrames)->Unit(benchmark::kMillisecond);

// Payloads of the sizes a server compresses (a hundred bytes to a few KiB), of
// game text and record-like bytes.
struct CompressedPayloads {
  std::vector<std::vector<uint8_t>> plain;
  std::vector<std::vector<uint8_t>> compressed;
  std::vector<uint8_t> stream;  // every payload as one compressed frame
  size_t inflatedBytes = 0;
};

const CompressedPayloads& Payloads() {
  static const CompressedPayloads payloads = [] {
    CompressedPayloads p;
    uint32_t seed = 12345;
    for (int i = 0; i < 400; ++i) {
      const size_t size = 100 + (i * 397) % 4000;
      std::vector<uint8_t> bytes(size);
      for (size_t k = 0; k < size; ++k) {
        seed = seed * 1103515245u + 12345u;
        // Mostly words, some numbers: compresses about as well as game messages.
        bytes[k] = (seed >> 28) < 12 ? static_cast<uint8_t>("Nuvero chúc anh em "[k % 19])
                                     : static_cast<uint8_t>(seed >> 20);
      }
      std::vector<uint8_t> z = Zlib::Compress(bytes, 9);
      p.stream.push_back(0xB0);
      p.stream.push_back(static_cast<uint8_t>(30 + i % 40));
      AppendI32(p.stream, static_cast<int>(z.size()));
      p.stream.insert(p.stream.end(), z.begin(), z.end());
      p.inflatedBytes += bytes.size();
      p.plain.push_back(std::move(bytes));
      p.compressed.push_back(std::move(z));
    }
    return p;
  }();
  return payloads;
}

void BM_DecodeCompressedFrames(benchmark::State& state) {
  const CompressedPayloads& p = Payloads();
  MessageReceiveTask task(
      [&](ReceivedFrameKind, std::shared_ptr<Message> m) { benchmark::DoNotOptimize(m); });
  const int frames = static_cast<int>(p.plain.size());
  for (auto _ : state) {
    BigEndianReader reader(std::make_shared<MemoryView>(p.stream));
    for (int i = 0; i < frames; ++i) task.ReadSingleFrame(reader);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(p.inflatedBytes));
}
BENCHMARK(BM_DecodeCompressedFrames)->Unit(benchmark::kMicrosecond);

// The raw library: zlib's uncompress of each payload into a buffer of its size.
void BM_ZlibUncompressPayloads(benchmark::State& state) {
  const CompressedPayloads& p = Payloads();
  std::vector<uint8_t> out;
  for (auto _ : state) {
    for (size_t i = 0; i < p.compressed.size(); ++i) {
      out.resize(p.plain[i].size());
      uLongf length = static_cast<uLongf>(out.size());
      if (uncompress(out.data(), &length, p.compressed[i].data(),
                     static_cast<uLong>(p.compressed[i].size())) != Z_OK) {
        state.SkipWithError("uncompress failed");
        return;
      }
      benchmark::DoNotOptimize(out.data());
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(p.inflatedBytes));
}
BENCHMARK(BM_ZlibUncompressPayloads)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return Nuvero::Bench::RunWithRatios(argc, argv,
                                      {{"compressed frames vs zlib uncompress (goal <= 1.25)",
                                        "BM_DecodeCompressedFrames", "BM_ZlibUncompressPayloads"}});
}
