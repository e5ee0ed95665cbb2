/*
 * Draws a modal message or a one-line text field over the frame, along with labels that last a
 * single frame. Show and ShowTextInput only store the texts, the scale and which of the two forms
 * is wanted. Render draws the waiting labels first, then dims the screen and paints the dialog on
 * top. The layout methods turn dialog units into screen pixels from the stored state, so they
 * follow the screen size given with each call. Text goes through a cache of fonts, one per pixel
 * size, which lives as long as the object.
 */
#include "platform/MessageBoxRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace Nuvero::Engine::Platform {

namespace {
// Without this file the boxes are still drawn, but with no text in them.
constexpr const char* FontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr SDL_Color CaretColour{255, 255, 255, 255};

SDL_FRect ToSdl(const MessageBoxRenderer::Rect& r) {
  return SDL_FRect{r.x, r.y, r.w, r.h};
}

// Draws UTF-8 text; `wrap` > 0 wraps at that many pixels. Centred in `box` when
// `centre` is set, else at its top left.
void DrawText(SDL_Renderer* renderer, TTF_Font* font, const std::string& text,
              const MessageBoxRenderer::Rect& box, int wrap, bool centre,
              SDL_Color white = {235, 235, 235, 255}) {
  // A null font comes from FontFor when the library or the font file failed; the caller's frames
  // stay, only the text is left out.
  if (font == nullptr || text.empty()) return;
  SDL_Surface* surface =
      wrap > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrap))
               : TTF_RenderUTF8_Blended(font, text.c_str(), white);
  if (surface == nullptr) return;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  if (texture != nullptr) {
    // The height is cut to the box, losing the lower rows: a 50 pixel surface in a 20 pixel box
    // shows its top 20. The width is not cut, so a long line runs out of the box, on both sides
    // when centred.
    float w = static_cast<float>(surface->w), h = std::min(static_cast<float>(surface->h), box.h);
    float x = centre ? box.x + (box.w - w) / 2 : box.x;
    float y = centre ? box.y + (box.h - h) / 2 : box.y;
    SDL_Rect src{0, 0, surface->w, static_cast<int>(h)};
    SDL_FRect dst{x, y, w, h};
    SDL_RenderCopyF(renderer, texture, &src, &dst);
    SDL_DestroyTexture(texture);
  }
  SDL_FreeSurface(surface);
}
}  // namespace

MessageBoxRenderer::MessageBoxRenderer() {
  ttfReady_ = TTF_Init() == 0;  // counted: every instance pairs it with TTF_Quit
  if (!ttfReady_) Log::Warning(std::string("Dialog fonts: ") + TTF_GetError());
}

MessageBoxRenderer::~MessageBoxRenderer() {
  // Fonts have to be closed while the library is still up, so this comes before TTF_Quit.
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
  if (ttfReady_) TTF_Quit();
}

void MessageBoxRenderer::Show(std::string title, std::string message, std::string confirmLabel, float scale) {
  title_ = std::move(title);
  message_ = std::move(message);
  confirm_ = std::move(confirmLabel);
  // The layouts divide by scale_, so zero, negative and NaN scales all become 1.
  scale_ = scale > 0 ? scale : 1;
  shown_ = true;
  // Selects the message form; the text, hint and caret of an earlier text field stay stored.
  textInput_ = false;
}

void MessageBoxRenderer::ShowTextInput(std::string title, std::string text, size_t caret, std::string hint,
                                       std::string confirmLabel, std::string cancelLabel, float scale) {
  title_ = std::move(title);
  text_ = std::move(text);
  // Clamped in bytes, not characters: caret 9 in a text of 5 bytes becomes 5, the end.
  caret_ = std::min(caret, text_.size());
  hint_ = std::move(hint);
  confirm_ = std::move(confirmLabel);
  cancel_ = std::move(cancelLabel);
  scale_ = scale > 0 ? scale : 1;
  shown_ = true;
  textInput_ = true;
}

// Scales at once with its own factor, independent of the dialog's scale_, so the stored label is
// in screen pixels. Size 14 at scale 1.5 is kept as 21; at 0.25 it would round to 4 and is raised
// to 6.
void MessageBoxRenderer::DrawLabel(std::string text, Rect box, int32_t fontSize, float scale) {
  const float s = scale > 0 ? scale : 1;
  labels_.push_back(Label{std::move(text), Rect{box.x * s, box.y * s, box.w * s, box.h * s},
                          std::max(6, static_cast<int32_t>(std::lround(fontSize * s)))});
}

// Positions are worked out in dialog units and multiplied by the scale last. On 1280 x 720 at
// scale 2 the screen is 640 x 360 units, the window starts at (110, 110) units, so at pixel (220,
// 220), and is 840 x 280 pixels.
MessageBoxRenderer::Layout MessageBoxRenderer::TextInputLayoutFor(int32_t screenWidth, int32_t screenHeight) {
  const float s = scale_;
  const float W = screenWidth / s, H = screenHeight / s;
  Layout layout;
  layout.scale = s;
  const float x = (W - TextDialogWidth) * 0.5f, y = (H - TextDialogHeight) * 0.5f;
  layout.window = Rect{x * s, y * s, TextDialogWidth * s, TextDialogHeight * s};
  layout.field = Rect{(x + 12) * s, (y + 36) * s, 396 * s, 28 * s};
  // Both buttons end 12 units above the window's bottom (96 + 32 = 128 of 140); they are 12 units
  // apart, and cancel ends 12 units from the right edge (298 + 110 = 408 of 420).
  layout.button = Rect{(x + 176) * s, (y + 96) * s, ButtonWidth * s, ButtonHeight * s};
  layout.cancel = Rect{(x + 298) * s, (y + 96) * s, ButtonWidth * s, ButtonHeight * s};
  // The text starts 4 units inside the field; the caret follows the text before it.
  int before = 0;
  if (TTF_Font* font = FontFor(s); font != nullptr && caret_ > 0) {
    const std::string head = text_.substr(0, caret_);
    if (TTF_SizeUTF8(font, head.c_str(), &before, nullptr) != 0) before = 0;
  }
  // Held 4 units short of the field's right edge, so a long text cannot push the caret out of the
  // field.
  const float caretX =
      std::min(layout.field.x + 4 * s + static_cast<float>(before), layout.field.x + layout.field.w - 4 * s);
  // At least one pixel wide: a scale of 0.4 would round to nothing.
  layout.caret = Rect{caretX, layout.field.y + 4 * s, std::max(1.0f, std::round(s)), layout.field.h - 8 * s};
  return layout;
}

// Fonts are cached by final pixel size, so labels and dialogs of equal size share one. Size 14 at
// scale 1.25 gives 17.5, rounded to 18. The cache owns the font; callers must not close it.
TTF_Font* MessageBoxRenderer::FontFor(float scale, int32_t fontSize) {
  if (!ttfReady_) return nullptr;
  int size = std::max(6, static_cast<int>(std::lround(fontSize * scale)));
  auto it = fonts_.find(size);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(FontPath, size);
  if (font == nullptr) {
    // A failed size is not cached and is tried again on the next call, so the flag keeps the log
    // to one warning.
    if (!fontWarned_) Log::Warning(std::string("Dialog font ") + FontPath + ": " + TTF_GetError());
    fontWarned_ = true;
    return nullptr;
  }
  fonts_[size] = font;
  return font;
}

// Measures by rendering the wrapped message and reading the surface's height. The wrap width must
// stay equal to the one Render draws with, or the window would not fit its text.
float MessageBoxRenderer::MessageHeight(float scale) {
  const int wrap = static_cast<int>((DialogWidth - 2 * Padding) * scale);
  TTF_Font* font = FontFor(scale);
  if (font == nullptr || message_.empty()) return 20 * scale;
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, message_.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(wrap));
  if (surface == nullptr) return 20 * scale;
  float h = static_cast<float>(surface->h);
  SDL_FreeSurface(surface);
  return h;
}

MessageBoxRenderer::Layout MessageBoxRenderer::LayoutFor(int32_t screenWidth, int32_t screenHeight) {
  const float s = scale_;
  const float W = screenWidth / s, H = screenHeight / s;
  // The 36 units are three gaps of 12: below the title, below the message and below the button. A
  // 20 unit message gives 20 + 24 + 32 + 36 = 112.
  float h = MessageHeight(s) / s + TitleHeight + ButtonHeight + 36;
  // Leaves 12 units free above and below on a small screen, but never goes under 24 + 32 + 24 =
  // 80, even if the screen is lower than that.
  h = std::max(TitleHeight + ButtonHeight + 2.0f * Padding, std::min(h, H - 24));
  Layout layout;
  layout.scale = s;
  layout.window = Rect{(W - DialogWidth) * 0.5f * s, (H - h) * 0.5f * s, DialogWidth * s, h * s};
  // 165 centres the button: (440 - 110) / 2. The 44 is its height plus the 12 unit gap below it.
  layout.button =
      Rect{layout.window.x + 165 * s, layout.window.y + (h - 44) * s, ButtonWidth * s, ButtonHeight * s};
  return layout;
}

namespace {
// Uses whatever blend mode is set, so a translucent fill needs the caller to have switched
// blending on. The edge comes second, over the fill.
void FillFrame(SDL_Renderer* renderer, const MessageBoxRenderer::Rect& r, SDL_Color fill, SDL_Color edge) {
  SDL_FRect rect = ToSdl(r);
  SDL_SetRenderDrawColor(renderer, fill.r, fill.g, fill.b, fill.a);
  SDL_RenderFillRectF(renderer, &rect);
  SDL_SetRenderDrawColor(renderer, edge.r, edge.g, edge.b, edge.a);
  SDL_RenderDrawRectF(renderer, &rect);
}
}  // namespace

// Render sets the blend mode before this and resets it after.
void MessageBoxRenderer::RenderTextInput(SDL_Renderer* renderer, int width, int height) {
  const Layout layout = TextInputLayoutFor(width, height);
  const float s = layout.scale;
  FillFrame(renderer, layout.window, {48, 48, 52, 245}, {120, 120, 130, 255});
  const Rect band{layout.window.x, layout.window.y, layout.window.w, TitleHeight * s};
  // Painted after the window's frame, so the band covers the window's edge along the title.
  FillFrame(renderer, band, {70, 70, 78, 255}, {70, 70, 78, 255});
  TTF_Font* font = FontFor(s);
  DrawText(renderer, font, title_, band, 0, true);
  FillFrame(renderer, layout.field, {24, 24, 26, 255}, {150, 150, 160, 255});
  const Rect inner{layout.field.x + 4 * s, layout.field.y + 4 * s, layout.field.w - 8 * s,
                   layout.field.h - 8 * s};
  if (text_.empty()) {
    DrawText(renderer, font, hint_, inner, 0, false, SDL_Color{140, 140, 140, 255});
  } else {
    DrawText(renderer, font, text_, inner, 0, false);
  }
  // Over the text, so it shows between two characters.
  const SDL_FRect caret = ToSdl(layout.caret);
  SDL_SetRenderDrawColor(renderer, CaretColour.r, CaretColour.g, CaretColour.b, CaretColour.a);
  SDL_RenderFillRectF(renderer, &caret);
  FillFrame(renderer, layout.button, {90, 90, 100, 255}, {150, 150, 160, 255});
  DrawText(renderer, font, confirm_, layout.button, 0, true);
  FillFrame(renderer, layout.cancel, {90, 90, 100, 255}, {150, 150, 160, 255});
  DrawText(renderer, font, cancel_, layout.cancel, 0, true);
}

void MessageBoxRenderer::RenderLabels(SDL_Renderer* renderer) {
  for (const Label& label : labels_) {
    // Scale 1, because DrawLabel has already scaled the font size.
    DrawText(renderer, FontFor(1, label.fontSize), label.text, label.box, 0, true);
  }
  labels_.clear();
}

void MessageBoxRenderer::Render(SDL_Renderer* renderer, int width, int height) {
  if (renderer == nullptr) {
    // Labels last one frame even when nothing can be drawn; kept, they would pile up and appear
    // late.
    labels_.clear();
    return;
  }
  // Before the shown_ check, so labels appear without a dialog too; with one, they are dimmed
  // along with the screen.
  RenderLabels(renderer);
  if (!shown_) return;
  if (textInput_) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // Alpha 128 of 255 roughly halves what is below: white 255 becomes about 127.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 128);
    SDL_FRect dim{0, 0, static_cast<float>(width), static_cast<float>(height)};
    SDL_RenderFillRectF(renderer, &dim);
    RenderTextInput(renderer, width, height);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    return;
  }
  const Layout layout = LayoutFor(width, height);
  const float s = layout.scale;
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 128);
  SDL_FRect all{0, 0, static_cast<float>(width), static_cast<float>(height)};
  SDL_RenderFillRectF(renderer, &all);

  SDL_FRect window = ToSdl(layout.window);
  SDL_SetRenderDrawColor(renderer, 48, 48, 52, 245);
  SDL_RenderFillRectF(renderer, &window);
  SDL_FRect band{window.x, window.y, window.w, TitleHeight * s};
  SDL_SetRenderDrawColor(renderer, 70, 70, 78, 255);
  SDL_RenderFillRectF(renderer, &band);
  // Drawn after the band, so here the window's edge stays visible around the title.
  SDL_SetRenderDrawColor(renderer, 120, 120, 130, 255);
  SDL_RenderDrawRectF(renderer, &window);

  TTF_Font* font = FontFor(s);
  DrawText(renderer, font, title_, Rect{band.x, band.y, band.w, band.h}, 0, true);
  // 92 is all but the message: title 24, button 32 and the gaps of 36. A 112 unit window leaves
  // 20.
  Rect text{window.x + Padding * s, window.y + 36 * s, (DialogWidth - 2 * Padding) * s, window.h - 92 * s};
  DrawText(renderer, font, message_, text, static_cast<int>(text.w), false);

  SDL_FRect button = ToSdl(layout.button);
  SDL_SetRenderDrawColor(renderer, 90, 90, 100, 255);
  SDL_RenderFillRectF(renderer, &button);
  SDL_SetRenderDrawColor(renderer, 150, 150, 160, 255);
  SDL_RenderDrawRectF(renderer, &button);
  DrawText(renderer, font, confirm_, layout.button, 0, true);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
}

}  // namespace Nuvero::Engine::Platform
