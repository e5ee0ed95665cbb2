/*
 * Turns a host name and port into a connected TCP stream. The constructor resolves the address,
 * connects within the time-out and only then creates the stream, so a failure in either step
 * leaves by exception and no object comes into being. Readers and writers share ownership of that
 * one stream and do not close it; Dispose does, which also ends a read blocked on another thread.
 */
#include "net/GameSocket.h"

#include "core/Errors.h"
#include "core/Utils.h"
#include "core/BigEndianReader.h"
#include "core/BigEndianWriter.h"
#include "platform/Log.h"

namespace Nuvero::Game {

using Engine::Platform::IpAddress;
using Engine::Platform::IpEndPoint;
using Engine::Platform::Log;
using Engine::Platform::SocketException;
using Engine::Platform::TcpSocket;

// A count of zero or less returns before the cast, which would turn a negative count into a huge
// size.
int NetworkStream::Read(uint8_t* buffer, int count) {
  if (count <= 0) return 0;
  return static_cast<int>(socket_->Read(buffer, static_cast<size_t>(count)));
}

void NetworkStream::Write(const uint8_t* buffer, int count) {
  if (count > 0) socket_->Write(buffer, static_cast<size_t>(count));
}

// The time-out is loaded once per construction, so a later change of the shared value affects only
// connections created afterwards.
GameSocket::GameSocket(const std::string& host, int port) : GameSocket(host, port, Utils::timeOut.load()) {}

GameSocket::GameSocket(const std::string& host, int port, int connectTimeoutMilliseconds) {
  IpEndPoint endPoint{ResolveAddress(host), port};
  // The stream owns the socket from here on; a failure before leaves nothing open.
  stream = std::make_shared<NetworkStream>(Connect(endPoint, connectTimeoutMilliseconds));
}

IpAddress GameSocket::ResolveAddress(const std::string& host) {
  // A literal address skips the name lookup entirely, whichever address family it belongs to.
  if (auto literal = IpAddress::Parse(host)) {
    Log::Info("[Nuvero-GameSocket] Host '" + host + "' là IP trực tiếp: " + literal->ToString());
    return *literal;
  }
  // The order of the answer is kept within a family: for [IPv6 a, IPv4 b, IPv4 c] the loop returns
  // b.
  std::vector<IpAddress> answer = TcpSocket::Lookup(host);
  for (const IpAddress& address : answer) {
    if (!address.isV6) {
      Log::Info("[Nuvero-GameSocket] Phân giải DNS host '" + host + "' -> IPv4 " + address.ToString());
      return address;
    }
  }
  // Reached only when the answer holds no IPv4 address, so the first entry here is an IPv6 one.
  if (!answer.empty()) {
    Log::Info("[Nuvero-GameSocket] Phân giải DNS host '" + host + "' -> " + answer.front().ToString());
    return answer.front();
  }
  Log::Error("[Nuvero-GameSocket] Không thể phân giải DNS cho host '" + host + "'!");
  throw SocketException(SocketException::HostNotFound, "No such host is known: " + host);
}

std::unique_ptr<TcpSocket> GameSocket::Connect(const IpEndPoint& endPoint, int timeoutMilliseconds) {
  const std::string target = endPoint.ToString();
  Log::Info("[Nuvero-GameSocket] Bắt đầu Connect socket tới " + target + " (timeout " +
            std::to_string(timeoutMilliseconds) + "ms)...");
  try {
    std::unique_ptr<TcpSocket> socket = TcpSocket::Connect(endPoint, timeoutMilliseconds);
    // Only the wording of the log depends on this test; the socket is returned the same way in
    // both cases.
    if (timeoutMilliseconds <= 0) {
      Log::Info("<color=green>[Nuvero-GameSocket] Socket đã kết nối trực tiếp tới " + target +
                " thành công!</color>");
    } else {
      Log::Info("<color=green>[Nuvero-GameSocket] Socket đã kết nối tới " + target + " THÀNH CÔNG!</color>");
    }
    return socket;
  } catch (const SocketException& error) {
    // A time-out becomes a TimeoutException, so callers can tell it from a refused or failed
    // connection, which is rethrown below with its own type.
    if (error.TimedOut()) {
      Log::Error("<color=red>[Nuvero-GameSocket] Kết nối socket tới " + target + " TIMEOUT sau " +
                 std::to_string(timeoutMilliseconds) + "ms!</color>");
      throw TimeoutException("Connecting to " + target + " timed out after " +
                             std::to_string(timeoutMilliseconds) + " ms.");
    }
    Log::Error("[Nuvero-GameSocket] Lỗi kết nối socket tới " + target + ": " + error.what());
    throw;
  }
}

// The reader holds its own reference to the stream, so the stream object outlives this GameSocket
// if the reader does.
std::unique_ptr<BigEndianReader> GameSocket::OpenInputStream() {
  if (!stream) throw InvalidOperationException("the socket is closed");
  return std::make_unique<BigEndianReader>(stream, true);
}

std::unique_ptr<BigEndianWriter> GameSocket::OpenOutputStream() {
  if (!stream) throw InvalidOperationException("the socket is closed");
  return std::make_unique<BigEndianWriter>(stream, true);
}

// Also runs from the destructor, where an escaping exception would end the program. The stream
// pointer is kept, so another thread that is still reading or writing does not lose the object
// under its hands.
void GameSocket::Dispose() {
  if (!stream) return;
  try {
    stream->Close();
  } catch (...) {
    // Disposal never fails the caller.
  }
}

}  // namespace Nuvero::Game
