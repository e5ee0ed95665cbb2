/*
 * Runs the game connection of a browser build as a coroutine on the main thread. ConnectionRoutine
 * opens a WebSocket, waits for it, sends the greeting and then pumps once per frame: queued
 * outgoing frames first, then incoming ones, then dispatch. The frame splitter peeks at a header
 * to learn the frame's length and takes bytes from the socket when the whole frame has arrived, so
 * a partial frame waits for a later pass. Decoded messages go into the Session's event queue, as
 * they would from a network thread.
 */
#include "net/WebGLNetworkRunner.h"

#include <exception>
#include <string>

#include "core/BigEndianReader.h"
#include "core/DebugFeed.h"
#include "core/Errors.h"
#include "core/WebGLBridge.h"
#include "net/MessageReceiveTask.h"
#include "net/ServerConnection.h"
#include "net/Session.h"
#include "platform/ByteSockets.h"
#include "platform/Log.h"

namespace Nuvero::Game {

using Engine::Platform::ByteSockets;
using Engine::Platform::Log;
using Engine::Platform::WebGLBridge;

std::unique_ptr<WebGLNetworkRunner> WebGLNetworkRunner::instance;

namespace {

// Both states count as the end of the socket. While opening they mean failure; in the pump they
// take effect once no whole frame is left to read.
bool IsClosedState(int32_t state) {
  return state == 3 || state == 4;
}

uint32_t ReadU32(const uint8_t* bytes) {
  // Each shifted byte is widened to unsigned first, as a top byte of 80 or more would not fit a
  // signed int after the shift. Bytes 00 00 01 02 give 258.
  return (static_cast<uint32_t>(bytes[0]) << 24) | (static_cast<uint32_t>(bytes[1]) << 16) |
         (static_cast<uint32_t>(bytes[2]) << 8) | bytes[3];
}

uint16_t ReadU16(const uint8_t* bytes) {
  return static_cast<uint16_t>((bytes[0] << 8) | bytes[1]);
}

}  // namespace

WebGLNetworkRunner& WebGLNetworkRunner::EnsureCreated() {
  if (!instance) instance.reset(new WebGLNetworkRunner());
  return *instance;
}

void WebGLNetworkRunner::ResetForTests() {
  // Routines are ended before the runner is destroyed, because they are member coroutines that
  // refer to it.
  RoutineScheduler::ResetForTests();
  instance.reset();
}

// ---- Frame splitter ---------------------------------------------------------------------------

bool WebGLNetworkRunner::TryInspectNextFrameSize(int32_t wsId, int32_t& totalFrameBytes) {
  // A false result means that more bytes are needed, and the size then stays 0. An impossible
  // length throws instead, since waiting could not cure it.
  totalFrameBytes = 0;
  const int32_t available = WebGLBridge::GetAvailableBytes(wsId);
  if (available <= 0) return false;
  // At most 6 bytes are examined, the longest header. Peeking leaves them in the socket, so the
  // later read still receives the frame from its first byte.
  const int32_t peeked = WebGLBridge::PeekBytes(wsId, headerScratch, std::min(6, available));
  if (peeked <= 0) return false;
  const uint8_t first = headerScratch[0];
  int32_t needed = 3;
  int64_t size = 0;
  switch (first) {
    case 0x7B:
      if (peeked < needed) return false;
      size = headerScratch[1] == 0xC6 ? 3 : 9;
      break;
    case 0x80:
    case 0xB0: {
      needed = 6;
      if (peeked < needed) return false;
      const uint32_t length = ReadU32(headerScratch + 2);
      // The cap is tested before the header size is added, so the largest total, 33554438, fits
      // the 32-bit result and bounds the buffer TryReadCompleteFrame allocates.
      if (length > MaxReasonableFrameLength) {
        throw InvalidDataException("Invalid WebGL large/compressed frame length: " + std::to_string(length));
      }
      // Length bytes 00 00 01 00 announce 256, which makes a frame of 262 bytes with its header.
      size = static_cast<int64_t>(length) + 6;
      break;
    }
    case 0xAA:
      needed = 1;
      size = 1;
      break;
    case 0xAC:
      needed = 1;
      size = 9;
      break;
    case 0xB1:
      needed = 5;
      if (peeked < needed) return false;
      size = ReadU16(headerScratch + 3) + 5;
      break;
    default:
      if (peeked < needed) return false;
      // A frame beginning 05 00 0A has a length of 10 and takes 13 bytes in all.
      size = ReadU16(headerScratch + 1) + 3;
      break;
  }
  totalFrameBytes = static_cast<int32_t>(size);
  return true;
}

bool WebGLNetworkRunner::HasCompleteFrameBuffered(int32_t wsId) {
  try {
    int32_t size = 0;
    return TryInspectNextFrameSize(wsId, size) && WebGLBridge::GetAvailableBytes(wsId) >= size;
  } catch (const std::exception&) {
    // An invalid header counts as no complete frame, so the pump's check of a closed socket does
    // not throw.
    return false;
  }
}

bool WebGLNetworkRunner::TryReadCompleteFrame(int32_t wsId, std::vector<uint8_t>& completeFrame) {
  completeFrame.clear();
  int32_t size = 0;
  if (!TryInspectNextFrameSize(wsId, size)) return false;
  // Nothing has been consumed yet, so the caller can try again in a later frame from the same
  // position.
  if (WebGLBridge::GetAvailableBytes(wsId) < size) return false;
  completeFrame.resize(static_cast<size_t>(size));
  const int32_t got = WebGLBridge::ReadBytes(wsId, completeFrame.data(), size);
  // The bytes were reported as available, so a short read means the position in the stream is
  // lost. The partial frame is dropped and the exception makes the pump close the connection.
  if (got < size) {
    completeFrame.clear();
    throw EndOfStreamException("Expected " + std::to_string(size) + " bytes from WebGL socket, got " +
                               std::to_string(got) + ".");
  }
  return true;
}

// ---- Connection routine -----------------------------------------------------------------------

void WebGLNetworkRunner::StartSessionConnection(std::shared_ptr<Session> session,
                                                std::shared_ptr<ServerConnection> connection) {
  RoutineScheduler::Start(ConnectionRoutine(std::move(session), std::move(connection)));
}

// The shared pointers are taken by value so that the coroutine keeps the session and connection
// alive across its suspensions.
Routine WebGLNetworkRunner::ConnectionRoutine(std::shared_ptr<Session> session,
                                              std::shared_ptr<ServerConnection> connection) {
  const std::string host = connection->Host();
  const int port = connection->Port();
  const std::string url = WebGLBridge::ResolveGameWebSocketUrl(host, port);
  Log::Info("<color=cyan>[Nuvero-WebGL] Mở kết nối WebSocket tới '" + url + "' (Server " + host + ":" +
            std::to_string(port) + ")...</color>");
  const int32_t wsId = WebGLBridge::CreateSocket(url);
  // Starts true so that a failed socket creation or a refused attachment ends in CloseConnection
  // below. After attachment it is set again on failures found here, and stays false when the
  // connection was closed elsewhere.
  bool closeConnection = true;
  if (wsId > 0 && connection->AttachWebGLSocket(wsId)) {
    closeConnection = false;
    const double openingBegan = RoutineScheduler::RealTime();
    // Waiting for the socket to open.
    for (;;) {
      // The connection may be closed by other code while this routine is suspended, so it is
      // tested again after each resume.
      if (!connection->IsOpen()) break;
      const int32_t state = WebGLBridge::GetSocketState(wsId);
      if (IsClosedState(state)) {
        Log::Error("[Nuvero-WebGL] Kết nối WebSocket thất bại tới '" + url +
                   "' (state=" + std::to_string(state) + ").");
        closeConnection = true;
        break;
      }
      if (state == 1) break;
      if (RoutineScheduler::RealTime() - openingBegan > ConnectTimeoutSeconds) {
        Log::Error("[Nuvero-WebGL] Kết nối WebSocket tới '" + url + "' TIMEOUT sau " +
                   std::to_string(static_cast<int>(ConnectTimeoutSeconds)) + "s!");
        closeConnection = true;
        break;
      }
      co_await NextFrame();
    }
    bool greeted = false;
    if (!closeConnection && connection->IsOpen()) {
      // Greeting: the handshake and the client information, then established.
      try {
        ClientTypeSendTask greeter(session, connection);
        auto handshake = greeter.CreateHandshakeFrame();
        // The client information is sent only if the handshake was accepted, which keeps the two
        // in order.
        bool sent = handshake && WebGLBridge::SendBytes(wsId, *handshake);
        if (sent) {
          DebugFeed::Sent(-113);
          auto clientInfo = ClientTypeSendTask::CreateClientInfoFrame();
          sent = clientInfo && WebGLBridge::SendBytes(wsId, *clientInfo);
        }
        // The connection is marked established after both greeting frames are sent. Queued frames
        // are first taken in the pump below, so they cannot overtake the greeting. A refused mark
        // closes the connection and the pump is skipped.
        if (!sent || !session->MarkEstablished(connection)) {
          session->CloseConnection(connection);
        } else {
          greeted = true;
        }
      } catch (const std::exception& error) {
        Log::Error(std::string("[Nuvero-WebGL] Lỗi gửi Handshake/ClientInfo: ") + error.what());
        closeConnection = true;
      }
    }
    if (greeted) {
      Log::Info(
          "<color=green>[Nuvero-WebGL] Kết nối WebSocket ESTABLISHED! Bắt đầu vòng lặp gửi/nhận gói tin trên "
          "MainThread.</color>");
      // The callbacks capture by reference; the parameters they use live in the coroutine's frame,
      // as does the decoder, so they stay valid across each wait.
      MessageReceiveTask decoder(
          [&](ReceivedFrameKind kind, std::shared_ptr<Message> message) {
            // The cast relies on ReceivedFrameKind using the same numbers as the matching
            // SessionEventKind values.
            session->PublishReceived(connection, static_cast<SessionEventKind>(kind), std::move(message));
          },
          [&](int64_t count) { session->AddReceivedBytes(count); });
      std::vector<uint8_t> outgoing;
      std::vector<uint8_t> frame;
      // The pump, once per frame while the connection is open.
      while (connection->IsOpen()) {
        bool sendFailed = false;
        // The outgoing queue is emptied before reading, so a long burst of incoming frames does
        // not delay what was already waiting to be sent.
        while (connection->TryDequeueOutgoingFrame(outgoing)) {
          if (outgoing.empty()) continue;
          if (!WebGLBridge::SendBytes(wsId, outgoing)) {
            sendFailed = true;
            break;
          }
        }
        if (sendFailed) {
          Log::Warning("[Nuvero-WebGL] Gửi gói tin qua WebSocket thất bại -> đóng kết nối.");
          closeConnection = true;
          break;
        }
        // The pass's stopwatch reads the routines' real-time clock.
        const double passStart = RoutineScheduler::RealTime();
        int read = 0;
        bool splitFailed = false;
        try {
          // The limits are tested before each frame, so the last one may run past 45 ms. Frames
          // left over stay in the socket for the next pass.
          while (connection->IsOpen() && read < MaxIncomingFramesPerTick &&
                 (RoutineScheduler::RealTime() - passStart) * 1000.0 < MaxIncomingBudgetMilliseconds) {
            if (!TryReadCompleteFrame(wsId, frame)) break;
            ++read;
            // A decoding error costs just this frame: its bytes have already left the socket
            // whole, so the next one still starts at its boundary. Splitting errors reach the
            // outer handler, because there the boundary itself is unknown.
            try {
              BigEndianReader input(std::move(frame));
              decoder.ReadSingleFrame(input);
            } catch (const std::exception& error) {
              Log::Warning(std::string("[Nuvero-WebGL] Bỏ qua lỗi giải mã frame lẻ: ") + error.what());
            }
            frame = {};
          }
        } catch (const std::exception& error) {
          Log::Error(std::string("[Nuvero-WebGL] Lỗi tách frame từ luồng WebSocket: ") + error.what());
          splitFailed = true;
        }
        if (splitFailed) {
          closeConnection = true;
          break;
        }
        // Dispatching in the same pass spares the new messages a wait for the next game tick. An
        // exception from a handler is logged and the connection stays open.
        if (read > 0) {
          try {
            Session::DispatchPendingMessages();
          } catch (const std::exception& error) {
            Log::Warning(std::string("[Nuvero-WebGL] Bỏ qua lỗi khi DispatchPendingMessages: ") +
                         error.what());
          }
        }
        const int32_t state = WebGLBridge::GetSocketState(wsId);
        // Data that arrived before the close is still delivered: the pump continues while a whole
        // frame is buffered, and an incomplete remainder does not hold it open.
        if (IsClosedState(state) && !HasCompleteFrameBuffered(wsId)) {
          Log::Warning("[Nuvero-WebGL] WebSocket đã đóng từ phía máy chủ (state=" + std::to_string(state) +
                       ").");
          closeConnection = true;
          break;
        }
        // Hands the main thread back until the next frame; without this wait the loop would block
        // the game.
        co_await NextFrame();
      }
    }
  }
  // The socket belongs to this routine to its end, whichever way it ends.
  if (wsId > 0) WebGLBridge::CloseSocket(wsId);
  // Skipped when the loop ended because the connection was no longer open, or when a failed
  // greeting already closed it.
  if (closeConnection) session->CloseConnection(connection);
}

}  // namespace Nuvero::Game
