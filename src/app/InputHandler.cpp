#include "app/InputHandler.h"

#include "app/Canvas.h"
#include "data/DataCenter.h"
#include "platform/KeyCode.h"
#include "ui/TutorialPointer.h"

namespace Nuvero::Game {

namespace KeyCode = Engine::Platform::KeyCode;

int32_t InputHandler::MapKeyCode(int32_t key) {
  switch (key) {
    case KeyCode::UpArrow: case 'w': return -1;
    case KeyCode::DownArrow: case 's': return -2;
    case KeyCode::LeftArrow: case 'a': return -3;
    case KeyCode::RightArrow: case 'd': return -4;
    case KeyCode::Space: return -5;
    case KeyCode::Tab: return -15;
    case KeyCode::Return: case KeyCode::KeypadEnter: return -16;
    case KeyCode::Home: return 3;
    case KeyCode::End: return 132;
    case 'f': return 20;
    case KeyCode::Backspace: return 8;
    default: break;
  }
  // Skill slots 1 to 5 on the digit row and the keypad.
  if (key >= '1' && key <= '5') return 15 + (key - '1');
  if (key >= KeyCode::Keypad0 + 1 && key <= KeyCode::Keypad0 + 5) return 15 + (key - KeyCode::Keypad0 - 1);
  return Unmapped;
}

int32_t InputHandler::ToGameCoordinate(int32_t canvasPixel) {
  return canvasPixel / DataCenter::GetInstance().zoomLevelScreen();
}

bool InputHandler::IsTypeable(char16_t c) { return c == 8 || c == 22 || c == 127 || c >= 32; }

void InputHandler::PointerPressed(Vector2Int p) {
  const int32_t gx = ToGameCoordinate(p.x), gy = ToGameCoordinate(p.y);
  // A press near the spotlit spot switches the spotlight off.
  if (auto& pointer = DataCenter::GetInstance().tutorialPointer; pointer && pointer->showSpotlight) {
    if (pointer->x - 10 <= gx + 25 && gx + 25 <= pointer->x + 70 && pointer->y - 10 <= gy + 25 &&
        gy + 25 <= pointer->y + 70) {
      pointer->showSpotlight = false;
    }
  }
  canvas->OnPointerPressed(gx, gy);
}

void InputHandler::PointerDragged(Vector2Int p) { canvas->OnPointerDragged(ToGameCoordinate(p.x), ToGameCoordinate(p.y)); }

void InputHandler::PointerReleased(Vector2Int p) {
  canvas->OnPointerReleased(ToGameCoordinate(p.x), ToGameCoordinate(p.y));
}

void InputHandler::KeyPressed(int32_t key) {
  // Deletion reaches text boxes as the typed character 8, never as a press.
  if (key == KeyCode::Backspace) return;
  canvas->OnKeyPressed(MapKeyCode(key));
}

void InputHandler::KeyReleased(int32_t key) {
  canvas->OnKeyReleased(MapKeyCode(key));
}

void InputHandler::CharacterTyped(char16_t character) {
  if (IsTypeable(character)) canvas->OnKeyTyped(character);
}

}  // namespace Nuvero::Game
