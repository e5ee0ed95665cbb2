#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "automation/DebugCompletion.h"

namespace Nuvero::Engine::Platform {
class TcpSocket;
}

namespace Nuvero::Game::Debugging {

class DebugBridgeRunner;
class DebugCanvas;

// The local debug bridge: a control service for test tools, dormant unless a
// port is given ("-debugPort N" or NUVERO_DEBUG_PORT). Once on it listens on
// 127.0.0.1 for HTTP/1.1 requests, one per connection, answers each with a JSON
// object (status always 200; "ok" tells success) and runs everything that
// touches game state as a job on the main thread right after a paint pass.
//
// A request is its request line and its header lines; a body is never read.
//   request line   at most MaxLineBytes; "METHOD TARGET ..." split at each blank
//   header lines   at most MaxLineBytes each and MaxHeaderLines of them
// Requests from web pages are refused without effect: any Origin header, a
// Sec-Fetch-Site other than "none", a Host that is not a loopback name or
// address. At most MaxConnections requests are served at once; a connection
// beyond that is answered with an error and closed.
class DebugBridge {
 public:
  static constexpr const char* PortArgument = "-debugPort";
  static constexpr const char* ShotDirectoryArgument = "-debugShotDir";
  static constexpr const char* PortVariable = "NUVERO_DEBUG_PORT";
  static constexpr const char* ShotDirectoryVariable = "NUVERO_DEBUG_SHOTDIR";
  static constexpr const char* DefaultShotDirectory = "debugshot";
  static constexpr int ListenBacklog = 16;
  static constexpr int RequestTimeoutMilliseconds = 30000;
  static constexpr int32_t DefaultTapHoldMilliseconds = 120;
  static constexpr int32_t KeyHoldMilliseconds = 80;
  // A key is also held over this many game ticks, however slow the frames: what steers by the
  // held keys (walking, jumping, and auto-training seeing the player steer) reads them on a tick.
  static constexpr int64_t KeyHoldFrames = 2;
  static constexpr int32_t QuitDelayMilliseconds = 200;
  static constexpr int32_t DefaultLogLines = 80;
  static constexpr std::chrono::seconds JobTimeout{10};
  // Bounds of what one request may send before it is answered.
  static constexpr size_t MaxLineBytes = 8192;
  static constexpr size_t MaxHeaderLines = 100;
  // Requests served at once; each may wait up to the job time-out.
  static constexpr int MaxConnections = 32;
  // The smallest int: an integer parameter that is missing.
  static constexpr int32_t Missing = INT32_MIN;

  using Query = std::map<std::string, std::string>;

  // Work for the main thread: due once its time has come and the frame count has reached
  // `runAfterFrame` (0: any frame).
  class Job {
   public:
    using BodyFn = std::function<std::shared_ptr<DebugCompletion>()>;
    Job(BodyFn body, int64_t runAt, int64_t runAfterFrame = 0)
        : Body(std::move(body)), RunAt(runAt), RunAfterFrame(runAfterFrame) {}
    const BodyFn Body;
    const int64_t RunAt;
    const int64_t RunAfterFrame;
    const std::shared_ptr<DebugCompletion> Completion = DebugCompletion::Make();
  };

  // ---- Activation and the frame hook (main thread) ----------------------------
  // The executable's arguments, for the switches.
  static void SetCommandLine(std::vector<std::string> args);
  // Switches the bridge on when a port is configured; off stays silent. Throws
  // when the screenshot folder cannot be made.
  static void Start();
  // At the end of every paint pass: remembers the canvas, counts the frame and
  // runs the due jobs.
  static void AfterRender(DebugCanvas* current);
  // What quitting the application means; the application installs it.
  static void SetQuit(std::function<void()> quit);
  // Stops listening, drops the jobs and every setting (tests).
  static void ResetForTests();
  // Job-backed requests give up after this long (tests shorten it).
  static void SetJobTimeoutForTests(std::chrono::milliseconds timeout);

  // ---- Request handling ---------------------------------------------------------
  static std::optional<std::string> CommandLineValue(std::string_view argument);
  static int64_t Now();
  // The port text as a decimal int with blanks around and a sign allowed.
  static std::optional<int32_t> ParsePort(std::string_view text);
  static Query ParseQuery(std::string_view target);
  static std::optional<std::string> ValueOf(const Query& query, const std::string& name);
  static int32_t IntOf(const Query& query, const std::string& name, int32_t fallback);
  static std::string UrlDecode(std::string_view text);
  static std::string Ok();
  static std::string Error(std::string_view reason);
  static std::string Error(std::nullptr_t);
  // Reads one request from the stream and returns the reply body.
  static std::string Serve(const std::function<size_t(uint8_t*, size_t)>& read);
  // A Host header value naming this machine's loopback interface.
  static bool IsLoopbackHost(std::string_view host);

  // ---- Jobs -------------------------------------------------------------------------
  // Runs the body after a paint pass at least `delayMilliseconds` from now and at least
  // `delayFrames` frames after the last one counted, and waits for its answer.
  static std::string OnRender(std::function<std::string()> body, int64_t delayMilliseconds,
                              int64_t delayFrames = 0);
  static std::string OnRenderAsync(Job::BodyFn body, int64_t delayMilliseconds, int64_t delayFrames = 0);
  static std::vector<std::shared_ptr<Job>> TakeDueJobs(int64_t now);
  // The jobs waiting for a paint pass, due or not (a test driving the frames runs one only
  // when a request waits for it).
  static size_t WaitingJobCount();
  static void Run(const std::shared_ptr<Job>& job);

  // ---- Routes (DebugBridgeRoutes.cpp) --------------------------------------------------
  static std::string Dispatch(std::string_view target);
  static std::string Tap(int32_t x, int32_t y, bool raw, int32_t hold);
  static std::string Click(const Query& query);
  static std::string Key(int32_t code);
  static std::string SetText(int32_t index, std::optional<std::string> value);
  static std::string Send(int32_t cmd, std::optional<std::string> hex, std::optional<std::string> utf);
  static std::string Shot(const Query& query);
  static std::shared_ptr<DebugCompletion> CaptureScreenshot(const std::string& path);
  static void CaptureAtEndOfFrame(const std::string& path,
                                  const std::shared_ptr<DebugCompletion>& completion);
  static std::string Quit();
  // The absolute path of a screenshot file inside the screenshot folder, or
  // none when the name is rooted or leads out of the folder.
  static std::optional<std::string> ResolveShotPath(std::string_view file);

  static std::atomic<bool> enabled;
  static std::atomic<int64_t> frame;
  // Written on the main thread; "/ping" reads it on a request thread.
  static std::atomic<DebugCanvas*> canvas;
  static std::string shotDirectory;
  static int32_t port;
  static std::shared_ptr<DebugBridgeRunner> runner;

 private:
  static void Listen();
  static void ServeConnection(std::shared_ptr<Engine::Platform::TcpSocket> connection);
  static std::string WaitFor(const std::shared_ptr<Job>& job);
  static std::vector<std::string>& Args();
  static std::function<void()> QuitHandler();
};

}  // namespace Nuvero::Game::Debugging
