#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/items/SmallDialogWindow.h"

namespace Nuvero::Game {

class Character;
class RadioGroup;
class SkillClan;

// What sets one beast-skill dialog apart from the others.
struct BeastSkillDialogKind {
  const std::u16string* text;
  // One radio button per label, the first one ticked (read when the dialog is built).
  const std::vector<std::u16string>& (*choices)();
  int32_t firstChoiceY;
  // The disciple's dialogs send the disciple's id as stored; the player's send none.
  bool sendsDiscipleId;
  void (*send)(int32_t discipleId, int32_t skillIndex, bool payWithGold);

  static const BeastSkillDialogKind PlayerUpgrade;
  static const BeastSkillDialogKind PlayerSpecialUpgrade;
  static const BeastSkillDialogKind PlayerRemove;
  static const BeastSkillDialogKind DiscipleUpgrade;
  static const BeastSkillDialogKind DiscipleRemove;
};

// The small dialog that upgrades or removes one tailed-beast skill of the player or of the
// disciple: a line of text, the ways to pay as radio buttons and "Xác nhận", which sends the
// request with the skill's index and closes the dialog. The kinds differ only by their row of
// BeastSkillDialogKind.
class BeastSkillWindow : public SmallDialogWindow {
 public:
  static constexpr int32_t PaymentGroupId = 1000;
  static constexpr int32_t ConfirmAction = 1001;
  static constexpr int32_t CloseAction = 1002;
  static constexpr int32_t Width = 190;
  static constexpr int32_t Height = 137;
  static constexpr int32_t ChoiceX = 20;
  static constexpr int32_t ChoiceStep = 25;
  static constexpr int32_t ConfirmButtonStyle = -8;

  // Paint, then the text; confirm sends, with payWithGold when the second choice is ticked.
  void Paint(Graphics& g) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;

  const std::u16string& Text() const { return text; }
  bool PaysWithGold() const;

  const BeastSkillDialogKind& Kind() const { return kind; }

  int32_t skillIndex = 0;
  std::shared_ptr<RadioGroup> paymentGroup;
  // The disciple whose skill it is; null in the player's dialogs.
  std::shared_ptr<Character> disciple;

 protected:
  BeastSkillWindow(MainScreen* ownerScreen, int32_t index, const BeastSkillDialogKind& dialogKind,
                   std::shared_ptr<Character> owner = nullptr);

 private:
  const BeastSkillDialogKind& kind;
  std::u16string text;
};

// Upgrades a beast skill, paid in locked silver or gold; the special skill takes gold only.
class BeastSkillUpgradeWindow : public BeastSkillWindow {
 public:
  static constexpr int32_t SpecialSkillId = 19;

  BeastSkillUpgradeWindow(MainScreen* ownerScreen, int32_t index, std::shared_ptr<SkillClan> beastSkill);

  bool IsSpecialSkill() const;

  std::shared_ptr<SkillClan> skill;
};

// Removes a beast skill, paid in locked silver or gold.
class BeastSkillRemoveWindow : public BeastSkillWindow {
 public:
  BeastSkillRemoveWindow(MainScreen* ownerScreen, int32_t index);
};

// Upgrades a beast skill of the disciple, paid in locked silver or gold.
class UpSkillVT : public BeastSkillWindow {
 public:
  UpSkillVT(MainScreen* ownerScreen, int32_t index, std::shared_ptr<Character> disciple);
};

// Removes a beast skill of the disciple, paid in locked silver or gold.
class DelSkillVT : public BeastSkillWindow {
 public:
  DelSkillVT(MainScreen* ownerScreen, int32_t index, std::shared_ptr<Character> disciple);
};

}  // namespace Nuvero::Game
