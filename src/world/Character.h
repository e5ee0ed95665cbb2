#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ItemWearer.h"
#include "data/SkillCaster.h"
#include "world/DanhHieuByQorvex.h"
#include "world/Entity.h"

namespace Nuvero::Game {

class ChargedSkillCast;
class ChatBubble;
class ClanTag;
class CompositeEffect;
class DanhHieu;
class Effect;
class GameImage;
class Item;
class ItemTemplate;
class ItemMap;
class Message;
class Mob;
class MovePoint;
class NavigationTarget;
class NoiTai;
class PartLayer;
class PartLayerGroup;
class PhanThan;
class Skill;
class SkillCastAnimation;
class SkillClan;
struct SkillListState;

// A player character on the map: the player's own (GetInstance) and every other
// player the server shows. Sources by topic: Character.cpp (construction,
// accessors), CharacterRecords.cpp (the wire records), CharacterWallet.cpp
// (currencies, bag queries, element cycle, level), CharacterMovement.cpp
// (movement steps and input moves), CharacterState.cpp (pose, facing, death).
class Character : public Entity, public ItemWearer, public SkillCaster {
 public:
  // An animated title picture, owned by one title.
  using DanhHieuByQorvex = Nuvero::Game::DanhHieuByQorvex;

  // Equipment slots (the slot of a worn item is its template type).
  static constexpr int32_t BodySlotCount = 19;
  static constexpr int32_t SlotPet = 10;
  static constexpr int32_t SlotCloak = 12;
  static constexpr int32_t SlotCaiTrang = 14;
  static constexpr int32_t SlotThoiTrang = 16;
  static constexpr int32_t SlotMat = 17;
  static constexpr int32_t SlotCanh = 18;
  static constexpr int32_t ExtendSlotCount = 6;
  static constexpr int32_t HaoQuangSlotCount = 3;
  // The server's hide value keeps its low 11 bits.
  static constexpr int32_t HideMaskBits = 0x7FF;
  // Entity ids above this are disciples.
  static constexpr int32_t DiscipleIdBase = 1000000;
  // Facing toward larger x, toward smaller x.
  static constexpr int8_t FacingRight = 2;
  static constexpr int8_t FacingLeft = 3;

  static constexpr Kind EntityKind = Kind::Character;

  // The player's own character.
  Character();
  // Another player with that entity id.
  explicit Character(int32_t entityId);
  Character(const Character&) = default;
  Character& operator=(const Character&) = default;
  Character(Character&&) = default;
  Character& operator=(Character&&) = default;
  ~Character() override;

  // The player's own character, created on first use; the same pointer for the life of the process.
  static const std::shared_ptr<Character>& GetInstance();
  // Tests: a fresh own character in the same object (holders keep their pointer).
  static void ResetForTests();
  bool IsMe() const;
  // Whether the entity is the player's own character (none made yet: no).
  static bool IsMe(const Entity& entity);
  bool IsTroThu() const { return idEntity > DiscipleIdBase; }
  // 0 bag, 1 chest, 2 worn, 3 second set, 4 extension slots; any other code none.
  std::vector<std::shared_ptr<Item>>* GetItemArray(int32_t arrayType);
  // From the cloak in slot 12: id 124 -> 12, 345 -> 13, 535 -> 11, else id - 123; 0 without.
  int32_t GetCloakRank() const;
  static int32_t PercentOf(int32_t total, int32_t percent) { return total * percent / 100; }

  // ---- Entity ---------------------------------------------------------------------
  int32_t GetLeft() const override { return cx - width / 2; }
  int32_t GetRight() const override { return cx + width / 2; }
  int32_t GetTop() const override { return cy - height - (IsDead() ? 5 : 0); }
  int32_t GetBottom() const override { return cy; }
  void PaintEntity(Graphics& g) override;
  void PaintInfo(Graphics& g) override;
  int32_t GetLayer() const override { return 3; }
  bool IsOwnCharacter() const override { return IsMe(); }
  std::optional<std::u16string> GetDisplayName() const override;
  std::optional<std::u16string> GetHpText() const override;
  std::optional<std::u16string> GetSubText() const override;
  // True for facing 3, the state in which the body is painted mirrored.
  bool IsFacingRight() const override { return facing == FacingLeft; }
  void SetDir(const Entity* target) override;
  void OnHurt() override;
  void StandStill() override;

  int64_t GetHpBarWidth(int32_t maxWidth) const { return BarWidth(hp, hpFull, maxWidth); }
  int64_t GetMpBarWidth(int32_t maxWidth) const { return BarWidth(mp, mpFull, maxWidth); }

  // ---- ItemWearer, SkillCaster -----------------------------------------------------
  const std::vector<std::shared_ptr<Item>>& WornItems(bool secondSet) const override {
    return secondSet ? arrItemBody2 : arrItemBody;
  }
  int32_t WearerElement() const override { return idhe; }
  int64_t CasterMp() const override { return mp; }
  int64_t CasterMpFull() const override { return mpFull; }
  bool IsPlayerCaster() const override { return IsMe(); }
  void UpdateNameWidth();
  // The name with the rank title in front when the character has a rank.
  std::u16string DisplayNameWithRankTitle() const;

  // ---- Hide mask ------------------------------------------------------------------
  bool HideCaiTrang() const { return HideBit(0); }
  bool HideThoiTrang() const { return HideBit(1); }
  bool HideTanto() const { return HideBit(2); }
  bool HideWeapon() const { return HideBit(3); }
  bool HideWing() const { return HideBit(4); }
  bool HideMat() const { return HideBit(5); }
  bool HideAura() const { return HideBit(6); }
  bool HideHonHoan() const { return HideBit(7); }
  bool HideDanhHieu() const { return HideBit(8); }
  bool HideHieuUng() const { return HideBit(9); }
  bool HideHopThe() const { return HideBit(10); }
  bool HideHaoQuang() const { return HideAura() || HideHonHoan(); }

  // ---- Wire records (CharacterRecords.cpp) ----------------------------------------
  // Every reader parses into a copy and keeps it only when the record was whole:
  // a record that ran past its end or carries a negative count changes nothing and
  // is logged once.
  // Each answers whether the record was whole (and kept).
  bool Read(Message& msg);
  bool ReadMe(Message& msg);
  bool ReadPhanThan(Message& msg);
  static void ReadItemBody(Message& msg, std::vector<std::shared_ptr<Item>>& arr);
  static void ReadItemBody(Message& msg, std::vector<std::shared_ptr<Item>>& arr, Character* ownerHoaQuang);
  static void ReadItemBag(Message& msg, std::vector<std::shared_ptr<Item>>& arr);
  static void ReadItemPet(Message& msg, std::vector<std::shared_ptr<Item>>& arr);
  void ReadEffects(Message& msg);
  void ReadDanhHieu(Message& msg);
  static void ReadNewDanhHieu(Message& msg, DanhHieu& title);
  void ReadSkill(Message& msg);
  void ReadSkillClan(Message& msg);
  void ReadNoiTai(Message& msg);
  // After clan skills were read: the open character window reloads its beast skills.
  static inline std::function<void(Character&)> onClanSkillsRead;

  // ---- Status effects and death (CharacterState.cpp) ------------------------------
  void AddEffect(const std::shared_ptr<Effect>& effect);
  // Keeps the mount effect in step with slot 16.
  void CapNhatEffect100();
  // Status 4 at the current position (death point and shadow).
  void Die();
  // Offers the death window to the player (through the screen's world).
  static void ShowDeathDialog();
  // Dead, escorting (own character), or held by effect 12, 36, 38 or 75 (78 too
  // with the skill lock).
  bool IsActionLocked(bool includeSkillLock = false) const;
  bool HasDisablingEffect() const;
  bool HasEffectType(int32_t effectType) const;
  // The effect applies itself, then sets the character's flags of its id.
  void ApplyEffectFlags(const std::shared_ptr<Effect>& effect);
  // Starts a skill on the target (or none) under the locks; charged skills charge first.
  void UseSkill(const std::shared_ptr<Skill>& skill, const std::shared_ptr<Entity>& target);
  void PlaySkillSound(const Skill& skill);
  bool IsCastingSkill11() const;
  void BatDauDanhHopThe();
  // The caller has set deathX and deathY.
  void StartDying(const std::u16string& killerName);
  void UpdateDying();
  void UpdateDead();
  void Revive();
  bool IsChargingSkill() const { return chargedSkillCast != nullptr; }
  bool IsCasting() const { return skillAnimation != nullptr; }
  bool IsMounted() const;

  // ---- Appearance (CharacterAppearance.cpp) ---------------------------------------
  using LayerList = std::vector<std::shared_ptr<PartLayer>>;
  // The layers of a worn-item array (hideBody leaves out the armour's body).
  LayerList BuildPartLayers(const std::vector<std::shared_ptr<Item>>& equipment, bool hideBody) const;
  // The same into `layers`, which is emptied first and keeps its storage, for painters that build
  // the layers each frame.
  void BuildPartLayers(LayerList& layers, const std::vector<std::shared_ptr<Item>>& equipment,
                       bool hideBody) const;
  LayerList BuildPartLayers() const { return BuildPartLayers(arrItemBody, isNineTailsCloak); }
  // Whether BuildPartLayers would build the list it built last (lastBuiltLayers, the same objects).
  bool KeepsLastBuild(const std::vector<std::shared_ptr<Item>>& equipment, bool hideBody) const;
  // BuildPartLayers without emptying `layers` or keeping what it built.
  void AddWornLayers(LayerList& layers, const std::vector<std::shared_ptr<Item>>& equipment, bool hideBody,
                     const LayerList& reusable) const;
  // One look that the worn items add, in the arguments of AddWeaponLayers (levelNeed -1: no hue).
  struct WornLook {
    int32_t appearanceId, upgradeLevel, lookOverride, levelNeed;
  };
  // The looks of a worn-item array in the order their layers are added: head, body, pet, wings,
  // mask, hands, cloak (or the curse alone).
  struct WornLooks {
    std::array<WornLook, 8> looks{};
    size_t count = 0;
    void Add(int32_t appearanceId, int32_t upgradeLevel, int32_t lookOverride, int32_t levelNeed) {
      looks[count++] = {appearanceId, upgradeLevel, lookOverride, levelNeed};
    }
  };
  WornLooks CollectWornLooks(const std::vector<std::shared_ptr<Item>>& equipment, bool hideBody) const;
  // The layer group of a look; none for a look without data.
  const PartLayerGroup* LookGroup(int32_t appearanceId, int32_t upgradeLevel, int32_t lookOverride) const;
  // Appends the layers of a look; a look that does not resolve adds nothing.
  void AddPartLayers(LayerList& layers, int32_t appearanceId, int32_t upgradeLevel,
                     int32_t lookOverride = 0) const;
  // Like AddPartLayers with the hue shift of the weapon's upgrade level and level requirement;
  // `reusable` as for PartLayerGroup::AddLayers.
  void AddWeaponLayers(LayerList& layers, int32_t appearanceId, int32_t upgradeLevel, int32_t lookOverride,
                       int32_t levelNeed, const LayerList* reusable = nullptr) const;
  // The hue shift of a weapon (0: none).
  static int32_t WeaponHueShift(int32_t upgradeLevel, int32_t levelNeed);
  // Appends the mount's layers to partLayers.
  void AddMountLayers();
  // The look of the mount effect; -1 for none.
  int32_t MountAppearanceId() const;
  // Ascending depth, then descending offset y, then descending offset x, for one pose.
  static void SortLayersByDepth(LayerList& layers, int32_t poseFrame);
  void PaintBody(Graphics& g, int32_t x, int32_t y, LayerList& layers, int32_t poseFrame,
                 int32_t movePoseFrame, bool mirrored);
  void PaintHaoQuang(Graphics& g, int32_t x, int32_t y);
  // The template of the item in a slot of the array; none for an empty slot or an unknown id.
  static const ItemTemplate* SlotTemplate(const std::vector<std::shared_ptr<Item>>& items, int32_t slot);
  static constexpr int32_t CursedAppearanceId = 114;
  // Settings byte: other players are not painted (unless targeted or on a duel map).
  static constexpr int32_t HideOtherPlayersSetting = 10;
  static constexpr int32_t SlotWeapon = 1;
  static constexpr int32_t SlotArmour = 2;
  static constexpr int32_t SlotTanto = 15;
  // Tints of the body by status, in priority order.
  static constexpr int32_t WeakenedTint = static_cast<int32_t>(0xBEFBFE16u);
  static constexpr int32_t PoisonedTint = static_cast<int32_t>(0xE6FD50D2u);
  static constexpr int32_t SlowedTint = static_cast<int32_t>(0xF043BAFEu);
  // The fusion-form sprite painted behind the layers; the disciple mod installs it.
  static inline std::function<void(Graphics&, Character&, int32_t x, int32_t y, bool mirrored)> paintHopTheFx;

  // ---- Overhead texts (CharacterOverhead.cpp) -------------------------------------
  struct CloakTitleStyle {
    std::u16string text;
    int32_t color = 0;
    int32_t frameDelay = 0;
    // Drawn in the mangCau font over a shadow copy.
    bool mangCau = false;
  };
  // "Kage" for rank 15; empty for a rank without title.
  static std::u16string RankTitle(int8_t rank);
  // Whether RankTitle is not empty.
  static bool HasRankTitle(int8_t rank) { return rank >= 1 && rank <= 25; }
  // The name colour of a rank; 0 for the ranks whose colour cycles.
  static int32_t RankTitleColor(int8_t rank);
  // The name colour now, the cycling ones included.
  static int32_t RankNameColor(int8_t rank);
  // The client icon of a rank; -1 without.
  static int32_t RankIconId(int8_t rank);
  static std::u16string ClanRolePrefix(int32_t role);
  static CloakTitleStyle CloakTitleFor(int32_t cloakRank, const std::u16string& cloakName);
  // Each painter takes a baseline y and returns the y above what it drew.
  int32_t PaintName(Graphics& g, int32_t x, int32_t y, int32_t unusedAlign);
  int32_t PaintClanTag(Graphics& g, int32_t x, int32_t y);
  int32_t PaintDanhHieu(Graphics& g, int32_t x, int32_t y);
  int32_t PaintStatusText(Graphics& g, int32_t x, int32_t y);
  void PaintNameplate(Graphics& g, int32_t x, int32_t y);
  static constexpr int32_t LevelUpEffectId = 84;
  static constexpr int32_t QuestDoneEffectId = 85;

  // ---- Pose and facing (CharacterState.cpp) ---------------------------------------
  void FaceTowards(const XYEntity& target);
  void StartJump();
  void FallTo(int32_t x, int32_t y);
  void AdvancePose();

  // ---- Per-tick update (CharacterUpdate.cpp) --------------------------------------
  // One game tick: movement, jumps and falls, the companions (beast, escort, pet,
  // clone, disciple), effect flags and, for the own character, consumables, the
  // tap-move retry and the position upload (which runs whatever else fails).
  void Update();
  bool IsMoving() const;
  bool IsJumping() const;
  bool IsAutoNavigating() const;
  // Own character only: reports the position to the server when it changed.
  void SyncPosition();
  // Falls from the air once it has hovered long enough (own character); groundBelow is the
  // height of the ground that FindGroundPointBelow finds under (cx, cy), none for none.
  void StartFallIfAirborne(std::optional<int16_t> groundBelow);
  void UpdateJump();
  void UpdateAnimSequence(bool immobilized);
  void AdvanceMovePose();
  void UpdateAttacking();
  void RecordAfterimage();
  void UpdateAttachedEffects();
  // Own character only, at most once per 401 ms and 851 ms, never while mounted.
  void PlayFootstepSound();
  void PlayJumpSound();
  void RequestStopJumpSound();
  // Companions stand this far behind the character.
  static constexpr int32_t CompanionDistance = 35;
  // A companion this far away or more jumps onto the character.
  static constexpr int32_t CompanionJumpRange = 301;
  // The clone's hit and mana points, kept full.
  static constexpr int64_t CloneVitals = 1000000;

  // ---- Movement (CharacterMovement.cpp) -------------------------------------------
  void StepMovement();
  bool MoveLeft();
  bool MoveRight();
  bool MoveUp();
  bool MoveDown();
  bool MoveTo(int32_t x, int32_t y, int8_t direction);
  void NavigateTo(int32_t x, int32_t y);
  void QueueMove(int16_t x, int16_t y, bool flushNow);
  void FlushQueuedMoves();
  // Hands the queued moves over once more than HeldMoveMillis passed since the last.
  void FlushStaleQueuedMoves(int64_t now);
  void CleanVecMove();
  void ResetMovement();
  void StopMove();
  void CleanMove();
  std::shared_ptr<XYEntity> GetGroundBelow() const { return FindGroundBelow(cx, cy); }
  // The ground point below, or none when there is none or it is under 2 px away.
  static std::shared_ptr<XYEntity> FindGroundBelow(int32_t x, int32_t y);
  // Moves the point to a nearby spot where this character may stand and returns
  // it; none (the point unchanged) when there is none.
  std::shared_ptr<XYEntity> FindWalkablePointNear(const std::shared_ptr<XYEntity>& point, int32_t step,
                                                  bool snapToGround = false) const;
  std::shared_ptr<MovePoint> ResolveBlockedTarget(const std::shared_ptr<MovePoint>& target);
  // More queued moves than this go to the walking list at once.
  static constexpr size_t MaxHeldMoves = 5;
  // Queued moves go to the walking list after this long without a new one.
  static constexpr int64_t HeldMoveMillis = 1000;

  // ---- Wallet, bag queries, element, level (CharacterWallet.cpp) -------------------
  // Where the currency notices go: the chat log, the screen message and the
  // floating texts belong to the HUD and the chat, which install them.
  struct CurrencyNotices {
    std::function<void(int32_t channel, const std::u16string& sender, const std::u16string& text)> addChatLog;
    std::function<void(const std::u16string& text, int32_t color)> showMessage;
    std::function<void(const std::u16string& text, const std::shared_ptr<XYEntity>& anchor, int32_t height,
                       int32_t style)>
        addFloatingText;
    // The top window hides the currency log (mailbox, top-up, chest and gold-shop windows).
    std::function<bool()> isLogHiddenByTopWindow;
    // The screen message on the current screen; nothing else.
    static CurrencyNotices Defaults();
  };
  static inline CurrencyNotices currencyNotices = CurrencyNotices::Defaults();
  void UpdateBac(int64_t newValue, bool showToast, bool showFloatingText);
  void UpdateBacKhoa(int64_t newValue, bool showToast, bool showFloatingText);
  void UpdateVang(int64_t newValue, bool showToast, bool showFloatingText);
  // Locked gold always floats its change.
  void UpdateVangKhoa(int64_t newValue, bool showToast);
  static bool IsCurrencyLogAllowed();
  std::shared_ptr<Item> FindBagItem(int32_t itemId) const;
  std::shared_ptr<Item> FindEquippedItem(int32_t itemId) const;
  int32_t CountBagItem(int32_t itemId) const;
  int32_t CountUnlockedTinhThach(int32_t count, bool unusedFlag) const;
  std::optional<std::array<int32_t, 2>> FindBagCellOffset(int32_t itemId) const;
  std::optional<std::array<int32_t, 2>> FindBestWeaponCellOffset() const;
  std::shared_ptr<Item> FindSameElementWeapon() const;
  bool IsBagFullFor(const ItemMap* itemMap) const;
  int32_t GetElementCounteredByMe() const;
  int32_t GetElementCounteringMe() const;
  int32_t Level() const;

  // ---- Fields ---------------------------------------------------------------------
  std::u16string username;
  int8_t idChar = 0;
  int8_t pose = 0;
  int8_t movePose = 0;
  int8_t frozenPose = -1;
  int8_t lvPk = 0;
  int8_t typePK = 0;
  int8_t duelResult = 0;
  int8_t statusGD = 0;
  int16_t speedMove = 0;
  bool isCuuSat = false;
  bool isWeakened = false;
  bool isPoisoned = false;
  bool isSlowed = false;
  bool isFrozen = false;
  bool hasAfterimageBuff = false;
  bool isInvisible = false;
  bool isSusanoo = false;
  bool isNineTailsCloak = false;
  int32_t duelResultEndTime = 0;
  int32_t deathLandTicks = 0;
  int32_t hoatLuc = 0;
  int32_t levelCheTao = 0;
  int32_t sachChienDau = 0;
  int32_t idCharPk = -1;
  int32_t repeatQuestsLeft = 0;
  int32_t tameQuestsLeft = 0;
  int32_t tameQuestsTotal = 0;
  bool hasFreeMarketAd = false;
  std::shared_ptr<MovePoint> pointMove;
  std::shared_ptr<MovePoint> pointMove2;
  int64_t hp = 0;
  int64_t mp = 0;
  int64_t hpFull = 0;
  int64_t mpFull = 0;
  int64_t bac = 0;
  int64_t bacKhoa = 0;
  int64_t vangKhoa = 0;
  int64_t vang = 0;
  int32_t taiPhu = 0;
  int8_t gioiTinh = 0;
  int8_t idClass = 0;
  int8_t idhe = 0;
  int8_t beastMoveCounter = -1;
  int8_t selectDanhHieu = -1;
  int8_t rank = 0;
  int64_t exp = 0;
  std::u16string name;
  int8_t animSequence = 0;
  int8_t facing = 0;
  int32_t lastStepX = 0;
  int32_t lastStepY = 0;
  int64_t fallVelocity = 0;
  int64_t dyingStepX = 0;
  int32_t dyingPhase = 0;
  int32_t jumpPhase = 0;
  int16_t shadowX = 0;
  int16_t shadowY = 0;
  int32_t floatingTextOffset = 0;
  int16_t deathX = 0;
  int16_t deathY = 0;
  int16_t jumpTargetX = 0;
  int16_t jumpTargetY = 0;
  std::vector<std::shared_ptr<Item>> arrItemBag;
  std::vector<std::shared_ptr<Item>> arrItemBox;
  std::vector<std::shared_ptr<Item>> arrItemBody;
  std::vector<std::shared_ptr<Item>> arrItemBody2;
  std::vector<std::shared_ptr<Item>> arrItemExtend;
  std::vector<std::shared_ptr<Item>> arrItemSkillViThu;
  std::vector<std::shared_ptr<Item>> arrItemPet;
  std::vector<std::shared_ptr<Item>> arrItemHoaQuang;
  std::vector<std::shared_ptr<Skill>> arrSkillPet;
  std::shared_ptr<SkillCastAnimation> skillAnimation;
  std::shared_ptr<ChargedSkillCast> chargedSkillCast;
  std::shared_ptr<Skill> selectedSkill;
  std::shared_ptr<CompositeEffect> tailedBeastEffect;
  std::vector<std::shared_ptr<Effect>> vEffect;
  std::vector<std::shared_ptr<Character>> afterimageSnapshots;
  std::vector<std::shared_ptr<MovePoint>> vPointMove;
  std::vector<std::shared_ptr<PartLayer>> partLayers;
  // The worn items' layers as BuildPartLayers last built them; the next build of
  // an unchanged look takes them back instead of cloning the table's layers again.
  mutable std::vector<std::shared_ptr<PartLayer>> lastBuiltLayers;
  std::vector<std::shared_ptr<CompositeEffect>> attachedEffects;
  std::vector<std::shared_ptr<DanhHieu>> danhHieuList;
  std::vector<std::shared_ptr<NoiTai>> arrNoiTai;
  std::vector<std::shared_ptr<SkillClan>> clanSkills;
  std::shared_ptr<ClanTag> clanInfo;
  int32_t airborneTicks = 0;
  std::shared_ptr<ChatBubble> chatBubble;
  int32_t dyingTicks = 0;
  int64_t lastFootstepTime = 0;
  int64_t lastJumpSoundTime = 0;
  std::shared_ptr<Mob> tailedBeastMob;
  std::shared_ptr<Mob> escortMob;
  std::shared_ptr<Mob> pet;
  int32_t nameWidth = 0;
  int32_t hurtFlinchTicks = 0;
  int32_t cloneImageTicks = 0;
  std::shared_ptr<Effect> mountEffect;
  std::shared_ptr<Effect> curseEffect;
  std::shared_ptr<Effect> phanThanEffect;
  int32_t heldItemTemplateId = -1;
  bool isCostumeHidden = false;
  bool isImmobilized = false;
  bool isFashionHidden = false;
  bool isPhanThanClone = false;
  int32_t attackRangeBonus = 0;
  int32_t selectCaiTrang = 0;
  int32_t phanThanSkillLevel = 0;
  int32_t phanThanSkillMaxLevel = 0;
  int32_t phanThanSkillExp = 0;
  int32_t skillBookBasicLimit = 3;
  int32_t skillBookMidLimit = 2;
  int32_t skillBookHighLimit = 1;
  int32_t potentialBookBasicLimit = 3;
  int32_t potentialBookMidLimit = 2;
  int32_t potentialBookHighLimit = 1;
  int32_t banhItBaoLimit = 10;
  int32_t initialY = 0;
  int32_t navStuckTicks = 0;
  int32_t navCheckX = 0;
  int32_t navCheckY = 0;
  std::shared_ptr<NavigationTarget> pausedNavTarget;
  std::shared_ptr<Character> phanThanClone;
  int8_t dropSpeed = 0;
  std::vector<std::shared_ptr<MovePoint>> queuedMoves;
  int64_t lastQueuedMoveTime = 0;
  int32_t dxMove = -1;
  int32_t dyMove = -1;
  int32_t dxStand = -1;
  int32_t dyStand = -1;
  int32_t frameStartMove = -1;
  int32_t frameEndMove = -1;
  int32_t frameStartStand = -1;
  int32_t frameEndStand = -1;
  int32_t tickMove = 1;
  int32_t tickStand = 1;
  bool isDeTu = false;
  std::shared_ptr<Character> deTu;
  int64_t deTuLastMoveSend = 0;
  int16_t deTuLastSentX = 0;
  int16_t deTuLastSentY = 0;
  std::shared_ptr<PhanThan> infoPhanThan;
  int32_t lvPhanThan = 0;
  int32_t lvPhanThanMax = 0;
  int64_t expPhanThan = 0;
  bool isShowPet = false;
  int16_t lastX = 0;
  int16_t lastY = 0;
  int32_t frameCanhStart = -1;
  int32_t frameCanhEnd = -1;
  int32_t tickCanh = 5;
  int32_t dxCanh = 0;
  int32_t dyCanh = 0;
  int32_t frameMatStart = -1;
  int32_t frameMatEnd = -1;
  int32_t tickMat = 5;
  int32_t dxMat = 0;
  int32_t dyMat = 0;
  std::array<int32_t, 3> frameHaoQuangStart{-1, -1, -1};
  std::array<int32_t, 3> frameHaoQuangEnd{-1, -1, -1};
  std::array<int32_t, 3> tickHaoQuang{5, 5, 5};
  std::array<int32_t, 3> dxHaoQuang{0, 0, 0};
  std::array<int32_t, 3> dyHaoQuang{0, 0, 0};
  int32_t hopTheLevel = 0;
  bool hopTheActive = false;
  int32_t hopTheKhungDanh = -1;
  int32_t hopTheTickTruoc = 0;
  int32_t hopTheDemTick = 0;

 private:
  void ReadSkillInto(Message& msg, SkillListState& state);
  // Fills `target` only when the block was read whole; failures end the reading silently.
  static bool ReadSkillClanInto(Message& msg, std::vector<std::shared_ptr<SkillClan>>& target);
  // One tick of a jump toward the target.
  void StepJump(MovePoint& target);
  // Steps of the update (CharacterUpdate.cpp).
  void UpdateNavigationWatchdog();
  void UpdateChargedSkill();
  void UpdateTailedBeast();
  void UpdateEffectFlags(int32_t& escortTemplate);
  // Gives the first `count` layers of partLayers back for the next clones and drops them.
  void RecycleLeadingLayers(size_t count);
  void UpdateEscort(int32_t escortTemplate);
  void UpdatePet();
  void UpdateClone();
  void UpdateDisciple();
  void UseConsumables();
  void UpdateStatus(bool immobilized);
  void Unstick();
  // The companion monster of a template, made at the character's position.
  std::shared_ptr<Mob> MakeCompanion(int32_t templateId) const;
  // Keeps a companion monster beside the character and puts it in the draw list.
  void FollowWith(Mob& mob, int32_t targetX, int32_t targetY) const;
  // Keeps the clone or the disciple beside the character.
  void FollowWith(Character& follower, bool isClone) const;
  // The character's draw list carrier of a companion monster.
  static void AddCarried(const std::shared_ptr<Mob>& mob);
  bool HideBit(int32_t bit) const { return ((selectCaiTrang >> bit) & 1) != 0; }
  static int64_t BarWidth(int64_t current, int64_t maximum, int32_t maxWidth);
  // Sets one currency of the own character and announces the change.
  static void UpdateCurrency(int64_t Character::*field, int32_t nameIndex, int32_t floatingStyle,
                             int64_t newValue, bool showToast, bool showFloatingText);
};

}  // namespace Nuvero::Game
