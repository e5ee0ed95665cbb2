#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Nuvero::Game {

class XYEntity;

// General helpers of the client: logging, the game clock, the texts shown to
// the player (amounts, durations, dates), splitting, random values, integer
// geometry, element colours, files, digests and the saved-text scrambler.
// Sources: Utils.cpp (logging, clock), UtilsText.cpp, UtilsGeometry.cpp,
// UtilsFiles.cpp, UtilsResources.cpp.
class Utils {
 public:
  using Bytes = std::vector<uint8_t>;

  // ---- Logging -------------------------------------------------------------
  // Writes a line to the host's log.
  static void Println(std::string_view line);
  static void Println(std::u16string_view line);
  // A caught failure: written at error level.
  static void Println(const std::exception& error);
  // The message at information level, then the failure at error level.
  static void Println(const std::exception& error, std::string_view message);

  // ---- Clock ---------------------------------------------------------------
  // Where the time comes from. Tests install a fixed source; nothing else
  // in the client reads the system clock for game time.
  struct ClockSource {
    // The device's UTC time in Unix milliseconds.
    std::function<int64_t()> utcMillis;
    // Offset of the device's local time from UTC at the given instant, in milliseconds.
    std::function<int64_t(int64_t utcMillis)> localOffsetMillis;
  };
  // Installs a clock source; a source with empty members restores the system clock.
  static void SetClockSource(ClockSource source);
  static ClockSource SystemClock();

  // Server time minus the device's UTC time (set when the server sends its time).
  static std::atomic<int64_t> timeAdd;
  // Connect time-out of game-server connections, in milliseconds.
  static std::atomic<int32_t> timeOut;

  // The device's UTC time in Unix milliseconds, from the clock source.
  static int64_t DeviceTime();
  // Device UTC time in Unix milliseconds plus timeAdd.
  static int64_t Time();
  static int32_t CurrentTimeSeconds();
  // Weekday of the local game time: Monday 0 ... Sunday 6.
  static int32_t GetDay();
  static bool IsNowBetweenTimesOfDay(int32_t startSeconds, int32_t endSeconds);
  static int32_t SecondsUntilTimeOfDay(int32_t seconds);
  static void Sleep(int64_t millis);

  // ---- Numbers and short texts ---------------------------------------------
  static std::u16string NumberFormat(std::u16string_view number);
  static std::u16string NumberFormat(int64_t value);
  static std::u16string NumberFormat(int32_t value);
  static std::u16string FormatTwoDecimals(float value);
  static std::u16string FormatThousandths(int32_t value);
  static std::u16string FormatVersion(int32_t version);
  static std::u16string CapitalizeAndTruncate(std::u16string_view text, int32_t maxLength);
  static std::u16string TrimEnd(std::u16string_view text);
  static bool IsNullOrEmpty(const std::u16string* text) { return text == nullptr || text->empty(); }
  static bool IsNullOrEmpty(std::u16string_view text) { return text.empty(); }
  static std::u16string ReplaceAll(std::u16string_view templ, std::u16string_view value);
  static std::string NormalizeImageUrl(std::string_view url);

  // ---- Durations (seconds) --------------------------------------------------
  static std::u16string GetSTRTimeFormSeconds(int32_t second);
  static std::u16string GetTextTimeFormSeconds(int32_t seconds);
  static std::u16string FormatDurationClock(int32_t seconds);
  static std::u16string FormatDurationWords(int32_t seconds);
  // The unit words of the two worded formats; the captions install them when they load.
  struct TimeUnitWords {
    std::u16string seconds, minutes, hours, daysSuffix, hoursSuffix, daysInfix;
  };
  static void SetTimeUnitWords(TimeUnitWords words);

  // ---- Dates (Unix milliseconds) ----------------------------------------------
  static std::u16string FormatDateTime(int64_t millis);
  static std::u16string FormatDateTimeWithSeconds(int64_t millis);
  static std::u16string FormatTimeOfDay(int32_t seconds);
  static std::u16string FormatDateHourMinute(int64_t millis);

  // ---- Splitting and lists ---------------------------------------------------
  static std::vector<std::u16string> Split(std::u16string_view text, std::u16string_view separator);
  static std::vector<std::u16string> SplitAndWrap(std::u16string_view input, int32_t maxLength);
  static void AddAll(std::vector<std::u16string>& target, const std::vector<std::u16string>& source);

  // ---- Random values (any thread) ---------------------------------------------
  static int32_t NextInt(int32_t bound);
  static int32_t NextInt(int32_t min, int32_t max);
  static bool NextBoolean();
  static int32_t NextInt(const std::vector<int32_t>& values);
  static std::u16string NextUTF(int32_t length);
  // Reseeds the shared generator (tests).
  static void SeedRandom(uint32_t seed);

  // ---- Geometry ---------------------------------------------------------------
  static bool InRange(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t x, int32_t y);
  static bool InRange(int32_t left1, int32_t top1, int32_t right1, int32_t bottom1, int32_t left2,
                      int32_t top2, int32_t right2, int32_t bottom2);
  static int32_t GetRange(int32_t value1, int32_t value2);
  static int32_t GetRange(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  static int32_t GetRange(const XYEntity& point1, const XYEntity& point2);
  static int32_t GetRange2(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  static int32_t Positive(int32_t value);
  static int64_t Positive(int64_t value);
  static int32_t CeilDiv(int32_t dividend, int32_t divisor);
  static std::vector<int32_t> AddNewValues(const std::vector<int32_t>& originalArray,
                                           const std::vector<int32_t>& newValues);
  static std::vector<int64_t> AddNewValues(const std::vector<int64_t>& originalArray,
                                           const std::vector<int64_t>& newValues);

  static std::vector<std::shared_ptr<XYEntity>> MirrorPointsX(
      const std::vector<std::shared_ptr<XYEntity>>& points);
  // The foot of the perpendicular from point to the segment's line when it lies
  // within 2 units of the segment; nullptr otherwise (also for a vertical segment).
  static std::shared_ptr<XYEntity> ProjectOntoSegment(const XYEntity& point, const XYEntity& segStart,
                                                      const XYEntity& segEnd);
  static std::shared_ptr<XYEntity> IntersectSegments(const XYEntity& seg1Start, const XYEntity& seg1End,
                                                     const XYEntity& seg2Start, const XYEntity& seg2End);
  // The same crossing from plain coordinates, before it is made a point; none
  // where IntersectSegments gives none.
  struct Crossing {
    int32_t x = 0;
    int32_t y = 0;
  };
  static std::optional<Crossing> IntersectSegmentsAt(int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                                     int32_t x3, int32_t y3, int32_t x4, int32_t y4);

  static int16_t GetTransformAngle(int32_t code);
  static int16_t GetMirroredTransformAngle(int32_t code);
  static int16_t GetRotationStepAngle(int8_t step);

  // ---- Colours ----------------------------------------------------------------
  struct Color {
    float r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Color&, const Color&) = default;
  };
  static Color CreateColor(int64_t argb);
  // ARGB of the five elements (1 metal ... 5 earth); 0 for any other.
  static int32_t GetElementColor(int32_t element);
  static std::u16string GetElementColorTag(int32_t element);

  // ---- Files and digests ------------------------------------------------------
  static std::string GetInternalFile(const std::string& path);
  static std::string GetLocalFile(const std::string& path);
  // The whole file at GamePaths::ResolveInside(path) (a rooted path or ".." is refused);
  // nullopt when missing, unreadable, refused or above AtomicFile::MaxFileSize.
  static std::optional<Bytes> Read(const std::string& path);
  static int32_t ReadLength(const std::string& path);
  // Replaces the whole file at GamePaths::ResolveInside(path) atomically, creating its
  // folder. Errors (a refused path included) are swallowed.
  static void Write(const std::string& path, const Bytes& data);
  // Writes a whole file at an absolute path, readable by its owner only (0600):
  // for files that hold scrambled secrets. Replaces the file atomically. Throws IOException.
  static void WriteOwnerOnly(const std::string& fullPath, const Bytes& data);
  static std::string Md5Hex(std::string_view utf8);
  static std::string Md5Hex(std::u16string_view text);
  // RFC 4648 standard alphabet with padding.
  static std::string Base64Encode(const Bytes& data);
  // Strict: nullopt for any character outside the alphabet or bad padding.
  static std::optional<Bytes> Base64Decode(std::string_view text);

  // Two one-unit frames on the drawing interface g, at its origin: the outer
  // 0x854119, the inner 0x633600 (any type with SetColor and DrawRect).
  template <typename G>
  static void DrawDoubleBorder(G& g, int32_t width, int32_t height) {
    g.SetColor(0x854119);
    g.DrawRect(0, 0, width - 1, height - 1);
    g.SetColor(0x633600);
    g.DrawRect(1, 1, width - 3, height - 3);
  }

  // ---- Client state -------------------------------------------------------------
  // Through the installed client flow: the next loading bar is a reload, the icons and the
  // start-up images are disposed, the loaded flag cleared and the canvas recreated with the first
  // screen. A failure is logged and the client keeps running.
  static void RestartClient();
  static bool IsStoryDialogShowing();

  // ---- Saved-text scrambling and resource unlocking --------------------------------
  static std::optional<std::u16string> EncodeString(std::u16string_view text);
  static std::optional<std::u16string> DecodeString(std::u16string_view text);
  static Bytes DescrambleResource(Bytes data);
  static Bytes UnlockAndInflateIfNeeded(Bytes data);
  // The inflated zlib stream, at most Zlib::MaxInflatedSize bytes; otherwise the bytes
  // as they came (a stream past that budget is logged).
  static Bytes InflateByteArray(Bytes data);
  static std::optional<Bytes> DescrambleAudio(const std::optional<Bytes>& data);

  // ---- Reachability (UtilsReachability.cpp; worker threads) -----------------------------
  // Attempts of a server probe; the time-out of attempt n is n seconds.
  static constexpr int32_t ProbeAttempts = 6;
  // A probe of the game port, then of its check port (6969 for 6868, else port + 1; none for
  // 65535, `CheckPortOf` giving 0), with
  // growing time-outs; after the second failed attempt the address is reloaded once (not for
  // loopback or the exempt host). False after the sixth failure.
  static bool IsServerReachable(const std::string& ip, int32_t port);
  // The same probe of the address the next connection uses (as the installed source gives it;
  // false without one).
  static bool IsCurrentServerReachable();
  static void SetCurrentServerAddress(std::function<std::pair<std::string, int32_t>()> address);
  static bool ProbeServer(std::string host, int32_t port, int32_t attempt);
  static int32_t CheckPortOf(int32_t port);
  // One TCP connect with a time-out; the socket is closed again at once.
  static bool TryConnect(const std::string& host, int32_t port, int32_t timeoutMilliseconds);
  // A TCP connect, else an HTTPS HEAD request to the host.
  static bool IsHostReachable(const std::string& host, int32_t port);
  // Network availability: the platform's word, else the default game host (its game port,
  // then port 80), then the reachability test host on port 80.
  static bool HaveNetwork();
  static bool IsSuccessStatus(int32_t statusCode);
  // The probe's address reload, installed by the server list: the new address of the current
  // server. Without one the address stays.
  static std::string ReloadServerAddress(const std::string& host);
  static void SetServerAddressReloader(std::function<std::string(const std::string&)> reloader);
  // The raw connect behind TryConnect (true when connected in time) and the platform's network
  // state; empty functions restore the real ones (tests).
  static void SetConnectAttempt(std::function<bool(const std::string&, int32_t, int32_t)> attempt);
  static void SetPlatformReachability(std::function<bool()> reachable);

  // ---- Voice server transfers (UtilsVoice.cpp) -------------------------------------
  // Upper bound of a downloaded voice message.
  static constexpr int32_t MaxVoiceMessageBytes = 1024 * 1024;
  // Reads on the voice server connections fail after this long without data.
  static constexpr int32_t VoiceReadTimeoutMilliseconds = 15000;
  // Uploads the little-endian samples under the key; true when the server stored them.
  static bool UploadVoice(const Bytes& data, const std::string& key);
  // The samples stored under the key; nullopt on any failure.
  static std::optional<Bytes> DownloadVoice(const std::string& key);

  // Forgets the memoised file paths (tests that change the storage roots).
  static void ResetForTests();
};

}  // namespace Nuvero::Game
