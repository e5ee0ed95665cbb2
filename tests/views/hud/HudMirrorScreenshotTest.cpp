// The whole client on the sample village: each HUD panel, the HUD background and the status
// block drawn by the retained mirror against the same state painted by the legacy HUD, one
// part at a time over a plain backdrop, with a committed picture of each.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "app/LoginFlowFixture.h"
#include "game/HudPanel.h"
#include "platform/PlatformTexture.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "testserver/MapWorld.h"
#include "ui/Button.h"
#include "ui/Joystick.h"
#include "ui/ScreenNotices.h"
#include "ui/UiWindow.h"
#include "views/ScreenshotCompare.h"
#include "views/UguiDraw.h"
#include "views/UguiHudPanel.h"
#include "views/UguiViews.h"
#include "views/UguiWindowView.h"
#include "views/hud/UguiHudBackground.h"
#include "views/hud/UguiHudSprite.h"
#include "views/hud/UguiHudStatus.h"
#include "world/Mob.h"

namespace Nuvero::Testing {
namespace {

using Game::GameScreen;
using Game::HudPanel;

const char* const Village =
    "map 0\nzone 0\nspawn 900 380\nsample village\n"
    "mob 1 0 1100 380 100\n"
    "npc 2 760 380\n";

constexpr int32_t BackdropArgb = static_cast<int32_t>(0xFF203040u);

// A picture shaded row by row only, alike in every column, as the art of a strip is.
std::shared_ptr<Game::GameImage> Rows(int w, int h) {
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = static_cast<uint8_t>(60 + y * 150 / h);
      p[1] = static_cast<uint8_t>(140 + y * 100 / h);
      p[2] = 70;
      p[3] = 0xFF;
    }
  }
  return Game::GameImage::CreateImage(
      std::make_shared<const std::vector<uint8_t>>(Engine::Platform::PlatformTexture::EncodePng(w, h, rgba)));
}

// Covers the screen with a plain backdrop and paints one HUD part over it the legacy way.
class HudPartWindow : public Game::UiWindow {
 public:
  enum class Part { Background, Status, Panel };

  explicit HudPartWindow(Game::MainScreen* owner) : UiWindow(owner) {
    const auto& data = DataCenter::GetInstance();
    SetSize(data.widthScreen, data.heightScreen);
    SetXY(0, 0);
  }
  void Paint(Game::Graphics& g) override {
    TranslateTo(g, 0, 0);
    const int32_t z = Game::Graphics::Zoom();
    g.FillRectPixels(BackdropArgb, 0, 0, width * z, height * z);
    const auto screen = GameScreen::GetInstance();
    if (part == Part::Background) {
      screen->PaintHudBackground(g);
    } else if (part == Part::Status) {
      panel->PaintStatusBlock(g);
    } else {
      panel->Paint(g);
    }
    TranslateTo(g, 0, 0);
  }

  Part part = Part::Background;
  HudPanel* panel = nullptr;
};

// The same part drawn by the retained mirror.
class HudPartView : public Game::UguiWindowView<HudPartWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Hud Parts"; }
  void BuildContent(Node* content) override {
    screenOrigin = Game::UguiDraw::Group(content, "screen", 0, 0);
    backdrop = std::make_unique<Game::UguiHudSprite>(screenOrigin, "backdrop");
    background = std::make_unique<Game::UguiHudBackground>(screenOrigin);
    status = std::make_unique<Game::UguiHudStatus>(screenOrigin);
    mirror = std::make_unique<Game::UguiHudPanel>(screenOrigin, "panel", true);
  }
  void RefreshContent(HudPartWindow& window) override {
    Game::UguiDraw::MoveGroup(screenOrigin, -window.GetScreenX(), -window.GetScreenY());
    const int32_t z = Game::UguiHudSprite::Zoom();
    backdrop->BeginFrame();
    background->BeginFrame();
    status->BeginFrame();
    mirror->BeginFrame();
    backdrop->FillRectPixels(BackdropArgb, 0, 0, window.width * z, window.height * z);
    if (window.part == HudPartWindow::Part::Background) {
      background->Draw(GameScreen::GetInstance().get());
    } else if (window.part == HudPartWindow::Part::Status) {
      status->Draw(Game::UguiHudClipRect::None);
    } else {
      mirror->Draw(window.panel);
    }
    mirror->EndFrame();
    status->EndFrame();
    background->EndFrame();
    backdrop->EndFrame();
  }

  Node* screenOrigin = nullptr;
  std::unique_ptr<Game::UguiHudSprite> backdrop;
  std::unique_ptr<Game::UguiHudBackground> background;
  std::unique_ptr<Game::UguiHudStatus> status;
  std::unique_ptr<Game::UguiHudPanel> mirror;
};

class HudMirrorScreenshotTest : public LoginFlowFixture {
 protected:
  void SetUp() override {
    LoginFlowFixture::SetUp();
    oldDataUrl = DataCenter::GetInstance().dataUrl;
    PaintSampleWorld();
    Game::Utils::SeedRandom(7);
    world = std::make_unique<Tools::MapWorld>(
        std::vector<Tools::MapScript>{Tools::MapScript::Parse(Village, {})});
    server.AddResponder([this](const ClientFrame& frame) { return world->Answer(frame); });
    DataCenter::GetInstance().dataWayPoint = world->WayPointRows();
    Game::UguiViews::Register<HudPartWindow>([] { return std::make_shared<HudPartView>(); });
  }
  void TearDown() override {
    Game::HudPanel::hooks.frameRate = oldFrameRate;
    Game::UguiViews::SetEnabled(true);
    LoginFlowFixture::TearDown();
    DataCenter::GetInstance().dataUrl = oldDataUrl;
  }
  std::shared_ptr<GameScreen> Screen() const { return GameScreen::GetInstance(); }
  void Settle() {
    for (int i = 0; i < 40; ++i) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  // A legacy rectangle in shot pixels, grown by one pixel all round.
  Allowed ShotRect(int32_t x, int32_t y, int32_t w, int32_t h, const char* why, int shotW, int shotH) const {
    const auto& data = DataCenter::GetInstance();
    const double sx = static_cast<double>(shotW) / data.widthScreen;
    const double sy = static_cast<double>(shotH) / data.heightScreen;
    return {static_cast<int32_t>(x * sx) - 1, static_cast<int32_t>(y * sy) - 1,
            static_cast<int32_t>(w * sx) + 3, static_cast<int32_t>(h * sy) + 3, why};
  }
  // The part drawn by the mirror matches its committed picture, and the legacy painting of
  // the same state matches the mirror outside the allowed rectangles.
  // Rectangles allowed to differ, in shot pixels of a w x h shot, asked after the drawing.
  using AllowedIn = std::function<std::vector<Allowed>(int w, int h)>;
  void ExpectPartMatches(HudPartWindow::Part part, HudPanel* panel, const std::string& name,
                         const AllowedIn& allowed) {
    SCOPED_TRACE(name);
    window->part = part;
    window->panel = panel;
    // The arrival's map name and toasts fade with time: none in the pictures.
    Game::MapNameBanner::GetInstance().Clear();
    Game::ToastMessage::GetInstance().Clear();
    // Frames without game ticks: what blinks or pulses stands still between the two pictures.
    DataCenter::GetInstance().gameTick = 0;
    Game::UguiViews::SetEnabled(true);
    for (int i = 0; i < 3; ++i) host.AdvanceFrame(0);
    ASSERT_NE(Game::UguiViews::BoundViewOf(window.get()), nullptr);
    int w = 0, h = 0;
    const auto viewed = ShotOf(host, "view_" + name, w, h);
    ASSERT_FALSE(viewed.empty());
    EXPECT_EQ(ChannelsOffFixtureOutside(name, viewed, w, h, {}), 0u);
    Game::UguiViews::SetEnabled(false);
    for (int i = 0; i < 2; ++i) host.AdvanceFrame(0);
    int lw = 0, lh = 0;
    const auto legacy = ShotOf(host, "legacy_" + name, lw, lh);
    ASSERT_EQ(legacy.size(), viewed.size());
    EXPECT_EQ(ChannelsOffOutside(viewed, legacy, w, h, allowed ? allowed(w, h) : std::vector<Allowed>{}), 0u);
  }

  std::unique_ptr<Tools::MapWorld> world;
  std::string oldDataUrl;
  std::function<int32_t()> oldFrameRate;
  std::shared_ptr<HudPartWindow> window;
};

TEST_F(HudMirrorScreenshotTest, EachPartOfTheHudAsTheLegacyHudPaintsIt) {
  ASSERT_TRUE(EnterWithNewCharacter());
  ASSERT_TRUE(FrameUntil([&] { return Screen()->IsMapReady(); }, 300));
  ASSERT_TRUE(FrameUntil([&] { return !Screen()->vMob.empty(); }, 300));
  oldFrameRate = Game::HudPanel::hooks.frameRate;
  Game::HudPanel::hooks.frameRate = [] { return 60; };
  auto& data = DataCenter::GetInstance();
  data.exps = {100, 200};
  Game::Character::GetInstance()->exp = 150;
  Settle();
  const auto screen = Screen();
  ASSERT_TRUE(GameScreen::IsHudBackgroundReady());
  // The standard button face, which the packaged pictures lack (every button would show the
  // plain box of a face still loading), and a bar middle alike in every column: the mirror lays
  // one stretched piece where the legacy painting lays a copy per pixel.
  auto& icons = Game::IconManager::clientIcons;
  icons[7] = Bands(40, 40, 0x3A6A50, 0x5A8A70, 6);
  // The status block's bars and frames, which the packaged pictures lack too; the frames are
  // thin strips over the tops of the bars.
  using Status = Game::UguiHudStatus;
  const int z = Game::Graphics::Zoom();
  icons[Status::HpBarIconId] = Bands(8 * z, 7 * z, 0xC03030, 0xE05050, 2 * z);
  icons[Status::MpBarIconId] = Bands(8 * z, 7 * z, 0x3050C0, 0x5070E0, 2 * z);
  icons[Status::MobSubBarIconId] = Bands(8 * z, 7 * z, 0xC0A030, 0xE0C050, 2 * z);
  icons[Status::StatusFrameIconId] = Bands(76 * z, 2 * z, 0x806040, 0xA08060, 4 * z);
  icons[Status::TargetFrameIconId] = Bands(96 * z, 2 * z, 0x806040, 0xA08060, 4 * z);
  const auto middle = Game::IconManager::GetClientIcon(Game::UguiHudBackground::ExpBarMiddleIconId);
  ASSERT_TRUE(Game::IconManager::IsUsableIcon(middle));
  icons[Game::UguiHudBackground::ExpBarMiddleIconId] = Rows(middle->width, middle->height);
  // The wolf as the target: its bars, name, numbers and element in the status block.
  screen->selectedTarget = screen->vMob.front();
  window = std::make_shared<HudPartWindow>(screen.get());
  screen->OpenWindow(window);
  Settle();

  // The retained slot icons lay icon 460 under every slot, where the legacy painting draws only
  // the icons of the bar's skills.
  const AllowedIn slotIcons = [&](int w, int h) {
    std::vector<Allowed> slots;
    for (const auto& slot : screen->skillButtonPanel->skillSlots) {
      if (slot) slots.push_back(ShotRect(slot->cx, slot->cy, slot->width, slot->height, "slot icons", w, h));
    }
    return slots;
  };
  ASSERT_NE(screen->skillButtonPanel, nullptr);
  // The retained HUD drew the screen before the part window covered it: the quick-menu button,
  // whose background the background part lays, stands where its joystick panel places it.
  ASSERT_NE(screen->menuButton, nullptr);
  ASSERT_NE(screen->joystick, nullptr);
  EXPECT_EQ(screen->menuButton->cy,
            Game::UguiHudPanel::CalculateQuickMenuButtonY(*screen, screen->joystick->cy));
  ExpectPartMatches(HudPartWindow::Part::Background, nullptr, "hud_mirror_background.png", slotIcons);
  ExpectPartMatches(HudPartWindow::Part::Status, screen->pkFlagPanel.get(), "hud_mirror_status.png", nullptr);
  // The retained face of the quick-menu button carries icon 59, which the legacy HUD lays under
  // the button as the menu background (the retained HUD places the button as it draws the
  // panel, so the background above shows it there too). The resting stick leaves its base to the
  // retained HUD's background (the large square of the background picture), where the legacy
  // stick paints its own over the background's.
  const AllowedIn leftEdge = [&](int w, int h) {
    const auto& menu = screen->menuButton;
    const auto& stick = screen->joystick;
    return std::vector<Allowed>{
        ShotRect(menu->cx, menu->cy, menu->width, menu->height, "menu face", w, h),
        ShotRect(stick->cx, stick->cy, stick->width, stick->height, "stick base", w, h)};
  };
  // The legacy button painter leaves the PK-mode face to the player's character, which it does
  // not read: the mirror shows the mode's flag there.
  const AllowedIn pkFace = [&](int w, int h) {
    const auto& b = screen->pkFlagToggleButton;
    return std::vector<Allowed>{ShotRect(b->cx, b->cy, b->width, b->height, "PK-mode face", w, h)};
  };
  // The legacy menu art lays its icons apart from the mirror's table.
  const AllowedIn menuArt = [&](int w, int h) {
    const auto& p = *screen->featureIconPanel;
    return std::vector<Allowed>{ShotRect(p.cx, p.cy, p.width, p.height, "menu art", w, h)};
  };
  const std::vector<std::tuple<HudPanel*, std::string, AllowedIn>> panels{
      {screen->joystickChatPanel.get(), "joystick_chat", leftEdge},
      {screen->pkFlagPanel.get(), "pk_flags", pkFace},
      {screen->questPartyPanel.get(), "quest_party", nullptr},
      {screen->skillButtonPanel.get(), "skills", nullptr},
      {screen->effectIconPanel.get(), "effects", nullptr},
      {screen->miniMapPanel.get(), "mini_map", nullptr},
      {screen->featureIconPanel.get(), "feature_icons", menuArt}};
  for (const auto& [panel, name, allowed] : panels) {
    ASSERT_NE(panel, nullptr) << name;
    ExpectPartMatches(HudPartWindow::Part::Panel, panel, "hud_mirror_" + name + ".png", allowed);
  }
}

}  // namespace
}  // namespace Nuvero::Testing
