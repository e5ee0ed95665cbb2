#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/FrameRenderer.h"
#include "platform/Vector.h"

typedef struct _TTF_Font TTF_Font;

namespace Nuvero::Engine::Platform {

// The drawn form of the modal dialogs: the screen dimmed, a window with a title
// band, and either the word-wrapped message and one confirm button, or a
// single-line text field (grey hint while empty) with confirm and cancel. Sizes
// are dialog units times the scale given with the dialog. Labels asked for
// during a frame's events are drawn once, under the dialog, at that frame's end.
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
  // A label drawn at the end of the frame it was asked for in: UTF-8 text centred
  // both ways in `box` (screen pixels), at `fontSize` pixels.
  struct Label {
    std::string text;
    Rect box;
    int32_t fontSize = FontSize;
  };
  // Screen pixels of the window and its confirm button.
  struct Layout {
    Rect window;
    Rect button;
    // Text input only: the cancel button and the field.
    Rect cancel;
    Rect field;
    // Text input only: the caret, a thin bar in the field.
    Rect caret;
    float scale = 1;
  };

  MessageBoxRenderer();
  ~MessageBoxRenderer() override;
  MessageBoxRenderer(const MessageBoxRenderer&) = delete;
  MessageBoxRenderer& operator=(const MessageBoxRenderer&) = delete;

  // UTF-8 texts.
  void Show(std::string title, std::string message, std::string confirmLabel, float scale);
  // `caret`: the byte offset in `text` where typing goes (kept within the text).
  void ShowTextInput(std::string title, std::string text, size_t caret, std::string hint,
                     std::string confirmLabel, std::string cancelLabel, float scale);
  // A centred label in `box` (dialog units), scaled by `scale`, `fontSize` in
  // dialog units; drawn at the end of this frame only.
  void DrawLabel(std::string text, Rect box, int32_t fontSize, float scale);
  // The labels asked for since the last frame was drawn.
  const std::vector<Label>& PendingLabels() const { return labels_; }
  void Hide() { shown_ = false; }
  bool IsTextInput() const { return textInput_; }
  // The text field's content as drawn (UTF-8).
  const std::string& FieldText() const { return text_; }
  bool IsShown() const { return shown_; }
  // The layout on a screen of that size.
  Layout LayoutFor(int32_t screenWidth, int32_t screenHeight);
  // The caret is placed by the field's font (at the field's left edge without one).
  Layout TextInputLayoutFor(int32_t screenWidth, int32_t screenHeight);

  void Render(SDL_Renderer* renderer, int width, int height) override;
  bool LeavesTargetUntouched() const override { return !shown_ && labels_.empty(); }

 private:
  TTF_Font* FontFor(float scale, int32_t fontSize = FontSize);
  void RenderLabels(SDL_Renderer* renderer);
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
  size_t caret_ = 0;
  std::string hint_;
  std::string cancel_;
  float scale_ = 1;
  std::map<int, TTF_Font*> fonts_;
  std::vector<Label> labels_;
};

}  // namespace Nuvero::Engine::Platform
