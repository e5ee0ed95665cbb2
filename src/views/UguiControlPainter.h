/*
 * Keeps the output of drawing calls as Element objects in one vector, walked by a cursor. Icon,
 * text and badge elements each hold the values last applied to them, against which a new call can
 * be compared. Tint and alpha belong to the painter and are not arguments of the named drawing
 * calls, so what a call draws can depend on what was set before it. The painter owns its elements
 * through unique_ptr, while the nodes they draw on are held as plain pointers.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/RetainedNode.h"
#include "platform/RetainedTypes.h"

namespace Nuvero::Game {

// Forward declarations are enough here because the elements only hold pointers to these types;
// code that calls through those pointers has to include the full headers.
class UguiBadge;
class UguiIcon;
class UguiLabel;

// Lets a widget keep the immediate style of the legacy controls: Begin, the
// same drawing calls every frame, End. Each call claims the next slot, whose
// retained element is kept from frame to frame and touched only when a value
// changed; calls not drawn this frame still claim their slot (hidden), and
// slots past the last call are hidden, never destroyed.
class UguiControlPainter {
 public:
  using Node = Engine::Platform::RetainedNode;
  using Color = Engine::Platform::Color;

  // The hex literal does not fit a signed 32-bit integer, hence the cast. Read as ARGB it is alpha
  // 255 with red, green and blue all at 154, a grey of about 60 percent.
  static constexpr int32_t DarkenTintArgb = static_cast<int32_t>(0xFF9A9A9Au);
  static constexpr int32_t OpaqueAlpha = static_cast<int32_t>(0xFF000000u);
  static constexpr int32_t ColorIconSize = 20;
  static constexpr int32_t TopLeftAnchor = 20;
  static constexpr int32_t MirroredTransform = -360;
  static constexpr int32_t StretchBarCapWidth = 4;
  static constexpr int32_t FrameEdgeSize = 20;
  static constexpr int32_t FrameEdgeInset = 6;
  static constexpr int32_t BadgeIconId = 713;

  // Slots are claimed by call order and not by name, so when the calls change from one frame to
  // the next, a slot made for an icon can be met by a text call. The kind is what tells the two
  // apart.
  enum class ElementKind { Icon = 0, Text = 1, Badge = 2 };

  class Element {
   public:
    Element(Node* ownerNode, ElementKind elementKind);
    // The painter holds elements through pointers to this base, so the destructor must be virtual.
    // Deleting an element leaves its node alone, because owner is a plain pointer; Destroy() is a
    // separate step.
    virtual ~Element() = default;
    Node* Owner() const { return owner; }
    Node* Rect() const { return owner; }
    ElementKind Kind() const { return kind; }
    bool Visible() const { return visible; }
    void SetVisible(bool shown);
    void Destroy();

   private:
    Node* owner;
    ElementKind kind;
    // None of these three fields has a default value, so the constructor has to set them all.
    bool visible;
  };

  class IconElement : public Element {
   public:
    // None is the state of a new element. Zero is also an ordinary id or coordinate, so it is this
    // value, not the zeroed fields, that marks an icon as never placed.
    enum class Placement { None = 0, Natural = 1, Stretched = 2, Scaled = 3, Solid = 4 };
    explicit IconElement(UguiIcon* iconValue);
    UguiIcon* Icon() const { return icon; }
    void Natural(int32_t iconId, int32_t transform, int32_t x, int32_t y, int32_t anchor, const Color& tint);
    void Stretched(int32_t iconId, int32_t transform, int32_t x, int32_t y, int32_t width, int32_t height,
                   const Color& tint);
    void Scaled(int32_t iconId, int32_t transform, int32_t x, int32_t y, int32_t percent, int32_t anchor,
                const Color& tint);
    void Solid(const Color& color, int32_t pixelLeft, int32_t pixelTop, int32_t pixelWidth,
               int32_t pixelHeight);
    // The arguments match the applied fields except for colour, so a change of tint alone cannot
    // be detected here and needs its own comparison with AppliedColor().
    bool Changes(Placement kind, int32_t iconId, int32_t transform, int32_t x, int32_t y, int32_t width,
                 int32_t height, int32_t anchor);
    Placement AppliedPlacement() const { return placement; }
    int32_t AppliedIconId() const { return appliedIconId; }
    int32_t AppliedTransform() const { return appliedTransform; }
    int32_t AppliedX() const { return appliedX; }
    int32_t AppliedY() const { return appliedY; }
    int32_t AppliedWidth() const { return appliedWidth; }
    int32_t AppliedHeight() const { return appliedHeight; }
    const Color& AppliedColor() const { return appliedColor; }

   private:
    UguiIcon* icon;
    Placement placement = Placement::None;
    int32_t appliedIconId = 0, appliedTransform = 0, appliedX = 0, appliedY = 0, appliedWidth = 0,
            appliedHeight = 0, appliedAnchor = 0;
    Color appliedColor;
  };

  class TextElement : public Element {
   public:
    explicit TextElement(UguiLabel* labelValue);
    UguiLabel* Label() const { return label; }
    int32_t AppliedColor() const { return appliedColor; }
    int32_t AppliedX() const { return appliedX; }
    int32_t AppliedY() const { return appliedY; }
    void Apply(int32_t fontType, const std::u16string& text, int32_t x, int32_t y, int32_t align,
               int32_t argb);
    // Takes the same six values as Apply, one for each applied field below. A new property that
    // affects the text has to be added to both signatures and to the fields.
    void Remember(int32_t fontType, const std::u16string& text, int32_t x, int32_t y, int32_t align,
                  int32_t argb);

   private:
    UguiLabel* label;
    int32_t appliedFontType = 0;
    std::u16string appliedText;
    int32_t appliedX = 0, appliedY = 0, appliedAlign = 0, appliedColor = 0;
  };

  class BadgeElement : public Element {
   public:
    static constexpr int32_t CenterOffset = 4;
    static constexpr int32_t FullScale = 100;
    BadgeElement(UguiBadge* badgeValue, int32_t x, int32_t y);
    UguiBadge* Badge() const { return badge; }
    void Apply(int32_t x, int32_t y, bool useTint, const Color& tint);

   private:
    UguiBadge* badge;
    UguiIcon* icon;
    // Without default values here, the position must come from the constructor, which is why it
    // takes x and y when the other elements take only their component.
    int32_t appliedX, appliedY;
    bool tinted = false;
    int32_t tintedPulse = -1;
  };

  explicit UguiControlPainter(Node* containerNode);
  // The elements are uniquely owned and the cursor describes one container, so a copy could not
  // share them. Deleting the copy operations also suppresses the implicit moves, so a painter
  // stays where it was built.
  UguiControlPainter(const UguiControlPainter&) = delete;
  UguiControlPainter& operator=(const UguiControlPainter&) = delete;

  // Frame protocol and state.
  void Begin();
  void End();
  void Clear();
  void BeginDarken();
  void EndDarken();
  void SetTint(int32_t argb);
  void ClearTint();
  void SetAlpha(int32_t percent);
  void ResetAlpha();
  Node* Container() const { return container; }
  static int32_t Zoom();

  // Drawing calls.
  void ClientIcon(const char* name, int32_t iconId, int32_t transform, int32_t x, int32_t y, int32_t anchor,
                  bool visible);
  void ClientIconStretched(const char* name, int32_t iconId, int32_t transform, int32_t x, int32_t y,
                           int32_t width, int32_t height, bool visible);
  void ClientIconScaled(const char* name, int32_t iconId, int32_t transform, int32_t x, int32_t y,
                        int32_t percent, int32_t anchor, bool visible);
  void StretchBar(int32_t capIconId, int32_t middleIconId, int32_t x, int32_t y, int32_t width,
                  int32_t height, bool visible);
  void Frame(int32_t x, int32_t y, int32_t width, int32_t height, int32_t fillIconId, int32_t cornerIconId,
             int32_t edgeIconId, int32_t insetX, int32_t insetY, bool visible);
  void FillRect(const char* name, int32_t rgb, int32_t x, int32_t y, int32_t width, int32_t height,
                bool visible);
  void DrawRect(int32_t rgb, int32_t x, int32_t y, int32_t width, int32_t height, bool visible);
  void DrawLine(const char* name, int32_t rgb, int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool visible);
  void Text(const char* name, int32_t fontType, const std::u16string& text, int32_t x, int32_t y,
            int32_t align, int32_t argb, bool visible);
  void Badge(const char* name, int32_t x, int32_t y, bool visible);
  void FillPixels(const char* name, const Color& color, int32_t x, int32_t y, int32_t pixelWidth,
                  int32_t pixelHeight, bool visible);
  // The returned element still belongs to the painter; callers must not delete it.
  IconElement* NextIcon(const char* name, bool visible);

  // Supporting operations.
  void FillSolid(IconElement& element, const Color& color, int32_t x, int32_t y, int32_t pixelWidth,
                 int32_t pixelHeight);
  Color Modulate(const Color& color) const;
  static Color ColorIconColor(int32_t iconId);
  static Color OpaqueColor(int32_t rgb);

  // For inspection.
  const std::vector<std::unique_ptr<Element>>& Elements() const { return elements; }
  int32_t Cursor() const { return cursor; }
  bool HasTint() const;
  float Alpha() const { return alpha; }
  const Color& Tint() const { return tint; }

 private:
  Element* Current(ElementKind kind) const;
  // Ownership passes in with the unique_ptr, and the plain pointer handed back keeps the derived
  // type, so the caller can go on using it without a cast.
  template <typename T>
  T* Place(std::unique_ptr<T> created);
  void Advance(Element& element, bool visible);

  Node* container;
  // Elements live on the heap, so pointers to them stay valid when the vector grows. Elements()
  // exposes the vector read-only, but the elements themselves can still be modified through it,
  // which would bypass the painter.
  std::vector<std::unique_ptr<Element>> elements;
  // Index of the slot the next call claims. Once slots 0, 1 and 2 are taken it is 3, and the slots
  // from 3 on are those past the last call.
  int32_t cursor = 0;
  bool orderDirty = false;
  Color tint;
  float alpha = 1;
};

}  // namespace Nuvero::Game
