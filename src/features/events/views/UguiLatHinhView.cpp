/*
 * Hosts the card board on an island: each frame the window's logic runs through here, and painting
 * replays the window's board between the island's Begin and End.
 */
#include "features/events/views/UguiLatHinhView.h"

#include <exception>

#include "core/Utils.h"
#include "render/Graphics.h"
#include "views/UguiIsland.h"

namespace Nuvero::Game {

UguiLatHinhView::UguiLatHinhView() = default;
UguiLatHinhView::~UguiLatHinhView() = default;

void UguiLatHinhView::BuildContent(Node* content) {
  board = WindowIsland(content, "board");
}

void UguiLatHinhView::RefreshFrame(LatHinh&) {
  SetFrame(LatHinh::TieuDe, TitleCenter);
}

void UguiLatHinhView::RunFrameLogic(LatHinh& window) {
  // A standard exception from the window's logic is printed and swallowed, so the rest of the
  // frame continues.
  try {
    window.RunFrameLogic();
  } catch (const std::exception& error) {
    Utils::Println(error);
  }
}

void UguiLatHinhView::PaintContentIslands(LatHinh& window) {
  Graphics& g = board->Begin(window);
  try {
    window.PaintBoard(g);
  } catch (...) {
    board->End();
    throw;
  }
  board->End();
}

}  // namespace Nuvero::Game
