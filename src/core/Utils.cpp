/*
 * Sends log lines to the host's log and derives the game clock from a replaceable source. Clock
 * readings start in ClockDetail, which copies the source's function under gClockMutex; Time then
 * adds timeAdd, and the weekday and time-of-day methods shift that by the local offset. Day
 * arithmetic is done in milliseconds with FloorMod, so it holds for times before 1970 as well.
 */
#include "core/Utils.h"

#include <chrono>
#include <ctime>
#include <mutex>
#include <thread>

#include "core/DebugFeed.h"
#include "core/TextUtils.h"
#include "core/UtilsClock.h"
#include "platform/Log.h"

namespace Nuvero::Game {

using Engine::Platform::Log;

std::atomic<int64_t> Utils::timeAdd{0};
std::atomic<int32_t> Utils::timeOut{30000};

namespace {

std::mutex gClockMutex;

// The caller holds gClockMutex, since SetClockSource can replace the source on another thread.
Utils::ClockSource& ClockSlot() {
  static Utils::ClockSource source = Utils::SystemClock();
  return source;
}

}  // namespace

void Utils::Println(std::string_view line) {
  Log::Info(line);
}

void Utils::Println(std::u16string_view line) {
  Log::Info(TextUtils::ToUtf8(line));
}

void Utils::Println(const std::exception& error) {
  DebugFeed::Error(error);
  Log::Error(error.what());
}

void Utils::Println(const std::exception& error, std::string_view message) {
  Log::Info(message);
  DebugFeed::Error(error);
  Log::Error(error.what());
}

Utils::ClockSource Utils::SystemClock() {
  ClockSource source;
  source.utcMillis = [] {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  };
  source.localOffsetMillis = [](int64_t utcMillis) -> int64_t {
    const std::time_t seconds = static_cast<std::time_t>(utcMillis / 1000);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return 0;
    return static_cast<int64_t>(local.tm_gmtoff) * 1000;
  };
  return source;
}

void Utils::SetClockSource(ClockSource source) {
  const ClockSource system = SystemClock();
  // Members are filled in one by one, so a source may replace the time alone and keep the system's
  // offset.
  if (!source.utcMillis) source.utcMillis = system.utcMillis;
  if (!source.localOffsetMillis) source.localOffsetMillis = system.localOffsetMillis;
  std::lock_guard lock(gClockMutex);
  ClockSlot() = std::move(source);
}

namespace ClockDetail {

int64_t DeviceUtcMillis() {
  // The function is copied under the lock and called after its release, so a source that itself
  // reads the clock does not deadlock on gClockMutex.
  std::function<int64_t()> read;
  {
    std::lock_guard lock(gClockMutex);
    read = ClockSlot().utcMillis;
  }
  return read();
}

int64_t LocalOffsetMillis(int64_t utcMillis) {
  std::function<int64_t(int64_t)> read;
  {
    std::lock_guard lock(gClockMutex);
    read = ClockSlot().localOffsetMillis;
  }
  return read(utcMillis);
}

}  // namespace ClockDetail

int64_t Utils::DeviceTime() {
  return ClockDetail::DeviceUtcMillis();
}

int64_t Utils::Time() {
  return ClockDetail::DeviceUtcMillis() + timeAdd.load(std::memory_order_relaxed);
}

int32_t Utils::CurrentTimeSeconds() {
  return static_cast<int32_t>(Time() / 1000);
}

namespace {

// The % operator takes the sign of the dividend: -1 with modulus 7 gives -1, which is raised to 6.
int64_t FloorMod(int64_t value, int64_t modulus) {
  const int64_t r = value % modulus;
  return r < 0 ? r + modulus : r;
}

// Unix milliseconds of the local midnight of the game time's day, plus the
// game time's own millisecond part: comparisons then work on whole seconds.
int64_t TodayOrigin(int64_t now) {
  const int64_t local = now + ClockDetail::LocalOffsetMillis(now);
  const int64_t msOfDay = FloorMod(local, 86400000);
  // At 01:00:05.250 local time msOfDay is 3605250 and 3605000 is taken off, so the origin is
  // midnight plus 250 ms.
  return now - (msOfDay - msOfDay % 1000);
}

}  // namespace

int32_t Utils::GetDay() {
  const int64_t now = Time();
  const int64_t local = now + ClockDetail::LocalOffsetMillis(now);
  const int64_t days = (local - FloorMod(local, 86400000)) / 86400000;
  // 1 January 1970 was a Thursday (3 when Monday is 0).
  return static_cast<int32_t>(FloorMod(days + 3, 7));
}

bool Utils::IsNowBetweenTimesOfDay(int32_t startSeconds, int32_t endSeconds) {
  const int64_t now = Time();
  const int64_t m = TodayOrigin(now);
  // Both ends count, and a start later than the end matches nothing.
  return m + int64_t{startSeconds} * 1000 <= now && now <= m + int64_t{endSeconds} * 1000;
}

int32_t Utils::SecondsUntilTimeOfDay(int32_t seconds) {
  const int64_t now = Time();
  const int64_t m = TodayOrigin(now);
  // Negative once the time has passed today: at 01:00:05.250 a request for 3600 gives -5.
  return static_cast<int32_t>((int64_t{seconds} * 1000 + m - now) / 1000);
}

void Utils::Sleep(int64_t millis) {
  if (millis > 0) std::this_thread::sleep_for(std::chrono::milliseconds(millis));
}

}  // namespace Nuvero::Game
