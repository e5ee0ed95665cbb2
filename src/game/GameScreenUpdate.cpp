// GameScreen: the per-tick world update.
#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "audio/SoundManager.h"
#include "core/OnceLog.h"
#include "core/OverlapWindow.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/EffectTemplate.h"
#include "data/GameSettings.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/MobTemplate.h"
#include "data/Thu.h"
#include "game/FloatingText.h"
#include "game/GameScreen.h"
#include "game/HudPanel.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "screens/SettingsTab.h"
#include "ui/Button.h"
#include "ui/KeyState.h"
#include "ui/LoadingProgressBar.h"
#include "ui/ScreenNotices.h"
#include "world/AmbientEffect.h"
#include "world/AnimEffect.h"
#include "world/Character.h"
#include "world/CompositeEffect.h"
#include "world/DataBlockMap.h"
#include "world/Effect.h"
#include "world/EntityComparators.h"
#include "world/EntityShadow.h"
#include "world/EntitySorter.h"
#include "world/ItemMap.h"
#include "world/MapObject.h"
#include "world/Mob.h"
#include "world/Npc.h"
#include "world/ParticleShowerEffect.h"
#include "world/ProjectileEffect.h"
#include "world/TrailMark.h"
#include "world/WayPoint.h"
#include "world/XYBlockMap.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t WalkOffMapTickLimit = 50;
constexpr int32_t PlayTimeRequestSeconds = 300;
constexpr int32_t PickupReady = 1000;
constexpr int32_t TeleportItem = 601;
constexpr int32_t BattleMapHpItemMap = 45;
constexpr int32_t BattleMapHpItem = 659;
constexpr int32_t Item720 = 720;
constexpr int32_t TheLucDaoItem = 548;
constexpr int32_t TinhThachItem = 160;
constexpr int32_t SparklingItem = 224;
constexpr int64_t AutoSellIntervalMillis = 1000;
constexpr size_t AutoSellSwitchByte = 9;
constexpr size_t AutoSellMaxOptionsByte = 16;
constexpr int32_t ConsumableWarningLevel = 10;
constexpr int64_t NoHpPotionWarningMillis = 800000;
constexpr int64_t NoMpPotionWarningMillis = 900000000;
constexpr int64_t NoFoodWarningMillis = 1000000000;
constexpr int32_t WarningColor = static_cast<int32_t>(0xFFFFF600u);
constexpr int32_t IdleAssistSetting = 18;
constexpr int32_t IdleAssistPeriodSetting = 19;
// From this many other players in view on, bodies are hidden.
constexpr int32_t MaxVisibleBodies = 30;
constexpr int32_t SusanooBodySlot = 14;
constexpr int32_t SusanooItem = 788;
constexpr int32_t EscortRange = 16;
constexpr int32_t EscortDistance = 15;
constexpr int32_t RandomEffectId = 181;
constexpr int32_t QuestPanelModeSetting = 13;

// Map objects whose effect id stands for a monster, and the monster's template (-1: a new monster's own).
int32_t MonsterTemplateOfEffect(int32_t idEff) {
  switch (idEff) {
    case 152:
      return 204;
    case 162:
      return 206;
    case 163:
      return 205;
    case 164:
      return 209;
    case 165:
      return 207;
    case 166:
      return 212;
    case 167:
      return 208;
    case 168:
      return 210;
    case 169:
      return 211;
    case 190:
      return 247;
    case 268:
      return 272;
    case 315:
      return -1;
    default:
      return -2;
  }
}

bool HasEffectOfType(const Character& character, int32_t type) {
  const auto& templates = DataCenter::GetInstance().effectTemplates;
  for (const auto& effect : character.vEffect) {
    if (!effect || effect->id < 0 || static_cast<size_t>(effect->id) >= templates.size()) continue;
    const auto& templ = templates[static_cast<size_t>(effect->id)];
    if (templ && templ->type == type) return true;
  }
  return false;
}

// The tick's shadows: the last tick's that nothing but the draw list holds are
// made afresh in place once the list is emptied, without a new allocation each
// (and without a reference of their own to each between two ticks).
class ShadowRecycler {
 public:
  // Before the draw list is emptied: the shadows that only the list holds are
  // taken out of it (the others go with the list as it is emptied).
  void Collect(GameScreen::List<Entity>& drawList) {
    for (auto& entry : drawList) {
      if (entry && entry->GetKind() == EntityShadow::EntityKind && entry.use_count() == 1) {
        spare_.push_back(std::static_pointer_cast<EntityShadow>(std::move(entry)));
      }
    }
  }
  // Once it is emptied: the spares let their owners go as they would have with the list.
  void ReleaseOwners() {
    for (const auto& shadow : spare_) shadow->owner.reset();
  }
  // A shadow faces no way: the owner's facing is not asked.
  std::shared_ptr<EntityShadow> Make(int32_t x, int32_t y, const std::shared_ptr<Entity>& owner) {
    std::shared_ptr<EntityShadow> shadow;
    if (spare_.empty()) {
      shadow = std::make_shared<EntityShadow>(false, x, y, owner);
    } else {
      shadow = std::move(spare_.back());
      spare_.pop_back();
      // Every field as a new shadow's: the spare is made afresh where it lies
      // (nothing but its holders refers to it, and they keep pointing at it; a
      // shadow's construction allocates nothing and cannot fail).
      EntityShadow* const place = shadow.get();
      std::destroy_at(place);
      std::construct_at(place, false, x, y, owner);
    }
    return shadow;
  }
  void Release() { spare_.clear(); }

 private:
  std::vector<std::shared_ptr<EntityShadow>> spare_;
};

ShadowRecycler& Shadows() {
  thread_local ShadowRecycler shadows;
  return shadows;
}

// Each trail mark may take itself out of the list: walk a copy.
void UpdateTrails(Entity& owner, GameScreen::List<Entity>& drawList) {
  if (owner.trails.empty()) return;
  const auto marks = owner.trails;
  for (const auto& mark : marks) {
    if (!mark) continue;
    mark->Update();
    drawList.emplace_back(mark);
  }
}

}  // namespace

int64_t GameScreen::AutoRestartLimitMillis(int32_t periodIndex) {
  if (periodIndex < 1) return -1;
  if (periodIndex == 1) return 1800000;
  return static_cast<int64_t>(periodIndex - 1) * 3600000;
}

void GameScreen::Update() {
  auto& data = DataCenter::GetInstance();
  const auto player = Character::GetInstance();
  const OverlapWindow camera(data.cameraX, data.cameraY, data.cameraRight, data.cameraBottom);
  // Each entity as its own class: the boxes of the final ones (monsters, NPCs,
  // ground items, effects) are read inline, without a virtual call per side.
  const auto visible = [&](const auto& entity, int32_t grow) {
    return camera.Meets(entity.GetLeft() - grow, entity.GetTop() - grow, entity.GetRight() + grow,
                        entity.GetBottom() + grow);
  };
  auto& shadows = Shadows();
  const auto addShadow = [this, &shadows](const std::shared_ptr<Entity>& owner, int32_t x, int32_t y) {
    drawList.emplace_back(shadows.Make(x, y, owner));
  };

  // The settings window's store, read once per tick (each look-up refreshes the window).
  const auto settings = SettingsTab::GetInstance();

  // 1 to 4.
  if (tickHooks.autoPlayUpdate) tickHooks.autoPlayUpdate();
  stopJumpSoundPending = !IsMapReady();
  if (isWalkingOffMap) {
    if (++walkOffMapTicks > WalkOffMapTickLimit) {
      isWalkingOffMap = false;
      player->StopMove();
    }
  } else {
    walkOffMapTicks = 0;
  }
  if (firstRechargeButton) firstRechargeButton->SetHidden(DataCenter::isReviewMode || pointNAP > 0);

  try {
    // 5. Play time.
    const int64_t now = Utils::Time();
    if (now / 1000 - lastPlayTimeRequestSecond > PlayTimeRequestSeconds) {
      lastPlayTimeRequestSecond = static_cast<int32_t>(now / 1000);
      GameService::RequestPlayTime();
    }
    // 6. Pickup cooldown.
    if (pickupCooldown <= PickupReady - 1) {
      if (--pickupCooldown < 0) pickupCooldown = PickupReady;
    }
    // 7. Bag tallies.
    UpdateBagTallies(*player, *settings);
    // 8, 9. The loading state.
    ForceExitLoadingIfTimedOut();
    if (loadingBar) {
      CloseTopFeatureWindow();
      try {
        loadingBar->Update();
      } catch (const std::exception&) {
        // A broken bar step is tried again next tick.
      }
      if (loadingBar && data.gameTick % 2 == 0 && loadingBar->progress <= 89) loadingBar->Advance();
    }
    if (!isMapDataLoaded) return;

    // 10 to 13.
    UpdateIdleAssistRestart(*settings);
    if (closeFeatureWindowCountdown > 0) {
      if (closeFeatureWindowCountdown-- == 1) CloseTopFeatureWindow();
    }
    if (DataCenter::autoLoginState == 2) {
      DataCenter::autoLoginState = 0;
      if (SettingsTab::autoTrainSpotMapId >= 0) returnToTrainSpot = true;
    }
    if (voiceRecordStartTime > 0 && windowStack.size() == 1 && tickHooks.stopVoiceRecording) {
      tickHooks.stopVoiceRecording();
    }

    // 14 to 16. Nothing from here to the painting order edits the map's
    // polygons or lines: the ground searches of the entity updates check them once.
    std::optional<XYBlockMap::SteadyGeometryScope> steadyGeometry;
    steadyGeometry.emplace();
    struct ReleaseSpareShadows {
      ~ReleaseSpareShadows() { Shadows().Release(); }
    } releaseSpareShadows;
    shadows.Collect(drawList);
    drawList.clear();
    shadows.ReleaseOwners();
    targetCandidates.clear();
    if (selectedTarget) {
      const Entity* target = selectedTarget.get();
      const auto* mob = EntityCast<const Mob>(target);
      const auto* item = EntityCast<const ItemMap>(target);
      const auto holds = [target](const auto& list) {
        return std::any_of(list.begin(), list.end(), [target](const auto& e) { return e.get() == target; });
      };
      if ((mob && !mob->IsAttackable()) || (item && item->item && item->item->id == SparklingItem) ||
          !(holds(vItemMap) || holds(vChar) || holds(vNpc) || holds(vMob))) {
        selectedTarget.reset();
      }
    }
    if (!isTimeHoatDong) {
      for (const auto& wp : vWayPoint) {
        if (wp && visible(*wp, 60)) drawList.emplace_back(wp);
      }
    }

    // 17. Map objects.
    for (const auto& object : mapObjects) {
      if (!object) continue;
      try {
        UpdateMapObject(*object);
      } catch (const std::exception& error) {
        OnceLog::Println(error, "GameScreen.Update");
      }
      if (visible(*object, 0)) drawList.emplace_back(object);
    }

    // 18, 19.
    if (susanoButton) {
      const auto& body = player->arrItemBody;
      const auto& worn =
          SusanooBodySlot < static_cast<int32_t>(body.size()) ? body[SusanooBodySlot] : nullptr;
      const bool shown =
          worn && (worn->id == SusanooItem || worn->strOptions.find(u";333,0") != std::u16string::npos);
      susanoButton->SetHidden(!shown);
    }
    UpdateMove();

    // 20. The player.
    drawList.emplace_back(player);
    if (player->status != Entity::StatusHidden && player->deathLandTicks == 0) {
      addShadow(player, player->shadowX, player->shadowY);
      for (const auto& companion : {player->escortMob, player->pet}) {
        if (companion) addShadow(companion, companion->shadowX, companion->shadowY);
      }
      if (const auto& clone = player->phanThanClone) addShadow(clone, clone->shadowX, clone->shadowY);
    }
    UpdateTrails(*player, drawList);

    // 21, 22. Other players. An entity's own update never adds or removes the map's
    // players, monsters or NPCs (only server messages do), so their lists are walked in place.
    int32_t visibleCount = 0;
    for (const auto& other : vChar) {
      if (!other) continue;
      other->Update();
      if (visible(*other, 0)) {
        other->isBodyHidden = false;
        if (++visibleCount > MaxVisibleBodies && other != selectedTarget && other != player) {
          other->isBodyHidden = true;
        }
        drawList.emplace_back(other);
        if (other->status != Entity::StatusHidden && other->deathLandTicks == 0) {
          addShadow(other, other->shadowX, other->shadowY);
          if (const auto& escort = other->escortMob) addShadow(escort, escort->shadowX, escort->shadowY);
        }
        targetCandidates.emplace_back(other);
      }
      UpdateTrails(*other, drawList);
    }
    for (size_t i = vCharWaitRemove.size(); i-- > 0;) {
      const auto entry = vCharWaitRemove[i];
      const auto inMap = std::find(vChar.begin(), vChar.end(), entry);
      if (inMap == vChar.end()) {
        vCharWaitRemove.erase(vCharWaitRemove.begin() + static_cast<std::ptrdiff_t>(i));
      } else if (!entry->pointMove && entry->vPointMove.empty()) {
        vCharWaitRemove.erase(vCharWaitRemove.begin() + static_cast<std::ptrdiff_t>(i));
        vChar.erase(inMap);
      }
    }

    // 23. Monsters.
    isEscortingMob = false;
    for (const auto& mob : vMob) {
      if (!mob) continue;
      try {
        mob->Update();
        const bool escorted = (mob->id == 293 || mob->id == 294 || taskId == 4 || taskId == 14) &&
                              mob->nameChar == player->name && !player->IsDead();
        if (escorted) {
          if (Utils::GetRange(player->cx, player->cy, mob->cx, mob->cy) >= EscortRange) {
            const int32_t behind =
                mob->dir == Entity::DirLeft ? mob->cx + EscortDistance : mob->cx - EscortDistance;
            player->MoveTo(behind, mob->cy, mob->dir);
          }
          isEscortingMob = true;
        }
        if (camera.Meets(mob->GetLeft() - 60, mob->GetTop() - 60, mob->GetRight() + 60,
                         mob->GetPaintBottom() + 60)) {
          drawList.emplace_back(mob);
          if (mob->status == Entity::StatusDead || mob->status == Entity::StatusHidden) continue;
          addShadow(mob, mob->shadowX, mob->shadowY);
          if (mob->status != Entity::StatusDying) targetCandidates.emplace_back(mob);
        }
        UpdateTrails(*mob, drawList);
      } catch (const std::exception&) {
        // A broken monster is skipped for this tick.
      }
    }

    // 24. Decorative monsters.
    for (size_t i = effectMobs.size(); i-- > 0;) {
      try {
        const auto mob = effectMobs[i];
        if (!mob) continue;
        mob->status = Entity::StatusMoving;
        mob->Update();
        if (--mob->lifetimeTicks < 0) {
          effectMobs.erase(effectMobs.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (camera.Meets(mob->GetLeft() - 60, mob->GetTop() - 60, mob->GetRight() + 60,
                                mob->GetPaintBottom() + 60)) {
          drawList.emplace_back(mob);
        }
      } catch (const std::exception&) {
        // A broken decoration is skipped for this tick.
      }
    }

    // 25. NPCs.
    for (const auto& npc : vNpc) {
      if (!npc) continue;
      try {
        npc->Update();
        if (!camera.Meets(npc->GetLeft(), npc->GetTop(), npc->GetRight(), npc->cy + npc->height)) continue;
        drawList.emplace_back(npc);
        if (npc->status == Entity::StatusHidden) continue;
        addShadow(npc, npc->cx, npc->cy);
        if (!npc->IsDead()) targetCandidates.emplace_back(npc);
      } catch (const std::exception&) {
        // A broken NPC is skipped for this tick.
      }
    }

    // 26. Ground items.
    for (size_t i = vItemMap.size(); i-- > 0;) {
      try {
        if (i >= vItemMap.size()) continue;
        const auto item = vItemMap[i];
        if (!item) continue;
        item->Update();
        if (!visible(*item, 0)) continue;
        drawList.emplace_back(item);
        if (item->item && item->item->id != SparklingItem) targetCandidates.emplace_back(item);
      } catch (const std::exception&) {
        // A broken ground item is skipped for this tick.
      }
    }

    // 27 to 30. Effects.
    for (size_t i = projectileEffects.size(); i-- > 0;) {
      // An effect's update only adds effects: the one at i stays held by its list.
      ProjectileEffect* const projectile = projectileEffects[i].get();
      if (!projectile) continue;
      projectile->Update();
      if (projectile->IsFinished())
        projectileEffects.erase(projectileEffects.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (size_t i = compositeEffects.size(); i-- > 0;) {
      CompositeEffect* const effect = compositeEffects[i].get();
      if (!effect) continue;
      effect->UpdateEmitting();
      if (effect->IsFinished()) {
        compositeEffects.erase(compositeEffects.begin() + static_cast<std::ptrdiff_t>(i));
      } else if (visible(*effect, 50)) {
        drawList.emplace_back(compositeEffects[i]);
      }
    }
    for (size_t i = animEffects.size(); i-- > 0;) {
      AnimEffect* const effect = animEffects[i].get();
      if (!effect) continue;
      effect->Update();
      if (effect->IsFinished()) {
        animEffects.erase(animEffects.begin() + static_cast<std::ptrdiff_t>(i));
      } else if (visible(*effect, 50)) {
        drawList.emplace_back(animEffects[i]);
      }
    }
    if (targetMarkerEffect) targetMarkerEffect->Update();
    if (placeholderEffect) placeholderEffect->Update();

    // 31, 32.
    for (int32_t* cooldown : {&hpPotionCooldown, &mpPotionCooldown, &foodCooldown, &wineCooldown}) {
      if (*cooldown > 0) --*cooldown;
    }
    if (tickHooks.autoPlayTurn) tickHooks.autoPlayTurn();

    // 33, 34. Ambient effects and weather.
    for (const auto* list : {&mapAmbientEffects, &weatherParticles}) {
      for (const auto& effect : *list) {
        if (!effect) continue;
        effect->Update();
        if (visible(*effect, 50)) drawList.emplace_back(effect);
      }
    }
    std::erase_if(particleShowers, [](const auto& shower) { return !shower || shower->IsExpired(); });

    steadyGeometry.reset();

    // 35. The painting order.
    try {
      EntitySorter::Tick().SortForDrawing(drawList);
    } catch (const std::exception& error) {
      OnceLog::Println(error, "GameScreen.Update");
    }

    // 36. HUD panels.
    for (const auto* panel : {&miniMapPanel, &featureIconPanel}) {
      if (*panel) (*panel)->Update();
    }
    if (questPartyPanel) {
      questPartyPanel->Update();
      if (!questPanelModeRestored && questTracker) {
        questPanelModeRestored = true;
        SetQuestPanelMode(GameSettings::GetInstance().ReadByte(QuestPanelModeSetting));
      }
      if (!questPartyPanel->IsAnimating() && questListButton) {
        questListButton->SetHidden(!questPartyPanel->IsExpandedOrExpanding());
      }
    }
    for (const auto* panel : {&joystickChatPanel, &skillButtonPanel}) {
      if (*panel) (*panel)->Update();
    }
    FloatingText::UpdateAll();

    // 37 to 41.
    if (forcedTargetTicks >= 1) {
      --forcedTargetTicks;
      selectedTarget = forcedTarget;
    } else if (isApproachingTarget && selectedTarget) {
      InteractWithTarget(false);
    } else {
      ValidateOrSelectTarget();
    }
    hasUnreadMail =
        std::any_of(vThu.begin(), vThu.end(), [](const auto& mail) { return mail && !mail->isRead; });
    if (!offlineExpReportText.empty() && windowStack.size() == 1 && data.isHudCached &&
        tickHooks.openOfflineExpWindow) {
      tickHooks.openOfflineExpWindow(*this);
    }
    if (isWalkingOffMap && (player->cx >= maxX || player->cx < 1)) {
      isWalkingOffMap = false;
      player->SyncPosition();
    }
    const bool ready = IsMapReady();
    if (ready) EnsureHudInitialized();

    // 42 to 44.
    if (ready && !isWaitingForMap && !isWalkingOffMap && !isTimeHoatDong &&
        (!settings->autoTrain || navTarget)) {
      CheckWayPoints();
    }
    if (stopJumpSoundPending) {
      stopJumpSoundPending = false;
      SoundManager::GetInstance().StopJumpSound();
    }
    UpdateTutorialPointer();
  } catch (const std::exception& error) {
    OnceLog::Println(error, "GameScreen.Update");
  }
  // 45.
  UpdateMapMusic();
}

void GameScreen::UpdateBagTallies(Character& player, const SettingsTab& settings) {
  hasTeleportItem = false;
  item720Count = hpPotionCount = tinhThachCount = theLucDao = mpPotionCount = foodCount = shortcutItemCount =
      0;
  try {
    const int64_t now = Utils::Time();
    const int64_t elapsed = now - lastAutoItemActionTime;
    const auto& block = settings.autoSettings;
    const auto settingByte = [&block](size_t index) -> int32_t {
      return index < block.size() ? block[index] : -1;
    };
    const bool autoSell =
        elapsed > AutoSellIntervalMillis && settingByte(AutoSellSwitchByte) == 0 && player.rank >= 1;
    const int32_t maxOptions = settingByte(AutoSellMaxOptionsByte);
    for (const auto& item : List<Item>(player.arrItemBag)) {
      if (!item) continue;
      const int32_t amount = item->GetAmount();
      if (item->id == TeleportItem) hasTeleportItem = true;
      if (mapID == BattleMapHpItemMap) {
        if (item->id == BattleMapHpItem) hpPotionCount += amount;
      } else {
        const auto templ = item->GetItemTemplate();
        const int32_t type = templ ? templ->type : -1;
        if (type == 22) {
          hpPotionCount += amount;
        } else if (type == 23) {
          mpPotionCount += amount;
        } else if (type == 24) {
          foodCount += amount;
        } else if (item->id == Item720) {
          item720Count += amount;
        }
      }
      if (item->id == shortcutItemId) {
        shortcutItemCount += amount;
      } else if (item->id == TheLucDaoItem) {
        theLucDao += amount;
      } else if (item->id == TinhThachItem) {
        tinhThachCount += amount;
      }
      if (autoSell && item->IsMainEquipment() && item->level == 0 && item->GetTinhThachValue() == 0 &&
          (maxOptions < 1 || static_cast<int32_t>(item->GetOptions().size()) <= maxOptions)) {
        SendSellItem(*item, true);
        lastAutoItemActionTime = now;
      }
    }
    if (player.Level() < ConsumableWarningLevel) return;
    if (tickHooks.setMissingConsumables) {
      tickHooks.setMissingConsumables(hpPotionCount == 0 || mpPotionCount == 0, foodCount == 0);
    }
    auto& toasts = ToastMessage::GetInstance();
    if (hpPotionCount == 0 && now - lastNoHpPotionWarning >= NoHpPotionWarningMillis) {
      toasts.AddMessage(Caption::noHpPotionsInBag, GameFont::regular, WarningColor);
      lastNoHpPotionWarning = now;
    } else if (mpPotionCount == 0 && now - lastNoMpPotionWarning >= NoMpPotionWarningMillis) {
      toasts.AddMessage(Caption::noMpPotionsInBag, GameFont::regular, WarningColor);
      lastNoMpPotionWarning = now;
    } else if (foodCount == 0 && now - lastNoFoodWarning >= NoFoodWarningMillis &&
               !HasEffectOfType(player, 0)) {
      toasts.AddMessage(Caption::noFoodInBag, GameFont::regular, WarningColor);
      lastNoFoodWarning = now;
    }
  } catch (const std::exception&) {
    // The tallies of a broken bag stay as far as they got.
  }
}

void GameScreen::UpdateIdleAssistRestart(const SettingsTab& settingsTab) {
  auto& settings = GameSettings::GetInstance();
  const bool desktop = tickHooks.isPC ? tickHooks.isPC() : (isDesktopBuild && isDesktopBuild());
  if (!settings.ReadBoolean(IdleAssistSetting) || !settingsTab.autoTrain || !desktop) {
    autoRestartStartTime = 0;
    return;
  }
  const int64_t now = Utils::DeviceTime();
  if (autoRestartStartTime == 0) autoRestartStartTime = now;
  const int64_t limit = AutoRestartLimitMillis(settings.ReadByte(IdleAssistPeriodSetting));
  if (limit < 0) {
    autoRestartStartTime = 0;
    return;
  }
  if (now - autoRestartStartTime <= limit) return;
  // A restart that has no effect on this platform starts a new period rather than being asked for every tick.
  autoRestartStartTime = now;
  SaveAutoReloginData();
  if (tickHooks.restartForIdleAssist) tickHooks.restartForIdleAssist();
}

void GameScreen::UpdateMapObject(MapObject& object) {
  const auto templ = object.GetTemplate();
  const int32_t idEff = templ ? templ->idEff : -1;
  const int32_t monsterTemplate = MonsterTemplateOfEffect(idEff);
  if (monsterTemplate >= -1 && !object.mob) {
    auto mob = std::make_shared<Mob>();
    if (monsterTemplate >= 0) mob->id = static_cast<int16_t>(monsterTemplate);
    mob->hp = 1;
    mob->PlaceAt(object.cx, object.cy);
    const auto mobTemplate = mob->GetMobTemplate();
    object.width = mobTemplate->width;
    object.height = mobTemplate->height;
    mob->speedMove = mobTemplate->speedMoveByte;
    mob->dir = Utils::NextBoolean() ? Entity::DirRight : Entity::DirLeft;
    object.mob = std::move(mob);
  } else if (monsterTemplate == -2 && idEff >= 0 && !object.effect) {
    if (idEff == RandomEffectId) {
      if (Utils::NextInt(100) == 0) {
        int32_t x = object.cx + Utils::NextInt(-100, 100);
        if (x <= 10) x = 10;
        if (x > maxX) x = maxX - 10;
        int32_t y = object.cy + Utils::NextInt(-10, 10);
        if (y <= 720) y = 720;
        if (y > maxY) y = maxY - 5;
        object.effect = std::make_shared<CompositeEffect>(idEff, x, y, 1);
      }
    } else {
      object.effect = std::make_shared<CompositeEffect>(idEff, object.cx, object.cy, -1);
    }
    if (object.effect && object.transform == MapObject::TransformMirror) object.effect->mirrored = true;
  }
  if (object.mob) {
    object.mob->Update();
    object.width = object.mob->width;
    object.height = object.mob->height;
    object.SetXY(object.mob->cx, object.mob->cy);
  }
  if (object.effect) {
    object.effect->UpdateEmitting();
    object.width = object.effect->width;
    object.height = object.effect->height;
    if (idEff != RandomEffectId) object.SetXY(object.effect->cx, object.effect->cy);
    if (object.effect->IsFinished()) object.effect.reset();
  }
}

}  // namespace Nuvero::Game
