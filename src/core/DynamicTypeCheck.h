#pragma once

#include <typeinfo>

namespace Nuvero::Game {

// Whether object is a T (or derives from it), remembered per dynamic type: a
// dynamic_cast that fails walks the whole class tree comparing type names, and
// some checks run for every entity of every frame. Each T has its own memo per
// thread; an object of another dynamic type asks dynamic_cast again.
template <typename T, typename Base>
bool IsDynamicType(const Base* object) {
  if (object == nullptr) return false;
  thread_local const std::type_info* lastType = nullptr;
  thread_local bool lastAnswer = false;
  const std::type_info& type = typeid(*object);
  if (&type != lastType) {
    lastAnswer = dynamic_cast<const T*>(object) != nullptr;
    lastType = &type;
  }
  return lastAnswer;
}

}  // namespace Nuvero::Game
