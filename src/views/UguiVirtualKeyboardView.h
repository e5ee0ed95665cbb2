#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "render/GameFont.h"
#include "ui/VirtualKeyboard.h"
#include "views/UguiFontLabel.h"
#include "views/UguiKeyboardControlHost.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game {

class Button;
class UguiIcon;
class UguiLabel;
class UguiRectOutline;

// The on-screen keyboard drawn by the view kit: background, key bodies and
// borders, key faces, the pressed look and the preview above a held key, with
// the keyboard's other controls (the edited box) behind the keys and its popup
// (the emoticon picker) above everything. Touches keep reaching the keyboard.
class UguiVirtualKeyboardView : public UguiWindowView<VirtualKeyboard> {
 public:
  static constexpr int32_t FirstSymbolKey = 10;
  static constexpr int32_t ShiftKey = 31;
  static constexpr int32_t BackspaceKey = 39;
  static constexpr int32_t LayoutKey = 40;
  static constexpr int32_t ExtraKey = 41;
  static constexpr int32_t SpaceKey = 42;
  static constexpr int32_t DoneKey = 45;
  static constexpr int32_t LetterLayout = 0;

  static constexpr int32_t KeyButtonStyle = -1;
  static constexpr int32_t ShiftIconId = 98;
  static constexpr int32_t BackspaceIconId = 99;
  static constexpr int32_t EmoticonIconId = 38;
  static constexpr int32_t EmoticonIconOffsetX = 1;
  static constexpr int32_t BackgroundRgb = static_cast<int32_t>(0xFF90511Eu);
  static constexpr int32_t KeyRgb = static_cast<int32_t>(0xFF94521Eu);
  static constexpr int32_t KeyBorderRgb = static_cast<int32_t>(0xFFBB8044u);
  static constexpr int32_t PreviewRgb = static_cast<int32_t>(0xFF864219u);
  static constexpr int32_t PreviewBorderRgb = static_cast<int32_t>(0xFFD57149u);
  static constexpr int32_t PreviewMaskRgb = static_cast<int32_t>(0xFF87431Du);
  static constexpr int32_t WhiteColor = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t SymbolOnlyTextColor = static_cast<int32_t>(0xFF555555u);
  static constexpr int32_t LabelDrop = 1;
  static constexpr int32_t PressedOffset = 1;
  static constexpr int32_t PreviewGap = 2;
  // A game-font label hangs from its y; key texts are raised by this to sit centred on their point,
  // as the keyboard's own painting does.
  static constexpr int32_t LabelTextRise = 5;
  static constexpr int32_t MaskHalfWidth = 3;
  static constexpr int32_t MaskWidth = 6;
  static constexpr int32_t HookMaskHeight = 3;
  static constexpr int32_t SlashMaskHeight = 5;
  static constexpr int32_t HookPreviewLift = 1;
  static constexpr float ToneMarkFontPercent = 20.0f;
  static constexpr const char16_t* NumbersLabel = u"?123";
  static constexpr const char16_t* LettersLabel = u"ABC";
  static constexpr const char16_t* DomainLabel = u".com";
  static constexpr const char16_t* HookAboveMark = u"\u02C0";
  static constexpr const char16_t* AcuteMark = u"\u02CA";
  static constexpr const char16_t* GraveMark = u"\u02CB";
  static constexpr const char16_t* HookGlyph = u"?";
  static constexpr const char16_t* AcuteGlyph = u"/";
  static constexpr const char16_t* GraveGlyph = u"\\";

  enum class FaceKind { Icon = 0, Text = 1, Mark = 2 };

  struct KeyFace {
    FaceKind Kind = FaceKind::Text;
    int32_t IconId = 0;
    int32_t IconOffsetX = 0;
    std::u16string Text;
    int32_t MaskHeight = 0;
    int32_t PreviewLift = 0;
  };

  using Body = std::array<int32_t, 5>;
  using MaskPlace = std::array<int32_t, 4>;
  static constexpr int32_t Unset = std::numeric_limits<int32_t>::min();

  // The enlarged face above a held key.
  struct KeyPreview {
    Node* group = nullptr;
    UguiIcon* fill = nullptr;
    std::unique_ptr<UguiRectOutline> border;
    UguiLabel* label = nullptr;
    UguiFontLabel* mark = nullptr;
    UguiIcon* mask = nullptr;
    Body appliedBody{Unset, 0, 0, 0, 0};
    MaskPlace appliedMask{Unset, 0, 0, 0};

    explicit KeyPreview(Node* keyGroup);
    ~KeyPreview();
    void Refresh(const KeyFace& face, int32_t x, int32_t y, int32_t w, int32_t h, int32_t textColor,
                 int32_t zoom);
  };

  struct KeyView {
    Node* Group = nullptr;
    UguiIcon* fill = nullptr;
    std::unique_ptr<UguiRectOutline> border;
    UguiIcon* icon = nullptr;
    UguiLabel* label = nullptr;
    UguiFontLabel* mark = nullptr;
    UguiIcon* mask = nullptr;
    std::unique_ptr<KeyPreview> preview;
    Body appliedBody{Unset, 0, 0, 0, 0};
    std::array<int32_t, 4> appliedIcon{Unset, 0, 0, 0};
    MaskPlace appliedMask{Unset, 0, 0, 0};

    KeyView(Node* parent, int32_t index);
    ~KeyView();
    void Refresh(const Button& button, const KeyFace& face, const GameFont::Font& font, bool pressed,
                 bool previewShown, int32_t textColor, int32_t zoom);
  };

  // The inputs the faces were built from; the layout table is compared by identity.
  struct FaceInputs {
    const std::u16string* layoutChars = nullptr;
    int32_t layoutIndex = Unset;
    bool upperCase = false;
    bool chatInput = false;
    std::u16string sendText;
    std::u16string doneText;
    size_t count = 0;
    bool operator==(const FaceInputs&) const = default;
  };

  // The seagull bitmap font at a fifth of its size, for the tone marks.
  static std::shared_ptr<UguiFontLabel::ScaledFont> ToneMarkFont();
  // Whether a held key shows its preview: in numeric input only the first row.
  static bool ShowsPreview(int32_t keyIndex, bool numericInput);
  // The colour of a key's text and mark.
  static int32_t TextColorOf(int32_t keyIndex, bool numericInput);
  // Fills `face` for key `index` (a text face is finished: upper case, tone marks).
  static void BuildFace(KeyFace& face, int32_t index, const FaceInputs& inputs);

  std::string ViewName() const override { return "Nuvero Virtual Keyboard"; }
  void OnUnbind() override;

  const std::vector<KeyFace>& Faces() const { return faces; }
  const std::vector<std::unique_ptr<KeyView>>& Keys() const { return keys; }
  UguiKeyboardControlHost* Children() const { return children.get(); }
  UguiKeyboardControlHost* Popups() const { return popups.get(); }
  Node* KeyboardGroup() const { return keyboardGroup; }
  UguiIcon* Background() const { return background; }

 protected:
  void BuildFrame(Node* frameLayer) override;
  void BuildContent(Node* content) override;
  void BuildOverlay(Node* overlay) override;
  void RefreshContent(VirtualKeyboard& keyboard) override;
  void PaintContentIslands(VirtualKeyboard& keyboard) override;
  void PaintOverlayIslands(VirtualKeyboard& keyboard) override;

 private:
  void RefreshFaces(const VirtualKeyboard& keyboard, size_t count);

  std::vector<std::unique_ptr<KeyView>> keys;
  std::vector<KeyFace> faces;
  std::unique_ptr<UguiKeyboardControlHost> children;
  std::unique_ptr<UguiKeyboardControlHost> popups;
  Node* keyboardGroup = nullptr;
  UguiIcon* background = nullptr;
  std::array<int32_t, 3> appliedBackground{Unset, 0, 0};
  FaceInputs appliedFaces;
};

}  // namespace Nuvero::Game
