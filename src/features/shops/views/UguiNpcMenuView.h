#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/quests/NpcMenuWindow.h"
#include "features/shops/views/UguiShopsRowPool.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game {

class ScrollView;
class UguiIcon;
class UguiRichText;
class UguiScrollArea;

// The option menu of NPCs, the server's menus and item use: the wrapped prompt lines over the
// scrolling option list, the selected option under its highlight bar.
class UguiNpcMenuView : public UguiWindowView<NpcMenuWindow> {
 public:
  static constexpr int32_t PromptX = 10;
  static constexpr int32_t CompactPromptOffsetY = -16;
  static constexpr int32_t PromptOffsetY = 10;
  static constexpr int32_t PromptLineHeight = 14;
  static constexpr int32_t SelectionIconId = -7;
  static constexpr int32_t SelectionX = 20;
  static constexpr int32_t SelectionWidthTrim = 25;
  static constexpr int32_t OptionLabelY = 7;
  static constexpr int32_t PressedOffset = 1;
  static constexpr int32_t WhiteColor = -1;

  // One option of the list: its highlight and its label.
  class OptionRow {
   public:
    explicit OptionRow(Node* parent);
    OptionRow(const OptionRow&) = delete;
    OptionRow& operator=(const OptionRow&) = delete;

    // `source` is the option's whole text; the label shows the part before its first comma.
    void Refresh(const ScrollView& view, const std::u16string* source, int32_t index);
    void SetVisible(bool visible);

    Node* Root() const { return root; }
    UguiIcon* Selection() const { return selection; }
    UguiRichText* Label() const { return label; }
    const std::u16string& LabelText() const { return labelText; }

   private:
    Node* root = nullptr;
    UguiIcon* selection = nullptr;
    UguiRichText* label = nullptr;
    const std::u16string* appliedSource = nullptr;
    bool sourceApplied = false;
    std::u16string labelText;
    std::array<int32_t, 4> appliedSelection{INT_MIN, 0, 0, 0};
  };

  UguiNpcMenuView() = default;
  ~UguiNpcMenuView() override;

  std::string ViewName() const override { return "Nuvero Npc Menu"; }

  const std::vector<UguiRichText*>& PromptLabels() const { return promptLabels; }
  UguiScrollArea* OptionArea() const { return optionArea.get(); }
  UguiShopsRowPool<OptionRow>& OptionRows() { return optionRows; }

 protected:
  void BuildContent(Node* content) override;
  void RefreshFrame(NpcMenuWindow& window) override;
  void RefreshContent(NpcMenuWindow& window) override;

 private:
  void RefreshPrompt(const NpcMenuWindow& window);
  void RefreshOptions(const NpcMenuWindow& window);

  std::vector<UguiRichText*> promptLabels;
  Node* promptGroup = nullptr;
  std::unique_ptr<UguiScrollArea> optionArea;
  UguiShopsRowPool<OptionRow> optionRows;
};

}  // namespace Nuvero::Game
