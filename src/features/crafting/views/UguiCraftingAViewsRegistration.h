#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Nuvero::Game {

// The retained views of the crafting windows of the first family, as one table in registration
// order: for each window, its view class, the view's name and its crafting page. A row registers
// its view once its page exists; a window whose row waits keeps painting itself.
class UguiCraftingAViewsRegistration {
 public:
  struct Row {
    int32_t number;
    std::string_view windowType;
    std::string_view viewClass;
    std::string_view viewName;
    std::string_view pageClass;
    std::string_view pageName;
    // Registers the row's view for exactly its window type; null while the row waits.
    void (*registerView)();
  };
  static constexpr size_t RowCount = 23;

  static const std::array<Row, RowCount>& Rows();
  // The view name of a row (1-based).
  static std::string ViewName(int32_t rowNumber);

  // Puts Register in the registry's table (at start-up, before the registry first runs).
  static void Install();
  static void Register();
};

}  // namespace Nuvero::Game
