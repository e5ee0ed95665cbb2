#pragma once

namespace Nuvero::Game {

// A window that shows worn gear its owner may take off through the item popup ("Tháo"). The
// windows of higher layers (the disciple's) implement it, so the popup asks without naming them.
class GearTakeOffWindow {
 public:
  virtual ~GearTakeOffWindow() = default;
  virtual bool OffersTakeOff() const = 0;
};

}  // namespace Nuvero::Game
