#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/RetainedBehaviour.h"
#include "platform/RetainedNode.h"
#include "platform/Vector.h"
#include "render/GameFont.h"
#include "views/UguiTextRun.h"

namespace Nuvero::Game {

class UguiIcon;

// One line of the game's text markup (colour tags, inline icons, the animated
// icon and the underlined link colours) shown with retained elements, laid out
// and placed exactly as the immediate rich-text painter draws it. Runs, icons
// and underlines are pooled under the root; the layout is redone only when the
// text, alignment, colour, font or zoom changed, runs are re-placed only when
// the surface moved.
class UguiRichText : public Engine::Platform::RetainedBehaviour {
 public:
  using Node = Engine::Platform::RetainedNode;
  using Vector2 = Engine::Platform::Vector2;
  using ScaledFont = Engine::Rendering::ScaledFont;
  // Where a text drawn with a face of its own takes the face from (asked again on a zoom change).
  using FontSource = std::function<std::shared_ptr<ScaledFont>()>;

  static constexpr int32_t SmallFontPercent = 75;
  static constexpr int32_t AnimatedIconId = 752;
  static constexpr int32_t AnimatedIconFrameCount = 4;
  static constexpr int32_t AnimatedIconFrameTicks = 6;
  static constexpr int32_t UnderlineOffsetY = 4;
  static constexpr int32_t UnderlinedTaskColor = -16320832;
  static constexpr int32_t UnderlinedItemColor = -1771516;
  static constexpr int32_t UnderlinedSelectColor = -7812045;
  static constexpr int32_t UnderlinedLinkColor = -1675165;
  static constexpr int32_t IconAnchor = 6;

  static UguiRichText* Create(Node* parent, const std::string& name, GameFont::Font textFont);
  static UguiRichText* CreateSmall(Node* parent, const std::string& name, GameFont::Font textFont);
  static UguiRichText* Create(Node* parent, const std::string& name, GameFont::Font textFont,
                              bool smallVariant);

  Node* Root() const { return root; }
  const std::u16string& Text() const { return text; }
  int32_t X() const { return x; }
  int32_t Y() const { return y; }
  int32_t Align() const { return align; }
  int32_t Argb() const { return color; }
  // The colour in force at the end of the text (brought up to date first).
  int32_t EndColor();

  void Set(const std::u16string* value, int32_t textX, int32_t textY, int32_t textAlign, int32_t argb);
  void Set(const std::u16string& value, int32_t textX, int32_t textY, int32_t textAlign, int32_t argb) {
    Set(&value, textX, textY, textAlign, argb);
  }
  void SetText(const std::u16string& value) { Set(&value, x, y, align, color); }
  void SetColor(int32_t argb) { Set(&text, x, y, align, argb); }
  void SetFont(GameFont::Font textFont, bool smallVariant);
  void SetPosition(int32_t textX, int32_t textY);
  void SetVisible(bool visible);
  void Refresh();
  void LateUpdate() override;

  // Pool sizes and what the last rebuild used (for the view's own checks).
  size_t RunPoolSize() const { return runs.size(); }
  int32_t UsedRuns() const { return usedRuns; }
  int32_t UsedIcons() const { return usedIcons; }
  int32_t UsedUnderlines() const { return usedUnderlines; }
  UguiTextRun& RunAt(size_t index) const { return *runs[index]; }
  UguiIcon* IconAt(size_t index) const { return icons[index]; }
  // The icon id inline icon `index` shows now (the animated one turns through its frames).
  int32_t ShownIconIdAt(size_t index) const { return iconShownIds[index]; }
  UguiIcon* UnderlineAt(size_t index) const { return underlines[index]; }
  int32_t Rebuilds() const { return rebuilds; }

  // (gameTick mod 24) / 6.
  static int32_t AnimatedFrame();
  static int32_t DisplayedIconId(int32_t iconId);
  static bool IsUnderlinedColor(int32_t argb);

 protected:
  // Makes the text live on `group`, laid out by `textFont` and drawn with the face of `source`.
  void Attach(Node* group, GameFont::Font textFont, FontSource source);

 private:
  std::shared_ptr<ScaledFont> ResolveFont();
  Vector2 SurfaceOffset();
  void Rebuild(const std::shared_ptr<ScaledFont>& scaledFont, int32_t zoom, Vector2 surfaceOffset);
  UguiTextRun& NextRun();
  UguiIcon* NextUnderline(int32_t slot);
  void AddIcon(int32_t iconId, int32_t iconX);
  void RefreshAnimatedIcons();

  std::vector<std::unique_ptr<UguiTextRun>> runs;
  std::vector<UguiIcon*> icons;
  std::vector<int32_t> iconBaseIds;
  std::vector<int32_t> iconXs;
  std::vector<int32_t> iconShownIds;
  std::vector<UguiIcon*> underlines;
  std::vector<Node*> surfacePath;
  Node* root = nullptr;
  Node* surfacePathParent = nullptr;
  bool surfacePathBuilt = false;
  GameFont::Font font;
  bool small = false;
  FontSource fontSource;
  std::u16string text;
  int32_t x = 0;
  int32_t y = 0;
  int32_t align = 0;
  int32_t color = -1;
  std::shared_ptr<ScaledFont> resolvedFont;
  int32_t resolvedFontZoom = 0;
  int32_t resolvedFontType = 0;
  std::shared_ptr<ScaledFont> appliedFont;
  int32_t appliedZoom = 0;
  Vector2 appliedSurfaceOffset{0, 0};
  bool dirty = true;
  int32_t endColor = -1;
  int32_t usedRuns = 0;
  int32_t usedIcons = 0;
  int32_t usedUnderlines = 0;
  int32_t siblingOrder = 0;
  int32_t animatedFrame = -1;
  bool hasAnimatedIcon = false;
  int32_t rebuilds = 0;
};

}  // namespace Nuvero::Game
