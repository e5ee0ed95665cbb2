/*
 * Defers quitting to the main thread instead of running it directly.
 */
#include "app/App.h"

#include "app/Main.h"
#include "core/MainThread.h"

namespace Nuvero::Engine::Platform {

void App::Quit() {
  MainThread::Post([] { Main::Quit(); });
}

}  // namespace Nuvero::Engine::Platform
