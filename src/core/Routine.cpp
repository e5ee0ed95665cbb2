#include "core/Routine.h"

#include <chrono>
#include <exception>
#include <string>

#include "platform/Log.h"

namespace Nuvero::Game {

namespace {
RoutineScheduler::Clock gClock;
const auto gStart = std::chrono::steady_clock::now();
}  // namespace

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& error) {
    Engine::Platform::Log::Error(std::string("Routine ended by an exception: ") + error.what());
  } catch (...) {
    Engine::Platform::Log::Error("Routine ended by an exception.");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle) handle.destroy();
    handle = other.handle;
    other.handle = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (handle) handle.destroy();
}

std::vector<Routine>& RoutineScheduler::Running() {
  static std::vector<Routine> running;
  return running;
}

bool RoutineScheduler::Step(Routine& routine) {
  routine.handle.resume();
  return !routine.handle.done();
}

RoutineHandle RoutineScheduler::Start(Routine routine) {
  RoutineHandle handle(routine.handle.promise().finished);
  if (Step(routine)) Running().push_back(std::move(routine));
  return handle;
}

void RoutineScheduler::ResumeAll() {
  auto& running = Running();
  // Routines started while this pass runs are appended behind `count` and wait for the next.
  const size_t count = running.size();
  std::vector<size_t> ended;
  for (size_t i = 0; i < count; ++i) {
    Routine::Handle handle = running[i].handle;
    auto& when = handle.promise().resumeWhen;
    if (when && !when()) continue;
    handle.resume();
    if (handle.done()) ended.push_back(i);
  }
  for (auto it = ended.rbegin(); it != ended.rend(); ++it) {
    running.erase(running.begin() + static_cast<std::ptrdiff_t>(*it));
  }
}

size_t RoutineScheduler::RunningCount() {
  return Running().size();
}

double RoutineScheduler::RealTime() {
  if (gClock) return gClock();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - gStart).count();
}

void RoutineScheduler::SetClockForTests(Clock clock) {
  gClock = std::move(clock);
}

void RoutineScheduler::ResetForTests() {
  std::vector<Routine> ended;
  ended.swap(Running());
  ended.clear();
  gClock = nullptr;
}

}  // namespace Nuvero::Game
