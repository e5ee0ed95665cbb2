#pragma once

#include <cstddef>
#include <typeinfo>

namespace Nuvero::Game {

// Whether object is a T (or derives from it), remembered per dynamic type: a
// dynamic_cast that fails walks the whole class tree comparing type names, and
// some checks run for every entity or control of every frame. Each T keeps the
// answers for the last few dynamic types met, per thread (the controls of a
// window come in a few types, in turn); an object of another type asks
// dynamic_cast again.
template <typename T, typename Base>
bool IsDynamicType(const Base* object) {
  if (object == nullptr) return false;
  struct Answer {
    const std::type_info* type = nullptr;
    bool is = false;
  };
  constexpr size_t Kept = 8;
  thread_local Answer answers[Kept];
  thread_local size_t next = 0;
  const std::type_info& type = typeid(*object);
  for (const Answer& answer : answers) {
    if (answer.type == &type) return answer.is;
  }
  Answer& answer = answers[next];
  next = (next + 1) % Kept;
  answer = {&type, dynamic_cast<const T*>(object) != nullptr};
  return answer.is;
}

}  // namespace Nuvero::Game
