/*
 * Rebuilds the picture of the game HUD each frame from the live game screen, using nodes that
 * BuildView creates once. PaintIslands drives a frame: it opens all elements, lets DrawHud touch
 * the ones that should show, then closes them, which hides the rest. Elements sit in one owning
 * list, while the panels and the background are held separately and need their own begin and end
 * calls. A flag remembers that everything is already hidden, so idle frames cost nothing.
 */
#include "views/hud/UguiHudView.h"

#include <exception>

#include "data/DataCenter.h"
#include "game/HudPanel.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "views/UguiDraw.h"
#include "views/UguiHudPanel.h"
#include "views/hud/UguiHudBackground.h"
#include "views/hud/UguiHudFonts.h"
#include "views/hud/UguiHudIsland.h"
#include "views/hud/UguiHudSprite.h"
#include "views/hud/UguiHudText.h"
#include "world/Character.h"

namespace Nuvero::Game {

namespace {

constexpr UguiHudSprite::Color White{1, 1, 1, 1};

// Key 0 stands in while the regular font has not been created.
int32_t RegularFontKey() {
  return GameFont::regular ? UguiHudFonts::Of(*GameFont::regular) : 0;
}

}  // namespace

UguiHudView::UguiHudView() = default;
UguiHudView::~UguiHudView() = default;

void UguiHudView::BuildView() {
  // Destroys the old elements, so every pointer into the list is assigned again below before the
  // next frame uses it.
  elements.Clear();
  panels.clear();
  // Makes the next DrawExpText compose the texts again instead of relying on those of the former
  // view.
  shownProgress.reset();
  // New elements start shown.
  allHidden = false;
  Node* hud = Layer("hud");
  background = std::make_unique<UguiHudBackground>(hud);
  statusShine = Add(std::make_unique<UguiHudIsland>(hud, "statusShine"));
  Node* fill = UguiDraw::Group(hud, "expFill", 0, 0);
  for (size_t i = 0; i < expFill.size(); ++i)
    expFill[i] = Add(std::make_unique<UguiHudSprite>(fill, "segment" + std::to_string(i)));
  levelText = Add(std::make_unique<UguiHudText>(hud, "levelText"));
  experienceText = Add(std::make_unique<UguiHudText>(hud, "experienceText"));
  joystickChatPanel = AddPanel(hud, "joystickChatPanel", false);
  // The only panel built with hasStatus set.
  pkFlagPanel = AddPanel(hud, "pkFlagPanel", true);
  questPartyPanel = AddPanel(hud, "questPartyPanel", false);
  skillButtonPanel = AddPanel(hud, "skillButtonPanel", false);
  effectIconPanel = AddPanel(hud, "effectIconPanel", false);
  miniMapPanel = AddPanel(hud, "miniMapPanel", false);
  featureIconPanel = AddPanel(hud, "featureIconPanel", false);
  autoPlayLines = Add(std::make_unique<UguiHudIsland>(hud, "autoPlayLines"));
  controls = MirrorControls("controls");
}

UguiHudPanel* UguiHudView::AddPanel(Node* root, const std::string& name, bool hasStatus) {
  // The vector stores owning pointers, so the raw pointer returned here stays valid when later
  // panels make the vector grow.
  panels.push_back(std::make_unique<UguiHudPanel>(root, name, hasStatus));
  return panels.back().get();
}

void UguiHudView::BeginFrame() {
  elements.BeginFrame();
  // Before BuildView has run there is no background, and the panel list is empty.
  if (background) background->BeginFrame();
  for (const auto& panel : panels) panel->BeginFrame();
}

void UguiHudView::EndFrame() {
  // Closes in the reverse order of BeginFrame.
  for (const auto& panel : panels) panel->EndFrame();
  if (background) background->EndFrame();
  elements.EndFrame();
}

void UguiHudView::PaintIslands() {
  GameScreen* screen = Controller();
  const bool drawn = screen != nullptr && screen->IsHudOnTop();
  // A frame that draws nothing hides every element: the frames after it that
  // draw nothing either (a window over the game screen) find them all hidden.
  if (!drawn && allHidden) return;
  // Cleared before drawing so that a frame which throws leaves it false, and the next frame is not
  // skipped by mistake.
  allHidden = false;
  BeginFrame();
  try {
    if (drawn) DrawHud(*screen);
  } catch (...) {
    // Even a failed frame is closed before the exception goes on, so no element is left open.
    EndFrame();
    throw;
  }
  EndFrame();
  allHidden = !drawn;
}

void UguiHudView::DrawHud(GameScreen& screen) {
  // A hidden HUD keeps only the experience fill, as the legacy painting does.
  const bool shown = !screen.isHudHidden;
  if (shown) {
    if (GameScreen::IsHudBackgroundReady())
      failures.Run("UguiHudView.DrawHud background", [&] { background->Draw(&screen); });
    DrawStatusShine(screen);
  }
  DrawExpFill(screen);
  if (shown) DrawExpText(screen);
  // Runs for a hidden HUD too, and ahead of the panels, so they are drawn with this frame's button
  // visibility.
  failures.Run("UguiHudView.DrawHud buttons", [&] { screen.UpdateHudButtonVisibility(); });
  if (shown) {
    DrawPanel(*joystickChatPanel, screen.joystickChatPanel.get());
    DrawPanel(*pkFlagPanel, screen.pkFlagPanel.get());
    DrawPanel(*questPartyPanel, screen.questPartyPanel.get());
    DrawPanel(*skillButtonPanel, screen.skillButtonPanel.get());
    DrawPanel(*effectIconPanel, screen.effectIconPanel.get());
    DrawPanel(*miniMapPanel, screen.miniMapPanel.get());
    DrawPanel(*featureIconPanel, screen.featureIconPanel.get());
  }
  // Also called while the HUD is hidden; only a missing paint hook stops it.
  DrawAutoPlayLines(screen);
}

void UguiHudView::DrawPanel(UguiHudPanel& renderer, HudPanel* panel) {
  failures.Run("UguiHudView.DrawPanel", [&] { renderer.Draw(panel); });
}

void UguiHudView::DrawStatusShine(GameScreen& screen) {
  failures.Run("UguiHudView.DrawStatusShine", [&] {
    const auto shine = screen.CurrentStatusShine();
    if (!shine) return;
    Graphics& g = statusShine->Begin();
    try {
      GameScreen::PaintStatusShine(g, *shine);
    } catch (...) {
      // Every Begin needs its End, so the island is closed before the exception leaves the lambda.
      statusShine->End();
      throw;
    }
    statusShine->End();
  });
}

void UguiHudView::DrawExpFill(GameScreen& screen) {
  try {
    const auto player = Character::GetInstance();
    const auto& exps = DataCenter::GetInstance().exps;
    if (!player || exps.empty()) return;
    const int32_t percent = GameScreen::ExperiencePercent(player->exp, exps);
    const auto fills = GameScreen::ExpSegmentFills(percent, screen.width);
    const int32_t segment = screen.width / ExpSegments;
    for (int32_t j = 0; j < ExpSegments; ++j) {
      const int32_t width = fills[static_cast<size_t>(j)];
      // The bar fills from the left, so the first empty segment ends the loop and the later ones
      // stay undrawn.
      if (width <= 0) break;
      // Leaves one unit free at both ends of a slot. With slots of 32, segment 2 covers 64 to 96,
      // and a full fill is drawn from 65 with width 30, ending at 95.
      expFill[static_cast<size_t>(j)]->ClientIconStretched(ExpFillIconId, 0, 1 + j * segment,
                                                           screen.height - 3, width - 2, 2, White);
    }
  } catch (const std::exception&) {
    // The segments not drawn yet stay hidden this frame.
  }
}

void UguiHudView::DrawExpText(GameScreen& screen) {
  failures.Run("UguiHudView.DrawExpText", [&] {
    const auto player = Character::GetInstance();
    if (!player) return;
    const auto progress = GameScreen::ExpProgressOf(player->exp, DataCenter::GetInstance().exps);
    if (!progress) return;
    // An empty shownProgress differs from any real progress, so the first draw after a rebuild
    // composes the texts too.
    if (progress != shownProgress) {
      expTexts = GameScreen::ExpTextsOf(*progress);
      shownProgress = progress;
    }
    const int32_t font = RegularFontKey();
    const int32_t y = screen.height - GameScreen::ExpTextRise;
    levelText->Draw(font, expTexts.level, GameScreen::ExpTextInsetLeft, y, AlignLeft, ExpTextColor);
    // The x is measured from the right edge, so the right-aligned text keeps its distance when the
    // screen width changes.
    experienceText->Draw(font, expTexts.experience, screen.width - GameScreen::ExpTextInsetRight, y,
                         AlignRight, ExpTextColor);
  });
}

void UguiHudView::DrawAutoPlayLines(GameScreen&) {
  const auto& paint = GameScreen::paintHooks.paintAutoPlayLines;
  // Leaving before Begin keeps the island untouched, so it stays hidden this frame.
  if (!paint) return;
  Graphics& g = autoPlayLines->Begin();
  failures.Run("UguiHudView.DrawAutoPlayLines", [&] {
    // The hook paints in world coordinates. The offset is the one last given to
    // SetWorldTranslation, or 0, 0 if none was given, so it has to be set before the frame is
    // painted.
    UguiHudIsland::TranslateTo(g, worldTranslateX, worldTranslateY);
    paint(g);
  });
  autoPlayLines->End();
}

}  // namespace Nuvero::Game
