#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Nuvero::Game {

class Item;
class Message;
class Thu;

// The request builders: each creates its message with the command (and the
// sub-command of a command family first in the payload), writes its fields in
// order and sends it. A request sent while not connected is dropped silently;
// the login requests connect first.
//
// Placed item lists are the slots of a window: a null entry is an empty slot
// and is skipped. Unless a request says otherwise, a list goes out as a byte
// count of its items followed by each item's position.
// Sources: GameService.cpp (conventions, session and account),
// GameServiceCharacter.cpp, GameServiceWorld.cpp (map, quests, movement),
// GameServiceItems.cpp, GameServiceSocial.cpp, GameServiceShops.cpp,
// GameServiceCrafting.cpp, GameServiceEvents.cpp, GameServiceDisciple.cpp.
class GameService {
 public:
  using ItemSlots = std::span<const std::shared_ptr<Item>>;

  // The disciple's potential request: view or add points.
  static constexpr int DisciplePotentialView = 0;
  static constexpr int DisciplePotentialAdd = 1;
  // The fixed head of the disciple's equipment forging (command -35, shared
  // with the eye-power gear upgrade, which starts with a container type).
  static constexpr int DiscipleForgeSourceType = 100;
  static constexpr int DiscipleForgeNoTargetIndex = -1;
  static constexpr int DiscipleForgeMaterialCount = 3;

  static std::shared_ptr<Message> Create(int command);
  static std::shared_ptr<Message> Create(int command, int action);
  static void Send(int command, int action);
  static void Send(int command);
  // Sends when the session is connected; otherwise drops the message unsent.
  static void Send(std::shared_ptr<Message> message);
  static void SendOnNewSession(std::shared_ptr<Message> message);

  // Returned to the connect thread, which writes them first.
  static std::shared_ptr<Message> BuildHandshake(std::string_view keyApp,
                                                 std::u16string_view deviceIdentifier);
  // The zoom level argument is not written: that field always carries 4.
  static std::shared_ptr<Message> BuildClientInfo(int idleModeIndex, int osType, int screenWidth,
                                                  int screenHeight, int zoomLevel, int imageConfig,
                                                  int version1, int version2, int dataArrayType,
                                                  int32_t dataVersion1, int32_t dataVersion2,
                                                  int32_t dataVersion4, int32_t dataVersion3);

  static void Login(std::u16string_view username, std::u16string_view password, int32_t version1,
                    int32_t version2, bool isRelogin);
  static void Login(std::u16string_view username, std::u16string_view password, std::u16string_view serverKey,
                    int32_t version1, int32_t version2, bool isRelogin);
  static void LoginWithSdkToken(std::u16string_view token, int32_t version1, int32_t version2);
  static void Logout();
  static void CreateCharacter(int look, std::u16string_view name);
  static void SelectCharacter(int slotIndex);
  static void SelectCharacter(int slotIndex, int32_t serverCode);
  static void NotifyAutoRestart();
  static void RequestAllResourceFiles(int resourceAction);
  static void RequestResourceFile(int resourceAction, int fileId);
  static void SendResourceLoadStep(int loadStep);
  static void SubmitSecurityCode(int action, std::u16string_view code);
  static void AcceptConfirmDialog(int dialogType);
  static void DeclineClanInvitation();
  static void SubmitCaptchaInput(int captchaAction, std::u16string_view text);
  static void AnswerCurseCaptcha(int answerCommand, std::u16string_view code);
  static void ChangePassword(std::u16string_view username, std::u16string_view oldPassword,
                             std::u16string_view newPassword, int32_t version1, int32_t version2);
  static void OpenFeature(int featureId);
  static void OpenFeatureFromIcon(int featureId);
  static void AnswerServerConfirm(int confirmId, bool accepted);
  // Handed to the session directly, connected or not.
  static void SendRaw(int command, std::u16string_view utfText, std::span<const uint8_t> payload);
  static void RequestPlayTime();
  static void FinishIntroStory();
  static void AcknowledgeOfflineExp();
  static void ReportBug(int reportType, std::u16string_view title, std::u16string_view content);

  // ---- Placed item lists -------------------------------------------------------
  static int CountPlacedItems(ItemSlots items);
  // Short index of each item.
  static void WritePlacedItemIndexes(Message& message, ItemSlots items);
  // Byte container type and short index of each item.
  static void WritePlacedItemSlots(Message& message, ItemSlots items);

  // ---- Character, skills and combat --------------------------------------------
  static void ViewPlayerInfo(std::u16string_view playerName);
  static void ToggleSusanooOrSummon(int itemType);
  static void RequestCharStats(std::u16string_view characterName);
  static void AddPotentialPoints(int strength, int chakra, int mp, int hp);
  static void RequestCharSummary(std::u16string_view characterName);
  static void SelectTitle(int titleIndex);
  static void SetAppearanceHidden(int hiddenMask);
  static void SetCharInfoHidden(bool hidden);
  static void RequestInnateTalentInfo();
  static void OpenInnateTalentSlot(int slotIndex, int currencyType);
  static void UpgradeBeastSkill(int skillIndex, bool payWithGold);
  static void RemoveBeastSkill(int skillIndex, bool payWithGold);
  static void ExpandBeastSkillSlots(int skillIndex);
  static void SummonShadowClone();
  static void UnlockShadowCloneLimit();
  // Command 61 with and without a target: the server tells them apart by length.
  static void CastSkill(int skillTemplateId);
  static void CastSkillOnMob(int skillTemplateId, int mobId);
  static void CastSkillOnChar(int skillTemplateId, int32_t charId);
  static void UpgradeSkill(int skillTemplateId);
  static void SelectSkill(int skillTemplateId);
  static void LeaveToRespawnPoint();
  static void ReviveInVillage();
  static void ReviveInPlace();
  static void StartVendetta(std::u16string_view targetName);
  static void ChangePkMode(int mode);
  static void RequestMobInfo(int mobId);

  // ---- Map, non-player characters, zones and server dialogs ------------------------
  static void RequestNextMap();
  static void RequestMapReload();
  static void PickUpItem(int itemMapId);
  static void TalkToNpc(int npcId);
  static void InteractWithMob(int mobId);
  static void StartHarvest(int mobId);
  static void TeleportToPlayer(std::u16string_view playerName);
  static void TeleportToTarget(int mapId, int npcId, int targetId, int x, int y);
  static void CloseServerConversation();
  static void CancelActionProgress();
  static void SubmitServerInput(std::u16string_view text, int requestId, int32_t quantity);
  static void SelectNpcMenuOption(int npcId, int option);
  static void SelectNpcMenuOption(int npcId, int option, int subOption);
  static void SelectServerMenuOption(int option);
  static void RequestZoneList();
  static void ChangeZone(int zone);

  // ---- Quests -----------------------------------------------------------------
  static void AcceptQuest();
  static void CompleteQuest();
  // Command 10 with the delivered items' indexes.
  static void CompleteQuest(ItemSlots deliveredItems);
  static void CloseQuestDialog();
  static void CancelQuest();

  // ---- Movement: raw frames, queued on the current connection as they are ------------
  static void WalkTo(int x, int y);
  static void WalkByX(int dx);
  static void WalkByY(int dy);
  static void MoveTo(int x, int y);
  static void MoveByX(int dx);
  static void MoveByY(int dy);
  static void SendMovement(int command, int x, int y);
  static void SendMovement(int command, int delta);

  // ---- Items, bag and chest ----------------------------------------------------
  static void UseItem(int bagSlot);
  static void SortItems(int containerType);
  static void SellItem(int bagSlot, bool autoSell);
  static void SyncBagItemCount(int itemCount);
  static void SwapEquipSet(int setIndex);
  static void ExpandChest();
  static void DepositChestMoney(int currencyType, int32_t amount);
  static void WithdrawChestMoney(int currencyType, int32_t amount);
  static void SplitItem(int bagSlot, int quantity);
  static void SelectItemUseOption(int itemSlot, int option);
  static void SelectItemUseOption(int itemSlot, int option, int subOption);
  static void RequestBagInfo();
  static void UnequipItem(int itemType);
  static void UnequipExtensionBag(int extensionSlot);
  static void UnequipPetItem(int petSlot);
  static void StoreItemInChest(int bagSlot);
  static void TakeItemFromChest(int chestSlot);
  static void EquipBackupSetItem(int bagSlot);
  static void UnequipBackupSetItem(int itemType);
  static void DropItem(int bagSlot);
  static void AppraiseItem(int bagSlot);

  // ---- Mail ----------------------------------------------------------------------
  static void SendMail(std::u16string_view recipient, std::u16string_view subject,
                       std::u16string_view content, int32_t silver, int attachmentSlot);
  // The count and the ids of the mails given; null entries are skipped.
  static void DeleteMails(std::span<const std::shared_ptr<Thu>> mails);
  static void MarkMailRead(int mailId);
  static void ClaimMailAttachment(int mailId);
  static void ClaimAllMailAttachments();

  // ---- Chat and voice: one request per channel ------------------------------------
  static void SendNearbyChat(std::u16string_view text);
  static void SendWorldChat(bool loudspeaker, std::u16string_view text);
  static void SendVillageChat(std::u16string_view text);
  static void SendClassChat(std::u16string_view text);
  static void SendClanChat(std::u16string_view text);
  static void SendPartyChat(std::u16string_view text);
  static void SendSystemChat(std::u16string_view text);
  static void SendPrivateChat(std::u16string_view text);
  static void SendCrossServerChat(std::u16string_view text);
  static void RequestVoiceUploadToken(bool toClan);
  // Announces an uploaded voice message; sent from the voice upload thread.
  static void SendVoiceMessage(bool toClan);

  // ---- Clan ----------------------------------------------------------------------
  static void AcceptClanInviteFrom(std::u16string_view inviterName);
  static void DeclineClanInviteFrom(std::u16string_view inviterName);
  static void AcceptClanJoinRequestFrom(std::u16string_view requesterName);
  static void DeclineClanJoinRequestFrom(std::u16string_view requesterName);
  static void InviteToClan(std::u16string_view name);
  static void RequestJoinPlayerClan(std::u16string_view memberName);
  static void CreateClan(std::u16string_view name, std::u16string_view tag);
  static void RequestJoinClan(std::u16string_view clanName);
  static void ChangeClanRole(std::u16string_view name, int role);
  static void PayClanSalary(std::u16string_view name, int32_t silver);
  static void ExpelClanMember(std::u16string_view name);
  static void LeaveClan();
  static void DonateClanFund(int32_t silver);
  static void WithdrawClanFund(int32_t silver);
  static void SetClanAnnouncement(std::u16string_view text);
  static void ToggleClanMemberMute(std::u16string_view name);
  static void UnlockClanSkill(int skillId);
  static void DistributeClanItem(int clanItemIndex);

  // ---- Friends, enemies and other players ----------------------------------------
  static void SendUnknownPlayerRequest(std::u16string_view playerName);
  static void AddFriend(std::u16string_view name);
  static void RemoveFriend(std::u16string_view name);
  static void RemoveEnemy(std::u16string_view name);

  // ---- Party, duel and arena -------------------------------------------------------
  // Command 41 with a name invites that player; without a payload it creates a party.
  static void AddToParty(std::u16string_view playerName);
  static void RequestJoinParty(std::u16string_view leaderName);
  static void DeclinePartyInvite(std::u16string_view leaderName);
  static void DeclinePartyJoinRequest(std::u16string_view requesterName);
  static void RequestPartyInfo();
  static void CreateParty();
  static void LeaveParty();
  static void TogglePartyLock();
  static void SearchParties();
  static void ChangePartyLeader(std::u16string_view name);
  static void KickPartyMember(std::u16string_view name);
  static void AcceptDuel(std::u16string_view requesterName);
  static void DeclineDuel(std::u16string_view requesterName);
  static void AcceptArenaInvite(std::u16string_view requesterName);
  static void DeclineArenaInvite(std::u16string_view requesterName);
  static void InviteToArena(std::u16string_view targetName);
  static void PlaceArenaBet(int32_t silver);
  static void InviteToDuel(std::u16string_view targetName);

  // ---- Shops, market, trade and exchange -----------------------------------------
  // The shop's function id goes as the feature sub-command.
  static void OpenElementShop(int shopId, int element);
  static void InviteToTrade(std::u16string_view playerName);
  static void AcceptTradeInvite();
  static void DeclineTradeInvite();
  static void ExchangeWeddingItem(int recipeIndex);
  static void BuyShopItem(int buyId, int quantity);
  static void RequestMarketListings(int category, int sortMode, int page);
  static void RequestMyMarketListings();
  static void ListMarketItem(int bagIndex, int durationIndex, int32_t price);
  static void AdvertiseMarketListing(int64_t listingId);
  static void BuyMarketListing(int64_t listingId);
  static void LockTradeOffer(int32_t silver, ItemSlots items);
  static void ConfirmTrade();
  static void CancelTrade();
  static void CancelLockedSilverOrder();
  static void BuyLockedSilver(int32_t gold);
  static void SellLockedSilver(int32_t pricePerGold, int32_t goldAmount);
  static void ExchangeNpcItem(int recipeIndex);
  // The event exchange tabs are the feature sub-commands 107 and up.
  static void OpenEventExchangeTab(int tabIndex);
  static void ExchangeEventItem(int tabIndex, int recipeIndex);

  // ---- Crafting and equipment upgrades ---------------------------------------------
  // Command -123 with `action`, then the item's container type and index.
  static void SendFunctionItemSlot(int action, int containerType, int index);
  // Byte container type, short index, then the gems' indexes.
  static void WriteGearUpgradePayload(Message& message, int containerType, int index, ItemSlots gems);
  static void ExchangeExplosiveTag(int containerType, int index);
  static void Craft(int recipeIndex);
  static void CombineStones(bool payWithLockedSilver, ItemSlots stones);
  static void EnhanceItem(int containerType, int index, int talismanIndex, ItemSlots stones);
  static void UpgradeExplosiveTag(int statIndex, int containerType, int index, ItemSlots crystals);
  static void RemoveItemEnhancement(int containerType, int index);
  static void TransferItemEnhancement(int sourceContainerType, int sourceIndex, int targetContainerType,
                                      int targetIndex, int talismanIndex);
  static void InlayGems(int containerType, int index, ItemSlots gems);
  static void UnlockGemSlot();
  static void RemoveGems(int containerType, int index, int gemItemId);
  static void RefineItem(ItemSlots orderedItems);
  static void RefineItemLegacy(int containerType, int index, int stoneIndex, int optionLine);
  static void PreviewItemRefineLegacy(int containerType, int index);
  static void CombineItem(ItemSlots slotItems);
  static void PreviewItemCombine(int containerType, int index);
  // The count byte counts the main item too.
  static void ExchangeItem(int containerType, int index, ItemSlots crystals);
  static void PreviewItemExchange(int containerType, int index);
  static void ExchangeSecretBook(ItemSlots fragments);
  static void UpgradeSecretBook(ItemSlots scrolls);
  static void ExchangeEquipmentForCrystals(ItemSlots items);
  static void ExchangeEquipment(int tableId, ItemSlots items);
  static void ChangeEquipmentElement(int tableId, ItemSlots items, int element);
  static void TransferPills(ItemSlots pills);
  static void UpgradeHokageGear(int containerType, int index, ItemSlots gems);
  static void UpgradeSixPathsGear(int containerType, int index, ItemSlots gems);
  static void UpgradeHeavenlyPathGear(int containerType, int index, ItemSlots gems);
  static void UpgradeInfinityGear(int containerType, int index, ItemSlots gems);
  // The materials of the main item's id go first (the last of them in slot
  // order leads), the others follow in slot order.
  static void RequestGearCombine(int command, ItemSlots materials, int32_t mainItemId);
  static void RequestGearSplit(int command, int containerType, int index);

  // ---- Events, welfare, rankings and mini-games -------------------------------------
  static void OpenBlessingWheel();
  static void SpinBlessingWheel();
  static void SpinTreasure(int betLevel);
  // Command 74 without a payload claims the chest; with a byte it picks a reward.
  static void ClaimTreasureChest();
  static void ClaimTreasureReward(int rewardOption);
  static void BetLuckyWheel(int wheelType, int32_t silver);
  static void FlipCard(int cardIndex);
  static void SendChallengeAction(int action, std::u16string_view playerName);
  static void SendSelectionListAction(int listType, int action, std::u16string_view rowKey);
  static void RequestRanking(int table, int filter);
  static void RequestRankingWithoutTable(int filter);
  static void RequestRankingRewardList();
  static void RequestVillageBattlefieldRanking(int tab, int village);
  static void RequestEventRanking(int tab, int page);
  static void RequestEventRankingInfo();
  static void WatchArenaMatch(int zoneId);
  static void RequestTopUp();
  static void ClaimWelfareReward(int rewardId);
  // Sub-command -66 with a package id; without one it buys the monthly card.
  static void BuyBenefitPackage(int32_t packageId);
  static void BuyMonthlyCard();
  static void BuyPermanentCard();
  static void BuyLuxuryInvestment();
  static void BuySupremeInvestment();
  static void SpinTopUpWheel();
  static void ClaimTopUpPointsReward();
  // Returned unsent: the caller writes the rest and sends it.
  static std::shared_ptr<Message> CreateTopUpGoldRequest();
  static void SpinLuckyDraw();
  static void RedeemGiftCode(std::u16string_view code);
  static void ClaimEventMilestone(int milestoneType);
  static void ClaimEventTopReward();
  static void ClaimBattlePassReward(bool vip, int level);
  static void ClaimBattlePassTask(int taskId);
  static void BuyBattlePassVip();

  // ---- Disciple ------------------------------------------------------------------
  static void MoveDisciple(int32_t discipleId, int x, int y, int direction);
  static void RequestFusionStatus(int32_t discipleId);
  static void ToggleFusion(int32_t discipleId, bool enable);
  static void UpgradeFusion(int32_t discipleId);
  static void RequestFusionAsset(int32_t masterId, bool attack, int level, int tier);
  static void RequestDisciplePotential(int32_t discipleId);
  static void AddDisciplePotentialPoints(int32_t discipleId, int strength, int chakra, int mp, int hp);
  // The skill template id goes only with an action above 0 (taken as a signed byte).
  static void SendDiscipleSkillAction(int32_t discipleId, int action, int skillTemplateId);
  static void EquipDiscipleItem(int32_t discipleId, int bagSlot);
  static void ChangeDiscipleBehavior(int32_t discipleId, int behavior);
  static void UnequipDiscipleItem(int32_t discipleId, int slot);
  static void RequestDiscipleBeastSkills(int32_t discipleId);
  static void UpgradeDiscipleBeastSkill(int32_t discipleId, int skillIndex, bool payWithGold);
  static void RemoveDiscipleBeastSkill(int32_t discipleId, int skillIndex, bool payWithGold);
  // The material count byte is always 3, whatever the slots hold.
  static void ForgeDiscipleEquipment(ItemSlots materials, int equipmentType, int32_t level, int element,
                                     int gender);

 private:
  // One-field requests: the field is written to `message` (made by Create
  // with or without a sub-command) and the message is sent.
  static void SendWithByte(std::shared_ptr<Message> message, int value);
  static void SendWithBool(std::shared_ptr<Message> message, bool value);
  static void SendWithShort(std::shared_ptr<Message> message, int value);
  static void SendWithInt(std::shared_ptr<Message> message, int32_t value);
  static void SendWithLong(std::shared_ptr<Message> message, int64_t value);
  static void SendWithText(std::shared_ptr<Message> message, std::u16string_view text);
  // Byte container type, short index.
  static void WriteItemSlot(Message& message, int containerType, int index);
  static void SendWithItemSlot(std::shared_ptr<Message> message, int containerType, int index);
  // A byte count, then the indexes (or the slots) of the items.
  static void WritePlacedItemIndexList(Message& message, ItemSlots items);
  static void WritePlacedItemSlotList(Message& message, ItemSlots items);
  static void SendWithIndexList(std::shared_ptr<Message> message, ItemSlots items);
  static void SendWithSlotList(std::shared_ptr<Message> message, ItemSlots items);
  static void SendGearUpgrade(std::shared_ptr<Message> message, int containerType, int index, ItemSlots gems);
  // Short strength, chakra, mp and hp points (the player's and the disciple's).
  static void SendPotentialPoints(std::shared_ptr<Message> message, int strength, int chakra, int mp, int hp);
  // Byte skill index, bool pay with gold (the player's and the disciple's beast skills).
  static void SendBeastSkillChoice(std::shared_ptr<Message> message, int skillIndex, bool payWithGold);
  // A disciple request: sub-command `action` of command -119, then the disciple's id.
  static std::shared_ptr<Message> CreateDiscipleRequest(int action, int32_t discipleId);
};

}  // namespace Nuvero::Game
