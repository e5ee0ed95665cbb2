/*
 * Gives the small item dialogs their shared frame, their dragging and a reader for typed amounts.
 * Painting and the drag region both cover the full size set in the constructor.
 */
#include "features/items/SmallDialogWindow.h"

#include <exception>
#include <limits>
#include <string>

#include "core/DecimalParser.h"
#include "core/Utils.h"
#include "render/Graphics.h"
#include "ui/TextBox.h"
#include "ui/TouchRegion.h"
#include "ui/WindowDragHandle.h"

namespace Nuvero::Game {

SmallDialogWindow::SmallDialogWindow(MainScreen* ownerScreen, int32_t w, int32_t h)
    : FeatureWindow(ownerScreen) {
  layer = 2;
  hasFooterBar = false;
  SetWindowSize(w, h);
}

void SmallDialogWindow::Paint(Graphics& g) {
  PaintFrame(g, 0, 0, width, height, FrameFillIconId, FrameCornerIconId, FrameEdgeIconId);
}

void SmallDialogWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  // The base regions make the drag handle; the whole dialog drags by it.
  std::vector<TouchRegion> base;
  // The base regions go into a local list that is thrown away; the call is needed for the drag
  // handle used below.
  FeatureWindow::CreateTouchRegions(base);
  regions.emplace_back(0, 0, 0, width, height, dragHandle, this);
}

// Callers must tell 0 from nothing: 0 is a usable amount, while nothing means the request must not
// be sent.
std::optional<int32_t> SmallDialogWindow::AmountOf(const TextBox* box) {
  if (!box || box->text.empty()) return 0;
  int64_t value = 0;
  try {
    value = DecimalParser::ParseInt64(box->text);
  } catch (const std::exception&) {
    return 0;
  }
  // Parsed as 64 bits so the range can be tested before narrowing: 3000000000 parses, exceeds
  // 2147483647 and yields nothing.
  if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min()) {
    Utils::Println("SmallDialogWindow: amount " + std::to_string(value) +
                   " is beyond the request's int; not sent");
    return std::nullopt;
  }
  return static_cast<int32_t>(value);
}

}  // namespace Nuvero::Game
