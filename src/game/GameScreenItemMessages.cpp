// GameScreen: the messages about ground items, character effects, hit points,
// skill cooldowns, timed actions and NPC speech.
#include <algorithm>
#include <exception>
#include <string>

#include "audio/SoundManager.h"
#include "core/Message.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/EffectTemplate.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/Skill.h"
#include "game/ActionProgressWindow.h"
#include "game/FloatingText.h"
#include "game/GameScreen.h"
#include "game/WorldMessageChecks.h"
#include "platform/Log.h"
#include "world/AmbientEffect.h"
#include "world/Character.h"
#include "world/ChatBubble.h"
#include "world/CompositeEffect.h"
#include "world/Effect.h"
#include "world/ItemMap.h"
#include "world/Npc.h"
#include "world/ParticleShowerEffect.h"

namespace Nuvero::Game {

namespace {

using Checks = WorldMessageChecks;

constexpr int32_t DropSoundSlot = 21;
constexpr int32_t PickupSoundSlot = 22;
constexpr int32_t NotificationChannel = 7;
// Owner id 4, entity id 2, x 2 and y 2 make 10. The item's own bytes come on top, so this is a
// lower bound and not the record's size.
constexpr int32_t GroundItemRecordMinBytes = 10;
// The kind of timed action that reopens the window it began over.
constexpr int32_t ReopeningActionType = 4;

// Gives -1 for an effect without a template, so callers can compare kinds without a null check.
int32_t EffectKind(int32_t effectId) {
  const auto templ = DataCenter::GetInstance().GetEffectTemplate(effectId);
  return templ ? templ->type : -1;
}

// The player's own disciple object when `character` is that disciple on the map.
std::shared_ptr<Character> DiscipleCopy(const Character& character) {
  // The disciple on the map and the player's deTu can be two objects with one idEntity. Handlers
  // that change hp or mp write to both, or the two would show different values. Null means there
  // is no second object to update, including when deTu is the very object passed in.
  if (!character.IsTroThu()) return nullptr;
  const auto& deTu = Character::GetInstance()->deTu;
  return deTu && deTu.get() != &character && deTu->idEntity == character.idEntity ? deTu : nullptr;
}

// Image of shower particle i: one of three, by parity and by 3.
int32_t ShowerImage(int32_t i, int32_t even, int32_t oddOther, int32_t oddByThree) {
  // Parity is tested first, so multiples of 6 take the even image. For i = 0, 1, 2, 3 the results
  // are even, oddOther, even, oddByThree.
  if (i % 2 == 0) return even;
  return i % 3 == 0 ? oddByThree : oddOther;
}

}  // namespace

// Reads one record in its wire order: owner, entity id, x, y, item. Both the full list and a
// single drop use it, so a change to the format must suit both messages.
std::shared_ptr<ItemMap> GameScreen::ReadGroundItem(Message& msg) {
  auto ground = std::make_shared<ItemMap>();
  ground->idChar = msg.ReadInt();
  ground->idEntity = msg.ReadShort();
  const int16_t x = msg.ReadShort();
  const int16_t y = msg.ReadShort();
  ground->item = std::make_shared<Item>();
  ground->item->Read(msg);
  Checks::RequireWhole(msg, "ground item");
  ground->SetXY(x, y);
  // With the target equal to the position the item lies still. OnReceiveCharDropItem starts a
  // flight afterwards.
  ground->targetX = x;
  ground->targetY = y;
  return ground;
}

void GameScreen::OnReceiveItemMapList(Message& msg) {
  const int16_t count = msg.ReadShort();
  Checks::RequireWhole(msg, "ground item count");
  // Rejects a count the remaining bytes cannot hold before memory is reserved for it: 5 items need
  // at least 50 bytes. The negative test must come first, as the cast to size_t below would turn
  // -1 into a huge number. The product is computed in 64 bits.
  if (count < 0 || static_cast<int64_t>(count) * GroundItemRecordMinBytes > msg.Available())
    throw std::runtime_error("ground item count " + std::to_string(count) + " does not fit the message");
  // The list is built aside and moved in at the end, so a record that throws halfway leaves the
  // current ground items as they were.
  List<ItemMap> items;
  items.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) items.push_back(ReadGroundItem(msg));
  vItemMap = std::move(items);
}

void GameScreen::OnReceiveCharDropItem(Message& msg) {
  const int32_t dropperId = msg.ReadInt();
  auto ground = ReadGroundItem(msg);
  // The whole item is read and the dropper looked up before vItemMap changes, so an unknown
  // dropper adds nothing to the ground.
  const auto& dropper = Checks::Require(GetCharById(dropperId), "dropping character", dropperId);
  // The item's resting place is the first pair and the dropper's centre the second. The pickup
  // handler passes the picker's centre first and the item's place second, which reverses the
  // flight.
  ground->FlyTo(ground->cx, ground->cy, dropper.GetCenterX(), dropper.GetCenterY());
  vItemMap.push_back(std::move(ground));
  SoundManager::GetInstance().PlayBankSound(DropSoundSlot);
}

void GameScreen::OnReceiveItemMapPickedUp(Message& msg) {
  const int16_t itemId = msg.ReadShort();
  Checks::RequireWhole(msg, "pickup");
  const auto found = std::find_if(vItemMap.begin(), vItemMap.end(),
                                  [itemId](const auto& entry) { return entry && entry->idEntity == itemId; });
  if (found == vItemMap.end()) return;
  const auto ground = *found;
  const int32_t charId = msg.ReadInt();
  Checks::RequireWhole(msg, "pickup");
  // Marked before the picker is looked up, so the item counts as taken even when the picker is not
  // on this map.
  ground->isPickedUp = true;
  const auto picker = GetCharById(charId);
  if (!picker) return;
  // The item record follows only for the player's own pickup. For anyone else the message is used
  // just for the flight.
  if (picker == Character::GetInstance()) {
    auto item = std::make_shared<Item>();
    item->Read(msg);
    Checks::RequireWhole(msg, "picked-up item");
    auto& bag = picker->arrItemBag;
    // The index comes from the message and is checked against the bag size before it is used.
    auto& slot = bag[Checks::RequireIndex(item->index, bag.size(), "bag")];
    // The message carries the slot's new total, not the gain. A slot that held 5 and now holds 8
    // announces 3; an empty slot counts as 0. This must run before the slot is overwritten, or the
    // difference would be 0.
    const int32_t gained = item->GetAmount() - (slot ? slot->GetAmount() : 0);
    slot = item;
    AnnounceItemReceived(gained, *item);
    SoundManager::GetInstance().PlayBankSound(PickupSoundSlot);
  }
  constexpr int32_t PickedUpRemoveTicks = 20;
  // The item is not erased here. It stays in vItemMap with a tick count, so that its flight to the
  // picker can be seen.
  ground->removeTicks = PickedUpRemoveTicks;
  ground->FlyTo(picker->GetCenterX(), picker->GetCenterY(), ground->cx, ground->cy);
}

// Builds the caption, the amount and the item name, with an empty name when the item has no
// template. The chat log and the on-screen message are separate callbacks, and either may be
// unset.
void GameScreen::AnnounceItemReceived(int32_t amount, const Item& item) {
  const auto templ = item.GetItemTemplate();
  const std::u16string text = std::u16string(Localization::Caption::youReceived) + u" " +
                              TextUtils::FromUtf8(std::to_string(amount)) + u" " +
                              (templ ? templ->name : std::u16string());
  const auto& notices = Character::currencyNotices;
  if (notices.addChatLog) notices.addChatLog(NotificationChannel, Localization::Caption::notification, text);
  if (notices.showMessage) notices.showMessage(text, -1);
}

// Erases at once, with no flight and no sound, unlike a pickup. An id that is not in the list is
// ignored.
void GameScreen::OnReceiveItemMapRemoved(Message& msg) {
  const int16_t itemId = msg.ReadShort();
  Checks::RequireWhole(msg, "ground item removal");
  const auto found = std::find_if(vItemMap.begin(), vItemMap.end(),
                                  [itemId](const auto& entry) { return entry && entry->idEntity == itemId; });
  if (found != vItemMap.end()) vItemMap.erase(found);
}

// Changes the owner and template of an item already on the ground. Unlike removal and pickup, an
// unknown id is an error here.
void GameScreen::OnReceiveItemMapUpdate(Message& msg) {
  const int32_t ownerId = msg.ReadInt();
  const int16_t itemId = msg.ReadShort();
  const int16_t templateId = msg.ReadShort();
  Checks::RequireWhole(msg, "ground item change");
  const auto found = std::find_if(vItemMap.begin(), vItemMap.end(),
                                  [itemId](const auto& entry) { return entry && entry->idEntity == itemId; });
  if (found == vItemMap.end()) throw std::runtime_error("no ground item " + std::to_string(itemId));
  const auto ground = *found;
  ground->idChar = ownerId;
  if (!ground->item) ground->item = std::make_shared<Item>(templateId);
  ground->item->id = templateId;
  // The item is dropped from the pickup list but stays on the ground. std::erase compares the
  // pointers, so only this object goes.
  std::erase(vItemMapPickUp, ground);
  if (templateId == ItemMap::SparklingItemId) {
    pickupCooldown = 1000;
    // Off the stack directly, without its close handling.
    if (dynamic_cast<ActionProgressWindow*>(GetTopWindow()) != nullptr) CloseWindow(GetTopWindow());
  }
}

// All fields are read before the character is looked up, so a message for someone not on the map
// is consumed in full and then ignored.
void GameScreen::OnReceiveCharEffectAdd(Message& msg) {
  const int32_t id = msg.ReadInt();
  const int16_t effectId = msg.ReadShort();
  const int32_t value = msg.ReadInt();
  const int64_t start = msg.ReadLong();
  const int32_t duration = msg.ReadInt();
  Checks::RequireWhole(msg, "player effect");
  const auto character = GetCharById(id);
  if (!character) return;
  const int32_t kind = EffectKind(effectId);
  auto& effects = character->vEffect;
  // A character holds one effect of a kind here: the new one replaces the first of the same kind,
  // even if their ids differ.
  const auto same = std::find_if(effects.begin(), effects.end(), [kind](const auto& effect) {
    return effect && EffectKind(effect->id) == kind;
  });
  if (same != effects.end()) effects.erase(same);
  character->AddEffect(std::make_shared<Effect>(effectId, value, start, duration, *character));
  constexpr int32_t HpRegenKind = 6;
  constexpr int32_t MpRegenKind = 7;
  constexpr int32_t FoodKind = 0;
  if (kind == HpRegenKind) hpPotionCooldown = 0;
  if (kind == MpRegenKind) mpPotionCooldown = 0;
  if (kind == FoodKind) foodCooldown = 0;
  constexpr int16_t LiftEffectId = 59;
  if (effectId == LiftEffectId) character->cy = static_cast<int16_t>(character->cy - 20);
  // Called after the list has changed, in both the add and the remove handler, so that it works on
  // the current effects.
  character->CapNhatEffect100();
}

// Matches the exact id, not the kind. If effect A was replaced by B of the same kind, a later
// removal of A finds nothing and B stays.
void GameScreen::OnReceiveCharEffectRemove(Message& msg) {
  const int32_t id = msg.ReadInt();
  const int16_t effectId = msg.ReadShort();
  Checks::RequireWhole(msg, "player effect removal");
  const auto character = GetCharById(id);
  if (!character) return;
  auto& effects = character->vEffect;
  const auto found = std::find_if(effects.begin(), effects.end(),
                                  [effectId](const auto& e) { return e && e->id == effectId; });
  if (found != effects.end()) effects.erase(found);
  character->CapNhatEffect100();
}

// The two shower effects fill the scene around the local player, whoever the message names, and
// replace a running shower of their type. Any other effect is attached to the named character.
void GameScreen::OnReceivePlayCharEffect(Message& msg) {
  const int32_t id = msg.ReadInt();
  const int16_t effectId = msg.ReadShort();
  Checks::RequireWhole(msg, "effect on a player");
  const auto character = GetCharById(id);
  if (!character) return;
  if (effectId != RainShowerEffectId && effectId != ShakeShowerEffectId) {
    character->attachedEffects.push_back(std::make_shared<CompositeEffect>(effectId, 0, 0));
    return;
  }
  const auto player = Character::GetInstance();
  const int32_t showerType = effectId == RainShowerEffectId ? 8 : ParticleShowerEffect::TypeSeven;
  // A new shower of the same effect takes the place of the one still falling.
  std::erase_if(particleShowers, [showerType](const auto& shower) {
    // The sound is stopped before the entry goes, since the list no longer reaches the shower
    // afterwards. Null entries are kept.
    if (!shower || shower->particleType != showerType) return false;
    shower->StopSound();
    return true;
  });
  std::vector<std::shared_ptr<AmbientEffect>> particles;
  if (effectId == RainShowerEffectId) {
    constexpr int32_t Count = 3000;
    // Three screen widths, so a screen 400 wide gives a field of 1200.
    const int32_t fieldWidth = 3 * DataCenter::GetInstance().widthScreen;
    particles.reserve(Count);
    for (int32_t i = 0; i < Count; ++i) {
      particles.push_back(std::make_shared<AmbientEffect>(ShowerImage(i, 188, 187, 189), 0, 0, 0, 0, 0,
                                                          player->cx, fieldWidth, maxY));
    }
  } else {
    constexpr int32_t Count = 600;
    constexpr int32_t SlotCount = 95;
    // Only this shower shakes the screen; the rain leaves the counter alone.
    screenShakeTicks = 120;
    particles.reserve(Count);
    for (int32_t i = 0; i < Count; ++i) {
      particles.push_back(
          std::make_shared<AmbientEffect>(ShowerImage(i, 408, 407, 409), 1, 5, 7, i, SlotCount, maxX, maxY));
    }
  }
  particleShowers.push_back(
      std::make_shared<ParticleShowerEffect>(player->cx, Utils::Time(), std::move(particles), showerType));
}

// The message for the player's own character has no id in front, so own must match the message
// kind or every field is read from the wrong offset.
void GameScreen::UpdateMp(Message& msg, bool own) {
  std::shared_ptr<Character> character = Character::GetInstance();
  if (!own) {
    const int32_t id = msg.ReadInt();
    Checks::RequireWhole(msg, "mp");
    character = FindOtherCharById(id);
    if (!character) return;
  }
  const int32_t mp = msg.ReadInt();
  Checks::RequireWhole(msg, "mp");
  character->mp = mp;
  // Keeps the player's own disciple object in step with the character on the map.
  if (const auto copy = DiscipleCopy(*character)) copy->mp = mp;
}

void GameScreen::UpdateMpFull(Message& msg, bool own) {
  // The 0 is a placeholder: with own set, no lookup by id takes place.
  const int32_t id = own ? 0 : msg.ReadInt();
  const int32_t mpFull = msg.ReadInt();
  const int32_t mp = msg.ReadInt();
  Checks::RequireWhole(msg, "max mp");
  const auto character = own ? Character::GetInstance() : FindOtherCharById(id);
  if (!character) return;
  character->mpFull = mpFull;
  character->mp = mp;
  if (const auto copy = DiscipleCopy(*character)) {
    copy->mpFull = mpFull;
    copy->mp = mp;
  }
}

// Everything is read and checked before the character changes, so a death message that is cut
// short leaves hp and state alone.
void GameScreen::UpdateHp(Message& msg, bool own) {
  std::shared_ptr<Character> character = Character::GetInstance();
  if (!own) {
    const int32_t id = msg.ReadInt();
    Checks::RequireWhole(msg, "hp");
    character = FindOtherCharById(id);
    if (!character) return;
  }
  const int32_t hp = msg.ReadInt();
  Checks::RequireWhole(msg, "hp");
  int16_t deathX = 0;
  int16_t deathY = 0;
  std::u16string killer;
  // The place of death and the killer's name are in the message only when hp is below 1; reading
  // them otherwise would run into bytes that are not there.
  if (hp < 1) {
    deathX = msg.ReadShort();
    deathY = msg.ReadShort();
    killer = msg.ReadUTF();
    Checks::RequireWhole(msg, "death");
  }
  // Only a loss shows a number: from 100 to 70 gives "30", while healing shows nothing. It must
  // run before hp is assigned, as it needs the old value.
  if (hp < character->hp) {
    FloatingText::AddText(TextUtils::FromUtf8(std::to_string(character->hp - hp)), character,
                          character->height + 28, own ? 3 : 0);
  }
  character->hp = hp;
  if (hp < 1) {
    // Set before StartDying so that the place of death is known when dying begins.
    character->deathX = deathX;
    character->deathY = deathY;
    character->StartDying(killer);
  }
  if (const auto copy = DiscipleCopy(*character)) copy->hp = hp;
}

// Sets both values directly. A lower hp here shows no floating number and starts no death, unlike
// UpdateHp.
void GameScreen::UpdateHpFull(Message& msg, bool own) {
  const int32_t id = own ? 0 : msg.ReadInt();
  const int32_t hpFull = msg.ReadInt();
  const int32_t hp = msg.ReadInt();
  Checks::RequireWhole(msg, "max hp");
  const auto character = own ? Character::GetInstance() : FindOtherCharById(id);
  if (!character) return;
  character->hpFull = hpFull;
  character->hp = hp;
  if (const auto copy = DiscipleCopy(*character)) {
    copy->hpFull = hpFull;
    copy->hp = hp;
  }
}

void GameScreen::OnReceiveSkillCooldownAndMp(Message& msg) {
  const int32_t mp = msg.ReadInt();
  const int16_t templateId = msg.ReadShort();
  const int64_t cooldown = msg.ReadLong();
  Checks::RequireWhole(msg, "skill cooldown");
  Character::GetInstance()->mp = mp;
  // Looked up by idTemplate, whereas OnReceiveSkillCooldownStart looks up by id. Mp is already set
  // by now, so it changes even when the skill is not on the bar.
  const auto skill = std::find_if(skillBarSkills.begin(), skillBarSkills.end(),
                                  [templateId](const auto& s) { return s && s->idTemplate == templateId; });
  if (skill == skillBarSkills.end()) return;
  // The message gives a remaining time in milliseconds, stored as a point in time: at 10000 a
  // cooldown of 1500 is stored as 11500. Zero or less is stored as now.
  const int64_t now = Utils::Time();
  (*skill)->time = cooldown < 1 ? now : now + cooldown;
}

void GameScreen::OnReceiveSkillCooldownStart(Message& msg) {
  const int16_t id = msg.ReadShort();
  Checks::RequireWhole(msg, "skill cooldown start");
  const auto skill = std::find_if(skillBarSkills.begin(), skillBarSkills.end(),
                                  [id](const auto& s) { return s && s->id == id; });
  if (skill != skillBarSkills.end()) (*skill)->StartCooldown();
}

void GameScreen::OnReceiveActionProgressStart(Message& msg) {
  const int32_t duration = msg.ReadInt();
  const std::u16string text = msg.ReadUTF();
  const int8_t actionType = msg.ReadByte();
  Checks::RequireWhole(msg, "timed action");
  std::shared_ptr<Character> character = Character::GetInstance();
  // The id and the held item are optional tails of 4 and 2 bytes. Without an id the action belongs
  // to the player.
  if (msg.Available() >= 4) {
    const int32_t id = msg.ReadInt();
    character = GetCharById(id);
    Checks::Require(character, "character", id);
    if (msg.Available() >= 2) character->heldItemTemplateId = msg.ReadShort();
  }
  // Others only show the item they hold; the progress window opens for the player alone.
  if (character == Character::GetInstance())
    OpenWindow(std::make_shared<ActionProgressWindow>(this, duration, text, actionType));
}

void GameScreen::OnReceiveActionProgressEnd(Message& msg) {
  const int32_t id = msg.ReadInt();
  Checks::RequireWhole(msg, "timed action end");
  const auto character = GetCharById(id);
  if (!character) return;
  // -1 clears the held item for any character, while the windows below concern only the player.
  character->heldItemTemplateId = -1;
  pickupCooldown = 1000;
  if (character != Character::GetInstance()) return;
  // Every action progress window, from the top down. An action of kind 4 begun over a window
  // that asks for it (the treasure chest) opens that window again.
  for (size_t i = windowStack.size(); i-- > 0;) {
    // Close can take windows off the stack, so the index is checked again on each turn. With three
    // windows, if closing index 2 leaves one, index 1 is skipped and index 0 still visited.
    if (i >= windowStack.size()) continue;
    const auto window = std::dynamic_pointer_cast<ActionProgressWindow>(windowStack[i]);
    if (!window) continue;
    window->Close();
    // The local shared pointer keeps the closed window alive, so its previousWindow and actionType
    // can still be read after Close.
    const auto previous = window->previousWindow;
    if (window->actionType == ReopeningActionType && previous && reopenAfterTimedAction &&
        reopenAfterTimedAction(*previous)) {
      DataCenter::GetInstance().isHudCached = false;
      OpenWindow(previous);
    }
  }
  RefreshTopWindow();
  DataCenter::GetInstance().isHudCached = false;
}

void GameScreen::OnReceiveNpcChat(Message& msg) {
  const int16_t index = msg.ReadShort();
  std::u16string text = msg.ReadUTF();
  Checks::RequireWhole(msg, "NPC chat");
  // The message names the NPC by its position in vNpc, the same number OnReceiveJoinMap stores as
  // idEntity. Reordering or erasing entries would send the speech to the wrong NPC.
  auto& npc = vNpc[Checks::RequireIndex(index, vNpc.size(), "NPC")];
  Checks::Require(npc, "NPC", index).chatBubble = std::make_shared<ChatBubble>(std::move(text));
}

void GameScreen::OnReceiveNpcState(Message& msg) {
  const int16_t index = msg.ReadShort();
  const int8_t state = msg.ReadByte();
  const int16_t x = msg.ReadShort();
  const int16_t y = msg.ReadShort();
  Checks::RequireWhole(msg, "NPC state");
  // An NPC the list does not hold is ignored.
  if (index < 0 || static_cast<size_t>(index) >= vNpc.size() || !vNpc[static_cast<size_t>(index)]) return;
  const auto npc = vNpc[static_cast<size_t>(index)];
  npc->status = state;
  npc->cx = x;
  npc->cy = y;
  // Runs once both coordinates are in place, since it adjusts the position just received.
  npc->SnapToGround();
  // A hidden NPC must not stay selected, or the player could go on approaching and addressing it.
  if (state == Entity::StatusHidden && selectedTarget == npc) ClearTarget();
}

void GameScreen::OnReceiveCompositeEffect(Message& msg) {
  const int16_t effectId = msg.ReadShort();
  const int16_t x = msg.ReadShort();
  const int16_t y = msg.ReadShort();
  const int8_t loops = msg.ReadByte();
  Checks::RequireWhole(msg, "composite effect");
  auto effect = std::make_shared<CompositeEffect>(effectId, x, y, loops);
  if (effectId == SingleEffectTemplateId) {
    // The server keeps one of these running: a new one replaces it, one with no runs stops it.
    if (effect->loopsLeft != 0) {
      // Copied and not moved, because the same object is also added to compositeEffects below.
      effect327 = effect;
    } else if (effect327) {
      // The effect is shared with compositeEffects, so setting its runs to 0 also reaches the copy
      // of the pointer held there. Only then is the handle released.
      effect327->loopsLeft = 0;
      effect327.reset();
    }
  }
  compositeEffects.push_back(std::move(effect));
}

void GameScreen::OnReceiveNpc72Override(Message& msg) {
  std::u16string name = msg.ReadUTF();
  const int16_t templateId = msg.ReadShort();
  // Name and template change together or not at all. A message that is cut short is ignored
  // without an error.
  if (msg.RanPastEnd()) return;
  npc72Name = std::move(name);
  npc72TemplateId = templateId;
}

}  // namespace Nuvero::Game
