/*
 * Holds the process-wide clipboard service, replaceable at run time, and the in-memory one that
 * serves by default. Callers get a shared pointer, so a service stays alive for them after another
 * is installed.
 */
#include "platform/ClipboardService.h"

namespace Nuvero::Engine::Platform {

namespace {
std::mutex gServiceMutex;
// Takes no lock itself; callers hold gServiceMutex.
std::shared_ptr<ClipboardService>& Slot() {
  static std::shared_ptr<ClipboardService> service = std::make_shared<MemoryClipboardService>();
  return service;
}
}  // namespace

std::shared_ptr<ClipboardService> ClipboardService::Current() {
  std::lock_guard lock(gServiceMutex);
  return Slot();
}

void ClipboardService::Install(std::shared_ptr<ClipboardService> service) {
  std::lock_guard lock(gServiceMutex);
  Slot() = service ? std::move(service) : std::make_shared<MemoryClipboardService>();
}

std::string MemoryClipboardService::GetText() {
  std::lock_guard lock(mutex_);
  return text_;
}

void MemoryClipboardService::SetText(std::string_view text) {
  std::lock_guard lock(mutex_);
  text_ = std::string(text);
}

}  // namespace Nuvero::Engine::Platform
