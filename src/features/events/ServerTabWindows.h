#pragma once

#include <cstdint>
#include <string>

#include "data/Caption.h"
#include "features/TitledFeatureWindow.h"

namespace Nuvero::Game {

class Message;

// The event windows that the server fills by messages of their own: a window already on top
// reads the next message in place. Their pages come with their features; until then Read only
// counts the messages that reached the window.
class ServerTabWindow : public TitledFeatureWindow {
 public:
  using TitledFeatureWindow::TitledFeatureWindow;
  virtual void Read(Message&) { ++readCount; }
  int32_t readCount = 0;
};

class ThachDau : public ServerTabWindow {
 public:
  explicit ThachDau(MainScreen* screen) : ServerTabWindow(screen, u"Thách Đấu") {}
};

class DanhSachChon : public ServerTabWindow {
 public:
  explicit DanhSachChon(MainScreen* screen) : ServerTabWindow(screen, u"") {}
};

class BangXepHang : public ServerTabWindow {
 public:
  explicit BangXepHang(MainScreen* screen)
      : ServerTabWindow(screen, ListEntry(Localization::Caption::shopNames, 14)) {}
};

}  // namespace Nuvero::Game
