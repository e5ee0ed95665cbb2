/*
 * Carries a request from a socket to the game's main thread and its answer back. A listener thread
 * accepts connections and gives each admitted one a request thread, which reads the request line
 * and headers and passes the target to Dispatch. Work for the main thread is queued as a job, and
 * the request thread blocks on the job's completion until AfterRender has run it or the time-out
 * passes. The listener, the open sockets and the count of active requests share one lock, while
 * the job list and the quit handler have their own. Start must come before any of this, since
 * AfterRender does nothing until the bridge is enabled.
 */
#include "automation/DebugBridge.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <list>
#include <stdexcept>
#include <thread>

#include "automation/DebugBridgeRunner.h"
#include "automation/DebugCanvas.h"
#include "automation/DebugLog.h"
#include "automation/Json.h"
#include "core/BackgroundThread.h"
#include "core/DebugFeed.h"
#include "platform/Log.h"
#include "platform/TcpSocket.h"

namespace Nuvero::Game::Debugging {

using Engine::Platform::BackgroundThread;
using Engine::Platform::IpAddress;
using Engine::Platform::Log;
using Engine::Platform::TcpListener;
using Engine::Platform::TcpSocket;
using Engine::Platform::ThreadHandle;

std::atomic<bool> DebugBridge::enabled{false};
std::atomic<int64_t> DebugBridge::frame{0};
std::atomic<DebugCanvas*> DebugBridge::canvas{nullptr};
std::string DebugBridge::shotDirectory;
int32_t DebugBridge::port = 0;
std::shared_ptr<DebugBridgeRunner> DebugBridge::runner;

namespace {

std::mutex gJobsLock;
std::list<std::shared_ptr<DebugBridge::Job>> gJobs;
// Held as a plain millisecond count so that it can be atomic: request threads read it while a test
// may change it. The 10 s of JobTimeout become 10000 here.
std::atomic<int64_t> gJobTimeoutMillis{std::chrono::milliseconds(DebugBridge::JobTimeout).count()};

std::mutex gQuitLock;
std::function<void()> gQuit;

// The listener and the requests being served.
struct Serving {
  std::mutex lock;
  std::unique_ptr<TcpListener> listener;
  std::shared_ptr<ThreadHandle> thread;
  // Weak references let a finished connection be destroyed while ResetForTests can still shut down
  // those in progress.
  std::vector<std::weak_ptr<TcpSocket>> open;
  // Raised by the listener thread on admission and lowered when the request ends, or at once if
  // its thread could not be started. Both the connection limit and the wait in ResetForTests
  // depend on the two staying paired.
  int active = 0;
};
Serving& Served() {
  static Serving serving;
  return serving;
}

bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

std::string_view Trim(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && Lower(a) == Lower(b);
}

// Accepts the whole trimmed text or nothing: "12x", an empty text and values beyond 32 bits give
// none. std::from_chars takes a leading '-' but no '+', so the plus is removed by hand, and a
// second sign after it is refused; otherwise "+-5" would pass as -5.
std::optional<int32_t> ParseInt(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
  }
  int32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Thrown for an overlong line or too many header lines; Serve turns it into an error reply, so the
// peer still learns why it was refused.
class TooLong : public std::runtime_error {
 public:
  TooLong() : std::runtime_error("request qua dai") {}
};

// Lines of the request as the stream gives them: a line ends at LF, CR or CR LF.
class LineReader {
 public:
  // Keeps a reference to the read function, not a copy, so the caller's function has to outlive
  // the reader.
  explicit LineReader(const std::function<size_t(uint8_t*, size_t)>& read) : read_(read) {}

  // None at the end of the stream when nothing is left.
  std::optional<std::string> ReadLine() {
    std::string line;
    bool any = false;
    for (;;) {
      int c = Next();
      if (c < 0) return any ? std::optional<std::string>(line) : std::nullopt;
      // The LF of a CR LF pair is dropped when the next line is read, not right after the CR.
      // Waiting for it at the CR could block on a peer that ends its lines with CR alone and sends
      // nothing more.
      if (skipLineFeed_) {
        skipLineFeed_ = false;
        if (c == '\n') continue;
      }
      any = true;
      if (c == '\n') return line;
      if (c == '\r') {
        skipLineFeed_ = true;
        return line;
      }
      // A line of exactly MaxLineBytes passes; one more byte throws. This bounds the memory a peer
      // can make the line take.
      if (line.size() >= DebugBridge::MaxLineBytes) throw TooLong();
      line += static_cast<char>(c);
    }
  }

 private:
  // Returns a byte as 0 to 255, so -1 is free to mean the end. The end is remembered in ended_,
  // and the read function is not called again after it has returned 0.
  int Next() {
    if (pos_ == length_) {
      if (ended_) return -1;
      length_ = read_(buffer_, sizeof buffer_);
      pos_ = 0;
      if (length_ == 0) {
        ended_ = true;
        return -1;
      }
    }
    return buffer_[pos_++];
  }

  const std::function<size_t(uint8_t*, size_t)>& read_;
  uint8_t buffer_[2048];
  size_t pos_ = 0;
  size_t length_ = 0;
  bool ended_ = false;
  bool skipLineFeed_ = false;
};

void WriteReply(TcpSocket& socket, const std::string& body) {
  const std::string head =
      "HTTP/1.1 200 OK\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: " +
      std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
  socket.Write(reinterpret_cast<const uint8_t*>(head.data()), head.size());
  socket.Write(reinterpret_cast<const uint8_t*>(body.data()), body.size());
}

// After the reply: the peer reads to the end, and what it still sends (a body
// never read) is taken so that closing does not reset the connection.
void EndConnection(TcpSocket& socket) {
  socket.ShutdownSend();
  socket.SetReadTimeout(1000);
  uint8_t sink[4096];
  size_t drained = 0;
  // Stops after about 1 MiB, so that a peer that keeps sending cannot hold the request thread here
  // without end.
  while (drained < (1u << 20)) {
    size_t got = socket.Read(sink, sizeof sink);
    if (got == 0) break;
    drained += got;
  }
}

}  // namespace

// ---- Activation ----------------------------------------------------------------------

std::vector<std::string>& DebugBridge::Args() {
  static std::vector<std::string> args;
  return args;
}

void DebugBridge::SetCommandLine(std::vector<std::string> args) {
  Args() = std::move(args);
}

void DebugBridge::SetQuit(std::function<void()> quit) {
  std::lock_guard hold(gQuitLock);
  gQuit = std::move(quit);
}

// Returns a copy taken under the lock, so the caller can run the handler without holding
// gQuitLock.
std::function<void()> DebugBridge::QuitHandler() {
  std::lock_guard hold(gQuitLock);
  return gQuit;
}

// The first match wins, ignoring ASCII case. A switch in last place has no value after it and is
// not found; writing the bound as i + 1 < size also keeps an empty list from wrapping around.
std::optional<std::string> DebugBridge::CommandLineValue(std::string_view argument) {
  const auto& args = Args();
  for (size_t i = 0; i + 1 < args.size(); ++i) {
    if (EqualsIgnoringCase(args[i], argument)) return args[i + 1];
  }
  return std::nullopt;
}

std::optional<int32_t> DebugBridge::ParsePort(std::string_view text) {
  if (IsBlank(text)) return std::nullopt;
  return ParseInt(text);
}

int64_t DebugBridge::Now() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void DebugBridge::Start() {
  std::optional<std::string> portText = CommandLineValue(PortArgument);
  // The environment is consulted only when the switch is absent. A switch with an unreadable value
  // leaves the bridge off, even if the variable holds a good port.
  if (!portText) {
    if (const char* value = std::getenv(PortVariable)) portText = value;
  }
  if (!portText) return;
  std::optional<int32_t> parsed = ParsePort(*portText);
  if (!parsed) return;

  std::optional<std::string> folder = CommandLineValue(ShotDirectoryArgument);
  if (!folder) {
    if (const char* value = std::getenv(ShotDirectoryVariable)) folder = value;
  }
  if (!folder || IsBlank(*folder)) folder = DefaultShotDirectory;
  // The folder itself is made by the first screenshot.
  const std::filesystem::path shots = std::filesystem::absolute(*folder).lexically_normal();
  shotDirectory = shots.string();
  while (shotDirectory.size() > 1 && shotDirectory.back() == '/') shotDirectory.pop_back();

  runner = DebugBridgeRunner::Create();
  // The folder, the runner and the port are plain fields without a lock. They get their values
  // before the listener thread starts, and request threads come from that thread, so those threads
  // see them complete.
  port = *parsed;
  enabled = true;
  DebugFeed::Install(&DebugLog::Send, &DebugLog::Recv, [](const std::exception& e) { DebugLog::Error(e); });

  auto& served = Served();
  try {
    // ParsePort accepts any 32-bit integer, so 70000 or -1 gets this far; throwing inside the try
    // sends it down the same logged path as a failed listen.
    if (port < 0 || port > 65535) throw std::out_of_range("port " + std::to_string(port) + " out of range");
    auto listener = TcpListener::Listen(*IpAddress::Parse("127.0.0.1"), port, ListenBacklog);
    // Port 0 asks for a free one.
    port = listener->Port();
    // Held while the thread starts: Listen takes the same lock first, so it finds the listener
    // already stored.
    std::lock_guard hold(served.lock);
    served.listener = std::move(listener);
    served.thread = BackgroundThread::Start([] { Listen(); }, "nuvero-debug");
  } catch (const std::exception& e) {
    Log::Error("[debug] cong dieu khien dung: " + DebugLog::FullText(e));
    return;
  }
  Log::Info("[debug] cong dieu khien mo tai http://127.0.0.1:" + std::to_string(port));
}

void DebugBridge::Listen() {
  auto& served = Served();
  TcpListener* listener = nullptr;
  {
    // The pointer is fetched under the lock but used outside it. Accept blocks, and ResetForTests
    // needs this lock to shut the listener down and wake it.
    std::lock_guard hold(served.lock);
    listener = served.listener.get();
  }
  if (listener == nullptr) return;
  while (enabled) {
    std::shared_ptr<TcpSocket> connection = listener->Accept();
    if (!connection) {
      // ResetForTests clears enabled before it shuts the listener down, so a deliberate stop is
      // not logged as an error.
      if (enabled) Log::Error("[debug] cong dieu khien dung: the listener stopped accepting");
      break;
    }
    bool refuse = false;
    {
      std::lock_guard hold(served.lock);
      // Entries of finished connections are removed at each accept; without this the list would
      // grow with every request served.
      std::erase_if(served.open, [](const std::weak_ptr<TcpSocket>& s) { return s.expired(); });
      if (served.active >= MaxConnections) {
        refuse = true;
      } else {
        ++served.active;
        served.open.push_back(connection);
      }
    }
    // The refusal is written on the listener thread itself, outside the lock. The one-second write
    // time-out keeps a slow peer from holding up further accepts for long.
    if (refuse) {
      try {
        connection->SetWriteTimeout(1000);
        WriteReply(*connection, Error("qua nhieu yeu cau cung luc"));
        connection->ShutdownSend();
      } catch (const std::exception&) {
      }
      continue;
    }
    try {
      BackgroundThread::Start([connection] { ServeConnection(connection); }, "nuvero-debug-req");
    } catch (const std::exception&) {
      std::lock_guard hold(served.lock);
      // ServeConnection did not run, so the place taken above has to be given back here, or it
      // would count against MaxConnections from then on.
      --served.active;
    }
  }
}

void DebugBridge::ServeConnection(std::shared_ptr<TcpSocket> connection) {
  try {
    connection->SetReadTimeout(RequestTimeoutMilliseconds);
    connection->SetWriteTimeout(RequestTimeoutMilliseconds);
    std::string reply = Serve([&](uint8_t* buffer, size_t count) { return connection->Read(buffer, count); });
    WriteReply(*connection, reply);
    EndConnection(*connection);
  } catch (...) {
    // A peer that went away or timed out gets no reply and leaves no log line.
  }
  connection->Shutdown();
  auto& served = Served();
  std::lock_guard hold(served.lock);
  --served.active;
}

bool DebugBridge::IsLoopbackHost(std::string_view value) {
  std::string_view host = Trim(value);
  std::string_view rest;
  if (!host.empty() && host.front() == '[') {
    size_t close = host.find(']');
    if (close == std::string_view::npos) return false;
    rest = host.substr(close + 1);
    host = host.substr(1, close - 1);
  } else if (std::count(host.begin(), host.end(), ':') == 1) {
    size_t colon = host.find(':');
    rest = host.substr(colon);
    host = host.substr(0, colon);
  }
  if (!rest.empty()) {
    if (rest.front() != ':' || rest.size() == 1) return false;
    for (char c : rest.substr(1))
      if (c < '0' || c > '9') return false;
  }
  std::string name = Lower(host);
  if (name == "localhost" || name == "localhost.") return true;
  auto address = IpAddress::Parse(name);
  if (!address) return false;
  // The whole 127.x.x.x block counts as loopback, not just 127.0.0.1.
  if (!address->isV6) return address->bytes[0] == 127;
  static constexpr uint8_t V6Loopback[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  if (std::equal(std::begin(V6Loopback), std::end(V6Loopback), address->bytes)) return true;
  // ::ffff:127.x.x.x
  static constexpr uint8_t Mapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
  return std::equal(std::begin(Mapped), std::end(Mapped), address->bytes) && address->bytes[12] == 127;
}

std::string DebugBridge::Serve(const std::function<size_t(uint8_t*, size_t)>& read) {
  LineReader reader(read);
  std::optional<std::string> requestLine;
  bool fromWebPage = false;
  try {
    requestLine = reader.ReadLine();
    // The empty line is checked before the limit, so exactly MaxHeaderLines headers followed by
    // the blank line pass and one more header throws. The stream's end also closes the headers.
    // Lines without a colon are skipped but still counted.
    for (size_t count = 0;; ++count) {
      std::optional<std::string> line = reader.ReadLine();
      if (!line || line->empty()) break;
      if (count >= MaxHeaderLines) throw TooLong();
      size_t colon = line->find(':');
      if (colon == std::string::npos) continue;
      const std::string name = Lower(Trim(std::string_view(*line).substr(0, colon)));
      const std::string_view value = Trim(std::string_view(*line).substr(colon + 1));
      if (name == "origin") fromWebPage = true;
      if (name == "sec-fetch-site" && Lower(value) != "none") fromWebPage = true;
      // A request without a Host header is accepted; a web page reaching this port through a
      // foreign name is caught because the browser sends that name here.
      if (name == "host" && !IsLoopbackHost(value)) fromWebPage = true;
    }
  } catch (const TooLong& e) {
    return Error(e.what());
  }
  if (!requestLine) return Error("request rong");
  if (fromWebPage) return Error("tu choi yeu cau tu trang web");
  // Split at every single blank: empty fields count.
  std::vector<std::string_view> fields;
  std::string_view rest = *requestLine;
  for (;;) {
    size_t blank = rest.find(' ');
    fields.push_back(rest.substr(0, blank));
    if (blank == std::string_view::npos) break;
    rest.remove_prefix(blank + 1);
  }
  // Needs at least a method and a target; the method is not looked at. Because empty fields count,
  // "GET  /ping" with two blanks yields an empty target.
  if (fields.size() < 2) return Error("request sai dinh dang");
  return Dispatch(fields[1]);
}

// ---- Queries -------------------------------------------------------------------------

std::string DebugBridge::UrlDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() + 0 && HexValue(text[i + 1]) >= 0 &&
               HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

// Splits at '&' and '=' before decoding, so an encoded "%26" inside a value does not start a new
// parameter. "/x?a=1&b&a=2" gives a = "2", since the last duplicate wins, and b = "".
DebugBridge::Query DebugBridge::ParseQuery(std::string_view target) {
  Query query;
  size_t mark = target.find('?');
  if (mark == std::string_view::npos) return query;
  std::string_view rest = target.substr(mark + 1);
  for (;;) {
    size_t amp = rest.find('&');
    std::string_view piece = rest.substr(0, amp);
    if (!piece.empty()) {
      size_t eq = piece.find('=');
      if (eq == std::string_view::npos) {
        query[UrlDecode(piece)] = "";
      } else {
        query[UrlDecode(piece.substr(0, eq))] = UrlDecode(piece.substr(eq + 1));
      }
    }
    if (amp == std::string_view::npos) break;
    rest.remove_prefix(amp + 1);
  }
  return query;
}

std::optional<std::string> DebugBridge::ValueOf(const Query& query, const std::string& name) {
  auto found = query.find(name);
  if (found == query.end()) return std::nullopt;
  return found->second;
}

// Missing, blank, malformed and out-of-range values all give the fallback, so a caller that must
// tell them apart has to use ValueOf.
int32_t DebugBridge::IntOf(const Query& query, const std::string& name, int32_t fallback) {
  auto value = ValueOf(query, name);
  if (!value || IsBlank(*value)) return fallback;
  return ParseInt(*value).value_or(fallback);
}

// ---- Replies -------------------------------------------------------------------------

std::string DebugBridge::Ok() {
  return "{\"ok\":true}";
}

std::string DebugBridge::Error(std::string_view reason) {
  Json json;
  json.OpenObject().Put("ok", false).Put("error", reason).CloseObject();
  return json.ToString();
}

std::string DebugBridge::Error(std::nullptr_t) {
  Json json;
  json.OpenObject().Put("ok", false).Put("error", nullptr).CloseObject();
  return json.ToString();
}

// ---- Jobs ----------------------------------------------------------------------------

std::string DebugBridge::OnRenderAsync(Job::BodyFn body, int64_t delayMilliseconds, int64_t delayFrames) {
  // With 100 frames counted and a delay of 2, the job waits for frame 102. AfterRender counts a
  // frame before it takes jobs, so that is the second pass from now.
  auto job = std::make_shared<Job>(std::move(body), Now() + delayMilliseconds,
                                   delayFrames > 0 ? frame.load() + delayFrames : 0);
  {
    std::lock_guard hold(gJobsLock);
    gJobs.push_back(job);
  }
  // Blocks the calling thread. It must not be called on the main thread, which would then wait for
  // a paint pass that it has to produce itself.
  return WaitFor(job);
}

std::string DebugBridge::OnRender(std::function<std::string()> body, int64_t delayMilliseconds,
                                  int64_t delayFrames) {
  return OnRenderAsync([body = std::move(body)] { return DebugCompletion::Done(body()); }, delayMilliseconds,
                       delayFrames);
}

std::string DebugBridge::WaitFor(const std::shared_ptr<Job>& job) {
  auto outcome = job->Completion->WaitFor(std::chrono::milliseconds(gJobTimeoutMillis.load()));
  if (!outcome) {
    {
      std::lock_guard hold(gJobsLock);
      // Removes a job that is still queued, so it does not run after its request was told it
      // failed. If the main thread has already taken the job, this finds nothing and the body runs
      // on, its result unread.
      gJobs.remove(job);
    }
    return Error("game khong phan hoi trong 10 giay");
  }
  if (outcome->failed) return Error(outcome->text.value_or(""));
  // A success without text becomes the plain ok reply.
  return outcome->text ? *outcome->text : Ok();
}

size_t DebugBridge::WaitingJobCount() {
  std::lock_guard hold(gJobsLock);
  return gJobs.size();
}

// Moves the due jobs out in queue order. The lock is released on return, so bodies run without it
// and request threads can queue more meanwhile.
std::vector<std::shared_ptr<DebugBridge::Job>> DebugBridge::TakeDueJobs(int64_t now) {
  std::vector<std::shared_ptr<Job>> due;
  const int64_t painted = frame.load();
  std::lock_guard hold(gJobsLock);
  for (auto it = gJobs.begin(); it != gJobs.end();) {
    if ((*it)->RunAt <= now && (*it)->RunAfterFrame <= painted) {
      due.push_back(*it);
      it = gJobs.erase(it);
    } else {
      ++it;
    }
  }
  return due;
}

void DebugBridge::Run(const std::shared_ptr<Job>& job) {
  std::shared_ptr<DebugCompletion> pending;
  try {
    pending = job->Body();
  } catch (const std::exception& e) {
    DebugLog::Error(e);
    job->Completion->Fail(DebugLog::FullText(e));
    return;
  }
  // A body may return no completion at all, which counts as success without text.
  if (!pending) {
    job->Completion->Succeed(std::nullopt);
    return;
  }
  // The body may finish in a later frame. The callback holds the job's completion by shared
  // pointer, so it remains valid after the job has been dropped.
  pending->OnDone([completion = job->Completion](const DebugCompletion::Outcome& outcome) {
    if (outcome.failed) {
      DebugLog::ErrorLine(outcome.text.value_or(""));
      completion->Fail(outcome.text.value_or(""));
    } else {
      completion->Succeed(outcome.text);
    }
  });
}

void DebugBridge::AfterRender(DebugCanvas* current) {
  if (!enabled) return;
  // Set before the jobs run, so their bodies find the canvas of the pass just painted.
  canvas = current;
  frame.fetch_add(1);
  for (const auto& job : TakeDueJobs(Now())) Run(job);
}

// ---- Tests ---------------------------------------------------------------------------

void DebugBridge::SetJobTimeoutForTests(std::chrono::milliseconds timeout) {
  gJobTimeoutMillis = timeout.count();
}

void DebugBridge::ResetForTests() {
  enabled = false;
  DebugFeed::Uninstall();
  auto& served = Served();
  std::shared_ptr<ThreadHandle> thread;
  {
    std::lock_guard hold(served.lock);
    if (served.listener) served.listener->Shutdown();
    // The handle is copied out so that the join happens without the lock, which the listener
    // thread may need in order to finish.
    thread = served.thread;
    for (auto& open : served.open)
      if (auto socket = open.lock()) socket->Shutdown();
  }
  if (thread) thread->Join(std::chrono::seconds(5));
  // Waiting requests give up at once.
  std::list<std::shared_ptr<Job>> dropped;
  {
    std::lock_guard hold(gJobsLock);
    dropped.swap(gJobs);
  }
  // Failing the completions wakes the request threads blocked in WaitFor; otherwise they would sit
  // until the job time-out.
  for (auto& job : dropped) job->Completion->Fail("the bridge was reset");
  // Polls up to 500 times at 10 ms, about 5 s, for the request threads to leave before the shared
  // settings are cleared.
  for (int i = 0; i < 500; ++i) {
    {
      std::lock_guard hold(served.lock);
      if (served.active == 0) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  {
    std::lock_guard hold(served.lock);
    served.listener.reset();
    served.thread.reset();
    served.open.clear();
  }
  canvas = nullptr;
  frame = 0;
  port = 0;
  shotDirectory.clear();
  runner.reset();
  gJobTimeoutMillis = std::chrono::milliseconds(JobTimeout).count();
  SetCommandLine({});
  DebugLog::Clear();
}

}  // namespace Nuvero::Game::Debugging
