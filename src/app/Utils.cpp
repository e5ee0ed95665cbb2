/*
 * Passes log lines to the platform log, converting UTF-16 on the way, and makes random
 * alphanumeric texts from one generator shared by all threads.
 */
#include "app/Utils.h"

#include <mutex>
#include <random>

#include "app/TextUtils.h"
#include "platform/Log.h"

namespace Nuvero::Game {

using Engine::Platform::Log;

void Utils::Println(std::string_view line) { Log::Info(line); }

void Utils::Println(std::u16string_view line) { Log::Info(TextUtils::ToUtf8(line)); }

void Utils::Println(const std::exception& error) { Log::Error(error.what()); }

std::atomic<int32_t> Utils::timeOut{30000};

std::u16string Utils::NextUTF(int32_t length) {
  static const char16_t characters[] = u"0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  static std::mutex mutex;
  static std::mt19937 generator{std::random_device{}()};
  // The generator changes its state with each draw, so the draws take turns.
  std::lock_guard lock(mutex);
  // Both ends are inclusive: 62 characters at 0 to 61, which leaves out the literal's closing
  // zero. A length of 0 or less gives an empty text.
  std::uniform_int_distribution<int> pick(0, 61);
  std::u16string text;
  for (int32_t i = 0; i < length; ++i) text += characters[pick(generator)];
  return text;
}

}  // namespace Nuvero::Game
