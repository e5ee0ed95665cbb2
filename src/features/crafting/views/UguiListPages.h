/*
 * Declares three crafting tab pages that share one division of work: BuildPage makes the page's
 * elements and stores raw pointers to them, and RefreshPage takes the window whose state the page
 * displays. The public constants hold the layout offsets, and the accessors expose built elements
 * to outside callers. The first two pages derive from the list page template, while the third
 * derives from the plain page template and holds its own grid pointer. Element pointers start
 * null, so BuildPage has to run before an accessor is used.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "features/crafting/DeliverItemsWindow.h"
#include "features/crafting/DoiBiKipWindow.h"
#include "features/crafting/PillTransferWindow.h"
#include "features/crafting/views/UguiCraftingAListPage.h"

namespace Nuvero::Game {

// A forward declaration is enough here because Step appears only behind a reference and inside
// shared_ptr. Code that reads its members needs the full definition.
class Step;

// The delivery tab: the items put in and what the current main quest asks for.
class UguiDeliverItemsPage : public UguiCraftingAListPage<DeliverItemsWindow> {
 public:
  static constexpr int32_t LabelGap = 10;
  // Taken from the window so that page and window share one value for this gap.
  static constexpr int32_t RequirementGap = DeliverItemsWindow::RequirementGap;
  static constexpr int32_t LabelY = 25;
  static constexpr int32_t FirstRequirementY = 40;
  // The label at 25 and the first requirement at 40 are also 15 apart, so the label and the
  // requirements form one evenly spaced block.
  static constexpr int32_t LineSpacing = 15;

  using AmountName = std::tuple<int32_t, std::u16string_view>;

  UguiDeliverItemsPage();
  ~UguiDeliverItemsPage() override;

  // "- amount name".
  static std::u16string RequirementText(const AmountName& key);

  // Dereferences without a check, so it is valid only once BuildPage has set the label.
  UguiCraftingAText& LabelLine() const { return *label; }
  const std::vector<UguiCraftingAText*>& RequirementLines() const { return requirementLines; }

 protected:
  void BuildPage(Node* page) override;
  void RefreshPage(DeliverItemsWindow& window) override;
  void ShowAllRequirements(const std::vector<std::shared_ptr<Step>>& steps, int32_t textX);
  void ShowRequirement(size_t order, const Step& step, int32_t textX, int32_t textY);

 private:
  UguiCraftingAText* label = nullptr;
  // Non-owning pointers; clearing or shrinking this vector destroys no text element.
  std::vector<UguiCraftingAText*> requirementLines;
};

// The secret scroll fragment tab: the fragments put in, the fee and the reward.
class UguiDoiBiKipPage : public UguiCraftingAListPage<DoiBiKipWindow> {
 public:
  static constexpr int32_t RequirementY = 25;
  static constexpr int32_t FeeY = 40;
  static constexpr int32_t RewardY = 55;
  // Aliases the window's constant, so a changed fee has to be edited in one place only.
  static constexpr int64_t ExchangeFee = DoiBiKipWindow::ExchangeFee;

  UguiDoiBiKipPage();
  ~UguiDoiBiKipPage() override;

  // The template with every "#" replaced by the fee, written with "." separators.
  static std::u16string FeeText(const std::u16string_view& feeTemplate);

  UguiCraftingAText& RequirementLine() const { return *requirementLine; }
  UguiCraftingAText& FeeLine() const { return *feeLine; }
  UguiCraftingAText& RewardLine() const { return *rewardLine; }

 protected:
  void BuildPage(Node* page) override;
  void RefreshPage(DoiBiKipWindow& window) override;

 private:
  UguiCraftingAText* requirementLine = nullptr;
  UguiCraftingAText* feeLine = nullptr;
  UguiCraftingAText* rewardLine = nullptr;
};

// The pill transfer tab: the pills put in and the four notes beside them.
class UguiPillTransferPage : public UguiCraftingAPage<PillTransferWindow> {
 public:
  static constexpr int32_t NoteX = 144;
  static constexpr int32_t LostOffsetY = 20;
  // The weekly notes sit 16 apart (36, 52, 68), and the first of them is also 16 below the note at
  // 20.
  static constexpr int32_t FirstWeeklyOffsetY = 36;
  static constexpr int32_t SecondWeeklyOffsetY = 52;
  static constexpr int32_t ThirdWeeklyOffsetY = 68;

  UguiPillTransferPage();
  ~UguiPillTransferPage() override;

  // Hands out the base class's own list, which holds the texts by unique_ptr; the four note
  // pointers below own nothing.
  const std::vector<std::unique_ptr<UguiCraftingAText>>& Notes() const { return Lines(); }
  UguiCraftingAGrid& PillGrid() const { return *pillGrid; }

 protected:
  void BuildPage(Node* page) override;
  void RefreshPage(PillTransferWindow& window) override;

 private:
  UguiCraftingAText* lostNote = nullptr;
  UguiCraftingAText* firstWeeklyNote = nullptr;
  UguiCraftingAText* secondWeeklyNote = nullptr;
  UguiCraftingAText* thirdWeeklyNote = nullptr;
  UguiCraftingAGrid* pillGrid = nullptr;
};

}  // namespace Nuvero::Game
