/*
 * Ties seven popup types to the widget classes that draw them, by handing a factory for each pair
 * to UguiControlWidgets.
 */
#include <memory>

#include "ui/GuidePopup.h"
#include "ui/InfoPopup.h"
#include "ui/MenuPopup.h"
#include "ui/TextPopup.h"
#include "ui/TooltipPopup.h"
#include "views/UguiControlWidget.h"
#include "views/UguiItemInfoPopupWidgets.h"
#include "views/UguiPopupWidgets.h"
#include "views/UguiViewRegistry.h"

namespace Nuvero::Game {

namespace {

// What is registered is a factory, not a widget: a TWidget is built only when the lambda runs,
// under the parent node it is given. TWidget therefore needs a constructor that takes just that
// node.
template <typename TPopup, typename TWidget>
void RegisterPopup() {
  UguiControlWidgets::Register<TPopup>(
      [](UguiControlWidgets::Node* parent) { return std::make_unique<TWidget>(parent); });
}

}  // namespace

void UguiPopupViewsRegistration::Register() {
  RegisterPopup<ItemQuickActionPopup, UguiItemQuickActionPopupWidget>();
  RegisterPopup<ItemInfoPopup, UguiItemInfoPopupWidget>();
  RegisterPopup<MenuPopup, UguiMenuPopupWidget>();
  RegisterPopup<TextPopup, UguiTextPopupWidget>();
  RegisterPopup<TooltipPopup, UguiTooltipPopupWidget>();
  RegisterPopup<GuidePopup, UguiGuidePopupWidget>();
  RegisterPopup<InfoPopup, UguiInfoPopupWidget>();
}

}  // namespace Nuvero::Game
