#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <typeindex>

#include "views/UguiView.h"

namespace Nuvero::Game {

// The retained views of the ranking windows, the arena and match lists and the server-driven
// lists and mini-games, as one table in registration order (the view registry's ranking area,
// after the welfare views, before the character views). Each row registers its view for exactly
// its window type; every factory is made once and registered again as the same object.
class UguiRankingViewsRegistration {
 public:
  struct Row {
    int32_t number;
    std::string_view windowName;
    std::string_view viewClass;
    std::string_view viewName;
    std::type_index windowType;
    std::type_index viewType;
    // A new view of the row, unbound.
    std::shared_ptr<UguiView<>> (*makeView)();
    void (*registerView)();
  };
  static constexpr size_t RowCount = 13;

  static const std::array<Row, RowCount>& Rows();

  // Puts Register in the registry's table (at start-up, before the registry first runs).
  static void Install();
  static void Register();
};

}  // namespace Nuvero::Game
