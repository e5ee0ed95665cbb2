// The chat log's tap reactions on item links and names.
#include "ui/ChatLogView.h"

#include <exception>

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/MarketListing.h"
#include "render/SizedEntity.h"
#include "ui/ItemInfoPopup.h"
#include "ui/OptionList.h"
#include "ui/UiContainer.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr std::u16string_view SelectTag = u"c#select";
constexpr std::u16string_view ItemTag = u"c#item";

bool NamesThePlayer(const std::u16string& text) {
  const auto player = Character::GetInstance();
  return player &&
         TextUtils::ToLower(TextUtils::Trim(text)) == TextUtils::ToLower(TextUtils::Trim(player->name));
}

}  // namespace

void ChatLogView::ShowItemLinkInfo(int32_t x, int32_t y, int32_t lineIndex, const IdTextItem& link) {
  try {
    const bool known = link.id >= 0 && static_cast<size_t>(link.id) < itemLinks.size();
    const auto listing = known ? itemLinks[static_cast<size_t>(link.id)] : nullptr;
    if (!listing) {
      if (!NamesThePlayer(link.text)) ShowNameMenu(x, y, lineIndex, link);
      return;
    }
    SizedEntity::ShowInQuickActionBar(MakeItemInfoPopup(x, y, ItemInfoPopup::PopupActionId, parent, listing),
                                      parent, x, y, 0);
    // The line of the link.id-th item link.
    size_t line = 0;
    for (int32_t seen = -1; line < lines.size(); ++line) {
      if (lines[line].find(ItemTag) != std::u16string::npos && ++seen == link.id) break;
    }
    Highlight(line, link.text);
  } catch (const std::exception& e) {
    Utils::Println(e, "ShowItemLinkInfo");
  }
}

void ChatLogView::ShowNameMenu(int32_t x, int32_t y, int32_t lineIndex, const IdTextItem& name) {
  if (lineIndex >= 0) Highlight(static_cast<size_t>(lineIndex), name.text);
  menuTarget = name;
  SizedEntity::ShowPopupMenu(
      parent, x + NameMenuOffsetX, y,
      std::make_shared<OptionList>(0, std::vector<int32_t>{ViewInfoAction},
                                   std::vector<std::u16string>{Caption::viewInfoMenuItem}));
}

void ChatLogView::Highlight(size_t lineIndex, const std::u16string& text) {
  if (lineIndex < lines.size() && !text.empty()) {
    lines[lineIndex] = TextUtils::ReplaceAll(lines[lineIndex], text, std::u16string(SelectTag) + text);
  }
  highlightTimer = HighlightFrames;
}

}  // namespace Nuvero::Game
