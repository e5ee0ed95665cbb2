#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace Nuvero::Game {

// The retained views of the gear combine and split windows (wings, eyes, pets, tanto, fashion
// and the aura family), as one table in registration order: for each window its view class,
// the view's name and the three texts its page shows. The views are thin: each reads its
// window into the page's record with the texts of its row.
class UguiCraftingBViewsRegistration {
 public:
  static constexpr size_t TextCount = 3;
  struct Row {
    std::string_view windowType;
    std::string_view viewClass;
    std::string_view viewName;
    // A combine view's instruction, choose hint and button hint, or a split view's
    // instruction, success text and requirement; null where the view builds the text itself.
    std::array<const std::u16string*, TextCount> texts;
    // Registers the row's view for exactly its window type.
    void (*registerView)();
  };
  enum RowIndex : size_t {
    GhepCanh,
    TachCanh,
    GhepMat,
    TachMat,
    GhepPet,
    TachPet,
    GhepTanto,
    TachTanto,
    GhepThoiTrang,
    TachThoiTrang,
    GhepHaoQuang,
    TachHaoQuang,
    RowCount
  };

  static const std::array<Row, RowCount>& Rows();
  static std::string ViewName(size_t row);
  // A text of a row; empty past the table or where the view builds its own.
  static const std::u16string* Text(size_t row, size_t index);

  // Puts Register in the registry's table (at start-up, before the registry first runs).
  static void Install();
  static void Register();
};

}  // namespace Nuvero::Game
