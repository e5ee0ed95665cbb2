#pragma once

namespace Nuvero::Engine::Platform {

// Quitting from any thread.
class App {
 public:
  // Posts Main::Quit to the main thread; the next rendered frame shuts down and quits.
  static void Quit();
};

}  // namespace Nuvero::Engine::Platform
