#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/GameScreen.h"
#include "views/UguiView.h"
#include "views/hud/UguiHudElement.h"
#include "views/hud/UguiHudFailureLog.h"

namespace Nuvero::Game {

class HudPanel;
class UguiHudBackground;
class UguiHudIsland;
class UguiHudPanel;
class UguiHudSprite;
class UguiHudText;

// The retained HUD of the game screen: everything the game screen paints after
// the world (background, status shine, experience bar and texts, the seven
// panels, the auto-play guide lines), read from the legacy HUD every rendered
// frame, and the mirror of the game screen's own controls. Display only: input
// still reaches the legacy controls. With a window over the game screen no HUD
// element shows, only the control mirror.
class UguiHudView : public UguiView<GameScreen> {
 public:
  static constexpr int32_t ExpSegments = GameScreen::ExpSegmentCount;
  static constexpr int32_t ExpFillIconId = 707;
  static constexpr int32_t ExpTextColor = static_cast<int32_t>(0xFFFFF600u);
  static constexpr int32_t StatusTextOffsetY = 74;
  static constexpr int32_t StatusTextAlign = 2;
  static constexpr int32_t StatusShineOffsetY = 1;
  static constexpr int32_t AlignLeft = 0;
  static constexpr int32_t AlignRight = 1;

  UguiHudView();
  ~UguiHudView() override;

  std::string ViewName() const override { return "Nuvero Hud"; }
  void BuildView() override;
  void PaintIslands() override;

  void SetWorldTranslation(int32_t translateX, int32_t translateY) {
    worldTranslateX = translateX;
    worldTranslateY = translateY;
  }
  UguiHudPanel* AddPanel(Node* root, const std::string& name, bool hasStatus);
  template <typename T>
  T* Add(std::unique_ptr<T> element) {
    return elements.Add(std::move(element));
  }

  void BeginFrame();
  void EndFrame();
  void DrawHud(GameScreen& screen);
  void DrawPanel(UguiHudPanel& renderer, HudPanel* panel);
  void DrawStatusShine(GameScreen& screen);
  void DrawExpFill(GameScreen& screen);
  void DrawExpText(GameScreen& screen);
  void DrawAutoPlayLines(GameScreen& screen);

  const std::vector<std::unique_ptr<UguiHudPanel>>& Panels() const { return panels; }
  UguiHudBackground* Background() const { return background.get(); }
  UguiHudIsland* StatusShine() const { return statusShine; }
  UguiHudSprite* ExpFill(size_t index) const { return expFill[index]; }
  UguiHudText* LevelText() const { return levelText; }
  UguiHudText* ExperienceText() const { return experienceText; }
  UguiHudIsland* AutoPlayLines() const { return autoPlayLines; }
  UguiControlMirror* Controls() const { return controls; }
  int32_t WorldTranslateX() const { return worldTranslateX; }
  int32_t WorldTranslateY() const { return worldTranslateY; }
  const UguiHudFailureLog& Failures() const { return failures; }

 private:
  UguiHudElementList elements;
  std::vector<std::unique_ptr<UguiHudPanel>> panels;
  std::unique_ptr<UguiHudBackground> background;
  UguiHudIsland* statusShine = nullptr;
  std::array<UguiHudSprite*, ExpSegments> expFill{};
  UguiHudText* levelText = nullptr;
  UguiHudText* experienceText = nullptr;
  UguiHudPanel* joystickChatPanel = nullptr;
  UguiHudPanel* pkFlagPanel = nullptr;
  UguiHudPanel* questPartyPanel = nullptr;
  UguiHudPanel* skillButtonPanel = nullptr;
  UguiHudPanel* effectIconPanel = nullptr;
  UguiHudPanel* miniMapPanel = nullptr;
  UguiHudPanel* featureIconPanel = nullptr;
  UguiHudIsland* autoPlayLines = nullptr;
  UguiControlMirror* controls = nullptr;
  int32_t worldTranslateX = 0;
  int32_t worldTranslateY = 0;
  // The experience texts of the progress last shown, made again only when it changes.
  std::optional<GameScreen::ExpProgress> shownProgress;
  GameScreen::ExpTexts expTexts;
  UguiHudFailureLog failures;
  // Whether the last frame drew none of the elements, which hid them all.
  bool allHidden = false;
};

}  // namespace Nuvero::Game
