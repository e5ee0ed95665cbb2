#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Nuvero::Game {

// A per-frame pool of retained elements: Begin, any number of Next, End. Elements are created on
// demand and never destroyed; the i-th Next of a frame always hands out the same element, and End
// hides the ones the frame did not ask for. T is held by value (a pointer or a unique_ptr), so keep
// a copy of a pointer rather than a reference into the pool across calls of Next.
template <typename T>
class UguiCharacterPool {
 public:
  using Create = std::function<T(int32_t index)>;
  using SetVisibleFn = std::function<void(T& element, bool visible)>;

  UguiCharacterPool(Create create, SetVisibleFn setVisible)
      : create(std::move(create)), setVisible(std::move(setVisible)) {}

  // The number of elements handed out this frame.
  int32_t Count() const { return used; }
  // Every element created so far.
  int32_t Created() const { return static_cast<int32_t>(elements.size()); }
  T& operator[](size_t index) { return elements[index]; }
  const T& operator[](size_t index) const { return elements[index]; }

  void Begin() { used = 0; }
  T& Next() {
    if (static_cast<size_t>(used) == elements.size()) elements.push_back(create(used));
    T& element = elements[static_cast<size_t>(used++)];
    setVisible(element, true);
    return element;
  }
  void End() {
    for (size_t i = static_cast<size_t>(used); i < elements.size(); ++i) setVisible(elements[i], false);
  }
  // Hides every element (Begin, then End).
  void HideAll() {
    Begin();
    End();
  }

 private:
  std::vector<T> elements;
  Create create;
  SetVisibleFn setVisible;
  int32_t used = 0;
};

}  // namespace Nuvero::Game
