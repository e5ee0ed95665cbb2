#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/items/views/UguiCharacterIcon.h"
#include "features/items/views/UguiCharacterPool.h"
#include "render/GameFont.h"

namespace Nuvero::Game {

class ScrollView;
class UguiLabel;
class UguiScrollArea;
class UguiScrollBar;

// A scrolling list of texts with highlight bands beneath them that follows a legacy list view:
// Begin with the view, a highlight or text per call in painting order, End hides the rest.
class UguiCharacterTextList {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t DefaultColor = -1;

  UguiCharacterTextList(Node* parent, const std::string& name, GameFont::Font font);
  ~UguiCharacterTextList();

  Node* Root() const { return root; }
  void SetVisible(bool visible);

  void Begin(const ScrollView* view);
  void AddHighlight(int32_t rgb, int32_t x, int32_t y, int32_t width, int32_t height);
  void AddText(const std::u16string& text, int32_t x, int32_t y, int32_t align, int32_t color);
  void End();
  void RefreshScrollBar(ScrollView* view, int32_t offsetX, int32_t offsetY);
  void HideScrollBar();

  UguiScrollArea& Area() const { return *area; }
  UguiCharacterPool<std::unique_ptr<UguiCharacterIcon>>& Highlights() { return highlights; }
  UguiCharacterPool<UguiLabel*>& Labels() { return labels; }
  UguiScrollBar* ScrollBar() const { return scrollBar.get(); }

 private:
  Node* root;
  GameFont::Font font;
  std::unique_ptr<UguiScrollArea> area;
  Node* highlightGroup;
  Node* lineGroup;
  UguiCharacterPool<std::unique_ptr<UguiCharacterIcon>> highlights;
  UguiCharacterPool<UguiLabel*> labels;
  std::unique_ptr<UguiScrollBar> scrollBar;
};

}  // namespace Nuvero::Game
