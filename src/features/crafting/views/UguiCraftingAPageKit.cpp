/*
 * Composes the strings of the crafting pages' lines, and makes and owns the lines, slots and grids
 * those pages place. Each owned element lives behind a unique_ptr in a vector, so the reference
 * handed to the page stays good while the vector grows and ends when ForgetElements clears it.
 * BeginLines and EndLines bracket a refresh: a line not applied between them is hidden.
 */
#include "features/crafting/views/UguiCraftingAPageKit.h"

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "ui/ScrollView.h"
#include "views/UguiItemSlot.h"

namespace Nuvero::Game {

UguiCraftingAPageKit::UguiCraftingAPageKit() = default;
UguiCraftingAPageKit::~UguiCraftingAPageKit() = default;

std::u16string UguiCraftingAPageKit::LabelValueText(const LabelValue& key) {
  std::u16string text(std::get<0>(key));
  text += u' ';
  TextUtils::AppendDecimal(text, std::get<1>(key));
  return text;
}

std::u16string UguiCraftingAPageKit::LabelFormattedValueText(const LabelValue& key) {
  std::u16string text(std::get<0>(key));
  text += u' ';
  text += Utils::NumberFormat(std::get<1>(key));
  return text;
}

std::u16string UguiCraftingAPageKit::PrefixValueSuffixText(const PrefixValueSuffix& key) {
  std::u16string text(std::get<0>(key));
  TextUtils::AppendDecimal(text, std::get<1>(key));
  text += std::get<2>(key);
  return text;
}

// Takes the level by const reference because a keyed line calls its composer with a const TKey&,
// here an int8_t.
std::u16string UguiCraftingAPageKit::LevelText(const int8_t& level) {
  std::u16string text = u"(+";
  TextUtils::AppendDecimal(text, level);
  text += u')';
  return text;
}

std::u16string UguiCraftingAPageKit::DashText(const std::u16string_view& value) {
  std::u16string text = u"- ";
  text += value;
  return text;
}

std::u16string UguiCraftingAPageKit::TemplateText(const TemplateValue& key) {
  return Utils::ReplaceAll(std::get<0>(key), std::get<1>(key));
}

// Ignores both arguments; they are there so that the function fits a grid's label callback. The
// string is static, so the returned reference outlives the call.
const std::u16string& UguiCraftingAPageKit::EmptySlotLabel(int32_t, int32_t) {
  static const std::u16string empty;
  return empty;
}

UguiCraftingAText& UguiCraftingAPageKit::Label(Node* parent, const std::string& name) {
  return *lines.emplace_back(UguiCraftingAText::Plain(parent, name));
}

UguiCraftingAText& UguiCraftingAPageKit::RichLabel(Node* parent, const std::string& name) {
  return *lines.emplace_back(UguiCraftingAText::Rich(parent, name));
}

UguiItemSlot& UguiCraftingAPageKit::Slot(Node* parent, const std::string& name) {
  return *slots.emplace_back(UguiItemSlot::Create(parent, name));
}

UguiCraftingAGrid& UguiCraftingAPageKit::Grid(Node* parent, const std::string& name) {
  return *grids.emplace_back(UguiCraftingAGrid::Create(parent, name));
}

// The caller owns the arrow: it is in none of the kit's vectors, so ForgetElements does not drop
// it.
std::unique_ptr<UguiCraftingAArrow> UguiCraftingAPageKit::Arrow(Node* parent, const std::string& name) {
  return UguiCraftingAArrow::Create(parent, name, 0);
}

void UguiCraftingAPageKit::PlaceSlot(UguiItemSlot& slot, const GridView& view,
                                     const std::shared_ptr<Item>& item, const std::u16string& emptyLabel) {
  slot.Set(view.cx, view.cy, item, view.selectedIndex >= 0, emptyLabel);
}

// Integer division drops the half pixel of an odd size: cx 100 with itemSize 25 gives 112.
int32_t UguiCraftingAPageKit::CenterX(const GridView& view) {
  return view.cx + view.itemSize / 2;
}

int32_t UguiCraftingAPageKit::CenterY(const GridView& view) {
  return view.cy + view.itemSize / 2;
}

// Destroys the elements, so pointers a page kept from an earlier build dangle until BuildPage sets
// them again.
void UguiCraftingAPageKit::ForgetElements() {
  lines.clear();
  slots.clear();
  grids.clear();
}

void UguiCraftingAPageKit::BeginLines() {
  for (auto& line : lines) line->BeginFrame();
}

void UguiCraftingAPageKit::EndLines() {
  for (auto& line : lines) line->EndFrame();
}

void UguiCraftingAPageKit::PaintElementIslands() {
  for (auto& slot : slots) slot->PaintIslands();
  for (auto& grid : grids) grid->PaintIslands();
}

}  // namespace Nuvero::Game
