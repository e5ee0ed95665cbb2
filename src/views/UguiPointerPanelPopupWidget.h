#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "render/GameFont.h"
#include "views/UguiControlWidget.h"
#include "views/UguiDraw.h"
#include "views/UguiRichText.h"
#include "views/UguiShapes.h"

namespace Nuvero::Game {

// The retained form of a small information popup: a bordered panel over the
// popup, a pointer arrow on its top edge and pooled lines of rich text.
template <typename TPopup>
class UguiPointerPanelPopupWidget : public UguiControlWidget<TPopup> {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t PointerIconId = 366;
  static constexpr int32_t PointerAnchor = 36;
  static constexpr int32_t LineX = 6;
  static constexpr int32_t LineColor = static_cast<int32_t>(0xFFFFFFFFu);

  UguiPointerPanelPopupWidget(Node* parent, const std::string& name)
      : UguiControlWidget<TPopup>(parent, name),
        panel(UguiBorderedPanel::Create(this->Root(), "panel")),
        pointer(UguiDraw::ClientIcon(this->Root(), "pointer", PointerIconId, 0, 0, 0, PointerAnchor)),
        lineParent(this->Root()) {}

  // The panel over the popup's size and the arrow at (pointerX, 0).
  void RefreshChrome(const TPopup& popup, int32_t pointerX) {
    panel->Set(0, 0, popup.width, popup.height);
    if (pointerX == appliedPointerX) return;
    appliedPointerX = pointerX;
    UguiDraw::SetClientIcon(pointer, PointerIconId, 0, pointerX, 0, PointerAnchor);
  }
  // Line `index` at (6, y), left-aligned, white, in `font`.
  void ShowLine(size_t index, const GameFont::Font& font, const std::u16string& text, int32_t y) {
    while (lines.size() <= index) {
      lines.push_back(UguiRichText::Create(lineParent, "line" + std::to_string(lines.size()), font));
    }
    UguiRichText* line = lines[index];
    line->SetFont(font, false);
    line->Set(text, LineX, y, UguiDraw::AlignLeft, LineColor);
    line->SetVisible(true);
  }
  void HideLinesFrom(size_t index) {
    for (size_t i = index; i < lines.size(); ++i) lines[i]->SetVisible(false);
  }

  const std::vector<UguiRichText*>& Lines() const { return lines; }
  UguiBorderedPanel* Panel() const { return panel.get(); }
  UguiIcon* Pointer() const { return pointer; }

 protected:
  std::unique_ptr<UguiBorderedPanel> panel;
  UguiIcon* pointer;
  // Where new lines go: the root unless a widget sets another group.
  Node* lineParent;

 private:
  std::vector<UguiRichText*> lines;
  int32_t appliedPointerX = std::numeric_limits<int32_t>::min();
};

}  // namespace Nuvero::Game
