/*
 * Defines the single shared provider pointer, which starts out empty.
 */
#include "app/PlatformDialogs.h"

namespace Nuvero::Game {

std::shared_ptr<Listeners::IDialogTextListener> PlatformDialogs::provider;

}  // namespace Nuvero::Game
