/*
 * Draws a centred strip of tabs from a list of names, keeping three parallel vectors (images,
 * labels and last applied image layouts) that grow together and never shrink. Tabs beyond the
 * current count are hidden and used again later.
 */
#include "features/shops/views/UguiShopsExchangeTabs.h"

#include "render/GameFont.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiLabel.h"

namespace Nuvero::Game {

UguiShopsExchangeTabs::UguiShopsExchangeTabs(Node* parent, const std::string& name)
    : root(UguiDraw::Group(parent, name, 0, 0)) {}

void UguiShopsExchangeTabs::Refresh(const std::vector<std::u16string>* tabs, int32_t selectedIndex,
                                    int32_t windowWidth) {
  const auto n = tabs != nullptr ? static_cast<int32_t>(tabs->size()) : 0;
  // For a window 300 wide with 3 tabs, x starts at 150 - 108 = 42, so the tabs stand at 42, 114
  // and 186.
  int32_t x = windowWidth / 2 - n * TabWidth / 2;
  while (static_cast<int32_t>(images.size()) < n) {
    const std::string k = std::to_string(images.size());
    images.push_back(UguiDraw::NewIcon(root, "tab" + k));
    labels.push_back(UguiDraw::Text(root, "label" + k, *GameFont::seagull, u"", 0, LabelY,
                                    UguiDraw::AlignCenter, LabelColor));
    // INT_MIN matches neither icon id, so the first refresh of a shown tab always applies its
    // image.
    appliedImages.push_back({INT_MIN, 0, 0});
  }
  if (images.empty()) return;
  const int32_t zoom = UguiDraw::Zoom();
  for (size_t k = 0; k < images.size(); ++k, x += TabWidth) {
    const bool shown = static_cast<int32_t>(k) < n;
    UguiDraw::SetVisible(images[k]->Node(), shown);
    UguiDraw::SetVisible(labels[k]->Node(), shown);
    // Skipping here also keeps the read of (*tabs)[k] within the list, and away from a null one.
    if (!shown) continue;
    const bool selected = static_cast<int32_t>(k) == selectedIndex;
    const std::array<int32_t, 3> applied{selected ? SelectedTabIconId : TabIconId, x, zoom};
    if (applied != appliedImages[k]) {
      appliedImages[k] = applied;
      UguiDraw::SetClientIconStretched(images[k], applied[0], 0, x, TabY, TabWidth, TabHeight);
    }
    UguiLabel* label = labels[k];
    label->SetText((*tabs)[k]);
    label->SetPosition(x + TabWidth / 2, LabelY);
    label->SetColor(selected ? SelectedLabelColor : LabelColor);
  }
}

}  // namespace Nuvero::Game
