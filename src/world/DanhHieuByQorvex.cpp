/*
 * Fills two lists kept in step, pictures and icon ids, either from client icon ids or from
 * numbered PNG files.
 */
#include "world/DanhHieuByQorvex.h"

#include <exception>
#include <utility>

#include "core/AtomicFile.h"
#include "core/GamePaths.h"
#include "core/Utils.h"
#include "render/GameImage.h"

namespace Nuvero::Game {

// array is declared before array_Id, so iconIds is measured before it is moved from; swapping the
// two fields would size array from an emptied vector.
DanhHieuByQorvex::DanhHieuByQorvex(std::vector<int32_t> iconIds)
    : array(iconIds.size()), array_Id(std::move(iconIds)) {}

DanhHieuByQorvex::DanhHieuByQorvex(const std::string& url) {
  std::string folder;
  try {
    folder = GamePaths::Combine(GamePaths::LocalRoot(), url);
  } catch (const std::exception& error) {
    Utils::Println(error, "[Nuvero-World] title folder refused: " + url);
    return;
  }
  for (int32_t n = 0; n < MaxFolderFrames; ++n) {
    const auto bytes = AtomicFile::Read(folder + "/" + std::to_string(n) + ".png");
    if (!bytes) break;
    array.push_back(GameImage::CreateImage(std::make_shared<const std::vector<uint8_t>>(std::move(*bytes))));
    // -1 marks a frame without a client icon id and keeps both lists the same length.
    array_Id.push_back(-1);
  }
}

}  // namespace Nuvero::Game
