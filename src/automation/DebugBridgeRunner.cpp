/*
 * Passes end-of-frame steps and screen reads on to the one host kept in an atomic pointer. SetHost
 * must store it first; with none, both calls return false and the step is dropped.
 */
#include "automation/DebugBridgeRunner.h"

#include <atomic>

#include "platform/Host.h"

namespace Nuvero::Game::Debugging {

namespace {
std::atomic<Engine::Platform::Host*> gHost{nullptr};
}

void DebugBridgeRunner::SetHost(Engine::Platform::Host* host) {
  gHost.store(host);
}

std::shared_ptr<DebugBridgeRunner> DebugBridgeRunner::Create() {
  return std::make_shared<DebugBridgeRunner>();
}

bool DebugBridgeRunner::RunAtEndOfFrame(std::function<void()> step) {
  // Loaded once, so the null test and the call see the same pointer even if SetHost runs in
  // between.
  Engine::Platform::Host* host = gHost.load();
  if (host == nullptr) return false;
  host->RunAtEndOfFrame(std::move(step));
  return true;
}

bool DebugBridgeRunner::ReadScreen(int32_t& width, int32_t& height, std::vector<uint8_t>& rgba) {
  Engine::Platform::Host* host = gHost.load();
  return host != nullptr && host->ReadScreen(width, height, rgba);
}

}  // namespace Nuvero::Game::Debugging
