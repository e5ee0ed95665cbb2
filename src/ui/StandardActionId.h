#pragma once

#include <cstdint>

namespace Nuvero::Game {

// The negative action ids that windows and screens share.
namespace StandardActionId {
constexpr int32_t CloseAllWindows = -1;
constexpr int32_t CloseLayer5 = -2;  // not standard on a window
constexpr int32_t CloseLayer4 = -3;
constexpr int32_t CloseLayer3 = -4;
constexpr int32_t CloseLayer2 = -5;
constexpr int32_t CloseLayer1 = -6;
constexpr int32_t CloseWindow = -7;
constexpr int32_t ShowList = -8;
constexpr int32_t BackToLogin = -9;
constexpr int32_t ExitApp = -10;
constexpr int32_t FocusNextTextBox = -11;
// Region ids: the drag areas of a window and the tab strip of a tabbed window.
constexpr int32_t WindowDrag = -9999;
constexpr int32_t TabStrip = -9997;
}  // namespace StandardActionId

}  // namespace Nuvero::Game
