// Texts of items, bag, equipment, quests, NPCs and maps.
#include "data/Caption.h"

namespace Nuvero::Game::Localization {

// Stores plain literals and reads no other field, so its lines can run in any order and a repeat
// call gives the same result. It does have to run before LoadVNLists, which builds its slot lists
// from headband, shirt, gloves, pants, shoes, weapon, rope, ironHook, dartTube, ninjaPouch, pet
// and cloak as they stand at that moment.
void Caption::LoadVNItems() {
  bag = u"Túi";
  use = u"Sử dụng";
  classLabel = u"Lớp:";
  equipment = u"Trang bị";
  viewSlotHint = u"xem";
  // The trailing space is part of the text: joined with 10 it gives "Cấp 10". The same holds for
  // the other prefixes here, while labels such as classLabel end at the colon and leave the gap to
  // the layout.
  levelPrefix = u"Cấp ";
  chooseElement = u"Chọn hệ";
  weaponry = u"Binh khí";
  headband = u"Đai trán";
  shirt = u"Áo";
  gloves = u"Bao tay";
  pants = u"Quần";
  shoes = u"Giày";
  weapon = u"Vũ khí";
  rope = u"Dây thừng";
  ironHook = u"Móc sắt";
  dartTube = u"Ống tiêu";
  ninjaPouch = u"Túi nhẫn giả";
  pet = u"Thú nuôi";
  cloak = u"Áo choàng";
  confirmUseEquipmentWillLock = u"Trang bị sau khi sử dụng sẽ bị khóa, bạn có đồng ý sử dụng không?";
  element = u"Hệ";
  slotsUsedLabel = u"Ô sử dụng:";
  requiresLevelTen = u"Cấp độ 10 trở đi mới được sử dụng chức năng này.";
  skillLevelPrefix = u"Cấp: ";
  maxLevelReached = u"Đã đạt cấp tối đa";
  currentLevelPrefix = u"Cấp hiện tại: ";
  nextLevelPrefix = u"Cấp kế: ";
  viewInfoMenuItem = u"Xem thông tin";
  levelWord = u"cấp";
  // Spaced on both sides because it sits between two values: a name, this text and 3 give "name
  // cấp PK 3". levelInfix and wealthInfix follow the same pattern.
  pkLevelInfix = u" cấp PK ";
  expiryPrefix = u"Hạn sử dụng: ";
  classPrefix = u"Lớp: ";
  requiredLevelPrefix = u"Yêu cầu cấp: ";
  requiredPrefix = u"Yêu cầu ";
  requiredWealthPrefix = u"Yêu cầu Tài phú: ";
  requiredGenderPrefix = u"Yêu cầu giới tính: ";
  elementPrefix = u"Hệ: ";
  locked = u"Đã khóa";
  notLocked = u"Không khóa";
  stackable = u"Có thể xếp chồng";
  itemSlotsFull = u"Ô chứa vật phẩm đã đầy.";
  itemLabel = u"Vật phẩm:";
  openBagToChooseItem = u"Vào giao diện túi để chọn vật phẩm.";
  claimItemsBeforeDeleting = u"Vui lòng nhận vật phẩm trong thư trước khi xóa.";
  itemListedForSale = u"Vật phẩm đã được gởi bán.";
  levelTooLowToUse = u"Cấp hiện tại chưa đạt yêu cầu để sử dụng.";
  levelInfix = u" cấp ";
  wealthInfix = u" Tài phú ";
  itemType = u"Loại vật phẩm";
  itemsOnSale = u"Vật phẩm đang bán";
  level = u"Cấp";
  itemsToDeliverLabel = u"Vật phẩm cần giao:";
  requiredLevelLinePrefix = u"- Level yêu cầu: ";
  // Same line as requiredLevelLinePrefix with two leading spaces, which set it one step deeper in
  // a list.
  requiredLevelIndentedPrefix = u"  - Level yêu cầu: ";
  levelUp = u"Lên Cấp";
  levelColumn = u"Cấp";
  wealthColumn = u"Tài phú";
  classColumn = u"Lớp";
  equipmentLeveledUp = u"- Trang bị được lên cấp.";
  equipmentUnchanged = u"- Trang bị không đổi.";
  increaseElementCounter = u"Tăng tương khắc";
  decreaseElementCounter = u"Giảm tương khắc";
  addSlot = u"Thêm ô";
  // Both the 9 slots and the price of 90 gold are fixed words here, not placeholders, so a
  // different slot count or price needs this sentence edited too.
  confirmExpandNineSlots = u"Mở rộng thêm 9 ô chứa vật phẩm cần hao tốn 90 vàng, bạn có đồng ý không?";
  changeElement = u"Đổi hệ";
  chooseElementToChange = u"Chọn hệ muốn thay đổi";
  useSupport = u"Sự dụng hỗ trợ";
  cloakBasedTitle = u"Danh hiệu theo áo choàng";
  autoFindActivityAfterJoinClass =
      u"Sau khi gia nhập lớp học thì bấm vào đây sẽ có chức năng tự tìm đường đến nơi diễn ra hoạt động.";
  mustJoinClassFirst = u"Sau khi gia nhập lớp học thì mới được sử dụng chức năng này.";
  useItem = u"Sử dụng vật phẩm";
  useMultiple = u"SD nhiều";
  useToReceive = u"Sử dụng sẽ nhận được";
  honorTitles = u"Danh hiệu";
  // The closing newline puts whatever is appended on the line below the title; the medium and
  // large titles rely on it as well.
  smallStaminaPotionTitle = u"Bình hoạt lực nhỏ\n";
  mediumStaminaPotionTitle = u"Bình hoạt lực vừa\n";
  largeStaminaPotionTitle = u"Bình hoạt lực lớn\n";
  itemLevel = u"Cấp vật phẩm";
  // Differs from cloak by its capital C, so the two fields don't compare equal.
  cloakWord = u"Áo Choàng";
  lockedSuffix = u"(khóa)";
  eventItem = u"vật phẩm sự kiện";
  noHpPotionsInBag = u"Túi không còn bình Hp, hãy mua bình Hp tại các NPC Shizune ở các làng";
  noMpPotionsInBag = u"Túi không còn bình Mp, hãy mua bình Mp tại các NPC Shizune ở các làng";
  noFoodInBag = u"Túi không còn thức ăn, hãy mua thức ăn tại các NPC Anko ở các làng";
  onlyAfterJoiningClass = u"Chỉ sử dụng được sau khi đã gia nhập lớp.";
  // The # marks the place of the level: with 5 filled in, the text reads " (cấp 5)". The leading
  // space separates it from the name before it, which lockedSuffix doesn't do.
  levelFormatSuffix = u" (cấp #)";
  usedToExpandBag = u"Dùng để mở rộng thêm ô túi:";
}

void Caption::LoadVNQuests() {
  reward = u"Phần thưởng";
  quests = u"Nhiệm vụ";
  autoFindPath = u"Tự Tìm Đường";
  stoneVillage = u"Làng Đá";
  // Holds the bare name, whereas stoneVillage already includes the word "Làng"; leafVillageLabel
  // is the form with that word. LoadVNLists repeats both village names as literals in
  // villageFilters, so a rename has to be made there too.
  leafVillage = u"Nuvé Rô";
  questionSuffix = u" không?";
  claimReward = u"Nhận thưởng";
  // The two literals join into one string at compile time, and the space after "tại" at the end of
  // the first keeps the words apart.
  confirmReviveInPlace =
      u"Hồi sinh sẽ hao tốn 1 vàng khóa (nếu không đủ vàng khóa sẽ sử dụng vàng). Bạn có đồng ý hồi sinh tại "
      u"chỗ không?";
  // Goes before the attacker's name, with woundedBySuffix after it; youWereWounded is the complete
  // sentence for when there is no name to show.
  youWereWoundedByPrefix = u"Bạn đã bị ";
  woundedBySuffix = u" đánh trọng thương";
  youWereWounded = u"Bạn đã bị trọng thương";
  leafVillageLabel = u"Làng Nuvé Rô";
  treasureLocationPrefix = u"Địa điểm kho báu: ";
  populationPrefix = u"Dân số: ";
  questsLabel = u"Nhiệm vụ:";
  zonePrefix = u"Khu ";
  npcList = u"Danh sách NPC";
  areaPrefix = u"Khu vực: ";
  eliteMonster = u"Tinh Anh";
  leaderMonster = u"Thủ Lĩnh";
  escortHomeSuffix = u" dẫn về";
  escortSuffix = u" hộ tống";
  completeQuest = u"Hoàn Thành";
  acceptQuest = u"Nhận";
  questDialogCancel = u"Hủy";
  mainQuestPrefix = u"Chính: ";
  findPrefix = u"- Tìm ";
  allQuestsDone = u"Đã làm hết nhiệm vụ";
  // Closes a line opened by findPrefix: "- Tìm ", an NPC name and this suffix make one sentence.
  // toReceiveRewardSuffix ends the same line for a finished quest.
  toReceiveQuestSuffix = u" để nhận nhiệm vụ";
  repeatableQuestPrefix = u"Tuần hoàn ";
  toReceiveRewardSuffix = u" để nhận phần thưởng";
  tamePrefix = u"Thu phục ";
  noQuestAvailable = u"Không có nhiệm vụ để nhận";
  cancelQuest = u"Hủy nhiệm vụ";
  allQuestsCompletedAwaitUpdate =
      u"Bạn đã hoàn thành tất cả nhiệm vụ, nhiệm vụ mới sẽ được cập nhật ở phiên bản tiếp theo.";
  questPrefix = u"Nhiệm vụ: ";
  noteFindPrefix = u"Ghi chú: đi tìm ";
  noteQuestDoneFindPrefix = u"Ghi chú: nhiệm vụ đã hoàn thành hãy đi tìm ";
  confirmCancelQuest = u"Bạn có đồng ý hủy bỏ nhiệm vụ này không?";
  rewardPrefix = u"Phần thưởng: ";
  dailyQuests = u"Nhiệm vụ mỗi ngày";
  confirmAutoFindActivity = u"Bạn có muốn tự tìm đến vị trí của hoạt động \"#\" không?";
  findNpc = u"Tìm NPC";
  requestJoinColumn = u"Xin vào";
  requestJoinButton = u"Xin";
  npcNotFoundActivityNotStarted =
      u"Không thể tìm thấy NPC, hiện tại chưa đến thời gian diễn ra hoạt động này.";
  doubleTapMapToAutoFind = u"Nhấn 2 lần vào 1 vị trí map trên bản đồ sẽ tự tìm đường đến map đó";
  viewZonePrefix = u"Vào xem khu vực ";
  mapNpcList = u"Danh sách NPC";
  findLostChild = u"Tìm trẻ lạc";
  // Here the name goes in the middle, at the #, unlike escortHomeSuffix, which is simply added
  // after a name.
  escortHomeFormat = u"Dẫn # về";
  notFoundInAreaFormat = u"Không tìm thấy # trong khu vực này";
  neutralAreaSuffix = u" : khu vực trung lập";
  seal = u"Phong ấn";
  findAndSealFormat = u"Tìm và phong ấn #";
  questBoard = u"Bảng nhiệm vụ";
}

}  // namespace Nuvero::Game::Localization
