// GameScreen: the skill bar (attack button, round buttons, skill slots), its saved configuration
// and the choice of the selected skill when the skill list arrives.
#include <algorithm>
#include <cstdio>

#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/Skill.h"
#include "data/SkillTemplate.h"
#include "game/GameScreen.h"
#include "game/HudPanel.h"
#include "game/LastSkillConfigRecord.h"
#include "net/GameService.h"
#include "ui/Button.h"
#include "world/Character.h"
#include "world/NavigationTarget.h"

namespace Nuvero::Game {

namespace {

constexpr int32_t AttackAction = 1020;
// Slot i uses 1021 + i, so slots may run up to 1079, which is 59 of them, before they meet
// HpPotionAction.
constexpr int32_t FirstSlotAction = 1021;
constexpr int32_t ShortcutAction = 1084;
constexpr int32_t HpPotionAction = 1080;
constexpr int32_t MpPotionAction = 1081;
constexpr int32_t NextTargetAction = 1082;
constexpr int32_t AutoAttackAction = 1085;
constexpr int32_t SusanoAction = 1090;
constexpr int32_t FirstRechargeAction = 6009;
constexpr int32_t BagAction = 7004;
constexpr int32_t SusanoItemTemplate = 127;
constexpr int32_t SlotSpacing = 31;
constexpr int32_t RadialRadius = 48;

// A button of the bar; the size is the style's, or the given one for a style without.
std::shared_ptr<Button> MakeButton(UiContainer* owner, int32_t action, int32_t style, int32_t w, int32_t h) {
  auto button = std::make_shared<Button>(0, 0, w, h, u"", owner, action, style);
  int32_t sw = 0, sh = 0;
  if (!Button::StyleSize(style, sw, sh)) button->SetSize(w, h);
  return button;
}

// Also rejects empty entries, so callers may dereference whatever passes.
bool IsUsable(const std::shared_ptr<Skill>& skill) {
  return skill && skill->level >= 1 && skill->IsActiveSkill();
}

}  // namespace

// ---- Cache records --------------------------------------------------------------------------------

std::string GameScreen::GetSkillCacheKey(const std::u16string& charName) {
  // Builds the cache key for one character. An empty name falls back to the current player's, and
  // then to a shared default key.
  std::u16string name = charName;
  if (name.empty()) {
    if (const auto player = Character::GetInstance()) name = player->name;
  }
  std::string key = "last_skill_";
  if (name.empty()) return key + "default";
  for (const char16_t unit : name) {
    // Letters, digits, underscore and hyphen stay; any other UTF-16 unit becomes a dot and four
    // hex digits, so é turns into .00e9. The dot itself is escaped as .002e, which keeps an escape
    // distinct from plain text.
    const bool kept = (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') ||
                      (unit >= u'0' && unit <= u'9') || unit == u'_' || unit == u'-';
    if (kept) {
      key.push_back(static_cast<char>(unit));
    } else {
      // An escape takes five characters and the terminator, so eight bytes are enough.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, ".%04x", static_cast<unsigned>(unit));
      key += escaped;
    }
  }
  return key;
}

void GameScreen::SaveLastSkillConfig(int32_t selectedSkillTemplateId) {
  try {
    const auto player = Character::GetInstance();
    if (!player || player->name.empty()) return;
    auto selected = static_cast<int16_t>(selectedSkillTemplateId);
    // A negative argument means the player's current selection. Without one the negative value is
    // stored, and RestoreLastSkillAndHotkeys treats it as no saved skill.
    if (selected < 0 && player->selectedSkill) selected = player->selectedSkill->idTemplate;
    std::vector<int16_t> bar;
    if (const auto game = GetInstanceOrNull()) {
      for (const auto& skill : game->skillBarSkills) {
        // The bar is cut at the number of entries the record can hold.
        if (bar.size() >= static_cast<size_t>(LastSkillConfigRecord::MaxEntries)) break;
        bar.push_back(skill ? skill->idTemplate : int16_t{-1});
      }
    }
    // Before the first bar of the session (the selection is chosen before the bar is built) the
    // stored order stays: saving an empty bar would lose it at every log-in.
    if (bar.empty()) bar = ReadSavedSkillHotkeys(player->name);
    CacheStore::Write(GetSkillCacheKey(player->name), LastSkillConfigRecord::Encode(selected, bar));
  } catch (const std::exception& error) {
    Utils::Println(error, "GameScreen.SaveLastSkillConfig");
  }
}

// No record and a failed read both give an empty list, and the bar then falls back to level order.
std::vector<int16_t> GameScreen::ReadSavedSkillHotkeys(const std::u16string& charName) {
  // Has to come before the key is built, since GetSkillCacheKey would replace an empty name with
  // the current player's.
  if (charName.empty()) return {};
  try {
    if (const auto bytes = CacheStore::Read(GetSkillCacheKey(charName))) {
      return LastSkillConfigRecord::ReadBarTemplateIds(*bytes);
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "GameScreen.ReadSavedSkillHotkeys");
  }
  return {};
}

// Picks the selected skill in four steps, each tried when the one before found nothing: the saved
// one, the server's, the attack skill with the highest level requirement, then the first usable
// one.
void GameScreen::RestoreLastSkillAndHotkeys(Character* chr, int16_t serverSelectedSkillId) {
  const auto game = GetInstanceOrNull();
  // Without a skill list no choice is possible, so this has to run after the list has arrived.
  if (chr == nullptr || !game || game->skills.empty()) return;
  int16_t saved = -1;
  try {
    if (!chr->name.empty()) {
      if (const auto bytes = CacheStore::Read(GetSkillCacheKey(chr->name))) {
        saved = LastSkillConfigRecord::ReadSelected(*bytes).value_or(-1);
      }
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "GameScreen.RestoreLastSkillAndHotkeys");
  }
  const auto& skills = game->skills;
  std::shared_ptr<Skill> chosen;
  if (saved >= 0) {
    for (const auto& s : skills) {
      // The saved value is a template id, while the server's value below is compared with the
      // skill's own id; the two are not interchangeable.
      if (IsUsable(s) && s->idTemplate == saved) {
        chosen = s;
        break;
      }
    }
  }
  if (!chosen && serverSelectedSkillId >= 0) {
    for (const auto& s : skills) {
      // A server choice with template 0 is not accepted and leads on to the next step.
      if (IsUsable(s) && s->id == serverSelectedSkillId && s->idTemplate != 0) {
        chosen = s;
        break;
      }
    }
  }
  if (!chosen) {
    int32_t best = -1;
    for (const auto& s : skills) {
      if (!s || s->level < 1) continue;
      const auto templ = s->GetSkillTemplate();
      // Only type 0 templates compete, and those requiring level 60 to 69 are left out: with
      // requirements 50, 65 and 55, the skill at 55 wins.
      if (!templ || templ->type != 0 || (templ->levelNeed >= 60 && templ->levelNeed <= 69)) continue;
      // Strictly greater, so the earlier skill in the list wins a tie.
      if (templ->levelNeed > best) {
        best = templ->levelNeed;
        chosen = s;
      }
    }
  }
  if (!chosen) {
    const auto found = std::find_if(skills.begin(), skills.end(), IsUsable);
    if (found != skills.end()) chosen = *found;
  }
  if (!chosen) return;
  chr->selectedSkill = chosen;
  // Often runs before the bar exists; SaveLastSkillConfig then keeps the stored order and changes
  // just the selection.
  SaveLastSkillConfig(chosen->idTemplate);
  // The server is told when its own choice differs. The comparison uses the skill id, but the
  // request sends the template id.
  if (chosen->id != serverSelectedSkillId) GameService::SelectSkill(chosen->idTemplate);
}

// ---- Building the bar -----------------------------------------------------------------------------

void GameScreen::RebuildSkillButtonPanel() {
  auto& data = DataCenter::GetInstance();
  const int32_t sw = data.widthScreen, sh = data.heightScreen;
  if (sw > 0 && sh > 0) SetSize(sw, sh);
  if (skillButtonPanel) {
    HudPanel& panel = *skillButtonPanel;
    // Buttons belong to both the screen and the panel. The panel's list is used to take them off
    // the screen, so it must be cleared after this loop.
    for (const auto& control : panel.controls) RemoveControl(control.get());
    panel.controls.clear();
    panel.radialControls.clear();
    panel.skillSlots.clear();
    panel.RecalcBounds();
    skillBarSkills.clear();
    susanoButton.reset();
    const auto join = [&](const std::shared_ptr<Button>& button) {
      AddControl(button);
      panel.AddControl(button);
    };

    attackButton = MakeButton(this, AttackAction, 17, 44, 44);
    // Anchored to the bottom right corner: on an 800 by 480 screen a 44 by 44 button sits at 748,
    // 422.
    attackButton->SetXY(width - attackButton->width - 8, height - attackButton->height - 14);
    join(attackButton);

    shortcutItemButton = MakeButton(this, ShortcutAction, 554, 25, 25);
    hpPotionButton = MakeButton(this, HpPotionAction, -13, 25, 25);
    mpPotionButton = MakeButton(this, MpPotionAction, -14, 25, 25);
    nextTargetButton = MakeButton(this, NextTargetAction, -12, 25, 25);
    const std::vector<std::shared_ptr<Button>> round{shortcutItemButton, hpPotionButton, mpPotionButton,
                                                     nextTargetButton};
    for (const auto& button : round) join(button);
    shortcutItemId = CacheStore::ReadInt(ShortcutItemCacheKey);
    // Places the four round buttons about the centre of the attack button. It must run before the
    // next block, which reads the positions of the shortcut and next-target buttons.
    panel.SetRadialLayout(round, attackButton->cx + attackButton->width / 2,
                          attackButton->cy + attackButton->height / 2, RadialRadius,
                          HudPanel::RadialStartAngle, HudPanel::RadialAngleStep);

    autoAttackButton = MakeButton(this, AutoAttackAction, -15, 25, 25);
    autoAttackButton->SetXY(shortcutItemButton->cx, shortcutItemButton->cy - shortcutItemButton->height - 5);
    join(autoAttackButton);
    bagButton = MakeButton(this, BagAction, -12, 25, 25);
    bagButton->SetXY(nextTargetButton->cx - nextTargetButton->width - 5, nextTargetButton->cy);
    join(bagButton);

    firstRechargeButton = MakeButton(this, FirstRechargeAction, 716, 30, 30);
    firstRechargeButton->SetXY(cx + 35, sh <= 240 ? 38 : 50);
    firstRechargeButton->SetDisabled(true);
    join(firstRechargeButton);

    // The saved order first, then the other active skills by descending level.
    std::vector<std::shared_ptr<Skill>> candidates;
    for (const auto& s : skills) {
      if (IsUsable(s)) candidates.push_back(s);
    }
    // Stable, so skills the comparator ranks as equal keep their order from the skill list.
    std::stable_sort(candidates.begin(), candidates.end(), Skill::levelDescComparator);
    const auto player = Character::GetInstance();
    const auto onBar = [this](const std::shared_ptr<Skill>& s) {
      return std::find(skillBarSkills.begin(), skillBarSkills.end(), s) != skillBarSkills.end();
    };
    for (const int16_t templateId : ReadSavedSkillHotkeys(player ? player->name : u"")) {
      const auto found = std::find_if(candidates.begin(), candidates.end(), [&](const auto& s) {
        // Saved ids without a usable skill find no match, and a repeated id cannot put the same
        // skill on the bar twice.
        return s->idTemplate == templateId && !onBar(s);
      });
      if (found != candidates.end()) skillBarSkills.push_back(*found);
    }
    for (const auto& s : candidates) {
      if (!onBar(s)) skillBarSkills.push_back(s);
    }
    // Saved once the bar is filled, so the record takes in newly learned skills and loses those no
    // longer usable.
    if (player && player->selectedSkill) SaveLastSkillConfig(player->selectedSkill->idTemplate);

    const auto n = static_cast<int32_t>(skillBarSkills.size());
    // Roughly centres the row and shifts it 40 to the left. With a width of 800 and 5 skills, x0
    // is 400 - 77 - 40 = 283 and the last slot starts at 407.
    const int32_t x0 = sw / 2 - std::max(1, n) * SlotSpacing / 2 - 40;
    const int32_t y = sh - 62;
    const auto addSlot = [&](const std::shared_ptr<Button>& button) {
      join(button);
      panel.skillSlots.push_back(button);
    };
    // An empty bar still shows one placeholder slot, so skillSlots has an entry while
    // skillBarSkills has none.
    if (n == 0) {
      auto empty = MakeButton(this, FirstSlotAction, 460, 28, 28);
      empty->SetXY(x0, y);
      addSlot(empty);
    } else {
      for (int32_t i = 0; i < n; ++i) {
        const auto templ = skillBarSkills[static_cast<size_t>(i)]->GetSkillTemplate();
        auto slot = MakeButton(this, FirstSlotAction + i, templ ? templ->idIcon : 460, 28, 28);
        slot->SetXY(x0 + SlotSpacing * i, y);
        addSlot(slot);
      }
      // This button follows the last skill with a gap of 4 more. It joins skillSlots but not
      // skillBarSkills, so the two lists can differ in length and a slot index needs checking
      // before it is used on the skills.
      if (player && player->FindEquippedItem(SusanoItemTemplate)) {
        susanoButton = MakeButton(this, SusanoAction, 620, 28, 28);
        susanoButton->SetXY(x0 + SlotSpacing * n + 4, y);
        addSlot(susanoButton);
      }
    }
  }
  // Set even when there is no panel, as the screen size may have changed above.
  data.isHudCached = false;
}

// ---- Shortcut button ------------------------------------------------------------------------------

bool GameScreen::ShortcutOffersTeleport() const {
  const auto player = Character::GetInstance();
  return hasTeleportItem && player && player->IsAutoNavigating();
}

void GameScreen::UseShortcutItem() {
  // Teleporting takes precedence over the shortcut item while the player is navigating; without a
  // target the item is used instead.
  if (ShortcutOffersTeleport() && navTarget) {
    SendTeleportToNavTarget(*navTarget);
    return;
  }
  const int32_t index = GetShortcutItemIndex();
  if (index >= 0) GameService::UseItem(index);
}

void GameScreen::SendTeleportToNavTarget(const NavigationTarget& target) {
  try {
    // One argument carries either an item or a mob: with itemId -1 and mobId 12 it sends 12. An
    // itemId of 0 still counts as an item.
    GameService::TeleportToTarget(target.mapId, target.npcId,
                                  target.itemId >= 0 ? target.itemId : target.mobId, target.x, target.y);
  } catch (const std::exception& error) {
    Utils::Println(error, "GameScreen.SendTeleportToNavTarget");
  }
}

}  // namespace Nuvero::Game
