#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/items/SmallDialogWindow.h"

namespace Nuvero::Game {

class RadioGroup;
class SkillClan;

// The small dialog that upgrades or removes one tailed-beast skill of the player: a line of text,
// the ways to pay as radio buttons and "Xác nhận", which sends the request with the skill's index
// and closes the dialog. The two kinds differ by their text, their choices and the request.
class BeastSkillWindow : public SmallDialogWindow {
 public:
  static constexpr int32_t PaymentGroupId = 1000;
  static constexpr int32_t ConfirmAction = 1001;
  static constexpr int32_t CloseAction = 1002;
  static constexpr int32_t Width = 190;
  static constexpr int32_t Height = 137;
  static constexpr int32_t ChoiceX = 20;
  static constexpr int32_t ConfirmButtonStyle = -8;

  // Paint, then the text; confirm sends, with payWithGold when the second choice is ticked.
  void Paint(Graphics& g) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;

  const std::u16string& Text() const { return text; }
  bool PaysWithGold() const;

  int32_t skillIndex = 0;
  std::shared_ptr<RadioGroup> paymentGroup;

 protected:
  // One choice per label, the first at y0 and each next one `step` below; the first is ticked.
  BeastSkillWindow(MainScreen* ownerScreen, int32_t index, std::u16string text,
                   const std::vector<std::u16string>& choices, int32_t y0, int32_t step);
  virtual void Send(bool payWithGold) = 0;

 private:
  std::u16string text;
};

// Upgrades a beast skill, paid in locked silver or gold; the special skill takes gold only.
class BeastSkillUpgradeWindow : public BeastSkillWindow {
 public:
  static constexpr int32_t SpecialSkillId = 19;

  BeastSkillUpgradeWindow(MainScreen* ownerScreen, int32_t index, std::shared_ptr<SkillClan> beastSkill);

  bool IsSpecialSkill() const;

  std::shared_ptr<SkillClan> skill;

 protected:
  void Send(bool payWithGold) override;
};

// Removes a beast skill, paid in locked silver or gold.
class BeastSkillRemoveWindow : public BeastSkillWindow {
 public:
  BeastSkillRemoveWindow(MainScreen* ownerScreen, int32_t index);

 protected:
  void Send(bool payWithGold) override;
};

}  // namespace Nuvero::Game
