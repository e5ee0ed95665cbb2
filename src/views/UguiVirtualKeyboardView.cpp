/*
 * Keeps a retained tree of key nodes in step with a VirtualKeyboard. RefreshContent drives it:
 * RefreshFaces turns the layout table and keyboard flags into KeyFace values, then each button is
 * passed with its face to the KeyView of the same index. Remembered inputs let unchanged faces and
 * backgrounds be skipped. Controls that are not keys go through two hosts, one for the content and
 * one for the popup. The Build methods have to run before refreshing or painting, which use the
 * nodes and hosts they create.
 */
#include "views/UguiVirtualKeyboardView.h"

#include "core/TextUtils.h"
#include "data/Caption.h"
#include "render/Graphics.h"
#include "ui/Button.h"
#include "ui/Popup.h"
#include "ui/TextBox.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"

namespace Nuvero::Game {

using Localization::Caption;

std::shared_ptr<UguiFontLabel::ScaledFont> UguiVirtualKeyboardView::ToneMarkFont() {
  return Graphics::GetSeagullFontScaled(ToneMarkFontPercent);
}

// Outside numeric input this also returns true for Shift and Backspace; KeyView::Refresh drops
// their preview because their faces are icons.
bool UguiVirtualKeyboardView::ShowsPreview(int32_t keyIndex, bool numericInput) {
  if (numericInput) return keyIndex >= 0 && keyIndex < FirstSymbolKey;
  return keyIndex != LayoutKey && keyIndex != SpaceKey && keyIndex != DoneKey;
}

int32_t UguiVirtualKeyboardView::TextColorOf(int32_t keyIndex, bool numericInput) {
  // In numeric input key 5 is white, key 12 is grey and DoneKey (45) stays white.
  return numericInput && keyIndex >= FirstSymbolKey && keyIndex != DoneKey ? SymbolOnlyTextColor : WhiteColor;
}

// Icon cases return at once. Text cases break out of the switch, so they all pass through the
// upper-case and tone-mark steps at the end.
void UguiVirtualKeyboardView::BuildFace(KeyFace& face, int32_t index, const FaceInputs& inputs) {
  // Faces are reused between rebuilds, so an old icon, text or mask height must be wiped first.
  face = KeyFace{};
  switch (index) {
    case ShiftKey:
      face.Kind = FaceKind::Icon;
      face.IconId = ShiftIconId;
      return;
    case BackspaceKey:
      face.Kind = FaceKind::Icon;
      face.IconId = BackspaceIconId;
      return;
    case LayoutKey:
      // The key names the layout that is not showing: "?123" on the letter layout, "ABC" on any
      // other.
      face.Text = inputs.layoutIndex != LetterLayout ? LettersLabel : NumbersLabel;
      break;
    case ExtraKey:
      if (inputs.layoutIndex == LetterLayout && inputs.chatInput) {
        face.Kind = FaceKind::Icon;
        face.IconId = EmoticonIconId;
        face.IconOffsetX = EmoticonIconOffsetX;
        return;
      }
      face.Text = DomainLabel;
      break;
    case DoneKey:
      face.Text = inputs.chatInput ? inputs.sendText : inputs.doneText;
      break;
    default:
      // The sign is tested before the cast, as a negative index would become a huge size_t. A key
      // with no table, or past the table's end, keeps an empty text face.
      if (inputs.layoutChars != nullptr && index >= 0 &&
          static_cast<size_t>(index) < inputs.layoutChars->size()) {
        face.Text.assign(1, (*inputs.layoutChars)[static_cast<size_t>(index)]);
      }
      break;
  }
  // Applies to the fixed labels and the send or done text as well as to the layout characters.
  if (inputs.upperCase) face.Text = TextUtils::ToUpper(face.Text);
  // The marks are compared after upper-casing, so ToUpper has to leave them unchanged for these
  // branches to match.
  if (face.Text == HookAboveMark) {
    // The values follow the field order of KeyFace: kind, icon, icon offset, text, mask height,
    // preview lift. Reordering the fields would silently change their meaning.
    face = KeyFace{FaceKind::Mark, 0, 0, HookGlyph, HookMaskHeight, HookPreviewLift};
  } else if (face.Text == AcuteMark) {
    face = KeyFace{FaceKind::Mark, 0, 0, AcuteGlyph, SlashMaskHeight, 0};
  } else if (face.Text == GraveMark) {
    face = KeyFace{FaceKind::Mark, 0, 0, GraveGlyph, SlashMaskHeight, 0};
  }
}

// Can run before the hosts exist, hence the null checks. The hosts are emptied but kept for the
// next use.
void UguiVirtualKeyboardView::OnUnbind() {
  if (children) children->Clear();
  if (popups) popups->Clear();
}

void UguiVirtualKeyboardView::BuildFrame(Node*) {
  // Between the frame and content layers: the edited box lies behind the keys.
  children = std::make_unique<UguiKeyboardControlHost>(Surface(), "children");
}

void UguiVirtualKeyboardView::BuildContent(Node* content) {
  // The tree is being built anew, so the old key views are dropped and both remembered states
  // reset. Without the reset, the new background would stay empty whenever the keyboard's size and
  // zoom matched the old ones.
  keys.clear();
  keyboardGroup = UguiDraw::Group(content, "keyboard", 0, 0);
  background = UguiDraw::Fill(keyboardGroup, "background", BackgroundRgb, 0, 0, 0, 0);
  appliedBackground = {Unset, 0, 0};
  appliedFaces = FaceInputs{};
}

void UguiVirtualKeyboardView::BuildOverlay(Node*) {
  popups = std::make_unique<UguiKeyboardControlHost>(Surface(), "popup");
}

void UguiVirtualKeyboardView::RefreshFaces(const VirtualKeyboard& keyboard, size_t count) {
  FaceInputs now;
  const auto& tables = VirtualKeyboard::keyChars;
  // An index outside the tables leaves layoutChars null, and BuildFace then gives the character
  // keys empty text.
  if (keyboard.layoutIndex >= 0 && static_cast<size_t>(keyboard.layoutIndex) < tables.size())
    now.layoutChars = &tables[static_cast<size_t>(keyboard.layoutIndex)];
  now.layoutIndex = keyboard.layoutIndex;
  now.upperCase = keyboard.isUpperCase;
  now.chatInput = keyboard.textBox && keyboard.textBox->isChatInput;
  now.sendText = Caption::keyboardSend;
  now.doneText = Caption::keyboardDone;
  now.count = count;
  if (faces.size() >= count && now == appliedFaces) return;
  // now is moved from here, so the loop below must read appliedFaces.
  appliedFaces = std::move(now);
  if (faces.size() < count) faces.resize(count);
  for (size_t i = 0; i < count; ++i) BuildFace(faces[i], static_cast<int32_t>(i), appliedFaces);
}

// Faces are refreshed before the key loop, which reads faces[i] for each button.
void UguiVirtualKeyboardView::RefreshContent(VirtualKeyboard& keyboard) {
  const bool keysShown = !keyboard.useNativeKeyboard;
  UguiDraw::SetVisible(keyboardGroup, keysShown);
  // With the native keyboard in use nothing below is updated; the comparisons catch up once the
  // keys are shown again.
  if (!keysShown) return;
  const int32_t zoom = Zoom();
  const std::array<int32_t, 3> backgroundNow{keyboard.width, keyboard.height, zoom};
  if (backgroundNow != appliedBackground) {
    appliedBackground = backgroundNow;
    UguiDraw::SetFill(background, BackgroundRgb, 0, 0, keyboard.width, keyboard.height);
  }
  const auto& buttons = keyboard.keyButtons;
  const size_t count = buttons.size();
  RefreshFaces(keyboard, count);
  while (keys.size() < count) {
    keys.push_back(std::make_unique<KeyView>(keyboardGroup, static_cast<int32_t>(keys.size())));
  }
  const GameFont::Font& font = keyboard.keyFont ? keyboard.keyFont : GameFont::large;
  const bool numeric = keyboard.isNumericInput;
  // Runs over the views, not the buttons: views are added but not removed here, so those beyond
  // the button count must be hidden. faces[i] is read only for an existing button, which keeps i
  // below count.
  for (size_t i = 0; i < keys.size(); ++i) {
    KeyView& key = *keys[i];
    const Button* button = i < count ? buttons[i].get() : nullptr;
    UguiDraw::SetVisible(key.Group, button != nullptr);
    if (button == nullptr) continue;
    const auto index = static_cast<int32_t>(i);
    const bool pressed = UguiControlWidget<>::IsFirstRegionPressed(*button);
    const bool previewShown = pressed && ShowsPreview(index, numeric);
    key.Refresh(*button, faces[i], font, pressed, previewShown, TextColorOf(index, numeric), zoom);
  }
}

void UguiVirtualKeyboardView::PaintContentIslands(VirtualKeyboard& keyboard) {
  children->Begin();
  for (const auto& item : keyboard.controls) {
    UiControl* control = item.get();
    if (control == nullptr) continue;
    // The emoticon picker is the keyboard's popup: it is shown above the keys.
    if (control == keyboard.popup.get()) continue;
    // Key buttons are already drawn by their KeyView. Buttons of another style still go to the
    // host.
    if (const auto* button = dynamic_cast<const Button*>(control);
        button != nullptr && button->style == KeyButtonStyle) {
      continue;
    }
    children->Show(*control);
  }
  children->End();
  children->PaintIslands();
}

void UguiVirtualKeyboardView::PaintOverlayIslands(VirtualKeyboard& keyboard) {
  popups->Begin();
  // With no popup, or with the native keyboard, Begin and End still run around an empty list, so a
  // popup shown earlier is not listed again.
  if (keyboard.popup && !keyboard.useNativeKeyboard) popups->Show(*keyboard.popup);
  popups->End();
  popups->PaintIslands();
}

}  // namespace Nuvero::Game
