#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace Nuvero::Engine::Platform {

// The housekeeping of the caches of pictures that a software target keeps from
// render to render (ScaledCopyCache, GeometryPictureCache), at the start of
// render number `render`: every entry whose texture is gone or that no render
// used for `keptRenders` is dropped, then the least recently used one while
// the pictures' `pixels` exceed `budget`. `entryOf(element)` gives an element's
// entry (its `texture`, a weak pointer, and `lastUse`, the render that last used
// it); `drop(it)` removes an entry, takes its pixels off `pixels` and returns
// the iterator after it.
template <typename Entries, typename EntryOf, typename Drop>
void TrimKeptPictures(Entries& entries, uint64_t render, uint64_t keptRenders, const size_t& pixels,
                      size_t budget, EntryOf entryOf, Drop drop) {
  for (auto it = entries.begin(); it != entries.end();) {
    const auto& entry = entryOf(*it);
    const bool stale = entry.texture.expired() || entry.lastUse + keptRenders < render;
    it = stale ? drop(it) : std::next(it);
  }
  while (pixels > budget && !entries.empty()) {
    drop(std::min_element(entries.begin(), entries.end(), [&entryOf](const auto& a, const auto& b) {
      return entryOf(a).lastUse < entryOf(b).lastUse;
    }));
  }
}

}  // namespace Nuvero::Engine::Platform
