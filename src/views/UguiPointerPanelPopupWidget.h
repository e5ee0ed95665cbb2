#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "render/GameFont.h"
#include "views/UguiControlWidget.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiPanelDraw.h"
#include "views/UguiRichText.h"
#include "views/UguiShapes.h"

namespace Nuvero::Game {

// The shared chrome of the small info popups of the game screen: a bordered
// panel, a pointer icon standing on its top edge and a pool of rich-text lines.
template <typename TPopup>
class UguiPointerPanelPopupWidget : public UguiControlWidget<TPopup> {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t TextX = 6;
  static constexpr int32_t WhiteColor = -1;
  static constexpr int32_t PointerIconId = 366;
  static constexpr int32_t AnchorBottomLeft = 36;

  UguiPointerPanelPopupWidget(Node* parent, const std::string& name)
      : UguiControlWidget<TPopup>(parent, name),
        panel(UguiBorderedPanel::Create(this->Root(), "panel")),
        pointer(UguiDraw::ClientIcon(this->Root(), "pointer", PointerIconId, 0, 0, 0, AnchorBottomLeft)) {}

  // Lines made from now on go under `parent`.
  void SetLineParent(Node* parent) { lineParent = parent; }

  // The panel over the popup and the pointer at `pointerX` on its top edge.
  void RefreshChrome(const TPopup& popup, int32_t pointerX) {
    panel->Set(0, 0, popup.width, popup.height);
    if (pointerX != appliedPointerX) {
      appliedPointerX = pointerX;
      UguiPanelDraw::SetIcon(pointer, PointerIconId, 0, pointerX, 0, AnchorBottomLeft);
    }
  }
  void ShowLine(size_t index, const GameFont::Font& font, const std::u16string& text, int32_t y) {
    while (lines.size() <= index) {
      lines.push_back(UguiRichText::Create(lineParent != nullptr ? lineParent : this->Root(),
                                           "line" + std::to_string(lines.size()), GameFont::regular));
    }
    UguiRichText* line = lines[index];
    line->SetVisible(true);
    line->SetFont(font, false);
    line->Set(text, TextX, y, UguiDraw::AlignLeft, WhiteColor);
  }
  void HideLinesFrom(size_t index) {
    for (size_t i = index; i < lines.size(); ++i) lines[i]->SetVisible(false);
  }

  UguiBorderedPanel& Panel() const { return *panel; }
  UguiIcon* Pointer() const { return pointer; }
  const std::vector<UguiRichText*>& Lines() const { return lines; }
  int32_t AppliedPointerX() const { return appliedPointerX; }

 private:
  std::unique_ptr<UguiBorderedPanel> panel;
  UguiIcon* pointer;
  std::vector<UguiRichText*> lines;
  Node* lineParent = nullptr;
  int32_t appliedPointerX = std::numeric_limits<int32_t>::min();
};

}  // namespace Nuvero::Game
