#pragma once

#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/RetainedTypes.h"

namespace Nuvero::Engine::Platform {

// An allocator whose vectors grow without writing the new elements: a resize
// leaves them for the caller to fill (the element type's initialisers would
// otherwise zero every one first). Only for types that need no construction
// (their storage holds them as soon as it is allocated); copies construct as usual.
template <class T>
struct UninitialisedGrowth : std::allocator<T> {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
  template <class U>
  struct rebind {
    using other = UninitialisedGrowth<U>;
  };
  UninitialisedGrowth() = default;
  template <class U>
  UninitialisedGrowth(const UninitialisedGrowth<U>&) noexcept {}

  template <class U>
  void construct(U*) noexcept {}
  template <class U, class... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
};

// The vertices of a frame as the retained renderer captures them.
using RetainedFrameVertices = std::vector<RetainedVertex, UninitialisedGrowth<RetainedVertex>>;
// Their indices, each counted from its batch's first vertex.
using RetainedFrameIndices = std::vector<int, UninitialisedGrowth<int>>;

}  // namespace Nuvero::Engine::Platform
