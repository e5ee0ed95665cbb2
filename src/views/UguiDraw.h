/*
 * Builds and updates the elements of a retained view through static methods; the class holds
 * constants but no state. A creator takes the parent node and a name and returns the new element
 * as a raw pointer. The Set methods for icons take an icon that exists already and repeat the
 * creator's remaining arguments, so a view can build once and then update in place. NewTextElement
 * gives the bare text node on which UguiFontLabel sets up its own behaviour.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/RetainedNode.h"
#include "platform/Vector.h"

namespace Nuvero::Game {

// Only pointers, references and shared_ptr of these types appear here, so incomplete declarations
// are enough; code that uses their members has to include their headers itself.
class GameFont;
class GameImage;
class UguiBadge;
class UguiIcon;
class UguiLabel;

// The factory with which views create and place their retained elements, in
// the legacy window's own coordinates: legacy pixels times the zoom level to
// surface pixels, y downwards, every element anchored at its parent's top-left.
class UguiDraw {
 public:
  using Node = Engine::Platform::RetainedNode;
  using Vector2 = Engine::Platform::Vector2;
  using ImageSource = std::function<std::shared_ptr<GameImage>()>;
  using PointSource = std::function<Vector2()>;

  // Anchor codes go to the icon and image methods, Align codes to the text methods. Both are plain
  // int32_t, so the compiler does not notice when one is passed for the other.
  static constexpr int32_t AnchorTopLeft = 20;
  static constexpr int32_t AnchorCenter = 3;
  static constexpr int32_t AlignLeft = 0;
  // UguiHudPanel has its own AlignRight with the same value 1, so renumbering here would leave the
  // two apart.
  static constexpr int32_t AlignRight = 1;
  static constexpr int32_t AlignCenter = 2;
  static constexpr int32_t ColorIconSize = 20;
  // Pivots are fractions of the element's size with y counted upwards, so the top edge is 1,
  // although positions count y downwards. UguiFontLabel repeats this value.
  static constexpr Vector2 TopLeft{0, 1};
  static constexpr Vector2 Middle{0.5f, 0.5f};

  // The whole-number factor from legacy to surface pixels: at zoom 2 the legacy point (10, 5) lies
  // 20 surface pixels right and 10 down.
  static int32_t Zoom();

  // Groups and visibility.
  static Node* Element(Node* parent, const std::string& name, Vector2 pivot);
  static Node* Group(Node* parent, const std::string& name, int32_t x, int32_t y);
  static Node* ClipGroup(Node* parent, const std::string& name, int32_t x, int32_t y, int32_t width,
                         int32_t height);
  // Children are anchored at their parent's top-left, so moving a group carries them along while
  // their own coordinates stay as they are.
  static void MoveGroup(Node* group, int32_t x, int32_t y);
  static void SetVisible(Node* element, bool visible);

  // Icons.
  static UguiIcon* NewIcon(Node* parent, const std::string& name);
  static UguiIcon* ClientIcon(Node* parent, const std::string& name, int32_t iconId, int32_t transform,
                              int32_t x, int32_t y, int32_t anchor);
  static void SetClientIcon(UguiIcon* icon, int32_t iconId, int32_t transform, int32_t x, int32_t y,
                            int32_t anchor);
  // The destination comes first here and the source rectangle after it, the reverse of
  // ImageRegion. All these arguments are int32_t, so a swapped order still compiles.
  static UguiIcon* ClientIconRegion(Node* parent, const std::string& name, int32_t iconId, int32_t transform,
                                    int32_t x, int32_t y, int32_t destWidth, int32_t destHeight, int32_t srcX,
                                    int32_t srcY, int32_t srcWidth, int32_t srcHeight, int32_t anchor);
  static void SetClientIconRegion(UguiIcon* icon, int32_t iconId, int32_t transform, int32_t x, int32_t y,
                                  int32_t destWidth, int32_t destHeight, int32_t srcX, int32_t srcY,
                                  int32_t srcWidth, int32_t srcHeight, int32_t anchor);
  // Takes a width and height but no anchor, unlike the other ClientIcon forms.
  static UguiIcon* ClientIconStretched(Node* parent, const std::string& name, int32_t iconId,
                                       int32_t transform, int32_t x, int32_t y, int32_t width,
                                       int32_t height);
  static void SetClientIconStretched(UguiIcon* icon, int32_t iconId, int32_t transform, int32_t x, int32_t y,
                                     int32_t width, int32_t height);
  // One percentage serves both axes, in place of the separate width and height of
  // ClientIconStretched.
  static UguiIcon* ClientIconScaled(Node* parent, const std::string& name, int32_t iconId, int32_t transform,
                                    int32_t x, int32_t y, int32_t percent, int32_t anchor);
  static void SetClientIconScaled(UguiIcon* icon, int32_t iconId, int32_t transform, int32_t x, int32_t y,
                                  int32_t percent, int32_t anchor);
  // The source rectangle comes first, then the transform, then the destination; check the order
  // when changing a call from ClientIconRegion to this.
  static UguiIcon* ImageRegion(Node* parent, const std::string& name, ImageSource image, int32_t srcX,
                               int32_t srcY, int32_t srcWidth, int32_t srcHeight, int32_t transform,
                               int32_t x, int32_t y, int32_t destWidth, int32_t destHeight, int32_t anchor);
  static void SetImageRegion(UguiIcon* icon, ImageSource image, int32_t srcX, int32_t srcY, int32_t srcWidth,
                             int32_t srcHeight, int32_t transform, int32_t x, int32_t y, int32_t destWidth,
                             int32_t destHeight, int32_t anchor);
  // The parameter list matches ImageRegion's type for type, so calling the wrong one of the two
  // still compiles.
  static UguiIcon* ResourceImageRegion(Node* parent, const std::string& name, ImageSource image, int32_t srcX,
                                       int32_t srcY, int32_t srcWidth, int32_t srcHeight, int32_t transform,
                                       int32_t x, int32_t y, int32_t destWidth, int32_t destHeight,
                                       int32_t anchor);
  static void SetResourceImageRegion(UguiIcon* icon, ImageSource image, int32_t srcX, int32_t srcY,
                                     int32_t srcWidth, int32_t srcHeight, int32_t transform, int32_t x,
                                     int32_t y, int32_t destWidth, int32_t destHeight, int32_t anchor);
  // The centre as a legacy point, the size in surface pixels.
  static UguiIcon* WholeImage(Node* parent, const std::string& name, ImageSource image, int32_t transform,
                              PointSource center, PointSource size, int32_t anchor);
  static UguiIcon* Image(Node* parent, const std::string& name, ImageSource image, int32_t x, int32_t y,
                         int32_t anchor);
  // A solid rectangle; corner and size in surface pixels.
  static void SolidPixels(UguiIcon* icon, int32_t argb, float left, float top, float width, float height);

  // Fills and text.
  static UguiIcon* Fill(Node* parent, const std::string& name, int32_t argb, int32_t x, int32_t y,
                        int32_t width, int32_t height);
  static void SetFill(UguiIcon* icon, int32_t argb, int32_t x, int32_t y, int32_t width, int32_t height);
  // Takes a colour without alpha. The same 0xRRGGBB value given to Fill as ARGB would have a zero
  // top byte, which means alpha 0.
  static UguiIcon* FillRgb(Node* parent, const std::string& name, int32_t rgb, int32_t x, int32_t y,
                           int32_t width, int32_t height);
  // Sets the top byte to 255 and keeps the rest, so 0x112233 becomes 0xFF112233 and 0 becomes
  // opaque black. Alpha already present in the argument is overwritten.
  static int32_t OpaqueRgb(int32_t rgb) {
    // The OR is done unsigned because 0xFF000000 does not fit in int32_t. The result is negative
    // as a signed number: 0xFFFFFF gives -1.
    return static_cast<int32_t>(static_cast<uint32_t>(rgb) | 0xFF000000u);
  }
  // A text element: glyph text (no pointer hits, shown once there is text) with
  // a disabled outline, pivot (0, 0).
  static Node* NewTextElement(Node* parent, const std::string& name);
  static UguiLabel* Text(Node* parent, const std::string& name, int32_t fontType, const std::u16string& text,
                         int32_t x, int32_t y, int32_t align, int32_t argb);
  // The third argument's type picks the overload: a GameFont here, an integer font type above.
  static UguiLabel* Text(Node* parent, const std::string& name, const GameFont& font,
                         const std::u16string& text, int32_t x, int32_t y, int32_t align, int32_t argb);
  static UguiLabel* PlainText(Node* parent, const std::string& name, const std::u16string& text, int32_t x,
                              int32_t y, int32_t align, int32_t argb);

  // Composites.
  static UguiBadge* Badge(Node* parent, const std::string& name, int32_t x, int32_t y);
  static Node* Frame(Node* parent, const std::string& name, int32_t x, int32_t y, int32_t width,
                     int32_t height, int32_t fillIconId, int32_t cornerIconId, int32_t edgeIconId,
                     int32_t insetX, int32_t insetY);
  static Node* Frame(Node* parent, const std::string& name, int32_t x, int32_t y, int32_t width,
                     int32_t height, int32_t fillIconId, int32_t cornerIconId, int32_t edgeIconId);
  // The icon ids come before the position here, whereas Frame takes them after the size.
  static Node* StretchBar(Node* parent, const std::string& name, int32_t capIconId, int32_t middleIconId,
                          int32_t x, int32_t y, int32_t width, int32_t height);
};

}  // namespace Nuvero::Game
