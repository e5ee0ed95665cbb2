/*
 * Wraps the text into lines once, when the window is built, then paints them around a centre taken
 * from the content height. The static handler reads one string from a message and opens such a
 * window on the current screen; with no current screen the text is dropped.
 */
#include "features/social/ReminderWindow.h"

#include "core/Message.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/MainScreen.h"
#include "ui/StandardActionId.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t White = -1;
constexpr int32_t Black = static_cast<int32_t>(0xFF000000u);

}  // namespace

ReminderWindow::ReminderWindow(const std::u16string& text, MainScreen* ownerScreen)
    : FeatureWindow(ownerScreen) {
  layer = 1;
  SetWindowSize(Width, Height);
  lines = GameFont::WrapTextToArray(GameFont::regular, text, WrapWidth);
  AddCenterButton(Caption::confirm, StandardActionId::CloseWindow);
}

// Each further line moves the first one up by 6, half of LineHeight, so the block stays centred:
// three lines start 18 above, 6 above and 6 below TextTop plus half the content height.
int32_t ReminderWindow::LineY(size_t index) const {
  return TextTop + LineHeight * static_cast<int32_t>(index) + GetContentHeight() / 2 -
         6 * static_cast<int32_t>(lines.size());
}

void ReminderWindow::Paint(Graphics& g) {
  PaintWindowFrame(g, cx, cy, width, height, Caption::chatReminder, 2, hasFooterBar);
  PaintFrame(g, 6, 33, 218, 102, -11, 55, 56);
  for (size_t i = 0; i < lines.size(); ++i)
    GameFont::DrawRichString(GameFont::regular, g, lines[i], TextX, LineY(i), 0, White, Black);
}

void ReminderWindow::OnReceiveReminder(Message& msg) {
  const std::u16string text = msg.ReadUTF();
  const auto& screen = DataCenter::GetInstance().currentScreen;
  if (screen) screen->OpenWindow(std::make_shared<ReminderWindow>(text, screen.get()));
}

}  // namespace Nuvero::Game
