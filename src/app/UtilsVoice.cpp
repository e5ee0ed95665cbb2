/*
 * Stores and fetches voice messages over a new connection for each transfer, blocking the calling
 * thread. Both requests begin with the key behind a length byte. An upload then sends a 32-bit
 * size and the data and waits for a one-byte answer; a download reads a 32-bit size and that many
 * bytes. Standard exceptions are logged and end as false or an empty optional, so callers need no
 * catch for them.
 */
#include <memory>

#include "core/Utils.h"
#include "app/VoiceServerSettings.h"
#include "data/DataCenter.h"
#include "core/BigEndianReader.h"
#include "core/BigEndianWriter.h"
#include "net/GameSocket.h"
#include "platform/Log.h"

namespace Nuvero::Game {

using Engine::Platform::IpEndPoint;
using Engine::Platform::Log;

namespace {

// One connection to the voice server: a connect time-out of Utils::timeOut
// and a read time-out, so a silent server cannot hold the thread forever.
struct VoiceConnection {
  std::shared_ptr<NetworkStream> stream;
  std::unique_ptr<BigEndianReader> reader;
  std::unique_ptr<BigEndianWriter> writer;

  // A failed connect throws out of here to the transfer's catch; the destructor does not run then,
  // so it can count on a stream being there.
  VoiceConnection(const std::string& host, int port) {
    auto socket =
        GameSocket::Connect(IpEndPoint{GameSocket::ResolveAddress(host), port}, Utils::timeOut.load());
    // Set before the socket is moved into the stream, as the pointer is empty afterwards.
    socket->SetReadTimeout(Utils::VoiceReadTimeoutMilliseconds);
    stream = std::make_shared<NetworkStream>(std::move(socket));
    reader = std::make_unique<BigEndianReader>(stream, true);
    writer = std::make_unique<BigEndianWriter>(stream, true);
  }
  ~VoiceConnection() {
    // An exception leaving a destructor would end the program.
    try {
      stream->Close();
    } catch (...) {
      // Closing never fails the transfer.
    }
  }

  // The key framed with its length byte; a key that does not fit is refused
  // rather than sent with a cut length.
  void WriteKey(const std::string& key) {
    writer->WriteByte(static_cast<int>(key.size()));
    writer->Write(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(key.data()), key.size()));
  }
};

// One length byte counts to 255 at most. Checked before connecting, and the log line gives the
// size, not the key.
bool KeyFits(const std::string& key) {
  if (key.size() <= 255) return true;
  Log::Warning("[Nuvero-Voice] Voice key of " + std::to_string(key.size()) + " bytes refused (at most 255).");
  return false;
}

// Settings are applied before each transfer, so host and port are read from DataCenter only after
// this.
DataCenter& VoiceEndpoint() {
  DataCenter& data = DataCenter::GetInstance();
  VoiceServerSettings::ApplyTo(data);
  return data;
}

}  // namespace

bool Utils::UploadVoice(const Bytes& data, const std::string& key) {
  if (!KeyFits(key)) return false;
  try {
    DataCenter& endpoint = VoiceEndpoint();
    VoiceConnection connection(endpoint.voiceServerHost, endpoint.voiceUploadPort);
    connection.WriteKey(key);
    connection.writer->WriteInt32(static_cast<int32_t>(data.size()));
    connection.writer->Write(data);
    // The request has to be out before the wait for the answer; otherwise both sides could wait
    // for each other. The same holds for the download.
    connection.writer->Flush();
    // Any answer but 1 counts as not stored.
    return connection.reader->ReadByte() == 1;
  } catch (const std::exception& error) {
    Log::Warning(std::string("[Nuvero-Voice] Upload failed: ") + error.what());
    return false;
  }
}

std::optional<Utils::Bytes> Utils::DownloadVoice(const std::string& key) {
  if (!KeyFits(key)) return std::nullopt;
  try {
    DataCenter& endpoint = VoiceEndpoint();
    VoiceConnection connection(endpoint.voiceServerHost, endpoint.voiceDownloadPort);
    connection.WriteKey(key);
    connection.writer->Flush();
    const int32_t length = connection.reader->ReadInt32();
    // The length comes from the server, so it is checked before memory is reserved: -1 would turn
    // into a huge size_t. Zero passes and gives an empty body, which differs from the empty
    // optional of a failure.
    if (length < 0 || length > MaxVoiceMessageBytes) {
      Log::Warning("[Nuvero-Voice] Voice message length " + std::to_string(length) + " refused.");
      return std::nullopt;
    }
    Bytes body(static_cast<size_t>(length));
    connection.reader->ReadFully(body);
    return body;
  } catch (const std::exception& error) {
    Log::Warning(std::string("[Nuvero-Voice] Download failed: ") + error.what());
    return std::nullopt;
  }
}

}  // namespace Nuvero::Game
