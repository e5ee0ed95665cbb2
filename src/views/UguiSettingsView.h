#pragma once

#include <memory>
#include <string>

#include "screens/SettingsTab.h"
#include "views/UguiButtonWidget.h"
#include "views/UguiKeyedRowPool.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiScrollArea.h"
#include "views/UguiScrollBar.h"
#include "views/UguiTabBar.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game {

class Button;
class UguiLabel;

// The settings window: its page strip, the attack-range caption of the
// auto-play page and, on the hotkey page, the framed list of actions with
// their key buttons. The check boxes, combo boxes and radios are mirrored.
class UguiSettingsView : public UguiWindowView<SettingsTab> {
 public:
  static constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t AutoPage = 0;
  static constexpr int32_t HotkeyPage = 4;
  static constexpr int32_t AutoLabelX = 16;
  static constexpr int32_t AutoLabelY = 70;
  static constexpr int32_t AttackRangeOption = 2;
  static constexpr int32_t HotkeyNameX = 50;
  static constexpr int32_t HotkeyNameDrop = 10;
  static constexpr int32_t ScrollBarOffsetX = -57;
  static constexpr int32_t ScrollBarOffsetY = -12;

  // One hotkey action: its name and its key button.
  struct HotkeyRow {
    HotkeyRow(Node* content, int32_t slot);
    Node* root = nullptr;
    UguiLabel* name = nullptr;
    std::unique_ptr<UguiButtonWidget> button;
  };

  std::string ViewName() const override { return "Nuvero Settings"; }
  void BuildContent(Node* content) override;
  void RefreshFrame(SettingsTab& window) override;
  void RefreshContent(SettingsTab& window) override;

  UguiLabel* AutoLabel() const { return autoLabel; }
  Node* HotkeyGroup() const { return hotkeyGroup; }
  UguiKeyedRowPool<HotkeyRow>& HotkeyRows() { return hotkeyRows; }

 private:
  void RefreshHotkeys(SettingsTab& window);

  std::unique_ptr<UguiTabBar> tabBar;
  UguiLabel* autoLabel = nullptr;
  Node* hotkeyGroup = nullptr;
  std::unique_ptr<UguiPanelFrame> hotkeyPanel;
  std::unique_ptr<UguiScrollArea> hotkeyArea;
  std::unique_ptr<UguiScrollBar> hotkeyScrollBar;
  UguiKeyedRowPool<HotkeyRow> hotkeyRows;
};

}  // namespace Nuvero::Game
