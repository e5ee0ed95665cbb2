/*
 * Mirrors a ConversationDialog into retained icons and text on every refresh, and paints the
 * player's body separately on an island. Bars and portrait parts come from pools that grow on
 * demand, and each remembers its last placement so that an unchanged one is not placed again. The
 * page's side decides the text position and alignment as well as the portrait's direction. A page
 * with charParts uses the island, and other left or right pages use the NPC's sprite parts.
 */
#include "views/UguiConversationDialogView.h"

#include <algorithm>

#include "core/Utils.h"
#include "data/SpriteFrame.h"
#include "views/UguiDialogsLabel.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiIsland.h"
#include "views/UguiPanelDraw.h"
#include "world/Character.h"

namespace Nuvero::Game {

UguiConversationDialogView::UguiConversationDialogView() = default;
UguiConversationDialogView::~UguiConversationDialogView() = default;

// Everything tied to earlier content is dropped, since the pooled icons belong to the old groups.
// A typedLength of -1 matches no real length, so the first TypedText call always fills the cache.
void UguiConversationDialogView::BuildContent(Node* content) {
  barGroup = UguiDraw::Group(content, "letterbox", 0, 0);
  bars.clear();
  npcPortrait = UguiDraw::Group(content, "npcPortrait", 0, 0);
  npcParts.clear();
  bodyPortrait = WindowIsland(content, "bodyPortrait");
  bodyPortrait->SetVisible(false);
  bodyShown = false;
  lines = std::make_unique<UguiDialogsTextLines>(UguiDialogsTextLines::Rich(content, "lines"));
  typedSource.clear();
  typedLength = -1;
  typedText.clear();
}

const std::u16string& UguiConversationDialogView::TypedText(const std::u16string& line, int32_t count) {
  // Clamped to the line in UTF-16 units: for a line of 3, a count of 5 gives 3 and a count of -2
  // gives 0.
  const int32_t length = count < 0 ? 0 : std::min(count, static_cast<int32_t>(line.size()));
  // One entry is enough because only the line being typed comes through here. The returned
  // reference is to that entry, so a call with another line or length changes its text.
  if (length == typedLength && line == typedSource) return typedText;
  typedSource = line;
  typedLength = length;
  typedText.assign(line, 0, static_cast<size_t>(length));
  return typedText;
}

void UguiConversationDialogView::RefreshBars(ConversationDialog& dialog, int32_t zoom) {
  const auto count = static_cast<size_t>(ConversationDialog::LetterboxBarCount);
  while (bars.size() < count) {
    LetterboxBar bar;
    bar.fill = UguiPanelDraw::NewIcon(barGroup, "bar" + std::to_string(bars.size()));
    bars.push_back(bar);
  }
  for (size_t i = 0; i < bars.size(); ++i) {
    LetterboxBar& bar = bars[i];
    const SizedEntity* source = i < count ? dialog.GetLetterboxBar(static_cast<int32_t>(i)) : nullptr;
    bar.fill->Show(source != nullptr);
    if (source == nullptr) continue;
    // Zoom is part of the key although it is not passed on below, so that a zoom change places the
    // bar again even when its rectangle is the same.
    const std::array<int32_t, 5> key{source->cx, source->cy, source->width, source->height, zoom};
    if (key == bar.applied) continue;
    bar.applied = key;
    UguiPanelDraw::SetStretched(bar.fill, BarFillIconId, 0, key[0], key[1], key[2], key[3]);
  }
}

void UguiConversationDialogView::HideNpcPortrait() {
  UguiDraw::SetVisible(npcPortrait, false);
}

void UguiConversationDialogView::RefreshNpcPortrait(const ConversationDialog& dialog,
                                                    const ConversationPage& page, int32_t zoom) {
  const SpriteFrame* frame = page.npcFrame.get();
  // A page with charParts shows the player's body on the island instead, so the sprite portrait
  // must give way.
  if (frame == nullptr || frame->parts.empty() || page.charParts.has_value()) {
    HideNpcPortrait();
    return;
  }
  UguiDraw::SetVisible(npcPortrait, true);
  const bool left = page.side == LeftSide;
  const int32_t base = left ? dialog.cx : dialog.width;
  const int32_t h = dialog.height;
  while (npcParts.size() < frame->parts.size()) {
    PortraitPart part;
    part.icon = UguiPanelDraw::NewIcon(npcPortrait, "part" + std::to_string(npcParts.size()));
    npcParts.push_back(part);
  }
  for (size_t j = 0; j < npcParts.size(); ++j) {
    PortraitPart& part = npcParts[j];
    // Surplus icons are hidden, not removed: after a frame of 6 parts, one of 4 hides parts 4 and
    // 5 and keeps them for later.
    part.icon->Show(j < frame->parts.size());
    if (j >= frame->parts.size()) continue;
    const SpriteFramePart& source = frame->parts[j];
    // The right side mirrors the left, so the part's offset changes sign. With offsetX 4, the left
    // side at cx 0 gives 0 + 30 - 4 = 26, and the right side at width 400 gives 400 - 30 + 4 =
    // 374.
    const int32_t x =
        left ? base + PortraitOffsetX - source.offsetX : base - PortraitOffsetX + source.offsetX;
    const int32_t y = h + source.offsetY - PortraitBottomOffset;
    const int32_t angle = left ? Utils::GetMirroredTransformAngle(source.transform)
                               : Utils::GetTransformAngle(source.transform);
    const std::array<int32_t, 5> key{source.imageId, angle, x, y, zoom};
    if (key == part.applied) continue;
    part.applied = key;
    UguiPanelDraw::SetCharIcon(part.icon, source.imageId, angle, x, y, PortraitAnchor);
  }
}

void UguiConversationDialogView::RefreshContent(ConversationDialog& dialog) {
  const int32_t zoom = UguiDraw::Zoom();
  RefreshBars(dialog, zoom);
  // Each return below has to be matched by lines->End(), including those that add no text.
  lines->Begin();
  const ConversationPage* page = dialog.CurrentPage();
  const int32_t w = dialog.width;
  const int32_t h = dialog.height;
  if (page == nullptr || page->lines.empty()) {
    HideNpcPortrait();
    lines->End();
    return;
  }
  int32_t textX = 0;
  int32_t align = UguiDraw::AlignLeft;
  switch (page->side) {
    case LeftSide:
      textX = dialog.cx + TextOffsetX;
      break;
    case RightSide:
      textX = w - TextOffsetX;
      align = UguiDraw::AlignRight;
      break;
    case CenterSide:
      textX = w / 2;
      align = UguiDraw::AlignCenter;
      break;
    // An unknown side shows neither portrait nor text; the bars have already been refreshed.
    default:
      HideNpcPortrait();
      lines->End();
      return;
  }
  if (page->side == CenterSide) {
    HideNpcPortrait();
  } else {
    RefreshNpcPortrait(dialog, *page, zoom);
  }
  const int32_t typing = dialog.lineIndex;
  if (typing >= 0) {
    // Lines before the typed one are shown whole. With 3 lines and lineIndex 3, last is 2 and no
    // index equals typing, so the whole page is shown. A negative lineIndex shows no lines.
    const int32_t last = std::min(typing, static_cast<int32_t>(page->lines.size()) - 1);
    for (int32_t i = 0; i <= last; ++i) {
      const std::u16string& line = page->lines[static_cast<size_t>(i)];
      const std::u16string& shown = i == typing ? TypedText(line, dialog.charIndex) : line;
      // Lines run downwards from a fixed start: at height 240 the first three are at y 180, 192
      // and 204.
      lines->Add(shown, textX, h - TextBottomOffset + LineHeight * i, align, TextColor);
    }
  }
  lines->End();
}

void UguiConversationDialogView::PaintContentIslands(ConversationDialog& dialog) {
  ConversationPage* page = dialog.CurrentPage();
  const bool show = page != nullptr && !page->lines.empty() && page->charParts.has_value() &&
                    (page->side == LeftSide || page->side == RightSide);
  // Visibility is only touched when it flips, so bodyShown must stay in step with the island;
  // BuildContent resets both.
  if (show != bodyShown) {
    bodyShown = show;
    bodyPortrait->SetVisible(show);
  }
  if (!show) return;
  const auto player = Character::GetInstance();
  Graphics& g = bodyPortrait->Begin(dialog);
  // Begin has opened the island's frame, so it must be closed even when PaintBody throws; the
  // exception then continues to the caller. Without a player the frame is opened and closed with
  // nothing painted.
  try {
    const bool left = page->side == LeftSide;
    const int32_t x = left ? dialog.cx + PortraitOffsetX : dialog.width - PortraitOffsetX;
    if (player) player->PaintBody(g, x, dialog.height - PortraitBottomOffset, *page->charParts, 0, 0, !left);
  } catch (...) {
    bodyPortrait->End();
    throw;
  }
  bodyPortrait->End();
}

}  // namespace Nuvero::Game
