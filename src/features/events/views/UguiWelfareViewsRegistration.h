#pragma once

#include <array>
#include <cstddef>
#include <typeindex>

#include "views/UguiControlWidget.h"
#include "views/UguiViews.h"

namespace Nuvero::Game {

// The retained views of the welfare, event and quest windows, registered by exact type in the
// order of the table's rows, in the view registry's welfare area (after the social views, before
// the rankings), with the widget of the reward description popup between the fifth row and the
// sixth. Every factory is made once, at the first Register, so a second call registers the same
// factories again.
class UguiWelfareViewsRegistration {
 public:
  struct Row {
    std::type_index legacyType;
    const char* legacyName;
    const char* viewName;
    UguiViews::Factory create;
  };
  static constexpr size_t RowCount = 13;
  // The reward description popup's widget is registered after this many rows.
  static constexpr size_t WidgetAfterRow = 5;

  // Puts Register in the view registry's welfare area (at start-up, before the registry runs).
  static void Install();
  static void Register();
  // The table, in order; made at its first use.
  static const std::array<Row, RowCount>& Rows();
  // The widget factory of the reward description popup; made at its first use.
  static const UguiControlWidgets::CreateFunction& RewardInfoPopupWidget();
};

}  // namespace Nuvero::Game
