#include "app/Utils.h"

#include "app/TextUtils.h"
#include "platform/Log.h"

namespace Nuvero::Game {

using Engine::Platform::Log;

void Utils::Println(std::string_view line) { Log::Info(line); }

void Utils::Println(std::u16string_view line) { Log::Info(TextUtils::ToUtf8(line)); }

void Utils::Println(const std::exception& error) { Log::Error(error.what()); }

}  // namespace Nuvero::Game
