#pragma once

#include "platform/ClipboardService.h"

namespace Nuvero::Engine::Platform {

// The system clipboard through SDL. SDL's clipboard needs the video subsystem:
// the window host installs this after initialising it.
class SdlClipboardService : public ClipboardService {
 public:
  // Throws std::runtime_error when SDL's video subsystem is not initialised or SDL fails.
  std::string GetText() override;
  void SetText(std::string_view text) override;
};

}  // namespace Nuvero::Engine::Platform
