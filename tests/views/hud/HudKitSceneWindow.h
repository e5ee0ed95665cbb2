/*
 * Draws one scene twice, with immediate Graphics calls in the window's Paint and with retained
 * elements in the view's RefreshContent, so that the two pictures can be compared. Both sides
 * share the icon ids and the main colours but repeat the positions and sizes as literals, so a
 * change on one side needs the same change on the other. The window owns the texts and the gem
 * control, which the view reads at each refresh. Positions are relative to the window, except that
 * the gem places itself by its screen position.
 */
#pragma once

// A window painted by the legacy calls that the retained HUD kit mirrors (a
// panel frame, a chat frame, a framed box, sprites of each placement, texts,
// rich text, an island and a control painting itself into an island item),
// and a view that draws the same scene with the kit every frame. Shared by the
// screenshot test and the steady-frame benchmark, which give the icons.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/DataCenter.h"
#include "render/GameFont.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/ResourceUtils.h"
#include "ui/UiWindow.h"
#include "views/UguiBadge.h"
#include "views/UguiDraw.h"
#include "views/UguiWindowView.h"
#include "views/hud/UguiHudColors.h"
#include "views/hud/UguiHudControlItem.h"
#include "views/hud/UguiHudElement.h"
#include "views/hud/UguiHudFonts.h"
#include "views/hud/UguiHudFrame.h"
#include "views/hud/UguiHudIsland.h"
#include "views/hud/UguiHudRichText.h"
#include "views/hud/UguiHudSprite.h"
#include "views/hud/UguiHudText.h"
#include "views/hud/UguiHudTileFrame.h"

namespace Nuvero::Game::Testing {

struct HudKitScene {
  static constexpr int32_t CornerIcon = 84;
  static constexpr int32_t EdgeIcon = 5;
  static constexpr int32_t BoxFillIcon = 55;
  static constexpr int32_t BoxCornerIcon = 56;
  static constexpr int32_t BoxEdgeIcon = 57;
  static constexpr int32_t PlainIcon = 900;
  static constexpr int32_t StretchedIcon = 901;
  static constexpr int32_t ScaledIcon = 902;
  static constexpr int32_t ImageIcon = 903;
  static constexpr int32_t TurnedIcon = 904;
  static constexpr int32_t ScaledPixelsIcon = 905;
  static constexpr int32_t StripIcon = 707;
  static constexpr int32_t GemIcon = 910;
  // The literal is too large for a positive int32_t; the cast keeps its 32 bits as a negative
  // number. The top byte is the alpha: FF here is opaque, while C0 in the next constant is 192 of
  // 255, about 75 percent.
  static constexpr int32_t FillArgb = static_cast<int32_t>(0xFF2060A0u);
  static constexpr int32_t SolidArgb = static_cast<int32_t>(0xC0E0A020u);
  static constexpr int32_t LineRgb = 0x40E060;
  // The icons the scene needs: (id, width, height) in image pixels.
  static std::vector<std::tuple<int32_t, int, int>> Icons() {
    // Dividing by the zoom gives the legacy size: at a zoom of 4 the corner's 24 pixels are 6
    // legacy pixels, the corner size that PaintChatFrame has written in.
    return {{CornerIcon, 24, 24},
            {EdgeIcon, 20, 24},
            {BoxFillIcon, 40, 40},
            {BoxCornerIcon, 24, 24},
            {BoxEdgeIcon, 40, 80},
            {PlainIcon, 48, 32},
            {StretchedIcon, 32, 32},
            {ScaledIcon, 32, 32},
            {ImageIcon, 40, 24},
            {TurnedIcon, 48, 24},
            {ScaledPixelsIcon, 24, 24},
            {GemIcon, 32, 32},
            {UguiBadge::BadgeIconId, 40, 40},
            {752, 32, 32},
            {753, 32, 32},
            {754, 32, 32},
            {755, 32, 32}};
  }
};

// A small HUD control that paints two gems and a bar at its screen position.
class HudGem : public UiControl {
 public:
  HudGem(int32_t x, int32_t y, UiContainer* owner) : UiControl(x, y, 40, 20, owner) {}
  void Paint(Graphics& g) override {
    // Moves the origin to the control's own place, so the squares and the icon use local
    // coordinates. The origin is not put back here; the caller has to do that.
    TranslateTo(g, GetScreenX(), GetScreenY());
    g.SetColor(0xC03060);
    g.FillRect(0, 0, 10, 10);
    g.SetColor(0x30C0A0);
    g.FillRect(14, 4, 10, 10);
    IconManager::DrawClientIcon(g, HudKitScene::GemIcon, 0, 28, 2, 20);
  }
};

class HudKitSceneWindow : public FeatureWindow {
 public:
  explicit HudKitSceneWindow(MainScreen* owner) : FeatureWindow(owner) {
    SetWindowSize(300, 170);
    // Kept in a field of its own and painted by an explicit call in Paint; the view reaches it
    // through the same field.
    gem = std::make_shared<HudGem>(200, 140, this);
  }
  void Paint(Graphics& g) override {
    TranslateTo(g, GetScreenX(), GetScreenY());
    using S = HudKitScene;
    // The calls with Pixels in their name take image pixels, so their positions are multiplied by
    // the zoom; the other calls take legacy pixels as they are.
    const int32_t z = Graphics::Zoom();
    PaintPanelFrame(g, 4, 4, 96, 60);
    PaintChatFrame(g, 104, 4, 80, 48);
    PaintFrame(g, 192, 4, 100, 64, S::BoxFillIcon, S::BoxCornerIcon, S::BoxEdgeIcon);
    IconManager::DrawClientIcon(g, S::PlainIcon, 0, 6, 72, 20);
    IconManager::DrawClientIcon(g, 3, 0, 22, 72, 3);
    ResourceUtils::DrawClientIconStretched(g, S::StretchedIcon, 0, 46, 72, 24, 14);
    ResourceUtils::DrawClientIconScaled(g, S::ScaledIcon, 0, 86, 80, 150, 3);
    g.DrawImage(IconManager::GetClientIcon(S::ImageIcon), 100, 72);
    g.DrawImagePixels(IconManager::GetClientIcon(S::TurnedIcon), 90, 116 * z, 72 * z);
    const auto scaled = IconManager::GetClientIcon(S::ScaledPixelsIcon);
    // Only the position follows the zoom. The target size of 60 x 36 is in image pixels and stays
    // the same at each zoom, as does the 30 x 18 of the filled rectangle below.
    g.DrawImageScaledPixels(scaled, scaled->width, scaled->height, 128 * z, 72 * z, 60, 36);
    // Five copies, each one legacy pixel further right: at a zoom of 2 they start at x = 300, 302,
    // 304, 306 and 308. The view draws the same run with a single UnitStrip call.
    for (int32_t i = 0; i < 5; ++i)
      g.DrawImagePixels(IconManager::GetClientIcon(S::StripIcon), 0, 150 * z + i * z, 72 * z);
    g.FillRectPixels(S::FillArgb, 170 * z, 72 * z, 30, 18);
    g.FillSolid(S::SolidArgb, 180, 74, 20, 40);
    // DrawLine has no colour argument and uses the current colour, so this must come before both
    // lines.
    g.SetColor(S::LineRgb);
    g.DrawLine(186, 72, 230, 90);
    g.DrawLine(234, 72, 234, 92);
    PaintBadge(g, 240, 72);
    g.DrawString(0, Graphics::GetFont(0), greeting, 6, 102, 0, -1, 0);
    g.DrawString(0, Graphics::GetTtfFontScaled(78), amount, 290, 102, 1, static_cast<int32_t>(0xFFFFF600u),
                 0);
    GameFont::DrawRichString(GameFont::regular, g, rich, 6, 118, 0, -1, 0);
    GameFont::DrawRichString(GameFont::regular, g, link, 150, 134, 2, UguiHudRichText::UnderlinedLinkColor,
                             0);
    PaintPattern(g);
    gem->Paint(g);
    // The gem left the origin at its own position; this returns it to the window's corner for
    // whatever is painted next.
    TranslateTo(g, GetScreenX(), GetScreenY());
  }
  // The HUD panel frame: a translucent fill, corner 84 and tiled edge 5.
  static void PaintPanelFrame(Graphics& g, int32_t x, int32_t y, int32_t width, int32_t height) {
    const int32_t z = Graphics::Zoom();
    const int32_t X = x * z, Y = y * z;
    const auto corner = IconManager::GetClientIcon(HudKitScene::CornerIcon);
    const auto edge = IconManager::GetClientIcon(HudKitScene::EdgeIcon);
    // Corner and edge thickness in legacy pixels, from the icons' widths; the division drops any
    // remainder. At a zoom of 4 the 24 and 20 pixel icons give c = 6 and e = 5.
    const int32_t c = corner->width / z, e = edge->width / z;
    // The fill goes first so that the border lies over it, and is inset by one legacy pixel on
    // each side: a 96 x 60 panel gets a 94 x 58 fill.
    g.FillRectPixels(UguiHudTileFrame::FillArgb, X + z, Y + z, z * (width - 2), z * (height - 2));
    g.DrawImagePixels(corner, 0, X, Y);
    g.DrawImagePixels(corner, -360, X + z * (width - c), Y);
    g.DrawImagePixels(corner, -180, X, Y + z * (height - c));
    g.DrawImagePixels(corner, -270, X + z * (width - c), Y + z * (height - c));
    // Edges run between the corners, with a length along one axis and 0 along the other. With c =
    // 6 a 96 wide panel leaves 84 legacy pixels for the top and bottom, and a height of 60 leaves
    // 48 for the sides.
    g.TileImagePixels(edge, 0, X + c * z, Y, z * (width - 2 * c), 0);
    g.TileImagePixels(edge, 180, X + c * z, Y + z * (height - e), z * (width - 2 * c), 0);
    g.TileImagePixels(edge, 270, X, Y + c * z, 0, z * (height - 2 * c));
    g.TileImagePixels(edge, 90, X + z * (width - e), Y + c * z, 0, z * (height - 2 * c));
  }
  // The chat frame: corners 6 and edges 20 legacy pixels.
  static void PaintChatFrame(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h) {
    const int32_t z = Graphics::Zoom();
    const auto corner = IconManager::GetClientIcon(HudKitScene::CornerIcon);
    const auto edge = IconManager::GetClientIcon(HudKitScene::EdgeIcon);
    g.FillRectPixels(UguiHudTileFrame::FillArgb, (x + 1) * z, (y + 1) * z, (w - 2) * z, (h - 2) * z);
    g.DrawImagePixels(corner, 0, x * z, y * z);
    g.DrawImagePixels(corner, -360, (x + w - 6) * z, y * z);
    g.DrawImagePixels(corner, -180, x * z, (y + h - 6) * z);
    g.DrawImagePixels(corner, -270, (x + w - 6) * z, (y + h - 6) * z);
    g.TileImagePixels(edge, 0, (x + 6) * z, y * z, (w - 12) * z, 0);
    // The offset of 20 is fixed, unlike the measured thickness in PaintPanelFrame. For the scene's
    // frame at y = 4 with height 48 the bottom edge starts at y = 32, and the right edge of the 80
    // wide frame at x = 104 starts at x = 164.
    g.TileImagePixels(edge, 180, (x + 6) * z, (y + h - 20) * z, (w - 12) * z, 0);
    g.TileImagePixels(edge, 270, x * z, (y + 6) * z, 0, (h - 12) * z);
    g.TileImagePixels(edge, 90, (x + w - 20) * z, (y + 6) * z, 0, (h - 12) * z);
  }
  // The badge at the pulse the retained layer shows.
  static void PaintBadge(Graphics& g, int32_t x, int32_t y) {
    // Reading the pulse from the badge class keeps both paintings at the same phase. A pulse of 20
    // gives an alpha of 90 and a scale of 80 percent.
    const int32_t p = UguiBadge::CurrentPulse();
    g.SetAlpha(100 - p / 2);
    ResourceUtils::DrawClientIconScaled(g, UguiBadge::BadgeIconId, 0, x + 4, y + 4, 100 - p, 3);
    // Alpha stays set on the Graphics object, so without this the texts painted after the badge
    // would be translucent too.
    g.SetAlpha(100);
  }
  // Painted on an island by the view.
  static void PaintPattern(Graphics& g) {
    for (int32_t i = 0; i < 4; ++i) {
      // Each step adds 0x20 to red and 0x10 to blue and leaves green alone; the last square is
      // 0xA0C070, so no channel carries into its neighbour.
      g.SetColor(0x40C040 + i * 0x200010);
      g.FillRect(10 + i * 10, 140 + i * 3, 8, 8);
    }
  }

  std::shared_ptr<HudGem> gem;
  const std::u16string greeting = u"Xin chào";
  const std::u16string amount = u"Bạc: 1.500";
  const std::u16string rich = u"c#redĐỏ :-loa c#cyanxanh";
  const std::u16string link = u"Nhận quà";
};

class HudKitSceneView : public UguiWindowView<HudKitSceneWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Hud Kit Scene"; }
  void BuildContent(Node* content) override {
    // The list takes ownership and hands back a plain pointer, so these fields are valid only as
    // long as the list keeps its elements.
    panel = elements.Add(std::make_unique<UguiHudTileFrame>(content, "panel"));
    chat = elements.Add(std::make_unique<UguiHudTileFrame>(content, "chat"));
    box = elements.Add(std::make_unique<UguiHudFrame>(content, "box"));
    // RefreshContent addresses the sprites by fixed index, 0 to 12, so another sprite there needs
    // a higher bound here.
    for (int32_t i = 0; i < 13; ++i)
      sprites.push_back(elements.Add(std::make_unique<UguiHudSprite>(content, "sprite" + std::to_string(i))));
    greeting = elements.Add(std::make_unique<UguiHudText>(content, "greeting"));
    amount = elements.Add(std::make_unique<UguiHudText>(content, "amount"));
    rich = elements.Add(std::make_unique<UguiHudRichText>(content, "rich"));
    link = elements.Add(std::make_unique<UguiHudRichText>(content, "link"));
    pattern = elements.Add(std::make_unique<UguiHudIsland>(content, "pattern"));
    // The item paints at screen coordinates: its parent lies at the screen's origin.
    screenOrigin = UguiDraw::Group(content, "screen", 0, 0);
  }
  void RefreshContent(HudKitSceneWindow& window) override {
    using S = HudKitScene;
    const auto& white = UguiHudColors::Untinted;
    const int32_t z = UguiHudSprite::Zoom();
    // Created at the first refresh because BuildContent is not given the window, and with it the
    // control to show.
    if (!gem) gem = UguiHudControlItem::Create(screenOrigin, *window.gem);
    // Cancels the window's offset, at each refresh in case the window has moved. With the window
    // at (50, 30) the group goes to (-50, -30), and screen point (250, 170) lands on window point
    // (200, 140).
    UguiDraw::MoveGroup(screenOrigin, -window.GetScreenX(), -window.GetScreenY());
    elements.BeginFrame();
    // The gem item is not in the element list, so it needs its own BeginFrame and EndFrame around
    // its Draw.
    gem->BeginFrame();
    panel->DrawPanelFrame(4, 4, 96, 60);
    chat->DrawChatFrame(104, 4, 80, 48);
    box->Draw(192, 4, 100, 64, S::BoxFillIcon, S::BoxCornerIcon, S::BoxEdgeIcon);
    sprites[0]->ClientIcon(S::PlainIcon, 0, 6, 72, 20, white);
    sprites[1]->ClientIcon(3, 0, 22, 72, 3, white);
    sprites[2]->ClientIconStretched(S::StretchedIcon, 0, 46, 72, 24, 14, white);
    sprites[3]->ClientIconScaled(S::ScaledIcon, 0, 86, 80, 150, 3, white);
    sprites[4]->ClientImage(S::ImageIcon, 100, 72, white);
    sprites[5]->Pixels(S::TurnedIcon, 90, 116 * z, 72 * z, white);
    // WholeImage stands in for the icon's width and height, which the window's Paint reads from
    // the image itself.
    sprites[6]->ScaledPixels(S::ScaledPixelsIcon, UguiHudSprite::WholeImage, UguiHudSprite::WholeImage,
                             128 * z, 72 * z, 60, 36, white);
    sprites[7]->UnitStrip(S::StripIcon, 150 * z, 72 * z, 5, white);
    sprites[8]->FillRectPixels(S::FillArgb, 170 * z, 72 * z, 30, 18);
    sprites[9]->FillSolid(S::SolidArgb, 180, 74, 20, 40);
    sprites[10]->Line(S::LineRgb, 186, 72, 230, 90);
    sprites[11]->Line(S::LineRgb, 234, 72, 234, 92);
    sprites[12]->Badge(240, 72, white);
    greeting->Draw(0, window.greeting, 6, 102, 0, -1);
    amount->Draw(UguiHudFonts::ScaledTtf(78), window.amount, 290, 102, 1, static_cast<int32_t>(0xFFFFF600u));
    rich->Draw(*GameFont::regular, 0, window.rich, 6, 118, 0, -1);
    link->Draw(*GameFont::regular, 0, window.link, 150, 134, 2, UguiHudRichText::UnderlinedLinkColor);
    // The island lends a Graphics between Begin and End, so the window's own pattern code runs
    // unchanged, and any difference comes from the island and not from the drawing.
    Graphics& g = pattern->Begin();
    HudKitSceneWindow::PaintPattern(g);
    pattern->End();
    gem->Draw(UguiHudClipRect::None);
    gem->EndFrame();
    elements.EndFrame();
  }

  UguiHudElementList elements;
  UguiHudTileFrame* panel = nullptr;
  UguiHudTileFrame* chat = nullptr;
  UguiHudFrame* box = nullptr;
  std::vector<UguiHudSprite*> sprites;
  UguiHudText* greeting = nullptr;
  UguiHudText* amount = nullptr;
  UguiHudRichText* rich = nullptr;
  UguiHudRichText* link = nullptr;
  UguiHudIsland* pattern = nullptr;
  Node* screenOrigin = nullptr;
  std::unique_ptr<UguiHudControlItem> gem;
};

}  // namespace Nuvero::Game::Testing
