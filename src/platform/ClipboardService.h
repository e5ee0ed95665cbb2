#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace Nuvero::Engine::Platform {

// The system clipboard as the host offers it (UTF-8 text). Called on the main
// thread only. A window host installs the SDL one; until then, and on the
// headless host, an in-memory clipboard serves.
class ClipboardService {
 public:
  virtual ~ClipboardService() = default;
  // The clipboard's text; empty when it holds none. May throw on a host failure.
  virtual std::string GetText() = 0;
  virtual void SetText(std::string_view text) = 0;

  // The installed service (an in-memory one by default).
  static std::shared_ptr<ClipboardService> Current();
  // nullptr restores a fresh in-memory service.
  static void Install(std::shared_ptr<ClipboardService> service);
};

class MemoryClipboardService : public ClipboardService {
 public:
  std::string GetText() override;
  void SetText(std::string_view text) override;

 private:
  std::mutex mutex_;
  std::string text_;
};

}  // namespace Nuvero::Engine::Platform
