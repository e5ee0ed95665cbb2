#include "render/Graphics.h"

namespace Nuvero::Game {

bool Graphics::renderingDisabled = false;

void Graphics::CreateFont() {}
void Graphics::BeginFrame(Vector2, Vector2, Vector2) {}
void Graphics::EndFrame() {}
void Graphics::FlushLayer() {}
void Graphics::Clean() {}
void Graphics::ResetClip() {}

}  // namespace Nuvero::Game
