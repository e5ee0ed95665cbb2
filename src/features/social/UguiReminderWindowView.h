/*
 * Fits the shared reminder dialog view to ReminderWindow by supplying a view name, text offsets
 * and the lines to show.
 */
#pragma once

#include <string>
#include <vector>

#include "features/social/ReminderWindow.h"
#include "views/UguiDialogsReminderView.h"

namespace Nuvero::Game {

class UguiReminderWindowView : public UguiDialogsReminderView<ReminderWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Reminder Window"; }
  int32_t TextX() const override { return 14; }
  int32_t TextOffsetY() const override { return 20; }
  // Passes the address of the window's lines instead of a copy, so the pointer must not outlive
  // them.
  const std::vector<std::u16string>* LinesOf(const ReminderWindow& window) const override {
    return &window.Lines();
  }
};

}  // namespace Nuvero::Game
