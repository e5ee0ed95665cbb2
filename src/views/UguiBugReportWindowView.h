#pragma once

#include <string>

#include "screens/SecurityCodeWindow.h"
#include "views/UguiDialogsPaintedView.h"
#include "views/UguiDialogsWindowView.h"

namespace Nuvero::Game {

// The retained view of the bug-report window; it replays the window's own painting until its
// retained parts are written.
class UguiBugReportWindowView
    : public UguiDialogsPaintedView<UguiDialogsWindowView<BugReportWindow>, BugReportWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Bug Report Window"; }
};

}  // namespace Nuvero::Game
