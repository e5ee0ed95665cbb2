/*
 * Draws a progress bar from the local clock while a timed action runs. Update turns the time since
 * construction into elapsedMs, Percent derives the share done, and Paint draws the fill, label and
 * frame from it. Neither reaching 100 nor a touch closes the bar here; a touch only sends the
 * cancel request.
 */
#include "game/ActionProgressWindow.h"

#include <algorithm>
#include <exception>

#include "core/Utils.h"
#include "data/DataCenter.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/ResourceUtils.h"
#include "ui/MainScreen.h"

namespace Nuvero::Game {

namespace {

constexpr int32_t WindowWidth = 150;
constexpr int32_t WindowHeight = 16;
constexpr int32_t FillIcon = 93;
constexpr int32_t CornerIcon = 376;
constexpr int32_t EdgeIcon = 375;
constexpr int32_t Inset = 2;
constexpr int32_t LabelColor = static_cast<int32_t>(0xFF93FA01u);

}  // namespace

ActionProgressWindow::ActionProgressWindow(MainScreen* ownerScreen, int32_t duration,
                                           const std::u16string& text, int32_t type)
    : FeatureWindow(ownerScreen), durationMs(duration), actionType(type), label(text) {
  // Taken during construction, before this bar can itself be the top window. The shared pointer
  // keeps that window alive as long as the bar holds it.
  if (ownerScreen != nullptr) previousWindow = ownerScreen->GetTopWindowShared();
  // Sized and placed by hand: the bar has no close button.
  SetSize(WindowWidth, WindowHeight);
  const auto& data = DataCenter::GetInstance();
  // On a 320 x 240 screen this gives x = 160 - 75 = 85 and y = 140.
  SetXY(data.widthScreen / 2 - WindowWidth / 2, data.heightScreen - 100);
  hasFooterBar = false;
  startTime = Utils::Time();
}

void ActionProgressWindow::Update() {
  // The difference is taken as a 32-bit value, as the server's durations are.
  // A clock set back (or a wrapped difference) counts as no progress rather than a negative bar.
  const auto elapsed = static_cast<int32_t>(static_cast<uint32_t>(Utils::Time() - startTime));
  // The inner max lifts a negative value to 0 before min applies the cap: 2500 ms of a 2000 ms
  // action is stored as 2000.
  elapsedMs = std::min(durationMs, std::max(elapsed, 0));
}

int32_t ActionProgressWindow::Percent() const {
  // Guards the division below, which rounds down: 1500 of 4000 ms gives 37, and 100 appears only
  // once elapsedMs reaches durationMs.
  if (durationMs == 0) return 0;
  // elapsedMs x 100 outgrows 32 bits for actions longer than about 6 hours.
  return static_cast<int32_t>(static_cast<int64_t>(elapsedMs) * 100 / durationMs);
}

void ActionProgressWindow::Paint(Graphics& g) {
  TranslateTo(g, GetScreenX(), GetScreenY());
  const int32_t w = width;
  const int32_t h = height;
  const int32_t percent = Percent();
  g.SetColor(0);
  g.FillRect(Inset, Inset, w - Inset, h - Inset);
  // At 37 percent and a width of 150 the fill argument is 148 * 37 / 100 = 54.
  ResourceUtils::DrawClientIconStretched(g, FillIcon, 0, Inset, Inset, (w - Inset) * percent / 100,
                                         h - Inset);
  // paintedPercent starts at -1, so the first paint at 0 percent still builds the text. A later
  // change to label shows only when the percentage next changes.
  if (percent != paintedPercent) {
    paintedPercent = percent;
    text = label;
    text += u": ";
    const std::string digits = std::to_string(percent);
    text.append(digits.begin(), digits.end());
    text += u'%';
  }
  GameFont::DrawPlainString(g, text, w / 2, h / 2, 2, LabelColor);
  IconManager::DrawClientIcon(g, CornerIcon, 180, 0, 0, 0);
  IconManager::DrawClientIcon(g, CornerIcon, -180, w, 0, 0);
  IconManager::DrawClientIcon(g, CornerIcon, -360, 0, h, 0);
  IconManager::DrawClientIcon(g, CornerIcon, 0, w, h, 0);
  ResourceUtils::DrawClientIconStretched(g, EdgeIcon, -270, Inset, 0, w - Inset, Inset);
  ResourceUtils::DrawClientIconStretched(g, EdgeIcon, 90, Inset, h, w - Inset, Inset);
  ResourceUtils::DrawClientIconStretched(g, EdgeIcon, -360, 0, Inset, Inset, h - Inset);
  ResourceUtils::DrawClientIconStretched(g, EdgeIcon, 0, w, Inset, Inset, h - Inset);
}

void ActionProgressWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  const auto& data = DataCenter::GetInstance();
  // Shifting both edges by cx and cy keeps the region as large as the screen wherever that origin
  // lies.
  regions.emplace_back(CancelAction, -cx, -cy, data.widthScreen - cx, data.heightScreen - cy, nullptr, this);
}

void ActionProgressWindow::OnClick(const TouchRegion&, int32_t, int32_t) {
  try {
    // The region needs no check because this window creates just one. A failed request is logged
    // and the bar stays, so another touch can try again.
    GameService::CancelActionProgress();
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
}

}  // namespace Nuvero::Game
