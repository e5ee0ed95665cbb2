/*
 * Draws the screen notices by copying the channels' current state into retained elements each
 * frame. BuildView creates the fixed elements and must run before PaintIslands, which picks the
 * notices by the kind of screen and calls one draw method for each. Lines come from pools that
 * TextAt and RichTextAt extend on demand. The whole pass sits between BeginFrame and EndFrame, and
 * a shared failure log catches what the drawing throws.
 */
#include "views/hud/UguiHudOverlayView.h"

#include <exception>

#include "data/DataCenter.h"
#include "game/GameScreen.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "screens/StoryScreen.h"
#include "ui/ScreenNotices.h"
#include "views/UguiDraw.h"
#include "views/hud/UguiHudClip.h"
#include "views/hud/UguiHudFonts.h"
#include "views/hud/UguiHudFrame.h"
#include "views/hud/UguiHudRichText.h"
#include "views/hud/UguiHudSprite.h"
#include "views/hud/UguiHudText.h"

namespace Nuvero::Game {

UguiHudOverlayView::UguiHudOverlayView() = default;
UguiHudOverlayView::~UguiHudOverlayView() = default;

void UguiHudOverlayView::BuildView() {
  // The pools hold plain pointers to elements handed over to this list, so they are emptied
  // together with it; a pool kept across a rebuild would point at elements of the previous build.
  elements.Clear();
  topNoticeLines.clear();
  toastLines.clear();
  mapNameLines.clear();
  worldChatLines.clear();
  // The notices stand where the channels place them on the screen, whatever the bound screen's origin.
  Node* overlays = UguiDraw::Group(Surface(), "overlays", 0, 0);
  marquee = Add(std::make_unique<UguiHudText>(overlays, "marquee"));
  // The clips are held by the view itself and not by the element list, so the list's frame calls
  // do not reach them; the texts inside them are registered through Add.
  topNoticeClip = std::make_unique<UguiHudClip>(overlays, "topNotice");
  Node* toast = UguiDraw::Group(overlays, "toast", 0, 0);
  toastFrame = Add(std::make_unique<UguiHudFrame>(toast, "frame"));
  toastLineGroup = UguiDraw::Group(toast, "lines", 0, 0);
  Node* worldChat = UguiDraw::Group(overlays, "worldChat", 0, 0);
  worldChatFill = Add(std::make_unique<UguiHudSprite>(worldChat, "fill"));
  worldChatClip = std::make_unique<UguiHudClip>(worldChat, "lines");
  Node* mapName = UguiDraw::Group(overlays, "mapName", 0, 0);
  mapNameFrame = Add(std::make_unique<UguiHudFrame>(mapName, "frame"));
  mapNameOverlayFrame = Add(std::make_unique<UguiHudFrame>(mapName, "overlayFrame"));
  mapNameLineGroup = UguiDraw::Group(mapName, "lines", 0, 0);
}

void UguiHudOverlayView::PaintIslands() {
  BeginFrame();
  // Run swallows standard exceptions and the returns below leave just the lambda, so EndFrame is
  // still reached when there is no screen or a notice fails.
  failures.Run("UguiHudOverlayView.PaintIslands", [&] {
    MainScreen* screen = Controller();
    if (screen == nullptr) return;
    auto* game = dynamic_cast<GameScreen*>(screen);
    if (game == nullptr) {
      // The greeting starts marqueeOffset left of the right screen border: width 320 and offset 50
      // give x 270.
      marquee->Draw(0, marqueeText, screen->width - marqueeOffset,
                    screen->height - BottomMarquee::BottomOffset, AlignLeft, WhiteColor);
      // A story screen shows the greeting but none of the notices.
      if (dynamic_cast<StoryScreen*>(screen) != nullptr) return;
      DrawTopNotice();
      DrawToast();
      DrawWorldChat();
    } else if (game->IsMapReady()) {
      DrawTopNotice();
      DrawToast();
      DrawWorldChat();
      DrawMapName();
    }
  });
  EndFrame();
}

void UguiHudOverlayView::DrawTopNotice() {
  const TopNotice& notice = TopNotice::GetInstance();
  const auto& entry = notice.current;
  // The channel may have no current entry, and the entry may have no font; both are dereferenced
  // below.
  if (!entry || !entry->font) return;
  topNoticeClip->ApplyExactClip(UguiHudClipRect::At(notice.cx, notice.cy, notice.width, notice.height));
  const int32_t h = ScreenNoticeChannel::LineHeightOf(*entry);
  const int32_t font = UguiHudFonts::Of(*entry->font);
  for (size_t i = 0; i < notice.lines.size(); ++i) {
    const int32_t y = ScreenNoticeChannel::ScrolledLineY(h, static_cast<int32_t>(i), notice.scrollY);
    if (!ScreenNoticeChannel::ShowsScrolledLine(y, notice.height)) continue;
    TextAt(topNoticeLines, topNoticeClip->Content(), "line", i)
        ->Draw(font, notice.lines[i], notice.cx + notice.width / 2, notice.cy + y, AlignCenter, entry->color);
  }
}

void UguiHudOverlayView::DrawToast() {
  // A Run of its own keeps a failing toast from stopping the world chat and map name drawn after
  // it. The top notice and world chat have none, so their exceptions end the rest of the pass.
  failures.Run("UguiHudOverlayView.DrawToast", [&] {
    const ToastMessage& toast = ToastMessage::GetInstance();
    const auto& entry = toast.current;
    if (!entry || !entry->font) return;
    const int32_t y = toast.cy + toast.PaintShiftY();
    // The frame surrounds the text box: a toast at (100, 50) sized 80 by 20, with no shift, gets a
    // frame at (90, 42) sized 100 by 36.
    toastFrame->Draw(toast.cx + FrameOffsetX, y + FrameOffsetY, toast.width + FramePaddingX,
                     toast.height + FramePaddingY, ToastFillIconId, FrameCornerIconId, FrameEdgeIconId);
    DrawCenteredLines(toastLines, toastLineGroup, toast.lines, entry->font, entry->color, toast.cx, y,
                      toast.width, toast.height);
  });
}

void UguiHudOverlayView::DrawWorldChat() {
  const WorldChatBanner& banner = WorldChatBanner::GetInstance();
  const int32_t y = banner.cy + banner.PaintShiftY();
  // The bar follows revealWidth and does not ask for a current entry, so it can show without text.
  // Its position is passed unzoomed, its size multiplied by the zoom: reveal 40 and height 12 at
  // zoom 2 give 80 by 32.
  if (banner.revealWidth != 0) {
    const int32_t zoom = DataCenter::GetInstance().zoomLevel();
    worldChatFill->FillSolid(Graphics::ColorIconArgb(WorldChatFillIconId), banner.cx - 2, y,
                             banner.revealWidth * zoom, (banner.height + 4) * zoom);
  }
  const auto& entry = banner.current;
  // The text waits until the bar has reached its full width.
  if (!entry || !entry->font || banner.revealWidth != banner.width) return;
  worldChatClip->ApplyExactClip(UguiHudClipRect::At(banner.cx, y, banner.width, banner.height));
  const int32_t h = ScreenNoticeChannel::LineHeightOf(*entry);
  const int32_t font = UguiHudFonts::Of(*entry->font);
  for (size_t i = 0; i < banner.lines.size(); ++i) {
    const int32_t lineY = ScreenNoticeChannel::ScrolledLineY(h, static_cast<int32_t>(i), banner.scrollY);
    if (!ScreenNoticeChannel::ShowsScrolledLine(lineY, banner.height)) continue;
    RichTextAt(i)->Draw(*entry->font, font, banner.lines[i], banner.cx + banner.width / 2, y + lineY,
                        AlignCenter, entry->color);
  }
}

void UguiHudOverlayView::DrawMapName() {
  failures.Run("UguiHudOverlayView.DrawMapName", [&] {
    const MapNameBanner& banner = MapNameBanner::GetInstance();
    const auto& entry = banner.current;
    if (!entry || !entry->font) return;
    const int32_t x = banner.cx + FrameOffsetX;
    const int32_t y = banner.cy + FrameOffsetY;
    const int32_t w = banner.width + FramePaddingX;
    const int32_t h = banner.height + FramePaddingY;
    mapNameFrame->Draw(x, y, w, h, MapNameFillIconId, FrameCornerIconId, FrameEdgeIconId);
    // Both frames get the same rectangle and differ in the fill icon alone.
    mapNameOverlayFrame->Draw(x, y, w, h, MapNameOverlayFillIconId, FrameCornerIconId, FrameEdgeIconId);
    DrawCenteredLines(mapNameLines, mapNameLineGroup, banner.lines, entry->font, entry->color, banner.cx,
                      banner.cy, banner.width, banner.height);
  });
}

// Shared by toast and map name. Each line is centred on the middle of the box, so originX 100 and
// width 80 give x 140, and the line count n lets CentredLineY place the block as a whole. The font
// must not be null, which both callers check.
void UguiHudOverlayView::DrawCenteredLines(std::vector<UguiHudText*>& pool, Node* parent,
                                           const std::vector<std::u16string>& lines,
                                           const std::shared_ptr<GameFont>& font, int32_t color,
                                           int32_t originX, int32_t originY, int32_t width, int32_t height) {
  const auto n = static_cast<int32_t>(lines.size());
  if (n < 1) return;
  const int32_t h = GameFont::GetLineHeight(font);
  const int32_t key = UguiHudFonts::Of(*font);
  for (int32_t i = 0; i < n; ++i) {
    const auto index = static_cast<size_t>(i);
    TextAt(pool, parent, "line", index)
        ->Draw(key, lines[index], originX + width / 2,
               originY + ScreenNoticeChannel::CentredLineY(h, n, i, height), AlignCenter, color);
  }
}

UguiHudText* UguiHudOverlayView::TextAt(std::vector<UguiHudText*>& pool, Node* parent, std::string_view name,
                                        size_t index) {
  // Growing one by one keeps names and positions in step: the pool's size before the push is the
  // new element's number.
  while (pool.size() <= index)
    pool.push_back(
        Add(std::make_unique<UguiHudText>(parent, std::string(name) + std::to_string(pool.size()))));
  return pool[index];
}

// Like TextAt for rich text, with the pool and the parent fixed to the world chat.
UguiHudRichText* UguiHudOverlayView::RichTextAt(size_t index) {
  while (worldChatLines.size() <= index) {
    worldChatLines.push_back(Add(std::make_unique<UguiHudRichText>(
        worldChatClip->Content(), "line" + std::to_string(worldChatLines.size()))));
  }
  return worldChatLines[index];
}

}  // namespace Nuvero::Game
