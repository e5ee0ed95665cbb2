#pragma once

#include <map>
#include <string>

#include "platform/FrameRenderer.h"
#include "platform/Vector.h"

typedef struct _TTF_Font TTF_Font;

namespace Nuvero::Engine::Platform {

// The drawn form of the modal dialogs: the screen dimmed, a window with a title
// band, and either the word-wrapped message and one confirm button, or a
// single-line text field (grey hint while empty) with confirm and cancel. Sizes
// are dialog units times the scale given with the dialog.
class MessageBoxRenderer : public FrameRenderer {
 public:
  // Dialog units (before scaling).
  static constexpr int32_t DialogWidth = 440;
  static constexpr int32_t Padding = 12;
  static constexpr int32_t ButtonWidth = 110;
  static constexpr int32_t ButtonHeight = 32;
  static constexpr int32_t TitleHeight = 24;
  static constexpr int32_t FontSize = 14;
  static constexpr int32_t TextDialogWidth = 420;
  static constexpr int32_t TextDialogHeight = 140;

  struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  };
  // Screen pixels of the window and its confirm button.
  struct Layout {
    Rect window;
    Rect button;
    // Text input only: the cancel button and the field.
    Rect cancel;
    Rect field;
    float scale = 1;
  };

  MessageBoxRenderer();
  ~MessageBoxRenderer() override;
  MessageBoxRenderer(const MessageBoxRenderer&) = delete;
  MessageBoxRenderer& operator=(const MessageBoxRenderer&) = delete;

  // UTF-8 texts.
  void Show(std::string title, std::string message, std::string confirmLabel, float scale);
  void ShowTextInput(std::string title, std::string text, std::string hint, std::string confirmLabel,
                     std::string cancelLabel, float scale);
  void Hide() { shown_ = false; }
  bool IsTextInput() const { return textInput_; }
  bool IsShown() const { return shown_; }
  // The layout on a screen of that size.
  Layout LayoutFor(int32_t screenWidth, int32_t screenHeight);
  Layout TextInputLayoutFor(int32_t screenWidth, int32_t screenHeight) const;

  void Render(SDL_Renderer* renderer, int width, int height) override;

 private:
  TTF_Font* FontFor(float scale);
  float MessageHeight(float scale);
  void RenderTextInput(SDL_Renderer* renderer, int width, int height);

  bool shown_ = false;
  bool ttfReady_ = false;
  bool fontWarned_ = false;
  std::string title_;
  std::string message_;
  std::string confirm_;
  bool textInput_ = false;
  std::string text_;
  std::string hint_;
  std::string cancel_;
  float scale_ = 1;
  std::map<int, TTF_Font*> fonts_;
};

}  // namespace Nuvero::Engine::Platform
