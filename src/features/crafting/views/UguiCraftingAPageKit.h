#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "features/crafting/views/UguiCraftingAArrow.h"
#include "features/crafting/views/UguiCraftingAEffect.h"
#include "features/crafting/views/UguiCraftingAGrid.h"
#include "features/crafting/views/UguiCraftingAText.h"

namespace Nuvero::Game {

class GridView;
class Item;
class UguiItemSlot;

// What every crafting page shares whatever its window: the elements it made (so that lines it
// did not show this frame are hidden and slots and grids paint their islands), the places and
// colours of the window's own painting, and the composers of its composed lines.
class UguiCraftingAPageKit {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t CraftTabIndex = 0;
  static constexpr int32_t HintX = 14;
  static constexpr int32_t HintOffsetY = 9;
  static constexpr int32_t ArrowOffsetY = 25;
  static constexpr int32_t GreenColor = static_cast<int32_t>(0xFF5AB9B4u);
  static constexpr int32_t WhiteColor = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t YellowColor = static_cast<int32_t>(0xFFFFF600u);
  static constexpr int32_t OrangeColor = static_cast<int32_t>(0xFFFF8700u);
  static constexpr int32_t RedColor = static_cast<int32_t>(0xFFFF0000u);

  using LabelValue = std::tuple<std::u16string_view, int64_t>;
  using PrefixValueSuffix = std::tuple<std::u16string_view, int32_t, std::u16string_view>;
  using TemplateValue = std::tuple<std::u16string_view, std::u16string_view>;

  UguiCraftingAPageKit();
  ~UguiCraftingAPageKit();

  // label + " " + value.
  static std::u16string LabelValueText(const LabelValue& key);
  // label + " " + value with "." between groups of three digits.
  static std::u16string LabelFormattedValueText(const LabelValue& key);
  static std::u16string PrefixValueSuffixText(const PrefixValueSuffix& key);
  // "(+level)".
  static std::u16string LevelText(const int8_t& level);
  // "- value".
  static std::u16string DashText(const std::u16string_view& value);
  // The template with every "#" replaced by the value.
  static std::u16string TemplateText(const TemplateValue& key);
  // The empty label of a cell that has none.
  static const std::u16string& EmptySlotLabel(int32_t index, int32_t column);

  UguiCraftingAText& Label(Node* parent, const std::string& name);
  UguiCraftingAText& RichLabel(Node* parent, const std::string& name);
  UguiItemSlot& Slot(Node* parent, const std::string& name);
  UguiCraftingAGrid& Grid(Node* parent, const std::string& name);
  static std::unique_ptr<UguiCraftingAArrow> Arrow(Node* parent, const std::string& name);

  // The slot at the legacy grid's place, selected while the grid has a selection.
  static void PlaceSlot(UguiItemSlot& slot, const GridView& view, const std::shared_ptr<Item>& item,
                        const std::u16string& emptyLabel);
  static int32_t CenterX(const GridView& view);
  static int32_t CenterY(const GridView& view);

  const std::vector<std::unique_ptr<UguiCraftingAText>>& Lines() const { return lines; }
  const std::vector<std::unique_ptr<UguiItemSlot>>& Slots() const { return slots; }
  const std::vector<std::unique_ptr<UguiCraftingAGrid>>& Grids() const { return grids; }

 protected:
  void ForgetElements();
  void BeginLines();
  void EndLines();
  void PaintElementIslands();

 private:
  std::vector<std::unique_ptr<UguiCraftingAText>> lines;
  std::vector<std::unique_ptr<UguiItemSlot>> slots;
  std::vector<std::unique_ptr<UguiCraftingAGrid>> grids;
};

}  // namespace Nuvero::Game
