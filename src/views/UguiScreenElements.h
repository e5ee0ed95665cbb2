#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/RetainedNode.h"
#include "platform/Vector.h"

namespace Nuvero::Game {

class GameFont;
class UguiIcon;
class UguiLabel;

// One text label of a screen view, laid out again only when its text, position
// or font type changed.
class UguiScreenLabel {
 public:
  using Font = std::shared_ptr<GameFont>;

  UguiScreenLabel(Engine::Platform::RetainedNode* parent, const std::string& name, Font font, int32_t align,
                  int32_t color);

  void Show(const std::u16string& value, int32_t px, int32_t py);
  void Hide();
  bool IsShown() const;
  UguiLabel* Label() const { return label; }
  const std::u16string& Text() const { return text; }
  int32_t X() const { return x; }
  int32_t Y() const { return y; }

 private:
  int32_t CurrentFontType() const;

  UguiLabel* label = nullptr;
  Font font;
  int32_t align = 0;
  int32_t color = 0;
  std::u16string text;
  int32_t fontType = 0;
  int32_t x = 0;
  int32_t y = 0;
};

// One client icon of a screen view, configured again only when its id or
// position changed.
class UguiScreenIcon {
 public:
  UguiScreenIcon(Engine::Platform::RetainedNode* parent, const std::string& name, int32_t iconId,
                 int32_t transform, int32_t anchor);

  void Show(int32_t px, int32_t py) { Show(iconId, px, py); }
  void Show(int32_t id, int32_t px, int32_t py);
  void Hide();
  bool IsShown() const;
  UguiIcon* Icon() const { return icon; }
  int32_t IconId() const { return iconId; }
  int32_t X() const { return x; }
  int32_t Y() const { return y; }

 private:
  UguiIcon* icon = nullptr;
  int32_t transform = 0;
  int32_t anchor = 0;
  int32_t iconId = 0;
  int32_t x = 0;
  int32_t y = 0;
};

// The centres and sizes that screen views give their whole-screen pictures;
// read again at every placement.
class UguiScreenGeometry {
 public:
  using Vector2 = Engine::Platform::Vector2;
  // Legacy pixels.
  static Vector2 ScreenCenter();
  // Screen pixels.
  static Vector2 DisplaySize();
  static Vector2 CoverSize();
  static Vector2 ZoomedScreenSize();
};

}  // namespace Nuvero::Game
