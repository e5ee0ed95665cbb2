// The WebSocket client behind ByteSockets: one I/O thread per socket runs the connect, the
// handshake, the reads and the queued writes; the caller only polls.
#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/ByteSockets.h"
#include "platform/Log.h"

namespace Nuvero::Engine::Platform {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using tcp = asio::ip::tcp;

// The largest message the far end may send: a whole frame of the largest size the game
// protocol accepts (32 MiB of body and its 6-byte header).
constexpr size_t MaxMessageBytes = 33554432 + 6;
// Received bytes waiting for the reader; past this the far end outruns the reader and the
// socket is closed.
constexpr size_t MaxBufferedBytes = 2 * MaxMessageBytes;

// The parts of a parsed address; the port stays text because the resolver takes it that way.
struct WebSocketAddress {
  std::string host;
  std::string port;
  std::string target;
};

// "ws://host:port/path" (port 80 and path "/" by default); none for anything else.
std::optional<WebSocketAddress> ParseAddress(const std::string& url) {
  constexpr std::string_view scheme = "ws://";
  if (url.rfind(scheme, 0) != 0) return std::nullopt;
  const std::string rest = url.substr(scheme.size());
  const size_t slash = rest.find('/');
  const std::string authority = rest.substr(0, slash);
  WebSocketAddress address;
  address.target = slash == std::string::npos ? "/" : rest.substr(slash);
  const size_t colon = authority.rfind(':');
  if (colon == std::string::npos) {
    address.host = authority;
    address.port = "80";
  } else {
    address.host = authority.substr(0, colon);
    address.port = authority.substr(colon + 1);
  }
  if (address.host.empty() || address.port.empty() ||
      address.port.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  return address;
}

// One connection, from resolving the name to closing the socket. The caller's thread touches only
// state, received (under bufferMutex) and the work it posts to io; the stream, the resolver and
// the write queue are used on the I/O thread once it runs. Each handler holds a shared_ptr to the
// object, so it must be created through make_shared.
class WebSocketConnection : public std::enable_shared_from_this<WebSocketConnection> {
 public:
  WebSocketConnection(std::string url, WebSocketAddress address)
      : url(std::move(url)), address(std::move(address)), resolver(io), ws(io) {}

  // The first operation is queued before the thread starts, because io.run() returns at once when
  // it has no work. From then on each step starts the next, and while the socket is open a pending
  // read keeps the thread running.
  void Start() {
    auto self = shared_from_this();
    resolver.async_resolve(address.host, address.port,
                           [self](beast::error_code error, tcp::resolver::results_type results) {
                             if (error) return self->Fail("resolve", error);
                             self->OnResolved(results);
                           });
    // The thread keeps the connection alive until its last operation has finished.
    std::thread([self] { self->io.run(); }).detach();
  }

  int32_t State() const { return state.load(); }

  int32_t Available() {
    std::lock_guard lock(bufferMutex);
    // Fits in 32 bits because the reader's backlog is capped at MaxBufferedBytes, 67108876.
    return static_cast<int32_t>(received.size());
  }

  // Never waits for data: with 10 bytes received and a count of 4 it copies 4, and with a count of
  // 20 it copies 10. Only `consume` removes what was copied.
  int32_t Peek(uint8_t* dest, int32_t count, bool consume) {
    std::lock_guard lock(bufferMutex);
    if (count <= 0) return 0;
    const size_t copied = std::min(static_cast<size_t>(count), received.size());
    std::copy_n(received.begin(), copied, dest);
    if (consume) received.erase(received.begin(), received.begin() + static_cast<std::ptrdiff_t>(copied));
    return static_cast<int32_t>(copied);
  }

  // True means the bytes were queued, not that they arrived. They are copied into the posted
  // handler, since it runs after this call may have returned.
  bool Send(const std::vector<uint8_t>& bytes) {
    if (state.load() != ByteSockets::Open) return false;
    auto self = shared_from_this();
    asio::post(io, [self, bytes] {
      self->writes.push_back(bytes);
      // Beast allows one async_write at a time on a stream. A size of 1 means that no other write
      // is queued; otherwise the handler of the running write goes on to this entry.
      if (self->writes.size() == 1) self->WriteNext();
    });
    return true;
  }

  // Starts the closing handshake; the I/O thread ends once the socket is closed.
  void Close() {
    // The exchange lets only the first call through, and makes Send refuse new data at once,
    // before the I/O thread has reacted.
    if (state.exchange(ByteSockets::Closed) == ByteSockets::Closed) return;
    auto self = shared_from_this();
    asio::post(io, [self] {
      // Before the handshake is done there is no WebSocket session to close politely, so the
      // socket is simply dropped, which also ends a pending resolve or connect.
      if (!self->opened) {
        self->Finish();
        return;
      }
      self->ws.async_close(websocket::close_code::normal, [self](beast::error_code) { self->Finish(); });
    });
  }

 private:
  void OnResolved(const tcp::resolver::results_type& results) {
    // Close may have been called while this handler was already waiting to run; going on would
    // connect a socket that nobody wants.
    if (state.load() != ByteSockets::Connecting) return Finish();
    auto self = shared_from_this();
    asio::async_connect(ws.next_layer(), results, [self](beast::error_code error, const tcp::endpoint&) {
      if (error) return self->Fail("connect", error);
      self->OnConnected();
    });
  }

  void OnConnected() {
    if (state.load() != ByteSockets::Connecting) return Finish();
    // Outgoing messages are marked as binary; Beast's default is text, which must be valid UTF-8.
    ws.binary(true);
    ws.read_message_max(MaxMessageBytes);
    // Beast's suggested client limits bound the handshake, so a far end that accepts the
    // connection but never answers ends in Fail.
    ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
    auto self = shared_from_this();
    ws.async_handshake(address.host + ":" + address.port, address.target, [self](beast::error_code error) {
      if (error) return self->Fail("handshake", error);
      self->opened = true;
      int32_t expected = ByteSockets::Connecting;
      // A plain store could overwrite a Closed set by Close on the caller's thread and reopen the
      // socket from the caller's view.
      if (!self->state.compare_exchange_strong(expected, ByteSockets::Open)) return self->Finish();
      self->ReadNext();
      // Frames queued while closing raced with opening are dropped with the socket.
    });
  }

  // Appends each whole message to received and then waits for the next. Message borders are not
  // kept: the reader sees one stream of bytes and has to find its own frames in it.
  void ReadNext() {
    auto self = shared_from_this();
    ws.async_read(incoming, [self](beast::error_code error, size_t) {
      if (error) {
        if (error == websocket::error::message_too_big) {
          Log::Warning("[Nuvero-WebGL] WebSocket message above " + std::to_string(MaxMessageBytes) +
                       " bytes from '" + self->url + "': closing the socket.");
        }
        return self->Fail("read", error);
      }
      {
        std::lock_guard lock(self->bufferMutex);
        const auto data = self->incoming.cdata();
        const auto* bytes = static_cast<const uint8_t*>(data.data());
        // Tested before appending: two unread messages of the largest size just fit, and one more
        // byte closes the socket. The unread bytes are discarded too, so Available then reports 0.
        if (self->received.size() + data.size() > MaxBufferedBytes) {
          Log::Warning("[Nuvero-WebGL] More than " + std::to_string(MaxBufferedBytes) +
                       " unread bytes from '" + self->url + "': closing the socket.");
          self->received.clear();
          self->incoming.clear();
          // Called with bufferMutex held, so Finish must not lock it.
          self->Finish();
          return;
        }
        self->received.insert(self->received.end(), bytes, bytes + data.size());
      }
      // async_read appends to the buffer, so without this the next message would arrive with the
      // old one in front of it.
      self->incoming.clear();
      self->ReadNext();
    });
  }

  void WriteNext() {
    auto self = shared_from_this();
    ws.async_write(asio::buffer(writes.front()), [self](beast::error_code error, size_t) {
      if (error) return self->Fail("write", error);
      self->writes.pop_front();
      if (!self->writes.empty()) self->WriteNext();
    });
  }

  void Fail(const char* step, beast::error_code error) {
    // Once the state is Closed, errors are just the result of the closing itself. A close by the
    // far end and cancelled operations are ordinary endings and are not logged either.
    if (state.load() != ByteSockets::Closed) {
      if (error != websocket::error::closed && error != asio::error::operation_aborted) {
        Log::Info(std::string("[Nuvero-WebGL] WebSocket ") + step + " '" + url + "': " + error.message());
      }
    }
    Finish();
  }

  // On the I/O thread: the socket is closed; the reader still gets what was received.
  void Finish() {
    state.store(ByteSockets::Closed);
    // Finish can run more than once, for instance when closing the socket cancels a read whose
    // handler comes back through Fail. Errors from a socket that is closed already are therefore
    // ignored.
    beast::error_code ignored;
    ws.next_layer().shutdown(tcp::socket::shutdown_both, ignored);
    ws.next_layer().close(ignored);
    resolver.cancel();
    writes.clear();
  }

  std::string url;
  WebSocketAddress address;
  // Declared before resolver and ws, which are built on it and must be destroyed first.
  asio::io_context io;
  tcp::resolver resolver;
  websocket::stream<tcp::socket> ws;
  std::atomic<int32_t> state{ByteSockets::Connecting};
  // Tells whether the handshake finished, which state cannot: Close may have set that to Closed
  // already.
  bool opened = false;  // I/O thread only
  beast::flat_buffer incoming;
  std::deque<std::vector<uint8_t>> writes;  // I/O thread only
  std::mutex bufferMutex;
  std::deque<uint8_t> received;
};

// Maps the caller's ids to connections. A socket closed by the far end stays in the map until
// CloseSocket, so its remaining bytes can still be read. Unknown ids act as closed sockets without
// data.
class WebSocketByteSockets : public ByteSockets {
 public:
  ~WebSocketByteSockets() override {
    std::map<int32_t, std::shared_ptr<WebSocketConnection>> open;
    {
      std::lock_guard lock(mutex);
      // Takes the map out under the lock and closes the connections after releasing it. Their
      // threads are not joined; each connection lives on until its last handler is done.
      open.swap(sockets);
    }
    for (auto& [id, connection] : open) connection->Close();
  }

  int32_t CreateSocket(const std::string& url) override {
    auto address = ParseAddress(url);
    if (!address) {
      Log::Warning("[Nuvero-WebGL] Not a ws:// address: '" + url + "'");
      // Ids count up from 1, so -1 names no socket and its state reads as Closed.
      return -1;
    }
    auto connection = std::make_shared<WebSocketConnection>(url, *address);
    connection->Start();
    std::lock_guard lock(mutex);
    const int32_t id = nextId++;
    sockets[id] = connection;
    return id;
  }
  int32_t GetSocketState(int32_t id) override {
    auto connection = Find(id);
    return connection ? connection->State() : Closed;
  }
  int32_t GetAvailableBytes(int32_t id) override {
    auto connection = Find(id);
    return connection ? connection->Available() : 0;
  }
  int32_t PeekBytes(int32_t id, uint8_t* dest, int32_t count) override {
    auto connection = Find(id);
    return connection ? connection->Peek(dest, count, false) : 0;
  }
  int32_t ReadBytes(int32_t id, uint8_t* dest, int32_t maxLen) override {
    auto connection = Find(id);
    return connection ? connection->Peek(dest, maxLen, true) : 0;
  }
  bool SendBytes(int32_t id, const std::vector<uint8_t>& bytes) override {
    auto connection = Find(id);
    return connection && connection->Send(bytes);
  }
  void CloseSocket(int32_t id) override {
    std::shared_ptr<WebSocketConnection> connection;
    {
      std::lock_guard lock(mutex);
      auto found = sockets.find(id);
      if (found == sockets.end()) return;
      connection = found->second;
      // The id is forgotten at once, so bytes not yet read can no longer be fetched through it.
      sockets.erase(found);
    }
    connection->Close();
  }

 private:
  // Returns a shared_ptr so that the connection outlives the lock, even if another thread removes
  // the id meanwhile. The map lock is released before a connection's own bufferMutex is taken.
  std::shared_ptr<WebSocketConnection> Find(int32_t id) {
    std::lock_guard lock(mutex);
    auto found = sockets.find(id);
    return found == sockets.end() ? nullptr : found->second;
  }

  std::mutex mutex;
  std::map<int32_t, std::shared_ptr<WebSocketConnection>> sockets;
  int32_t nextId = 1;
};

}  // namespace

std::shared_ptr<ByteSockets> ByteSockets::CreateWebSocketClient() {
  return std::make_shared<WebSocketByteSockets>();
}

}  // namespace Nuvero::Engine::Platform
