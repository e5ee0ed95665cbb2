// The routes of the debug bridge: one request target, one JSON reply.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include "automation/DebugBridge.h"

#include <algorithm>
#include "automation/DebugBridgeRunner.h"
#include "automation/DebugCanvas.h"
#include "automation/DebugLog.h"
#include "automation/DebugState.h"
#include "automation/Json.h"
#include "core/BackgroundThread.h"
#include "core/TextUtils.h"
#include "data/DataCenter.h"
#include "net/GameService.h"
#include "platform/PlatformTexture.h"
#include "ui/TextBox.h"

namespace Nuvero::Game::Debugging {

using Engine::Platform::BackgroundThread;

namespace {

int32_t ZoomLevelScreen() {
  return DataCenter::GetInstance().zoomLevelScreen();
}

// A parameter that was not given and one given as empty both end up as an empty text here.
std::u16string FromUtf8(const std::optional<std::string>& text) {
  return text ? TextUtils::FromUtf8(*text) : std::u16string();
}

}  // namespace

// Compares the path with each route in turn and falls through to the error reply. A std::exception
// thrown by a route, such as a filesystem_error from the shot path, becomes an error reply instead
// of leaving the request.
std::string DebugBridge::Dispatch(std::string_view target) {
  try {
    // Without a '?' find gives npos, and substr then keeps the whole target; "/tap?x=5" gives
    // "/tap".
    const std::string_view path = target.substr(0, target.find('?'));
    const Query query = ParseQuery(target);
    // Answers from plain loads without a job on the render side, so it does not wait for a frame.
    if (path == "/ping") {
      Json json;
      json.OpenObject()
          .Put("ok", true)
          .Put("frame", frame.load())
          .Put("ready", canvas.load() != nullptr)
          .CloseObject();
      return json.ToString();
    }
    // The snapshot walks live screens and controls, so it is built in an OnRender job. The log
    // routes below need none, since DebugLog locks its own queues.
    if (path == "/state") return OnRender([] { return DebugState::ToJson(); }, 0);
    if (path == "/log") return DebugLog::ToJson(IntOf(query, "n", DefaultLogLines));
    if (path == "/clearlog") {
      DebugLog::Clear();
      return Ok();
    }
    // A missing coordinate becomes -1, which Tap refuses, so 0 stays a valid position.
    if (path == "/tap")
      return Tap(IntOf(query, "x", -1), IntOf(query, "y", -1), IntOf(query, "raw", 0) == 1,
                 IntOf(query, "hold", DefaultTapHoldMilliseconds));
    if (path == "/click") return Click(query);
    if (path == "/key") return Key(IntOf(query, "code", Missing));
    if (path == "/settext") return SetText(IntOf(query, "index", 0), ValueOf(query, "value"));
    if (path == "/send")
      return Send(IntOf(query, "cmd", Missing), ValueOf(query, "hex"), ValueOf(query, "utf"));
    if (path == "/shot") return Shot(query);
    if (path == "/quit") return Quit();
    return Error("khong biet lenh " + std::string(path));
  } catch (const std::exception& e) {
    DebugLog::Error(e);
    return Error(DebugLog::FullText(e));
  }
}

// Press and release are two jobs queued one after the other, with the hold passed along with the
// release, so the game sees them as separate events.
std::string DebugBridge::Tap(int32_t x, int32_t y, bool raw, int32_t hold) {
  if (x < 0 || y < 0) return Error("thieu toa do x,y");
  if (raw) {
    // Raw coordinates are screen pixels, and whole-number division brings them to game units: with
    // zoom 2, x=301 becomes 150. The lower bound of 1 prevents a division by zero.
    const int32_t zoom = std::max(1, ZoomLevelScreen());
    x /= zoom;
    y /= zoom;
  }
  OnRender(
      [x, y] {
        // Each job loads the canvas anew, so the release goes to whichever canvas is current by
        // then; with none the event is dropped.
        if (DebugCanvas* target = canvas.load()) target->OnPointerPressed(x, y);
        return Ok();
      },
      0);
  OnRender(
      [x, y] {
        if (DebugCanvas* target = canvas.load()) target->OnPointerReleased(x, y);
        return Ok();
      },
      std::max(0, hold));
  Json json;
  // The reply carries the coordinates after the zoom division, so a raw tap can be checked against
  // the positions in the snapshot.
  json.OpenObject().Put("ok", true).Put("x", x).Put("y", y).CloseObject();
  return json.ToString();
}

// Looks up the target in one job, then taps its position from the calling thread. Tap queues jobs
// of its own, so it is called after the lookup and not inside it.
std::string DebugBridge::Click(const Query& query) {
  const std::optional<std::string> text = ValueOf(query, "text");
  const int32_t id = IntOf(query, "id", Missing);
  const int32_t index = IntOf(query, "index", 0);
  // An item of the target's list or tab strip instead of the target's centre.
  const int32_t item = IntOf(query, "item", Missing);
  // Filled on the main thread; read here once the job has completed.
  auto found = std::make_shared<std::optional<DebugState::Hit>>();
  const std::string reply = OnRender(
      [text, id, index, item, found] {
        std::optional<DebugState::Hit> hit;
        // A text that is not empty takes precedence over an id. With neither, no lookup happens
        // and the reply is the not-found error.
        if (!text || text->empty()) {
          if (id != Missing) hit = DebugState::FindById(id, index);
        } else {
          hit = DebugState::FindByText(TextUtils::FromUtf8(*text), index);
        }
        // Has to run in the same job as the lookup: the hit holds a bare pointer to its scroll
        // view, which nothing keeps alive afterwards.
        if (hit && item != Missing) hit = DebugState::ItemOf(*hit, item);
        if (!hit) return Error("khong tim thay muc tieu");
        // Filled only on success, so an error reply is never followed by a tap.
        found->emplace(*hit);
        Json json;
        json.OpenObject().Put("ok", true).Put("x", hit->X).Put("y", hit->Y).Put("id", hit->Id);
        if (hit->Owner.empty()) {
          json.Put("owner", nullptr);
        } else {
          json.Put("owner", hit->Owner);
        }
        json.Put("text", hit->Text).CloseObject();
        return json.ToString();
      },
      0);
  // Hit positions are already in game units, hence raw is false. The reply describes the target
  // found; the tap's own reply is not used.
  if (found->has_value())
    Tap((*found)->X, (*found)->Y, false, IntOf(query, "hold", DefaultTapHoldMilliseconds));
  return reply;
}

std::string DebugBridge::Key(int32_t code) {
  if (code == Missing) return Error("thieu code");
  OnRender(
      [code] {
        if (DebugCanvas* target = canvas.load()) target->OnKeyPressed(code);
        return Ok();
      },
      0);
  // The hold is given both as a time and as a number of frames, where a tap gives only a time.
  OnRender(
      [code] {
        if (DebugCanvas* target = canvas.load()) target->OnKeyReleased(code);
        return Ok();
      },
      KeyHoldMilliseconds, KeyHoldFrames);
  return Ok();
}

// A missing value sets an empty text, which clears the box. The reply reads the box back after the
// change, so it shows what the box kept, not what was sent.
std::string DebugBridge::SetText(int32_t index, std::optional<std::string> value) {
  return OnRender(
      [index, value = FromUtf8(value)] {
        Game::TextBox* box = DebugState::TextBox(index);
        if (box == nullptr) return Error("khong co o nhap thu " + std::to_string(index));
        box->SetText(value);
        Json json;
        json.OpenObject().Put("ok", true);
        // A password box answers with stars, as the snapshot shows it.
        if (box->inputType == 1) {
          json.Put("value", std::u16string(box->text.size(), u'*'));
        } else {
          json.Put("value", box->text);
        }
        json.CloseObject();
        return json.ToString();
      },
      0);
}

// Checks the command and the hex digits before anything goes out, then sends from the calling
// thread and notes the packet in the log.
std::string DebugBridge::Send(int32_t cmd, std::optional<std::string> hex, std::optional<std::string> utf) {
  if (cmd == Missing) return Error("thieu cmd");
  std::vector<uint8_t> payload;
  if (hex && !hex->empty()) {
    // Characters other than hex digits are dropped, so "0A 1F" and "0a:1f" both give the bytes 10
    // and 31. A "0x" prefix does not work: "0x0A" leaves "00A", three digits, and is refused.
    std::string digits;
    for (char c : *hex)
      if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')) digits += c;
    if (digits.size() % 2 != 0) return Error("chuoi hex le byte");
    // Digits sort below letters in ASCII, and | 0x20 turns upper case into lower: 'F' gives 15, so
    // "A9" becomes 10 * 16 + 9 = 169.
    auto value = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    for (size_t i = 0; i < digits.size(); i += 2)
      payload.push_back(static_cast<uint8_t>(value(digits[i]) * 16 + value(digits[i + 1])));
  }
  // Only the low byte of the command is sent, as a signed value: 200 and -56 both go out as -56.
  // The note below keeps the number as it was given.
  GameService::SendRaw(static_cast<int8_t>(cmd & 0xFF), FromUtf8(utf), payload);
  std::string note = "gui tay cmd=" + std::to_string(cmd);
  if (utf) note += " utf=" + *utf;
  if (hex) note += " hex=" + *hex;
  DebugLog::Note(note);
  return Ok();
}

// Gives the full path for a picture name, or none unless it lies below the shot folder. Components
// are compared one by one because a text prefix would also match a sibling: with the folder
// /data/shots, "../shots2/a.png" fails at "shots2", while "a/../b.png" gives /data/shots/b.png.
std::optional<std::string> DebugBridge::ResolveShotPath(std::string_view file) {
  namespace fs = std::filesystem;
  const fs::path name(file);
  // Appending an absolute path with operator/ would replace the folder altogether.
  if (name.empty() || name.has_root_path()) return std::nullopt;
  const fs::path folder = fs::weakly_canonical(fs::path(shotDirectory));
  const fs::path resolved = fs::weakly_canonical(folder / name);
  // Inside means: every component of the folder, then at least one more.
  auto part = resolved.begin();
  for (const auto& component : folder) {
    if (part == resolved.end() || *part != component) return std::nullopt;
    ++part;
  }
  // The name led back to the folder itself, as "." does.
  if (part == resolved.end()) return std::nullopt;
  for (; part != resolved.end(); ++part)
    if (*part == ".." || part->empty()) return std::nullopt;
  return resolved.string();
}

std::string DebugBridge::Shot(const Query& query) {
  std::optional<std::string> file = ValueOf(query, "file");
  if (!file || file->empty()) file = "shot-" + std::to_string(Now()) + ".png";
  // A NUL would cut the name the file system sees short of the one the answer gives.
  const bool control = std::any_of(file->begin(), file->end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
  const std::optional<std::string> path = control ? std::nullopt : ResolveShotPath(*file);
  if (!path) return Error("file anh phai nam trong thu muc anh");
  std::error_code made;
  // The bool result is also false when the folder already exists, so only the error code tells a
  // failure.
  std::filesystem::create_directories(shotDirectory, made);
  if (made) return Error("khong tao duoc thu muc anh: " + made.message());
  // The job hands back a completion instead of a text, because the picture is finished only after
  // the job itself has returned.
  return OnRenderAsync([path = *path] { return CaptureScreenshot(path); }, 0);
}

// If the step cannot be scheduled, the completion fails at once; nothing else would ever complete
// it.
std::shared_ptr<DebugCompletion> DebugBridge::CaptureScreenshot(const std::string& path) {
  auto completion = DebugCompletion::Make();
  auto routine = [path, completion] { CaptureAtEndOfFrame(path, completion); };
  if (!runner || !runner->RunAtEndOfFrame(routine)) completion->Fail("khong chup duoc man hinh");
  return completion;
}

// Reads and encodes the screen within the end-of-frame step, then leaves the file to a background
// thread so that disk work does not hold up the frame. Failures go to the completion, since no
// caller is left to catch them.
void DebugBridge::CaptureAtEndOfFrame(const std::string& path,
                                      const std::shared_ptr<DebugCompletion>& completion) {
  try {
    int32_t width = 0, height = 0;
    std::vector<uint8_t> rgba;
    if (!runner || !runner->ReadScreen(width, height, rgba))
      throw std::runtime_error("the rendered screen could not be read");
    // Shared, so that copying the background routine does not copy the picture's bytes.
    auto png = std::make_shared<std::vector<uint8_t>>(
        Engine::Platform::PlatformTexture::EncodePng(width, height, rgba));
    rgba.clear();
    if (png->empty()) throw std::runtime_error("the screenshot could not be encoded as PNG");
    Json json;
    json.OpenObject()
        .Put("ok", true)
        .Put("file", path)
        .Put("width", width)
        .Put("height", height)
        .Put("zoomLevelScreen", ZoomLevelScreen())
        .CloseObject();
    BackgroundThread::StartUnnamed([path, png, completion, result = json.ToString()] {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
      // Closing flushes the buffered bytes, and a full disk may show only then, so the stream is
      // tested after it. Success therefore means that the file is completely written.
      out.close();
      if (!out) {
        completion->Fail("std::ios_base::failure: cannot write " + path);
        return;
      }
      completion->Succeed(result);
    });
  } catch (const std::exception& e) {
    completion->Fail(DebugLog::FullText(e));
  }
}

// Returns at once and quits later from another thread, which leaves time for the reply to go out.
// The handler is fetched after the delay, and an empty one is skipped.
std::string DebugBridge::Quit() {
  BackgroundThread::StartUnnamed([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(QuitDelayMilliseconds));
    if (auto quit = QuitHandler()) quit();
  });
  return Ok();
}

}  // namespace Nuvero::Game::Debugging
