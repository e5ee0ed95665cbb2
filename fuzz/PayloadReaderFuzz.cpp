// Random bytes as a received payload read by the payload reader the way
// handlers and record readers do: past the end it must give zeros, never crash.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "core/DataReader.h"
#include "core/Zlib.h"
#include "platform/Log.h"

using namespace Nuvero::Game;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = [] {
    Nuvero::Engine::Platform::Log::SetSink([](Nuvero::Engine::Platform::LogLevel, std::string_view) {});
    return true;
  }();
  (void)quiet;
  if (size == 0) return 0;
  // The first byte picks the order of reads, the rest is the payload.
  uint8_t plan = data[0];
  DataReader reader(std::vector<uint8_t>(data + 1, data + size));
  for (int step = 0; step < 64 && reader.dis->Available() > 0; ++step) {
    try {
      switch ((plan + step) % 8) {
        case 0:
          reader.ReadUTF();
          break;
        case 1:
          reader.ReadByteArray();
          break;
        case 2:
          reader.dis->ReadModifiedUtf8();
          break;
        case 3:
          reader.dis->ReadInt64();
          break;
        case 4:
          reader.ReadUnsignedByte();
          break;
        case 5:
          reader.dis->SkipBytes(reader.dis->ReadByte());
          break;
        case 6:
          reader.ReadAvailable();
          break;
        default:
          reader.dis->ReadInt16();
          break;
      }
    } catch (const std::exception&) {
      // Malformed strings and negative lengths are errors the handler logs.
    }
  }
  try {
    Zlib::Decompress(std::span<const uint8_t>(data, size), 1 << 20);
  } catch (const std::exception&) {
  }
  return 0;
}
