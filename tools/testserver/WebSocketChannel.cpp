/*
 * Runs the server half of one WebSocket connection on Boost.Beast. Accept adopts the socket and
 * answers the upgrade synchronously; Run then drives an asio loop of chained reads on its caller's
 * thread, while Send and Close post their work into that loop. The write queue and the closing
 * flag are touched by handlers of the loop, which is why they have no lock. A failed read or write
 * and a finished close all lead to End.
 */
#include "testserver/WebSocketChannel.h"

#include <unistd.h>
#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <stdexcept>

namespace Nuvero::Tools {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using tcp = asio::ip::tcp;

struct WebSocketChannel::Impl {
  asio::io_context io;
  websocket::stream<tcp::socket> ws{io};
  beast::flat_buffer incoming;
  std::deque<std::vector<uint8_t>> writes;  // I/O thread only
  // The stream takes one write at a time, and the closing frame is a write: a close asked for
  // while a message is going out waits for the queue to drain, and a second close or a message
  // after it is dropped (I/O thread only).
  bool closing = false;
  // Atomic because Send reads it on its caller's thread while the I/O thread sets it.
  std::atomic<bool> ended{false};
  // Borrowed from Run's argument, so that function object has to outlive the loop.
  const BytesHandler* onBytes = nullptr;

  void ReadNext() {
    ws.async_read(incoming, [this](beast::error_code error, size_t) {
      if (error) return End();
      const auto data = incoming.cdata();
      (*onBytes)(static_cast<const uint8_t*>(data.data()), data.size());
      incoming.clear();
      ReadNext();
    });
  }

  void WriteNext() {
    // The buffer points into the front message, which therefore stays queued until the handler
    // runs; a push_back on the deque does not move it.
    ws.async_write(asio::buffer(writes.front()), [this](beast::error_code error, size_t) {
      if (error) return End();
      writes.pop_front();
      if (!writes.empty())
        WriteNext();
      else if (closing)
        CloseNow();
    });
  }

  void CloseNow() {
    ws.async_close(websocket::close_code::normal, [this](beast::error_code) { End(); });
  }

  void End() {
    ended.store(true);
    writes.clear();
    beast::error_code ignored;
    ws.next_layer().shutdown(tcp::socket::shutdown_both, ignored);
    ws.next_layer().close(ignored);
  }
};

WebSocketChannel::WebSocketChannel(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}

WebSocketChannel::~WebSocketChannel() = default;

std::unique_ptr<WebSocketChannel> WebSocketChannel::Accept(int descriptor, const std::string& head) {
  auto impl = std::make_unique<Impl>();
  beast::error_code error;
  impl->ws.next_layer().assign(tcp::v4(), descriptor, error);
  // A failed assign leaves the descriptor with this function, which closes it; later failures
  // close it through End.
  if (error) {
    ::close(descriptor);
    throw std::runtime_error("websocket: cannot take the socket: " + error.message());
  }
  http::request_parser<http::empty_body> parser;
  parser.eager(true);
  parser.put(asio::buffer(head), error);
  const bool upgrade =
      !error && parser.is_done() && websocket::is_upgrade(parser.get()) && parser.get().target() == GamePath;
  if (!upgrade) {
    const std::string notFound = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    asio::write(impl->ws.next_layer(), asio::buffer(notFound), error);
    impl->End();
    throw std::runtime_error("websocket: not an upgrade to " + std::string(GamePath));
  }
  impl->ws.binary(true);
  impl->ws.accept(parser.get(), error);
  if (error) {
    impl->End();
    throw std::runtime_error("websocket: handshake failed: " + error.message());
  }
  return std::unique_ptr<WebSocketChannel>(new WebSocketChannel(std::move(impl)));
}

void WebSocketChannel::Run(const BytesHandler& onBytes) {
  impl->onBytes = &onBytes;
  impl->ReadNext();
  impl->io.run();
  impl->ended.store(true);
}

bool WebSocketChannel::Send(const std::vector<uint8_t>& bytes) {
  if (impl->ended.load()) return false;
  Impl* state = impl.get();
  asio::post(state->io, [state, bytes] {
    // Checked again here because the connection may have ended, or a close may have been posted,
    // since Send returned true.
    if (state->ended.load() || state->closing) return;
    state->writes.push_back(bytes);
    // A size of one means no write is in flight; otherwise the running write's handler reaches
    // this message.
    if (state->writes.size() == 1) state->WriteNext();
  });
  return true;
}

void WebSocketChannel::Close() {
  Impl* state = impl.get();
  asio::post(state->io, [state] {
    if (state->ended.load() || state->closing) return;
    state->closing = true;
    // With messages still queued, WriteNext's handler sends the closing frame after the last one.
    if (state->writes.empty()) state->CloseNow();
  });
}

}  // namespace Nuvero::Tools
