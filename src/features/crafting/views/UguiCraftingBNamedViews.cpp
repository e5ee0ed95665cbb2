/*
 * Supplies the parts of the named views that depend on a window's target type. Each ReadState
 * fills a state record with pointers to texts, some static and some cached in the view, so the
 * view must outlive the record's use.
 */
#include "features/crafting/views/UguiCraftingBNamedViews.h"

namespace Nuvero::Game {

using Table = UguiCraftingBViewsRegistration;

const std::u16string& UguiCraftingBTypeText::For(int32_t targetType, const std::u16string& prefix,
                                                 const std::u16string& suffix) {
  // Only the type is compared, so one instance must always be given the same prefix and suffix.
  // The optional tells a first call for type 0 from a cached one. A new type overwrites the string
  // that earlier references point to.
  if (text && textTargetType == targetType) return *text;
  textTargetType = targetType;
  text = prefix + GhepHaoQuangWindow::TypeName(targetType) + suffix;
  ++builds;
  return *text;
}

std::string UguiGhepHaoQuangView::ViewName() const {
  return Table::ViewName(Table::GhepHaoQuang);
}

UguiCraftingBCombineState UguiGhepHaoQuangView::ReadState(GhepHaoQuangWindow& window) {
  return UguiCraftingBCombineState::Of(window, &window.title, &ChooseHintFor(window.targetType), &ButtonHint);
}

const std::u16string& UguiGhepHaoQuangView::ChooseHintFor(int32_t targetType) {
  return chooseHint.For(targetType, ChooseHintPrefix, ChooseHintSuffix);
}

std::string UguiTachHaoQuangView::ViewName() const {
  return Table::ViewName(Table::TachHaoQuang);
}

UguiCraftingBSplitState UguiTachHaoQuangView::ReadState(TachHaoQuangWindow& window) {
  return UguiCraftingBSplitState::Of(window, &window.title, &SplittingText,
                                     &RequirementFor(window.targetType));
}

const std::u16string& UguiTachHaoQuangView::RequirementFor(int32_t targetType) {
  return requirement.For(targetType, RequirementPrefix, RequirementSuffix);
}

}  // namespace Nuvero::Game
