#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BackgroundThread.h"
#include "data/GameFlags.h"
#include "ui/MainScreen.h"
#include "world/WorldState.h"

namespace Nuvero::Game {

class AmbientEffect;
class AnimEffect;
class BlockMap;
class Button;
class ChatChannelComboBox;
class ChatLogView;
class ChatTabWindow;
class Character;
class ClanTag;
class ClanTerritory;
class ComboBox;
class DataReader;
class CompositeEffect;
class DataBlockMap;
class DailyTaskProgress;
class Effect;
class Enemy;
class Entity;
class Friend;
class GameImage;
class Graphics;
class HudPanel;
class Item;
class ItemMap;
class Joystick;
class LoadingProgressBar;
class MapLine;
class MapTemplate;
class MapObject;
class MapObjectGroup;
class MarketListing;
class Message;
struct ConversationPage;
class MiniMap;
class Mob;
class NavigationTarget;
class NoiTaiSlot;
class Npc;
class ParticleShowerEffect;
class Party;
class PartyList;
class ProjectileEffect;
class QuestTracker;
class SettingsTab;
class ShellGameState;
class SideQuest;
class Skill;
class Step;
class Task;
class TextBox;
class Thu;
class WayPoint;
class XYBlockMap;
class XYEntity;

// The in-game screen and the state of the current map: entity lists, geometry,
// target, the bag tallies of the tick, the loading state and the HUD controls.
// One per process (GetInstance); it serves every map and every login. Windows,
// handlers, entities and the HUD read and write its fields directly.
class GameScreen : public MainScreen, public WorldState {
 public:
  template <typename T>
  using List = std::vector<std::shared_ptr<T>>;

  GameScreen();
  ~GameScreen() override;

  // The singleton, created on first use; installed as the world of the entities.
  static std::shared_ptr<GameScreen> GetInstance();
  // None before the first GetInstance.
  static std::shared_ptr<GameScreen> GetInstanceOrNull();
  // Tests: drops the singleton and restores every class-wide field.
  static void ResetForTests();

  // A map is ready once none is awaited, nothing is loading and the map file is
  // applied. The first ready answer after a join shows the map-name banner.
  bool IsMapReady();

  // ---- HUD construction (GameScreenHud.cpp) -----------------------------------------
  // A new screen size rebuilds the whole HUD with a new chat log; so does a missing joystick,
  // skill panel, skill-panel control or attack button.
  void EnsureHudInitialized();
  // Builds the HUD from scratch for the screen size; the chat log and the mini-map are kept.
  // A failing step is logged and ends the build (the next tick tries again).
  void InitMapHudControls();
  // Called at the end of every HUD build (the client pushes the HUD zoom to the camera and the
  // zoom button from it).
  static inline std::function<void(GameScreen&)> onHudBuilt;
  // Creates each of the seven panels that does not exist yet.
  void EnsureHudPanelsCreated();
  // Joining a map: the seven panels are made anew, empty.
  void ReplaceHudPanels();
  // Resizes the screen to the screen size when that is known.
  void ResizeToScreenSize();
  // Lays out the mini-map and PK-flag panels, the zoom buttons and the chat box (the mode is not used).
  void SetMiniMapMode(int32_t unusedMode);
  void ExpandMiniMapPanel();
  void SetQuestPartyPanelExpanded(bool expanded);
  void SetFeatureIconPanelExpanded(bool expanded);
  // 0 main quest, 1 side quests, 2 the party list; nothing before the tracker and list exist.
  void SetQuestPanelMode(int32_t mode);
  // The joystick and attack button shown; the treasure chest hidden in review mode, the rank
  // deal while the player has no rank.
  void UpdateHudButtonVisibility();
  // The screen is the top window, or only the virtual keyboard lies over it.
  bool IsHudOnTop() const;
  struct ChatLogRect {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
  };
  // The chat log's strip: 220 x 24 centred above the bottom edge, right of the joystick, narrowed
  // (never below 80) to stay 18 units left of the bag button (or of W - 60 without one).
  static ChatLogRect ChatLogPlace(int32_t screenWidth, int32_t screenHeight, const UiControl* joystickControl,
                                  const UiControl* bag);
  static constexpr size_t MiniMapButtonCount = 5;
  const List<Button>& MiniMapButtons() const { return miniMapButtons; }
  const std::shared_ptr<Button>& ChatInputButton() const { return chatInputButton; }
  static bool IsHudBackgroundReady() { return hudBackgroundReady; }

  // ---- The tick (GameScreenUpdate.cpp) --------------------------------------------
  // One game tick of the world: automation, bag tallies, the loading state, every
  // entity, the draw list and target candidates, the target, the map exits.
  void Update() override;
  // Keys each tick: attack, targets, moves, skill-bar slots.
  void UpdateKey() override;
  // Auto-navigation towards `navTarget` (GameScreenNavigationStep.cpp), then the player's own
  // character update; nothing at all while the map is not ready.
  void UpdateMove();
  // Walks the player to a world point (snapped to ground within 49 px).
  void StartTapMove(int32_t x, int32_t y);

  // ---- Navigation (GameScreenNavigation.cpp) ------------------------------------------
  // A navigation the player chose (quest tracker, quest window): the player stops; from a village
  // or a map of type 3 a target in another kind of map goes by transport NPC 45 or 101; a step of
  // kind 10 goes to its item's point (or has the item appraised first), kinds 21 and 22 only show
  // where points are added; otherwise the target becomes `navTarget`.
  void StartNavigation(const std::shared_ptr<NavigationTarget>& target);
  // The target's map becomes this map when an NPC of its template stands here.
  static void SetMapIfNpcInCurrentMap(NavigationTarget& target);
  // The shortest route of map exits over those exit rows (see MapRouteSearch); empty when none.
  static List<WayPoint> FindMapRoute(std::vector<std::vector<int16_t>> links, int32_t fromMapId,
                                     int32_t toMapId, bool optimize);
  // Copies of the game data's exit rows.
  static std::vector<std::vector<int16_t>> CopyWayPointRows();
  // The transport menu option of NPC 45 or 101 toward that map; -1 for none.
  static int32_t TransportMenuOption(int32_t npcTemplateId, int32_t destinationMapId);
  // Gives a target without a map its map: the fixed village of some NPCs, else the village nearest
  // by map exits (first among those whose entry level the player has, then among all).
  static void AssignNearestVillageMap(NavigationTarget& target);
  // Navigation to an NPC by template (GameScreenNpcNavigation.cpp): the target's map is this map
  // when an NPC of that template stands here, else the village AssignNearestVillageMap picks.
  static void NavigateToNpc(int32_t npcTemplateId);
  // The same, but false with the target left as it was when the first NPC of that template here
  // is hidden.
  static bool TryNavigateToNpc(int32_t npcTemplateId);

 private:
  void SortTargetCandidates();

 public:
  // Idle-assist restart periods: 30 minutes for index 1, (index - 1) hours above.
  static int64_t AutoRestartLimitMillis(int32_t periodIndex);
  // Hooks of the game screen, its HUD panels and the world that no layer installs yet, each with
  // the feature that brings its installer; every other hook is installed by the client at start-up
  // (app/ClientSeams.cpp, app/AppListener.cpp, app/Main.cpp) or, for the world's operations, is
  // one of this screen's overrides.
  //   tickHooks.autoPlayTurn, setMissingConsumables, inputHooks.usePotion, paintHooks
  //     .paintAutoPlayLines, moveTowardTarget, the world's UseHpPotion, UseMpPotion, UseFood:
  //     the auto-play cycle, its fights and its potion use.
  //   the world's WalksWithSinglePoints: walks made of single move points.
  //   tickHooks.openOfflineExpWindow: the gift-code windows and the offline experience notice.
  //   paintHooks.hasPendingHudImages: the image loader's queue of pictures still to come.
  //   inputHooks.openWindow for the other ranking windows, GiftCode, GiftCodeAlt and ModUpdate:
  //     the ranking windows, the gift-code windows and the mod update window, each through the
  //     same seam.
  // What the tick asks of the automation and the application; the higher
  // layers install them (nothing happens until then).
  struct TickHooks {
    // Pumps the auto-play cycle once.
    std::function<void()> autoPlayUpdate;
    // Tells the automation which consumables are missing.
    std::function<void(bool buyHpMp, bool buyFood)> setMissingConsumables;
    // The player's auto-play turn (targets, skills, interaction).
    std::function<void()> autoPlayTurn;
    // Writes the re-login record and asks the platform to restart the application.
    std::function<void()> restartForIdleAssist;
    // The desktop build (the idle-assist restart is a desktop feature).
    std::function<bool()> isPC;
    // Ends the voice recording.
    std::function<void()> stopVoiceRecording;
    // Opens the offline-experience window over the screen (it empties the text when it closes).
    std::function<void(GameScreen&)> openOfflineExpWindow;
  };
  static inline TickHooks tickHooks;
  // Hides the retained view of the loading bar; the view layer installs it.
  static inline std::function<void()> onHideLoadingBarView;

  // ---- Targeting (GameScreenTargeting.cpp) ----------------------------------------
  // Whether the player may attack that character now (the PK rules).
  bool CanAttackChar(const Character& target) const override;
  // The player's own or any disciple.
  static bool LaTroThu(const Character& ch);
  // A clan-battle teammate: maps 41 to 43 while the score is shown, one clan name.
  bool LaDongDoiGiaTocChien(const Character& other) const;
  // A party member that resolves by name to the character in the map with that id.
  bool IsPartyMember(int32_t charId) const;
  bool IsPartyMember(const std::u16string& name) const override;
  // In the friend list with a status other than 2.
  bool IsFriend(const std::u16string& name) const;
  // `hasFriendRequest` = whether any friend entry is a request waiting for the player (status 2).
  void UpdateFriendRequestFlag();
  std::shared_ptr<Character> FindOtherCharByName(const std::u16string& name) const;
  // The target is the player's PK opponent, still in the map.
  bool IsTargetingPkOpponent() const;
  // The nearest suitable candidate becomes the target; false when none qualifies.
  bool SelectNearestTarget(bool skipFilters);
  // The next candidate after the target, by distance, wrapping round; locks the target.
  void SelectNextTarget();
  // Every tick: keeps, drops or picks the target.
  void ValidateOrSelectTarget();
  void ClearTarget();
  void SetTargetLocked(bool locked);
  // The attack or skill press (none: a plain attack); the interaction follows at once.
  void UseSkillOnSelectedTarget(const std::shared_ptr<Skill>& skill, bool isAutoAttack);

  // ---- Interaction (GameScreenInteraction.cpp) ------------------------------------
  struct MenuRow {
    std::u16string text;
    int32_t actionId = 0;
    bool operator==(const MenuRow&) const = default;
  };
  // Walks toward the target until it is in reach, then casts, talks, picks up,
  // harvests, pokes the monster or offers the action menu on another player.
  void InteractWithTarget(bool unusedFlag);
  void UpdateTargetInteraction();
  // Position upload, then the talk request (the exchange NPC of map 86 opens locally).
  static void TalkToNpc(const Npc& npc);
  static void SendStartHarvest(const Mob& mob);
  static void SendInteractWithMob(const Mob& mob);
  // Position upload, then the pickup; a connection error is ignored.
  static void SendPickUpItemMap(const ItemMap& itemMap);

  // ---- Approach and guide lines (GameScreenApproach.cpp) ------------------------------
  // One step toward `selectedTarget`: straight on when near, by the path follower when far; a
  // player that has not moved more than 7 px for 1500 ms jumps toward the target once, and after
  // 3200 ms is placed on it. With automation switch 8 the player is placed on it at once.
  void MoveTowardTarget();
  // Starts the stall count afresh from the player's position.
  void ResetAutoMoveStuckTracker();
  // Lines from the player to other players (switch 3), ground items (4) and NPCs (5).
  void PaintAutoPlayLines(Graphics& g);
  static constexpr int32_t NearTargetDy = 40;
  static constexpr int32_t NearTargetDx = 160;
  static constexpr int32_t StallSlack = 7;
  static constexpr int64_t StallJumpMillis = 1500;
  static constexpr int64_t StallPlaceMillis = 3200;
  static constexpr int32_t EscapeJumpDx = 35;
  static constexpr int32_t EscapeJumpRise = 55;
  static constexpr int32_t PlaceGroundReach = 80;

  // ---- Pick-up, consumables, stone combining (GameScreenConsumables.cpp) ---------------
  // Tries one ground item by the pick-up filters; each item is tried once.
  void PickUpItemMap(const std::shared_ptr<ItemMap>& itemMap);
  bool IsAlwaysPickupItem(int32_t itemId) const;
  // The pick-up in passing of each auto-play turn: with automatic pick-up on and the player
  // alive, every ground item within `NearbyPickupRange` but item 223 is tried.
  void PickUpNearbyItems();
  // The ground items auto-training may walk to, in map order: the player's, nobody's, not yet
  // tried, with room in the bag and wanted. Wine on the ground (item 224) of the player, of
  // nobody or of a party member is never one of them: it has the player drink (`UseWine`).
  const List<ItemMap>& GroundItemTargets();
  static constexpr int32_t NearbyPickupRange = 49;
  // Whether the pick-up filters take the item; refining-crystal value counts when takesValuables.
  bool IsWantedGroundItem(const Item& item, bool takesValuables) const;
  void UseHpPotion(bool isManual) override;
  void UseMpPotion(bool isManual) override;
  void UseFood(bool isManual) override;
  void UseWine(bool isManual);
  std::shared_ptr<Item> FindBestHpPotion(bool isManual);
  std::shared_ptr<Item> FindBestMpPotion(bool isManual);
  // The icon of the potion the HUD buttons show; -1 when the bag has none.
  static int16_t GetHpPotionIconId();
  static int16_t GetMpPotionIconId();
  // At most one automatic stone combining request per call, at most one per 100 ms.
  void AutoCombineStones();
  // Combines stones into the stone after maxStoneId; true when a request went out.
  bool TryAutoCombineStonesUpTo(int32_t maxStoneId);
  // The highest level a potion used automatically may require, by the settings' level index.
  static int32_t PotionLevelCap(int32_t levelIndex);
  // The top window holds automatic stone combining back (the stone combining window, or the
  // enhancement window outside its own automatic run); the crafting layer installs it.
  static inline std::function<bool(const UiContainer* topWindow)> holdsAutoCombineBack;
  static constexpr int32_t PotionCooldownTicks = 50;
  static constexpr int32_t AutoCombineIntervalMillis = 100;
  static constexpr int32_t LockedSilverToastColor = static_cast<int32_t>(0xFFFF4400u);
  // The rows of the action menu on another player.
  std::vector<MenuRow> PlayerActionRows(const Character& other) const;
  void OpenPlayerActionMenu(const std::shared_ptr<Character>& other);
  // Opens the NPC menu window (prompt, rows, the entity it is about) on this screen; the quest
  // layer installs it.
  static inline std::function<void(const std::u16string& prompt, std::vector<MenuRow> rows,
                                   std::shared_ptr<Entity> target)>
      openNpcMenu;
  // The local exchange window of map 86's NPC 9; the shop layer installs it.
  static inline std::function<void()> openNpc9ExchangeWindow;
  // Auto-navigation toward the target; unset: the player walks to the target's position.
  static inline std::function<void(const Entity& target)> moveTowardTarget;

  // ---- Input (GameScreenInput.cpp) ------------------------------------------------
  // Windows of the feature areas the HUD opens.
  enum class HudWindow {
    Bag,
    Character,
    Map,
    Mailbox,
    Market,
    VillageBattlefieldRanking,
    FeatsRanking,
    ClanBattlefieldRanking,
    TopRace,
    Relationship,
    Party,
    GameMenu,
    AutoPlaySettings,
    Disciple,
    GiftCode,
    // The mailbox composing a mail; the data is the receiver's name (std::u16string).
    MailCompose,
    GiftCodeAlt,
    ModUpdate,
    ChatFilter,
    // A new chat window on the private tab; the data is the partner's name (std::u16string).
    PrivateChat,
  };
  // ---- Touch regions (GameScreenTouchRegions.cpp) ----------------------------------
  // The screen's own regions over the bare HUD and the world, in this order.
  static constexpr int32_t RegionAvatar = 1001;
  static constexpr int32_t RegionMiniMap = 9002;
  static constexpr int32_t RegionTargetFrame = 1002;
  static constexpr int32_t RegionFirstEffect = 6000;
  static constexpr int32_t RegionFirstRecharge = 9003;
  static constexpr int32_t RegionWorld = 9000;
  // The avatar and status block, the mini-map corner, the target frame (not for a ground item or a
  // harvested monster), one region per effect icon, the first-recharge button while it shows, and
  // last the whole screen for a tap on the world. An error keeps the regions built so far.
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  bool HasTargetFrameRegion() const;
  // ---- The HUD's own actions (GameScreenHudActions.cpp) ------------------------------
  // The PK flag panel: its toggle (7000) flips it, every other tap and action collapses it at once.
  void TogglePkFlagPanel();
  void CollapsePkFlagPanel();
  // The rows of the quest list popup: the main quest first, the party last.
  static constexpr int32_t QuestListMain = 3000;
  static constexpr int32_t QuestListParty = 3010;
  std::vector<MenuRow> QuestListRows() const;
  // Beside the quest list button, kept in the popup slot.
  void ShowQuestListPopup();
  // The mini-map toggle (1040): collapses an expanded or expanding panel, else expands it.
  void ToggleMiniMapPanel();
  // The chat input (1083): settings byte 9 = 0 or 2 shows the emptied chat box centred above the
  // bottom edge; every mode then opens text entry for it.
  void OpenChatEntry();
  // The panel toggles (1040, 1100, 1101), the channel combo (1047), the mini-map mode (1050), the
  // chat input (1083), the quest list (1102) and its rows; false for any other id.
  bool HandleHudAction(int32_t actionId);
  // What the input reaches in the higher layers; each does nothing until installed.
  struct InputHooks {
    // Opens a feature window (the game menu gets its rows as data).
    std::function<void(HudWindow window, const std::any& data)> openWindow;
    // The HUD's own actions: panels, zoom, chat box, quest panel, chat-log menu.
    std::function<void(int32_t actionId, const std::any& data)> hudAction;
    // False when this menu action was already dispatched in this rendered frame; otherwise
    // records it and answers true. Unset: every dispatch goes ahead.
    std::function<bool(int32_t actionId)> claimMenuAction;
    std::function<void(int32_t frames)> startLogoutCountdown;
    std::function<void()> exitApplication;
    std::function<void(bool hp)> usePotion;
    // The info popups: a status effect icon, a monster at a point, the play time at an x.
    std::function<void(int32_t effectIndex, const TouchRegion& icon)> showEffectPopup;
    std::function<void(const Mob& mob, int32_t x, int32_t y)> showMobPopup;
    std::function<void(int32_t x)> showPlayTimePopup;
  };
  static inline InputHooks inputHooks;
  // Undoes the HUD zoom on a screen length.
  static int32_t ScreenToWorld(int32_t v);
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t actionId, std::any data, UiComponent* sender) override;
  void OnActionHold(int32_t actionId, std::any data) override;
  void OnRelease() override;
  void UseSkillBarSlot(int32_t slotIndex);

  // ---- Skill bar ----
  // The cache int of the HUD shortcut button's item template.
  static constexpr const char* ShortcutItemCacheKey = "shortcutItem";
  // Rebuilds the attack button, the round buttons around it, the skill slots and the recharge
  // button of the skill panel (only the HUD cache flag when there is no skill panel).
  void RebuildSkillButtonPanel();
  // "last_skill_" + the name (the player's when empty, else "default"). Letters, digits, "_" and
  // "-" stay; every other UTF-16 unit becomes "." and four lower-case hex digits, so every name
  // has its own valid cache key.
  static std::string GetSkillCacheKey(const std::u16string& charName);
  // Writes the player's saved skill configuration; a negative id takes the selected skill's.
  static void SaveLastSkillConfig(int32_t selectedSkillTemplateId);
  static std::vector<int16_t> ReadSavedSkillHotkeys(const std::u16string& charName);
  // Chooses the selected skill once the skill list has arrived; tells the server when the choice
  // is not the skill it named.
  static void RestoreLastSkillAndHotkeys(Character* chr, int16_t serverSelectedSkillId);
  // The shortcut button: teleports while auto-navigating with a teleport item, else uses the first
  // bag item of the shortcut template.
  void UseShortcutItem();
  // Auto-navigating with a teleport item: the shortcut button teleports and shows the teleport.
  bool ShortcutOffersTeleport() const;
  static void SendTeleportToNavTarget(const NavigationTarget& target);
  void OpenBagWindow();
  void OpenMainMenu();
  static std::vector<MenuRow> MainMenuRows();
  static std::vector<MenuRow> GameMenuRows();
  // A tap on an entity: target and interaction, or a map exit entered or walked to.
  bool HandleEntityTap(const std::shared_ptr<Entity>& entity);
  void OnWorldTap(int32_t x, int32_t y);
  void OpenHudWindow(HudWindow window, const std::any& data);
  // "Đổi nhân vật": a waiting dialog without buttons, then the log-out after the countdown.
  void StartLogout();

  // ---- Request functions (GameScreenRequests.cpp) -----------------------------------
  // Each asks the server through one request and keeps its failure to itself: logged, or
  // dropped where a failed request changes nothing the player would miss.
  static void OpenFunc(int32_t funcId);
  static void OpenFuncWithElement(int32_t funcId, int32_t element);
  // Asks for a top-up on a phone (not on iOS while its top-up is switched off); elsewhere nothing.
  static void RequestTopUp();
  static void SendUseItem(const Item& item);
  static void SendSellItem(const Item& item, bool isAutoSell);
  static void SendAppraiseItem(const Item& item);
  static void SendSortItems(int32_t containerType);
  static void SendAddFriend(const std::u16string& playerName);
  static void SendViewCharInfo(const std::u16string& playerName);
  static void SendPartyInvite(const std::u16string& playerName);
  static void SendPartyJoinRequest(const std::u16string& leaderName);
  static void SendTeleportToPlayer(const std::u16string& playerName);
  static void SendPlayerRequest54(const std::u16string& playerName);
  // Not sent while the action progress window is up over a queued pickup of item 223 that
  // auto-play's valuable-item pickup asked for.
  void SendTradeRequest(const std::u16string& playerName);
  // True while an action-progress window picks up a valuable item (template 223) and the
  // valuable-item auto-pickup is on: invitations and trade requests are dropped meanwhile.
  bool IsPickingUpValuableItem() const;
  static void SendNpcMenuOption(int32_t npcId, int32_t optionIndex);
  static void SendToggleSusanoOrSummon(int32_t itemType);
  static void SendChangePkType(int32_t pkType);
  // Answers the server's confirmation `idXacNhanMayChu`.
  void GuiXacNhanMayChu(int32_t dongY);
  // Opens the mailbox composing a mail to that player.
  static void OpenSendMailWindow(const std::u16string& receiverName);
  // Turns the chat window to the private tab with that contact and starts a line to them.
  void OpenPrivateChat(const std::u16string& name, ChatTabWindow& chatWindow);
  // The bag index of the shortcut item, -1 when the bag holds none.
  int32_t GetShortcutItemIndex() const;

  // ---- Re-login record (GameScreenRelogin.cpp) --------------------------------------
  // Tells the server a restart is coming and leaves the record the next start logs in
  // from: the account (password sealed), the character, the server and the training spot.
  static void SaveAutoReloginData();

  // ---- Tutorial pointer and map music (GameScreenGuide.cpp) -------------------------
  // Hidden under a window or while loading; otherwise placed where the quest step needs a touch.
  void UpdateTutorialPointer();
  // Where the current quest step points the hand, or false when it points nowhere.
  bool PointTutorialAt(int32_t& pointX, int32_t& pointY) const;
  void UpdateMapMusic();
  // Whether the map's ambient track should play here; none on maps that leave it alone.
  std::optional<bool> AmbientTrackWanted() const;

  // ---- Joining a map (GameScreenJoinMap.cpp) --------------------------------------
  // Command -103: the world's lists from the message, the exits from game data,
  // the map file, the player kept clear of edge exits; always ends the loading.
  void OnReceiveJoinMap(Message& msg);
  // Another player from an int entity id and its character record; false when
  // the record was not whole (nothing added).
  bool AddChar(Message& msg);
  // Ends a loading screen that lasted 3000 ms, with the fallback map when no map
  // file was applied; called every tick and every paint.
  void ForceExitLoadingIfTimedOut();
  // Hides the loading overlay and completes the map load.
  void StopLoadMap();
  // The next loading picture, read on the thread "Nuvero loading image".
  void PreloadLoadingScreenImage();
  // The last of those threads, so a reset can wait for its picture to land.
  static inline std::shared_ptr<Engine::Platform::ThreadHandle> loadingImageThread;
  // The quest follow-up of a map change, a main-quest update and the own-character record: the
  // class master's step gets its NPC from the player's look, and the quest markers on the map's
  // NPCs are placed again from scratch (GameScreenQuests.cpp).
  void LoadAfterNextMap();

  // ---- World messages (GameScreenPlayerMessages.cpp, GameScreenMobMessages.cpp,
  // GameScreenItemMessages.cpp) --------------------------------------------------------
  // Each reads its payload into locals and applies it only when the required fields
  // were all there; a cut message, a missing entity where one is required or an index
  // outside its table throws (the dispatcher logs it) and changes nothing.
  std::shared_ptr<Character> FindOtherCharById(int32_t charId) const;
  // The player's own character for its id, else another player, else none.
  std::shared_ptr<Character> GetCharById(int32_t charId) const;
  std::shared_ptr<Character> FindChar(int32_t idPlayer) const { return GetCharById(idPlayer); }
  std::shared_ptr<Mob> FindMobById(int32_t mobId) const;
  std::shared_ptr<Npc> FindNpcByTemplateId(int32_t templateId) const;
  void OnReceiveCharLeftMap(Message& msg);
  void OnReceiveCharMove(Message& msg);
  void OnReceiveCharInfoUpdate(Message& msg);
  void OnReceiveCharEquipmentUpdate(Message& msg);
  void OnReceiveCharClanTag(Message& msg);
  void OnReceiveCharPkFlag(Message& msg);
  void OnReceiveCharRevive(Message& msg);
  void OnReceiveCharSetPosition(Message& msg);
  void ReadMobPetChar(Message& msg);
  // Pending clan labels are dropped all at once beyond this many.
  static constexpr size_t MaxPendingClanTags = 512;

  void OnReceiveMobSpawn(Message& msg);
  void OnReceiveMobRemove(Message& msg);
  void OnReceiveMobMove(Message& msg);
  void OnReceiveMobStatusAndPosition(Message& msg);
  void OnReceiveMobChat(Message& msg);
  void OnReceiveMobHp(Message& msg);
  void OnReceiveMobStatsUpdate(Message& msg);
  void OnReceiveMobRespawn(Message& msg);
  void OnReceiveMobDeath(Message& msg);
  void OnReceiveMobDamaged(Message& msg);
  void OnReceiveMobDropItem(Message& msg);
  void OnReceiveMobEffectAdd(Message& msg);
  void OnReceiveMobEffectRemove(Message& msg);
  void OnReceiveMobInfoPopupData(Message& msg);
  void OnReceiveCharAttackMob(Message& msg);
  void OnReceiveCharAttackChar(Message& msg);
  void OnReceiveMobAttackChar(Message& msg);
  void OnReceiveMobAttackMob(Message& msg);
  void OnReceiveSummonAttackMob(Message& msg);
  void OnReceiveSummonAttackChar(Message& msg);
  // Command -19 (a monster target) or 84 (a character target).
  void OnReceivePhanThanAttack(Message& msg, bool mobTarget);
  void OnReceiveCharDamaged(Message& msg);
  void OnReceiveCharDamageAvoided(Message& msg);
  // The clone's skill index by class (1..5) and level; -1 for another class.
  static int32_t PhanThanSkillIndex(int32_t idClass, int32_t level);
  // Starts the dying motion of a monster whose hp reached 0 (knock-back by its last attacker).
  void StartMobDying(Mob& mob);

  void OnReceiveItemMapList(Message& msg);
  // A clan officer's invitation and a player's request to join the clan: each asks with a
  // yes/no dialog that answers the one who asked.
  void OnReceiveClanInvite(Message& msg);
  void OnReceiveClanJoinRequest(Message& msg);
  // A yes/no question from another player, titled "Thông báo": its answer (`agreeId` or
  // `cancelId`) goes to this asker even when a later question changed `requesterName`.
  void AskForRequester(const std::u16string& asker, const std::u16string& message, int32_t agreeId,
                       int32_t cancelId);
  void OnReceiveCharDropItem(Message& msg);
  void OnReceiveItemMapPickedUp(Message& msg);
  void OnReceiveItemMapRemoved(Message& msg);
  void OnReceiveItemMapUpdate(Message& msg);
  void OnReceiveCharEffectAdd(Message& msg);
  void OnReceiveCharEffectRemove(Message& msg);
  void OnReceivePlayCharEffect(Message& msg);
  // Commands 64 to 71: `own` for the player's character (64 to 67), else the
  // payload starts with the other player's id.
  void UpdateMp(Message& msg, bool own);
  void UpdateMpFull(Message& msg, bool own);
  void UpdateHp(Message& msg, bool own);
  void UpdateHpFull(Message& msg, bool own);
  void OnReceiveSkillCooldownAndMp(Message& msg);
  void OnReceiveSkillCooldownStart(Message& msg);
  void OnReceiveActionProgressStart(Message& msg);
  void OnReceiveActionProgressEnd(Message& msg);
  void OnReceiveNpcChat(Message& msg);
  // Command 2: short NPC index, byte status, short x, short y; an unknown index is ignored.
  void OnReceiveNpcState(Message& msg);
  // Command -45: short effect id, short x, short y, byte runs.
  static constexpr int16_t SingleEffectTemplateId = 327;
  void OnReceiveCompositeEffect(Message& msg);
  void OnReceiveNpc72Override(Message& msg);
  // -123/-37: sbyte n, n x (UTF clan name, short map id): the territory owners, and per clan the
  // number of its territories; then `onTerritoryOwnersRead`. An n of 0 or less empties both; a
  // message cut short (its count or any entry) changes nothing.
  void OnReceiveTerritoryOwners(Message& msg);
  // Refreshes the map window's territory lists; the map window installs it.
  static inline std::function<void()> onTerritoryOwnersRead;
  // One GroundItemRecord (owner id, item entity id, x, y, item) as a new ground item.
  static std::shared_ptr<ItemMap> ReadGroundItem(Message& msg);
  // "Bạn nhận được <amount> <item name>" in the chat log's notices and as a toast.
  static void AnnounceItemReceived(int32_t amount, const Item& item);
  // Gathers the items at the front in their order and folds later stacks of a stacking template
  // into the first one of the same id, lock and expiry (GameScreenBagCompaction.cpp).
  static void CompactAndStackItems(std::vector<std::shared_ptr<Item>>& items);
  // Effects 322 and 323 fill the screen with particles around the player.
  static constexpr int32_t RainShowerEffectId = 322;
  static constexpr int32_t ShakeShowerEffectId = 323;

  // ---- Map exits (GameScreenWayPoints.cpp) ----------------------------------------
  // Inside the zone, with 35 px of slack above and below, or within 65 px of the exit's y.
  static bool IsInsideWayPoint(const WayPoint* wp, int32_t charX, int32_t charY);
  // The per-tick exit check: the first exit the player stands in starts a transition.
  void CheckWayPoints();
  // Starts a transition through the exit; none: the nearest exit (built from game
  // data when the map has none) is entered or walked to. Guarded by 1500 ms since
  // the last map change on both clocks.
  void TriggerWayPointTransition(const std::shared_ptr<WayPoint>& wp);
  // Enters the exit nearest to the player; x and y are not used.
  void EnterWayPoint(int32_t x, int32_t y);
  // Reports the exit's sync point, shows the loading overlay and asks the server
  // for the next map (command 127).
  void RequestMapChange();
  // The exit whose exit point is nearest to (x, y), the earlier of equals; each
  // exit is clamped to the map edge on the way. None without exits.
  std::shared_ptr<WayPoint> NearestWayPoint(int32_t x, int32_t y, int32_t mapWidth) const;
  // The map width exits are clamped with: `maxX`, else the template's, else 1000.
  int32_t WayPointMapWidth() const;
  // The exits of `mapId` from the game data's link rows (`checkedZoneValues` of
  // each side's zone must not be negative); a broken row is logged and skipped.
  static List<WayPoint> BuildWayPoints(int32_t mapId, int32_t checkedZoneValues);
  bool TryTakeWayPoint(Character& character, int32_t x, int32_t y) override;

 private:
  // Steps of the navigation (GameScreenNavigationStep.cpp): toward a target on this map (true
  // when the player's update is still to run), toward the exit of the route on this map, and the
  // work on arrival at the target's point.
  void StepTowardTargetHere(Character& player);
  void StepTowardOtherMap(Character& player);
  void ArriveAtTargetPoint();
  // Steps of the tick (GameScreenUpdate.cpp).
  void UpdateBagTallies(Character& player, const SettingsTab& settings);
  void UpdateIdleAssistRestart(const SettingsTab& settings);
  void UpdateMapObject(MapObject& object);
  // Steps of the paint (GameScreenPaint.cpp); the first two answer false when the frame ends.
  bool PaintImageHousekeeping();
  bool PaintLoadingScreen(Graphics& g);
  void PaintWorld(Graphics& g);
  void PaintLegacyHud(Graphics& g);
  void PaintExpBar(Graphics& g);
  void PurgeMapImages();

 public:
  // The shining status line above the skill bar (loading pictures, escorting, path
  // finding, auto attack): the first that holds; none without the player.
  struct StatusShine {
    const std::u16string* text = nullptr;
    int32_t color = 0;
    int32_t frameDelay = 4;
  };
  std::optional<StatusShine> CurrentStatusShine() const;
  // The status line at its place, centred 74 above the screen's bottom.
  static void PaintStatusShine(Graphics& g, const StatusShine& shine);
  void PaintStatusLine(Graphics& g);
  // Queues a point on another player's walking path; with `stopAtPoint` the
  // queued points go to its path at once.
  void AddCharMovePoint(int32_t charId, int16_t x, int16_t y, bool stopAtPoint);
  // Appends to this frame's draw list (extra drawables added during the tick).
  void AddToDrawList(std::shared_ptr<Entity> entity) override;

  // Closes every window from the top down (screens stay); an error is logged and ends the walk.
  void ForceCloseAllWindows();
  // One step of the loading bar, when one is shown.
  void AdvanceLoadingBar();
  // Closes the top window when it is a feature window; an error is logged.
  void CloseTopFeatureWindow();
  // The back key: on the desktop an open chat box is put away; otherwise asks
  // whether to switch account.
  void OnBackPressed() override;
  // Whether this is a desktop build; the application installs the answer (phone until then).
  static inline std::function<bool()> isDesktopBuild;

  int32_t GetLoadingImageIndex() const { return loadingImageIndex; }
  // Returns the index before the step.
  int32_t IncrementLoadingImageIndex() { return loadingImageIndex++; }
  int32_t ResetLoadingImageIndex(int32_t = 0) { return loadingImageIndex = 0; }
  // ---- Chat sending (GameScreenChat.cpp) --------------------------------------------
  // Sends the box's text on the selected chat channel and empties it.
  void SendChatMessage(TextBox& box);
  // Shows a new chat line: the HUD log again at its end, and the open chat window's channel. The
  // HUD selector keeps the option the player chose. Failures are dropped.
  void RefreshChatViews();
  // Sends the text as nearby chat.
  static void SendNearbyChat(const std::u16string& text);
  // Sends a line on a chat channel (0 to 9); throws for any other channel or a failed send.
  static void SendOnChatChannel(int32_t channel, const std::u16string& text);

  // ---- Painting (GameScreenPaint.cpp) ---------------------------------------------
  // One rendered frame: image housekeeping, then the loading screen or the world
  // (bodies, then names and bars), then the legacy HUD.
  void Paint(Graphics& g) override;
  // What the painting asks of the retained views, the HUD and the automation; the
  // higher layers install them (each does nothing, or answers false, until then).
  struct PaintHooks {
    // The retained loading-bar view painted the bar in place.
    std::function<bool(LoadingProgressBar&, Graphics&)> renderLoadingBar;
    // The retained HUD painted this frame's HUD.
    std::function<bool(GameScreen&, Graphics&)> renderHud;
    // Images the HUD still waits for; its background is cached only when there are none.
    std::function<bool()> hasPendingHudImages;
    std::function<void(Graphics&)> paintAutoPlayLines;
  };
  static inline PaintHooks paintHooks;

  // ---- Fixed HUD artwork (GameScreenHudPaint.cpp) ---------------------------------
  // The backgrounds behind the buttons, the chat log frame, the status block, the skill
  // icons, the experience bar frame and the mini-map corner.
  void PaintHudBackground(Graphics& g);
  void PaintChatLogFrame(Graphics& g, int32_t zoom);
  void PaintSkillSlotIcons(Graphics& g, int32_t zoom);
  void PaintExpBarFrame(Graphics& g, int32_t zoom);
  // The level with its percentage at the bottom left, the experience at the bottom right.
  void PaintExpText(Graphics& g);
  // The framed background over a control's size, at the current translation.
  static void DrawHudFrame(Graphics& g, const SizedEntity& panel);
  struct ExpBarSegment {
    int32_t start;
    int32_t width;
  };
  // Segment `index` (0 to 9) of the bottom edge of a screen `screenWidth` wide; the last takes the rest.
  static ExpBarSegment ExpBarSegmentAt(int32_t index, int32_t screenWidth);
  struct ExpTexts {
    std::u16string level;
    std::u16string experience;
  };
  // The two experience texts; nothing without a table.
  static std::optional<ExpTexts> ExpTextsFor(int64_t exp, const std::vector<int64_t>& exps);
  // The level reached (whole entries of `exps` passed), what is left over and what the
  // level needs (the last entry past the table, at least 1); nothing without a table.
  struct ExpProgress {
    int64_t level = 0;
    int64_t remainder = 0;
    int64_t needed = 1;
    friend bool operator==(const ExpProgress&, const ExpProgress&) = default;
  };
  static std::optional<ExpProgress> ExpProgressOf(int64_t exp, const std::vector<int64_t>& exps);
  static ExpTexts ExpTextsOf(const ExpProgress& progress);
  static constexpr int32_t ExpTextInsetLeft = 5;
  static constexpr int32_t ExpTextInsetRight = 12;
  static constexpr int32_t ExpTextRise = 12;
  // The status block found no portrait for the player's look (logged once).
  static inline bool missingAvatarLogged = false;
  // The percent of the current level the experience reaches: `exp` less every whole
  // level of `exps`; 0 past the table or for an entry below 1.
  static int32_t ExperiencePercent(int64_t exp, const std::vector<int64_t>& exps);
  static constexpr int32_t ExpSegmentCount = 10;
  // The filled width of each of the ten bar segments across `barWidth` at `percent`.
  static std::array<int32_t, ExpSegmentCount> ExpSegmentFills(int32_t percent, int32_t barWidth);
  // Client and character-part icons are trimmed from these counts down to below TrimmedIconCount.
  static constexpr size_t ClientIconTrimCount = 601;
  static constexpr size_t CharIconTrimCount = 751;
  static constexpr size_t TrimmedIconCount = 351;
  // The loading bar asks for the map again at most this often.
  static constexpr int64_t MapReloadIntervalMillis = 3000;

  // ---- Camera (GameScreenCamera.cpp) ----------------------------------------------
  struct ViewSize {
    int32_t width;
    int32_t height;
  };
  // The screen size in map pixels at the HUD zoom.
  static ViewSize CameraViewSize();
  // Glides the camera towards the player and places the parallax objects.
  void UpdateCamera() override;
  // Puts the camera on the player at once.
  void SnapCameraToPlayer();
  void PlaceParallaxObjects(int32_t cameraX);

  // ---- Map loading ----------------------------------------------------------------
  // Builds the current map from its cached map file, or the fallback map when
  // there is none or it cannot be read (then asks the server for the map again,
  // resource-load step 4). Ends the loading state; never throws.
  void CreateMap();
  // Reads the object templates and object groups of the map file; throws on broken data.
  void ReadBlockMap(DataReader& reader);
  // A frame-only map: border blocks and one floor at the player's height; never throws.
  void ApplyFallbackMapGeometry();
  // Ends the loading state: controls shown, loading bar dropped, map change stamped.
  void OnMapLoadComplete();
  // The current map's template; throws for an id outside the table.
  std::shared_ptr<MapTemplate> GetMapTemplate() const;
  // The same, or none for a map id outside the templates (what the per-frame painting asks).
  std::shared_ptr<MapTemplate> FindMapTemplate() const;
  // Weather particles by the template's `typeBlockMap`, decorations by map id,
  // then one effect per placed object of template 303.
  void CreateMapAmbientEffects(int32_t template303Count);
  // Seconds of the unscaled host clock since start-up; the application installs it (0 until then).
  static inline std::function<float()> secondsSinceStart;
  // Settings byte: images of the map left stay cached when it reads as true.
  static constexpr int32_t KeepMapImagesSetting = 18;
  // Objects of this template in the map file only count towards extra ambient effects.
  static constexpr int16_t AmbientObjectTemplateId = 303;

  // ---- World geometry -----------------------------------------------------------
  // A closed five-point rectangle (a border block).
  static std::shared_ptr<BlockMap> CreateBlockMap(int32_t left, int32_t top, int32_t right, int32_t bottom);
  // Rebuilds `pathSegments` from the path lines of the map file.
  void BuildPathSegments(const std::vector<MapLine>& pathLines);
  // The first crossing of the segment with a polygon of `obstacleMap`, polygons
  // in array order, each asked for its lowest-numbered crossing edge; none when clear.
  std::shared_ptr<XYEntity> FindObstacleIntersection(const XYEntity& startPoint,
                                                     const XYEntity& endPoint) const;
  bool IsSegmentBlocked(const XYEntity& startPoint, const XYEntity& endPoint) const {
    return FindObstacleIntersection(startPoint, endPoint) != nullptr;
  }
  // Sight is never blocked.
  bool IsLineOfSightBlocked(const XYEntity&) const { return false; }

  // The automation's order of two monsters: by `GetMobAutoScore`, then nearer in x, then
  // further left.
  static int32_t CompareMobDistanceStatic(const Mob& m1, const Mob& m2);

  // ---- Auto-fight (GameScreenAutoFight.cpp) ---------------------------------------
  // One auto-play turn: the pick-up in passing, the walk back to the training spot, target
  // choice, skills and approach while auto-training, then the stone combining.
  void UpdateAutoPlay();
  // The best monster of that boss kind that auto-training may fight; none when there is none.
  std::shared_ptr<Mob> FindMobWithLevelBoss(int32_t levelBoss) const;
  // Lower is better: horizontal distance plus 2.5 times the vertical one, 90 more from 37 px up,
  // 100000 more for a template other than `priorityMobId`; the largest float for no monster.
  // A null player stands for the player's own character.
  static float GetMobAutoScore(const Character* player, const Mob* mob);
  // The monsters auto-training may fight and the ground items it may walk to, rebuilt each
  // turn into buffers that keep their room.
  const List<Mob>& AutoMobCandidates() const { return autoMobCandidates; }
  // The auto-training part of the turn, the skills it casts before the choice, and what it does
  // with the chosen target (mob2, mob3: the boss candidates of kinds 1 and 2 that passed).
  void UpdateAutoTraining(Character& player, SettingsTab& settings);
  void CastAutoTrainSkills(Character& player, const SettingsTab& settings);
  void ActOnAutoTarget(Character& player, const int32_t (&reach)[4], const std::shared_ptr<Mob>& mob2,
                       const std::shared_ptr<Mob>& mob3);
  static constexpr float TargetKeepSlack = 45.0f;
  static constexpr int32_t SpotReach = 40;
  static constexpr int32_t GroundItemPickReach = 50;

  // ---- WorldState ---------------------------------------------------------------
  int32_t MapMaxX() const override { return maxX; }
  int32_t MapMaxY() const override { return maxY; }
  const XYBlockMap* ObstacleMap() const override { return obstacleMap.get(); }
  const std::vector<std::shared_ptr<BlockMap>>& PlatformSegments() const override { return platformSegments; }
  bool HasSelectedTarget() const override { return selectedTarget != nullptr; }
  int32_t CompareMobDistance(const Mob& m1, const Mob& m2) const override {
    return CompareMobDistanceStatic(m1, m2);
  }
  bool KeyForMobDistance(const Mob& mob, MobDistanceKey& key) const override;
  bool KeysForMobDistance(const Mob* const* mobs, size_t count, MobDistanceKey* keys) const override;
  int32_t MapId() const override { return mapID; }
  int32_t MapTemplateType() const override;
  bool IsActivityMap() const override;
  int8_t BattlefieldSide() const override { return battlefieldSide; }
  const GameFlags* Flags() const override { return &gameFlags; }
  const Entity* SelectedTarget() const override { return selectedTarget.get(); }
  bool IsHudHidden() const override { return isHudHidden; }
  bool IsWalkingOffMap() const override { return isWalkingOffMap; }
  bool IsWaitingForMap() const override { return isWaitingForMap; }
  const std::u16string& Npc72Name() const override { return npc72Name; }
  int32_t Npc72TemplateId() const override { return npc72TemplateId; }
  std::shared_ptr<DataBlockMap> MapObjectTemplate(int32_t id) const override;
  bool IsMapMob(const Mob& mob) const override;
  void AddGroundItem(std::shared_ptr<ItemMap> item) override;
  void RemoveGroundItem(const ItemMap& item) override;
  void AddProjectile(std::shared_ptr<ProjectileEffect> projectile) override;
  void AddAnimEffect(std::shared_ptr<AnimEffect> effect) override;
  void AddCompositeEffect(std::shared_ptr<CompositeEffect> effect) override;
  int32_t TargetMarkerTemplateId() const override;
  bool IsEscortingMob() const override { return isEscortingMob; }
  void OnOwnCharacterDying(const std::u16string& name) override;
  void ClearApproachingTarget() override { isApproachingTarget = false; }
  bool IsReturningToTrainSpot() const override { return returnToTrainSpot; }
  void StartReturnToTrainSpot(int32_t delayTicks) override;
  void SendReviveInPlace() override;
  void SendReturnToVillage() override;
  void ShowDeathDialog() override;
  void OnOwnCharacterRevived() override;
  void LockTargetOn(const std::shared_ptr<Entity>& target) override;
  void PaintTargetMarker(Graphics& g, int32_t x, int32_t y) override;
  void MarkNamedMobSeen() override { hasSeenNamedMob = true; }
  bool HasNavigationTarget() const override { return navTarget != nullptr; }
  std::shared_ptr<NavigationTarget> TakeNavigationTarget() override { return std::move(navTarget); }
  bool MapExitsClosed() const override;
  void RequestStopJumpSound() override { stopJumpSoundPending = true; }
  std::shared_ptr<Character> FindCharacter(int32_t id) const override;
  bool TakeStaleTapMove(int16_t x, int16_t y, int64_t now) override;
  const std::vector<std::shared_ptr<BlockMap>>& PathSegments() const override { return pathSegments; }
  void ClearNavigationTarget() override {
    navTarget.reset();
    isApproachingTarget = false;
  }
  void ClearSelectedTarget() override {
    selectedTarget.reset();
    isApproachingTarget = false;
  }
  // A step by hand also tells auto-training that the player steers.
  void SetManualMoving() override {
    isKeyMoving = true;
    keyState.isManualMoving = true;
  }
  void ApplyOwnCharacterScreenState(OwnCharacterScreenState& state) override;
  void ApplySkillList(Character& character, SkillListState& state) override;
  void ShowSkillBubble(Character& character, const std::u16string& text) override;
  bool IsCharacterSelectShowing() const override;
  // The landing puff: composite effect 131 played once where the jump or fall ended.
  static constexpr int32_t LandingEffectId = 131;
  void AddLandingEffect(int32_t x, int32_t y) override;
  // The summoning skill's short-lived decorations round the player, 100 px at most away.
  static constexpr int32_t EffectMobCount = 25;
  static constexpr int16_t EffectMobTemplateId = 290;
  static constexpr int32_t EffectMobLifetimeTicks = 100;
  static constexpr int32_t EffectMobSpread = 100;
  void SpawnEffectMobs() override;

  // ---- Class-wide state ---------------------------------------------------------
  // A map change was asked for and the new map is not complete; the second is kept with it.
  static inline bool isWaitingForMap = false;
  static inline bool isWaitingChangeMap = false;
  // The first normal frame after a loading screen has been painted.
  static inline bool mapShownHandled = false;
  // Utils::Time of the last exit taken or map load completed.
  static inline int64_t lastTimeChangeMap = 0;
  // The player whose request is being answered, the last killer, the private-chat partner.
  static inline std::u16string requesterName;
  static inline std::u16string killerName;
  static inline std::u16string privateChatTarget;
  // After a route search: the position of the route's first link among the exit rows searched.
  static inline int32_t lastRouteLinkIndex = 0;
  static inline int32_t settingsTabIndex = 0;
  // The next paint releases the images of the map just left.
  static inline bool purgeMapImagesPending = false;
  static inline std::map<int16_t, std::shared_ptr<GameImage>> oldTreeIcons;
  // The picture shown full-screen while a map loads.
  static inline std::shared_ptr<GameImage> loadingScreenImage;
  static inline bool hudBackgroundReady = false;
  static inline int64_t autoRestartStartTime = 0;
  // The order of auto-train targets.
  static inline std::function<int32_t(const Mob&, const Mob&)> CompareMobDistanceForAutoTrain =
      &GameScreen::CompareMobDistanceStatic;

  // The loading screen is left by force after this long.
  static constexpr int32_t MaxLoadingScreenWaitMillis = 3000;
  // Feature function ids of the open-function message.
  static constexpr int8_t FUNC_GHEP_TANTO = -53;
  static constexpr int8_t FUNC_TACH_TANTO = -62;
  static constexpr int8_t FUNC_GHEP_THOI_TRANG = -54;
  static constexpr int8_t FUNC_TACH_THOI_TRANG = -58;
  static constexpr int8_t FUNC_GHEP_PET = -55;
  static constexpr int8_t FUNC_TACH_PET = -60;
  static constexpr int8_t FUNC_GHEP_CANH = -66;
  static constexpr int8_t FUNC_TACH_CANH = -68;
  static constexpr int8_t FUNC_GHEP_MAT = -63;
  static constexpr int8_t FUNC_TACH_MAT = -65;
  static constexpr int8_t FUNC_GHEP_HAO_QUANG = -72;
  static constexpr int8_t FUNC_TACH_HAO_QUANG = -42;
  static constexpr int8_t FUNC_TINH_LUYEN = 127;
  static constexpr int8_t FUNC_GHEP_DO = -13;
  static constexpr int8_t FUNC_DOI_DO = -12;

  // The 29 items auto-pickup always takes, in order.
  static const std::vector<int32_t>& AlwaysPickupItemIds();

  // ---- Map and geometry ---------------------------------------------------------
  int16_t mapID = 0;
  int16_t zoneID = 0;
  // Map size in legacy pixels; 0 until a map is loaded.
  int16_t maxX = 0;
  int16_t maxY = 0;
  int16_t miniMapScale = 4;
  std::shared_ptr<XYBlockMap> obstacleMap;
  // Chains the in-map path search routes along, and the platforms walkers stand on.
  List<BlockMap> pathSegments;
  List<BlockMap> platformSegments;
  List<DataBlockMap> mapObjectTemplates;
  List<MapObjectGroup> mapObjectGroups;
  std::vector<int16_t> mapObjectTemplateIds;
  List<MapObject> mapObjects;
  List<WayPoint> vWayPoint;
  List<AmbientEffect> mapAmbientEffects;
  List<AmbientEffect> weatherParticles;
  bool isMapDataLoaded = false;
  bool pendingMapNameBanner = false;
  // Present while a map file is applied: the screen is loading.
  std::shared_ptr<LoadingProgressBar> loadingBar;
  int64_t loadingKeepAliveTime = 0;
  int64_t loadingScreenEnteredMillis = 0;
  int32_t loadingImageIndex = 0;
  // Seconds of the unscaled host clock.
  float lastRequestChangeMapTime = 0;
  int32_t prevCharX = 0;
  bool isWalkingOffMap = false;
  int32_t walkOffMapTicks = 0;
  int8_t mapExitDirection = 0;

  // ---- Entities and per-tick lists ----------------------------------------------
  // Other players (the player's own character is Character::GetInstance).
  List<Character> vChar;
  List<Character> vCharWaitRemove;
  List<Mob> vMob;
  List<Npc> vNpc;
  List<ItemMap> vItemMap;
  List<Mob> effectMobs;
  List<ProjectileEffect> projectileEffects;
  List<AnimEffect> animEffects;
  List<CompositeEffect> compositeEffects;
  List<ParticleShowerEffect> particleShowers;
  List<Entity> drawList;
  List<Entity> targetCandidates;
  List<ItemMap> vItemMapPickUp;
  List<Mob> autoMobCandidates;
  List<ItemMap> groundItemTargets;
  // Skill templates of the bar missing from the game data, logged once each.
  std::vector<int16_t> missingAutoSkillTemplates;
  std::vector<int32_t> alwaysPickupItemIds;

  // ---- Target and interaction ---------------------------------------------------
  std::shared_ptr<Entity> selectedTarget;
  bool isTargetLocked = false;
  std::shared_ptr<Entity> forcedTarget;
  int32_t forcedTargetTicks = 0;
  bool isApproachingTarget = false;
  std::shared_ptr<AnimEffect> targetMarkerEffect;
  std::shared_ptr<AnimEffect> placeholderEffect;
  int32_t interactRange = 33;
  int32_t pickupRange = 40;
  // Pickups only at 1000; below, it counts down per tick and returns to 1000 after 0.
  int32_t pickupCooldown = 1000;
  int32_t priorityMobId = -1;
  std::shared_ptr<NavigationTarget> navTarget;
  int32_t trainCenterX = 0;
  int32_t trainCenterY = 0;
  bool returnToTrainSpot = false;
  int32_t returnToTrainSpotDelay = 0;
  bool isEscortingMob = false;
  bool hasSeenNamedMob = false;
  int16_t tapMoveStartX = 0;
  int16_t tapMoveStartY = 0;
  int64_t lastTapMoveTime = 0;
  bool isKeyMoving = false;
  int64_t lastAttackKeyTime = 0;
  int16_t autoMoveCheckX = 0;
  int16_t autoMoveCheckY = 0;
  int64_t autoMoveStuckStartTime = 0;
  int32_t autoMoveLastTargetId = -1;
  bool autoMoveTriedJump = false;

  // ---- Bag tallies, potion cooldowns, warnings ------------------------------------
  int32_t hpPotionCount = 0;
  int32_t mpPotionCount = 0;
  int32_t foodCount = 0;
  int32_t item720Count = 0;
  int32_t tinhThachCount = 0;
  int32_t theLucDao = 0;
  int32_t shortcutItemCount = 0;
  // The item of the HUD shortcut button.
  int32_t shortcutItemId = INT32_MIN;
  bool hasTeleportItem = false;
  int32_t hpPotionCooldown = 0;
  int32_t mpPotionCooldown = 0;
  int32_t foodCooldown = 0;
  int32_t wineCooldown = 0;
  // Set to the creation time.
  int64_t lastNoHpPotionWarning = 0;
  int64_t lastNoMpPotionWarning = 0;
  int64_t lastNoFoodWarning = 0;
  int64_t lastAutoItemActionTime = 0;

  // ---- Timers and counters --------------------------------------------------------
  int32_t lastPlayTimeRequestSecond = 0;
  int32_t closeFeatureWindowCountdown = 0;
  int32_t screenShakeTicks = 0;
  int32_t cameraStepX = 0;
  int32_t cameraRemainderX = 0;
  int32_t cameraStepY = 0;
  int32_t cameraRemainderY = 0;
  bool stopJumpSoundPending = false;
  // Utils::Time when a hold of the microphone button began; 0 when none is under way.
  int64_t voiceRecordStartTime = 0;
  // Play time: the server's stamp the two values refer to.
  int64_t playTimeSyncTime = 0;
  int64_t paidPlayTimeLeft = 0;
  int32_t freePlayTimeLeft = 0;
  // Images published by the image loader; their encoded bytes are released on the next paint.
  List<GameImage> pendingDisposeImages;
  bool initialImagePurgeDone = false;

  // ---- Quests (GameScreenQuests.cpp) ----------------------------------------------
  // The cues on the player: a quest appeared, advanced or went (two runs); a quest is complete.
  static constexpr int32_t QuestChangedEffect = 105;
  static constexpr int32_t QuestCompleteEffect = 85;
  // The endless markers over NPCs: go here (take the task, or the step in progress); hand in here.
  static constexpr int32_t QuestGiverMarkerEffect = 112;
  static constexpr int32_t QuestHandInMarkerEffect = 113;
  // Plays one of the two cues over the player's character.
  static void PlayQuestCue(int32_t effectId);
  // The server's list of NPC services ("Danh sách NPC"): a local menu of every shop and service.
  void OpenNpcListMenu();
  int32_t taskId = 0;
  int32_t idStep = 0;
  int32_t idRequire = 0;
  // The main quest in progress: tasks[taskId], or none past the table.
  std::shared_ptr<Task> GetCurrentTask() const;
  // The step in progress: none while the player's level is below the task's or idStep is
  // outside its steps.
  std::shared_ptr<Step> GetCurrentStep() const;
  // ---- Conversations (GameScreenConversation.cpp) ------------------------------------------
  // One page per conversation line: the player's lines show the player's body on the right, an
  // NPC's its portrait on the left. A speaker that is neither "%" nor a number throws.
  std::vector<ConversationPage> BuildConversationPages(const std::vector<std::u16string>& lines);
  // A conversation scripted by the server; a malformed one opens nothing.
  void OnReceiveServerConversation(Message& msg);
  // The talk of the current task: its offer (-1), its hand-in (-2) or the talk of one of its steps.
  void OpenQuestConversation(int32_t step);
  // The game's rules of conversation dialogs: quest requests, the pointer and the player's body.
  static void InstallConversationHooks();
  std::shared_ptr<SideQuest> repeatableQuest;
  std::shared_ptr<SideQuest> tameQuest;
  std::shared_ptr<SideQuest> newYearQuest;
  std::shared_ptr<SideQuest> lostChildQuest;
  std::shared_ptr<SideQuest> sealQuest;
  std::shared_ptr<DailyTaskProgress> dailyTask;
  // The wanted quest: the target's name (none: no wanted quest) and whether it has been defeated.
  std::optional<std::u16string> truyNaMucTieu;
  bool truyNaDaHa = false;
  int32_t truyNaDaNhan = 0;
  int32_t truyNaToiDa = 0;
  bool doneTaskKTNG = false;
  int32_t numTaskDoneKTNG = 0;
  bool isHoatDongTime = false;
  // While true, map exits are neither drawn nor taken.
  bool isTimeHoatDong = false;
  int64_t timeStartHoatDong = 0;
  int64_t timeHoatDong = 0;
  bool showActivityBadge = true;

  // ---- HUD ------------------------------------------------------------------------
  std::shared_ptr<HudPanel> joystickChatPanel;
  std::shared_ptr<HudPanel> skillButtonPanel;
  std::shared_ptr<HudPanel> pkFlagPanel;
  std::shared_ptr<HudPanel> effectIconPanel;
  std::shared_ptr<HudPanel> questPartyPanel;
  std::shared_ptr<HudPanel> miniMapPanel;
  std::shared_ptr<HudPanel> featureIconPanel;
  std::shared_ptr<QuestTracker> questTracker;
  std::shared_ptr<MiniMap> miniMap;
  std::shared_ptr<PartyList> partyList;
  std::shared_ptr<Joystick> joystick;
  std::shared_ptr<TextBox> chatTextBox;
  std::shared_ptr<ChatChannelComboBox> chatChannelCombo;
  std::shared_ptr<ChatLogView> chatLogView;
  List<Button> miniMapButtons;
  List<Button> pkFlagButtons;
  std::shared_ptr<Button> partyButton;
  std::shared_ptr<Button> miniMapToggleButton;
  std::shared_ptr<Button> pkFlagToggleButton;
  std::shared_ptr<Button> attackButton;
  std::shared_ptr<Button> autoAttackButton;
  std::shared_ptr<Button> shortcutItemButton;
  std::shared_ptr<Button> hpPotionButton;
  std::shared_ptr<Button> mpPotionButton;
  std::shared_ptr<Button> nextTargetButton;
  std::shared_ptr<Button> bagButton;
  std::shared_ptr<Button> menuButton;
  std::shared_ptr<Button> treasureChestButton;
  std::shared_ptr<Button> welfareButton;
  std::shared_ptr<Button> chatInputButton;
  std::shared_ptr<Button> firstRechargeButton;
  std::shared_ptr<Button> rankDealButton;
  std::shared_ptr<Button> questListButton;
  std::shared_ptr<Button> questPanelToggleButton;
  std::shared_ptr<Button> susanoButton;
  std::shared_ptr<Button> btnWideView;
  bool isHudHidden = false;
  int32_t questPanelMode = 0;
  bool questPanelModeRestored = false;
  int32_t miniMapMode = 0;
  List<Skill> skillBarSkills;
  List<Skill> skills;
  std::shared_ptr<Skill> pendingSkill;

  // ---- Social, trade and feature state ------------------------------------------
  std::shared_ptr<Party> party;
  List<Friend> vFriend;
  List<Enemy> vEnemy;
  List<Thu> vThu;
  bool hasUnreadMail = false;
  bool hasWelfareReward = false;
  bool hasFriendRequest = false;
  // Clan tags waiting for their character, by character id.
  std::map<int32_t, std::shared_ptr<ClanTag>> clanTagPending;
  List<ClanTerritory> territoryOwners;
  List<ClanTerritory> clanTerritoryCounts;
  List<Item> shopItems;
  List<MarketListing> marketListings;
  List<MarketListing> myMarketListings;
  List<MarketListing> chatItemLinks;
  std::shared_ptr<ShellGameState> shellGameState;
  // The treasure chest's news (GameScreenShellGame.cpp): 1 when the bag holds two or more shells
  // (item 176), plus 2 when the player has 5 stamina or more and an unlocked crystal (item 160).
  static int32_t GetBachBaoRuongBadgeMask();
  // Called when a timed action of kind 4 ends with the window it began over: true when that
  // window wants to be opened again (it refreshed itself); the chest window's feature installs it.
  static inline std::function<bool(UiContainer& previousTop)> reopenAfterTimedAction;
  // The own character's inner-power slots, empty until the server sends them.
  List<NoiTaiSlot> arrNoiTaiSlot;
  std::vector<std::u16string> catalogNoiTai;
  std::u16string guideNoiTai;
  // The chat tab window made last; it registers itself and leaves when closed or destroyed.
  ChatTabWindow* openChatWindow = nullptr;
  int32_t chatSendChannel = 0;
  bool chatAutoScroll = false;
  int32_t chatTextColor = -1;
  std::u16string chatColorPrefix;
  int64_t timeChatColor = 0;
  // Waits to be shown in the offline-experience window.
  std::u16string offlineExpReportText;
  int32_t pointNAP = 0;
  int32_t pointFishing = 0;
  int32_t accumulatedPoints = 0;
  int32_t diemTiemNang = 0;
  int32_t diemKyNang = 0;
  std::u16string tiSoGiaToc;
  int8_t battlefieldSide = 0;
  int32_t idXacNhanMayChu = 0;
  std::u16string npc72Name;
  int16_t npc72TemplateId = 0;
  bool charWindowOnBagTab = false;
  int32_t marketSortMode = 0;
  int32_t questWindowTab = 0;
  int32_t clanWindowTab = 0;
  int32_t clanWindowSubTab = 0;
  bool autoAcceptJoinRequests = false;
  int32_t autoCombineMinPercent = 50;
  int32_t maxUpgradeGridItems = 17;
  // Switches of the current play session.
  GameFlags gameFlags;
  // The one running composite effect of template 327 that the server started.
  std::shared_ptr<CompositeEffect> effect327;
  // Values the server sends and the client keeps without using them.
  int32_t unknownServerInt1 = 0;
  int32_t unknownServerInt2 = 0;
  bool unknownServerFlag = false;
  int8_t unknownServerByte = 0;
};

}  // namespace Nuvero::Game
