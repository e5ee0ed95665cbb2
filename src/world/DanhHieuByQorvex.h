#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Nuvero::Game {

class GameImage;

// An animated title picture, owned by one title (a character's title, shown over its head).
class DanhHieuByQorvex {
 public:
  // One empty image slot per client icon id, filled when painted.
  explicit DanhHieuByQorvex(std::vector<int32_t> iconIds);
  // Loads 0.png, 1.png, ... from a folder inside the persistent storage root up
  // to the first missing number, at most MaxFolderFrames; a folder outside the
  // root is refused (logged) and gives no frames.
  explicit DanhHieuByQorvex(const std::string& url);
  static constexpr int32_t MaxFolderFrames = 256;

  int32_t x = 0;
  int32_t y = -30;
  int32_t timeMS = 20;
  int32_t size = 60;
  std::vector<std::shared_ptr<GameImage>> array;
  std::vector<int32_t> array_Id;
};

}  // namespace Nuvero::Game
