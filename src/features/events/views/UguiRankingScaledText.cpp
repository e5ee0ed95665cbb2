/*
 * Builds marked-up text nodes that are laid out in one font and drawn with a separately supplied
 * face; the table variant reuses the general factory.
 */
#include "features/events/views/UguiRankingScaledText.h"

#include <utility>

#include "render/Graphics.h"
#include "views/UguiDraw.h"

namespace Nuvero::Game {

UguiRankingScaledText* UguiRankingScaledText::Create(Node* parent, const std::string& name,
                                                     GameFont::Font layoutFont, FontSource font) {
  Node* group = UguiDraw::Group(parent, name, 0, 0);
  auto* text = group->AddBehaviour<UguiRankingScaledText>();
  text->Attach(group, std::move(layoutFont), std::move(font));
  return text;
}

UguiRankingScaledText* UguiRankingTableText::Create(UguiRichText::Node* parent, const std::string& name,
                                                    int32_t fontPercent) {
  // The percentage is captured by value, so the callback stays valid after this call has returned.
  return UguiRankingScaledText::Create(parent, name, GameFont::large,
                                       [fontPercent] { return Graphics::GetTtfFontScaled(fontPercent); });
}

}  // namespace Nuvero::Game
