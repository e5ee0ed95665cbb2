/*
 * Reads and writes the system clipboard as text through SDL, after checking that video is up, and
 * turns SDL's failures into exceptions.
 */
#include "platform/SdlClipboardService.h"

#include <SDL.h>

#include <stdexcept>

namespace Nuvero::Engine::Platform {

namespace {
void RequireVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
    throw std::runtime_error("SDL clipboard used without the video subsystem");
}
}  // namespace

std::string SdlClipboardService::GetText() {
  RequireVideo();
  // No text on the clipboard gives an empty string, not an error.
  if (SDL_HasClipboardText() != SDL_TRUE) return {};
  char* text = SDL_GetClipboardText();
  if (text == nullptr)
    throw std::runtime_error(std::string("SDL_GetClipboardText failed: ") + SDL_GetError());
  std::string result(text);
  SDL_free(text);
  return result;
}

void SdlClipboardService::SetText(std::string_view text) {
  RequireVideo();
  // A string_view need not end in a null, which SDL's C string must have.
  const std::string copy(text);
  if (SDL_SetClipboardText(copy.c_str()) != 0)
    throw std::runtime_error(std::string("SDL_SetClipboardText failed: ") + SDL_GetError());
}

}  // namespace Nuvero::Engine::Platform
