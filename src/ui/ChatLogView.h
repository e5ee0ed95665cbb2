#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/OptionList.h"
#include "ui/UiControl.h"

namespace Nuvero::Game {

class MarketListing;

// The chat log of the HUD and of the chat windows. The private-chat contact
// chosen last is shared by every log.
class ChatLogView : public UiControl {
 public:
  // Paint frames a "c#select" highlight stays in the lines.
  static constexpr int32_t HighlightFrames = 6;
  static constexpr int32_t ViewInfoAction = 6007;
  static constexpr int32_t NameMenuOffsetX = 25;

  using UiControl::UiControl;
  // A log strip of `tab`'s lines; taps on it carry `regionId`.
  ChatLogView(int32_t x, int32_t y, int32_t w, int32_t h, UiContainer* owner, int8_t chatTab, int32_t region,
              int32_t lineHeight)
      : UiControl(x, y, w, h, owner), tab(chatTab), regionId(region), rowHeight(lineHeight) {}

  // A tapped item link (link.id numbers the lines holding an item link): the listing's item
  // popup in its quick-action bar on the parent at (x, y); a link without a listing opens the
  // name menu, unless it names the player. The link is highlighted in its line.
  void ShowItemLinkInfo(int32_t x, int32_t y, int32_t lineIndex, const IdTextItem& link);
  // A tapped name: highlighted in its line, remembered as the menu's target, and a menu to view
  // the character's information at (x + 25, y) on the parent.
  void ShowNameMenu(int32_t x, int32_t y, int32_t lineIndex, const IdTextItem& name);

  // The wrapped display lines of the log.
  std::vector<std::u16string> lines;
  // One entry per display line holding an item link, in line order; null for a link without
  // a listing.
  std::vector<std::shared_ptr<MarketListing>> itemLinks;
  int8_t tab = 0;
  int32_t regionId = 0;
  int32_t highlightTimer = 0;
  int32_t rowHeight = 12;

  static inline std::u16string selectedContact;
  // The name the last name menu was opened for.
  static inline IdTextItem menuTarget{0, u""};

 private:
  // Puts "c#select" before every occurrence of text in the line, and starts the highlight.
  void Highlight(size_t lineIndex, const std::u16string& text);
};

}  // namespace Nuvero::Game
