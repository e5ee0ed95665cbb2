/*
 * Adapts OfflineExpWindow to the shared reminder dialog view: it supplies the view name, the text
 * offsets and the window's own lines.
 */
#pragma once

#include <string>
#include <vector>

#include "features/events/OfflineExpWindow.h"
#include "views/UguiDialogsReminderView.h"

namespace Nuvero::Game {

class UguiOfflineExpWindowView : public UguiDialogsReminderView<OfflineExpWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Offline Exp Window"; }
  int32_t TextX() const override { return 10; }
  int32_t TextOffsetY() const override { return 12; }
  // Hands out the address of the vector that Lines() refers to, without copying it.
  const std::vector<std::u16string>* LinesOf(const OfflineExpWindow& window) const override {
    return &window.Lines();
  }
};

}  // namespace Nuvero::Game
