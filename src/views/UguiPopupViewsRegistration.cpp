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

void UguiPopupViewsRegistration::Register() {
  UguiControlWidgets::RegisterWidget<ItemQuickActionPopup, UguiItemQuickActionPopupWidget>();
  UguiControlWidgets::RegisterWidget<ItemInfoPopup, UguiItemInfoPopupWidget>();
  UguiControlWidgets::RegisterWidget<MenuPopup, UguiMenuPopupWidget>();
  UguiControlWidgets::RegisterWidget<TextPopup, UguiTextPopupWidget>();
  UguiControlWidgets::RegisterWidget<TooltipPopup, UguiTooltipPopupWidget>();
  UguiControlWidgets::RegisterWidget<GuidePopup, UguiGuidePopupWidget>();
  UguiControlWidgets::RegisterWidget<InfoPopup, UguiInfoPopupWidget>();
}

}  // namespace Nuvero::Game
