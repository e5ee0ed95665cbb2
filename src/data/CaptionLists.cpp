// The text lists: tabs, menus, options and labels.
#include "data/Caption.h"

namespace Nuvero::Game::Localization {

// Replaces each list as a whole, so a repeat call doesn't append. The lists made from fields take
// their text as it is now: LoadVNItems must have run, and secretScroll, explosiveTag and events,
// which LoadVNItems doesn't set, must already hold their text. Otherwise those entries show
// whatever the fields held before. Entries have no key but their position, so inserting or
// reordering one changes what an existing index means.
void Caption::LoadVNLists() {
  mapViewTabs = {u"Hiện tại", u"Thế giới", u"Lãnh thổ", u"Tìm Nhanh"};
  accountInputLabels = {u"Tài khoản:", u"Tài Khoản Đăng Kí Website"};
  passwordInputLabels = {u"Mật khẩu:", u"Nhớ Đừng Đưa Ai Nha", u"Máy chủ:"};
  clothingSlotNames = {headband, shirt, gloves, pants, shoes};
  // The weapon comes first here but is left out of accessoryTypeMenu, so positions differ by one:
  // rope is 1 in this list and 0 in that one.
  weaponAccessorySlotNames = {weapon, rope, ironHook, dartTube, ninjaPouch};
  specialSlotNames = {pet, secretScroll, cloak, explosiveTag};
  // Entry 0 means no filter, which moves the classes up by one. They follow the order of
  // classDescriptions, so filter 3 (gậy) belongs to description 2.
  classFilters = {u"Tất cả", u"Lớp kiếm", u"Lớp ám khí", u"Lớp gậy", u"Lớp đao", u"Lớp dao"};
  // The steps are uneven (8, 16, 24, 48, 72 hours), so a duration can't be worked out from its
  // index by a fixed step.
  saleDurations = {u"8 giờ", u"16 giờ", u"24 giờ", u"48 giờ", u"72 giờ"};
  rankingCategories = {u"Cao thủ", u"Nạp vàng", u"Tài phú", u"Chuyên cần", u"Gia tộc"};
  // Positions 1 to 4 (private, clan, party, class) agree with chatTabs, but position 0 is the
  // world channel here and the general tab there. The last four channels have no tab of their own
  // in that list.
  chatChannelNames = {u"Thế giới", u"Riêng",        u"Gia tộc",  u"Nhóm",     u"Lớp",
                      u"Khu vực",  u"Liên máy chủ", u"Hệ thống", u"Thông báo"};
  chatTabs = {u"Chung", u"Riêng", u"Gia tộc", u"Nhóm", u"Lớp"};
  characterInfoTabs = {u"Nhân vật", u"Dự phòng", u"Tiềm năng", u"Chiêu thức",
                       u"Nội tại",  u"Tổng hợp", u"Hiển thị"};
  // Entry 0 is the label for points left to spend, so the four stats start at 1: Sức mạnh is 1 and
  // Hp cơ bản is 4.
  potentialStatLabels = {u"Điểm còn:", u"Sức mạnh:", u"Chakra:", u"Mp cơ bản:", u"Hp cơ bản:"};
  // Entries 6 to 10 follow the order of elementNames, so the bonus against element e is at 6 + e:
  // Hỏa is element 3 and its bonus is entry 9. Entries 11 to 15 are the five inflicted effects, in
  // an order defenseStatNames repeats.
  attackStatNames = {u"Tấn công",
                     u"Tấn công quái",
                     u"Chính xác",
                     u"Bỏ qua né tránh",
                     u"Chí mạng",
                     u"Tấn công khi đánh chí mạng",
                     u"Tăng tấn công lên hệ Lôi",
                     u"Tăng tấn công lên hệ Thổ",
                     u"Tăng tấn công lên hệ Thủy",
                     u"Tăng tấn công lên hệ Hỏa",
                     u"Tăng tấn công lên hệ Phong",
                     u"Gây suy yếu",
                     u"Gây trúng độc",
                     u"Gây làm chậm",
                     u"Gây bỏng",
                     u"Gây choáng",
                     u"Bỏ qua kháng tính"};
  // Resistances fill 0 to 4 in the order of elementNames. Entries 10 and 11 end in a space because
  // an element name completes them, as in "Tương khắc lên hệ Hỏa". The effect reductions at 12 to
  // 16 each sit one place after the matching effect in attackStatNames: poison is 12 there and 13
  // here.
  defenseStatNames = {u"Kháng Lôi",        u"Kháng Thổ",          u"Kháng Thủy",
                      u"Kháng Hỏa",        u"Kháng Phong",        u"Giảm sát thương",
                      u"Tốc độ di chuyển", u"Né tránh",           u"Phản đòn",
                      u"Phòng chí mạng",   u"Tương khắc lên hệ ", u"Giảm tương khắc của hệ ",
                      u"Giảm gây suy yếu", u"Giảm gây trúng độc", u"Giảm gây làm chậm",
                      u"Giảm gây bỏng",    u"Giảm gây choáng",    u"Giảm trừ chí mạng"};
  // The Hokage points at 11 to 20 list the five clothing pieces first and then the five weapon
  // pieces. hokagePointNames alternates the two groups instead, so the weapon is 16 here and 1
  // there, and an index can't be carried from one list to the other.
  bonusStatNames = {u"Tăng kinh nghiệm đánh quái",
                    u"Điểm Tài phú",
                    u"Điểm chuyên cần",
                    u"Điểm chuyên cần tuần",
                    u"Điểm Nạp vàng",
                    u"Điểm Nạp vàng tuần",
                    u"Điểm cường hóa",
                    u"Điểm cường hóa tuần",
                    u"Điểm săn boss tuần",
                    u"Điểm luyện tập",
                    u"Điểm câu cá",
                    u"Điểm Hokage Đai Trán",
                    u"Điểm Hokage Áo",
                    u"Điểm Hokage Bao Tay",
                    u"Điểm Hokage Quần",
                    u"Điểm Hokage Giày",
                    u"Điểm Hokage Vũ Khí",
                    u"Điểm Hokage Dây Thừng",
                    u"Điểm Hokage Móc Sắt",
                    u"Điểm Hokage Ống Tiêu",
                    u"Điểm Hokage Túi Nhẫn Giả",
                    u"Sách tiềm năng (Sơ)",
                    u"Sách tiềm năng (Trung)",
                    u"Sách tiềm năng (Cao)",
                    u"Sách kỹ năng (Sơ)",
                    u"Sách kỹ năng (Trung)",
                    u"Sách kỹ năng (Cao)",
                    u"Bánh ít bảo"};
  // One phrase is split over two entries so that each word can be placed separately: 0 and 1 read
  // "Tinh thạch", 2 and 3 read "Ngọc Khảm". The other gem and scroll hint lists are split in the
  // same way.
  crystalGemSlotHints = {u"Tinh", u"thạch", u"Ngọc", u"Khảm"};
  ipPortLabels = {u"Địa chỉ IP:", u"Cổng:"};
  // Index 0 is the plain shop and 1 the locked-silver shop, the same order as silverTypes; the
  // grocery and restaurant lists keep it too.
  pharmacyShops = {u"Dược phẩm", u"Dược phẩm (Bạc khóa)"};
  groceryShops = {u"Tạp hóa", u"Tạp hóa (Bạc khóa)"};
  restaurantShops = {u"Quán ăn", u"Quán ăn (Bạc khóa)"};
  specialEquipCategories = {u"Áo choàng", u"Tanto", u"Bí kíp", u"Thú nuôi", u"Cải trang"};
  // This order is repeated inside attackStatNames and defenseStatNames, so a change here has to be
  // made in both.
  elementNames = {u"Lôi", u"Thổ", u"Thủy", u"Hỏa", u"Phong"};
  silverTypes = {u"Bạc", u"Bạc khóa"};
  // Interleaves clothingSlotNames and weaponAccessorySlotNames: clothing piece i lands at 2i and
  // weapon piece i at 2i + 1. Gloves, number 2 of the first list, are at 4, and ironHook, number 2
  // of the second, is at 5.
  equipmentSlotNames = {headband, weapon, shirt, rope, gloves, ironHook, pants, dartTube, shoes, ninjaPouch};
  // Female is 0 and male is 1. The lists below whose names end in ByGender use the same order, so
  // one gender index serves them all.
  genderNames = {u"Nữ", u"Nam"};
  // A locked currency directly follows its unlocked form: gold 0 and 1, silver 2 and 3. Crystal at
  // 4 has a single entry. The lower case suits the middle of a sentence, unlike goldTypes and
  // silverTypes.
  currencyNames = {u"vàng", u"vàng khóa", u"bạc", u"bạc khóa", u"tinh thạch"};
  clothingTypeMenu = {headband, shirt, gloves, pants, shoes};
  accessoryTypeMenu = {rope, ironHook, dartTube, ninjaPouch};
  goldTypes = {u"Vàng", u"Vàng khóa"};
  timeUnitNames = {u"tháng", u"tuần", u"ngày", u"giờ", u"phút", u"giây"};
  // npcServicesBlacksmith opens with these nine entries in the same order and adds a tenth, so
  // indexes 0 to 8 mean the same function in both as long as they are edited together.
  blacksmithFunctions = {
      u"Ghép đá",   u"Cường hóa",      u"Nâng cấp bùa nổ", u"Tách cường hóa", u"Dịch chuyển trang bị",
      u"Khảm ngọc", u"Tách ngọc khảm", u"Ghép cải trang",  u"Tách cải trang"};
  // The third entry is a template whose # is the number of purchases left: with 3 it reads "Còn: 3
  // lượt mua". The two price labels end in a space for the amount that follows.
  saleItemLabels = {u"Giá cũ: ", u"Giá mới: ", u"Còn: # lượt mua", u"Hết hàng"};
  splitEnhanceNoteLines = {u"- Sau khi tách cường hóa trang bị", u"sẽ trở về trạng thái ban đầu"};
  goldShopTabs = {u"Khu vàng", u"Vàng khóa", u"Khu Rank", u"Khuyến mãi", u"Shop lục đạo"};
  buySellTabs = {u"Mua vào", u"Bán ra"};
  nearlyExpiredWords = {u"gần", u"hết giờ"};
  shellGameLabels = {
      u"Số vỏ sò hiện có:", u"Mức cược: ", u"Bắt đầu", u"vỏ sò", u"Thưởng", u"Vỏ sò", u"Tiếp", u"", u"", u""};
  blessingLabels = {u"Chúc phúc", u"Bắt đầu"};
  zoneStatusLabels = {u"Khu vực", u"Đông người", u"Vắng người"};
  // Entries 9 and 10 are the two opposite texts for locking and unlocking the party, so swapping
  // them would reverse the meaning of the button.
  partyPanelLabels = {
      u"Nhóm",         u"Thành viên",         u"Tạo nhóm",         u"Tên:",         u"Lớp:",
      u"Cấp:",         u"Rời nhóm",           u"Mời vào nhóm",     u"Xin vào nhóm", u"Khóa nhóm",
      u"Mở khóa nhóm", u"Nhường nhóm trưởng", u"Mời ra khỏi nhóm", u"Chat nhóm"};
  // Each label ends in a colon and a space, so a value can be joined on directly.
  skillInfoLabels = {
      u"Loại: ",           u"Hệ: ",       u"Cấp: ",        u"Level yêu cầu: ",       u"Cấp tối đa: ",
      u"Sát thương: ",     u"Hiệu quả: ", u"Mp sử dụng: ", u"Thời gian thi triển: ", u"Cự ly đánh: ",
      u"Mục tiêu tối đa: "};
  effectDurationLabels = {u"Duy trì: ", u"Còn lại: "};
  clanTabs = {u"Thông tin", u"Thành viên", u"Vật phẩm", u"Kỹ năng", u"Xem log"};
  deathOptions = {u"Ngồi yên", u"Về làng", u"Quay về", u"Hồi sinh"};
  // The first three entries end in a colon because a chosen value goes with them; the rest read as
  // on/off choices. The 50% in the stone entry is fixed text and doesn't follow a setting.
  autoPlayOptions = {u"Bơm HP:",
                     u"Bơm MP:",
                     u"Phạm vi đánh:",
                     u"Sử dụng chiêu hỗ trợ",
                     u"Dùng thức ăn",
                     u"Dùng vàng hồi sinh",
                     u"Tự uống rượu",
                     u"Tự ghép đá (trên 50%)",
                     u"Tự quay về điểm chết",
                     u"Tự dọn rác",
                     u"Né Linh Thú"};
  // Holds two entries, not three: the last two literals have no comma between them and join into
  // one string. In the first text Sức mạnh raises attack, in the second Chakra does, so the index
  // has to match the character's kind of attack.
  potentialStatHelp = {
      u"Sức mạnh tăng tấn công, Chakra tăng Mp, Mp cơ bản tăng Mp tối đa, Hp cơ bản tăng Hp tối đa.",
      u"Chakra tăng tấn công và Mp, Sức mạnh tăng chính xác, Mp cơ bản tăng Mp tối đa, Hp cơ bản tăng Hp tối "
      u"đa."};
  autoPlayTabs = {u"Tự động", u"Nhặt đồ", u"Cấu hình", u"Auto Game", u"Phím tắt"};
  // Runs in the order of equipmentSlotNames, so one slot index gives both the slot's name and its
  // points: 3 is the rope in each.
  hokagePointNames = {u"Điểm Hokage Đai Trán",    u"Điểm Hokage Vũ khí",   u"Điểm Hokage Áo",
                      u"Điểm Hokage Dây Thừng",   u"Điểm Hokage Bao Tay",  u"Điểm Hokage Móc Sắt",
                      u"Điểm Hokage Quần",        u"Điểm Hokage Ống Tiêu", u"Điểm Hokage Giày",
                      u"Điểm Hokage Túi Nhẫn giả"};
  // By the chat filter window's box: the eight channels, then the sound and voice switches.
  chatFilterOptions = {u"Tin lân cận",        u"Tin thế giới",           u"Tin Làng",
                       u"Tin lớp",            u"Tin gia tộc",            u"Tin nhóm",
                       u"Tin riêng",          u"Tin hệ thống",           u"Ẩn âm thanh chính mình",
                       u"Giảm lag tin chat",  u"Ẩn âm thanh thế giới",   u"Âm thanh nhạc nền",
                       u"Ẩn âm thanh gia tộc", u"Âm thanh hiệu ứng"};
  kidsEventRankingTabs = {u"Nhi đồng", u"Nhi đồng TP", u"Nạp nhiều NĐ", u"Cường hóa", u"Câu cá"};
  // weeklyRankingHeaders repeats these five texts in the same order; a new ranking needs an entry
  // in both.
  weeklyRankingTabs = {u"Nạp vàng", u"Chuyên cần", u"Cường hóa", u"Săn Boss", u"Của cải"};
  costumeTypeNames = {u"Cải trang", u"Tanto", u"Thời trang"};
  playerInfoColumns = {u"STT", u"Tên", u"Cấp", u"Lớp", u"Gia tộc", u"Tài phú", u"Trạng thái"};
  // There is no 650M step, and the later entries switch to GB, so the threshold can't be computed
  // from the index: entry 2 is 550M and entry 3 is 750M.
  freeRamOptions = {u"RAM còn trống từ 350M trở lên",  u"RAM còn trống từ 450M trở lên",
                    u"RAM còn trống từ 550M trở lên",  u"RAM còn trống từ 750M trở lên",
                    u"RAM còn trống từ 850M trở lên",  u"RAM còn trống từ 1GB trở lên",
                    u"RAM còn trống từ 1,1GB trở lên", u"RAM còn trống từ 1,2GB trở lên"};
  // Must be filled before mainMenuItems, which takes entries 3 ("Cài đặt") and 1 ("Bàn phím") from
  // it by position. Reordering this list changes the main menu without any compile error.
  systemMenuItems = {u"Hình ảnh", u"Bàn phím", u"Phím tắt", u"Cài đặt", u"Âm Nhạc"};
  shopNames = {u"Dược phẩm",       u"Tạp hóa",        u"Quán ăn",
               u"Tuyệt thế lầu",   u"Binh khí",       u"Y phục",
               u"Phụ kiện",        u"Rương đồ",       u"Binh khí (Chưa có lớp)",
               u"Dã luyện đại sư", u"Bách bảo rương", u"Giao dịch",
               u"Đổi tinh thạch",  u"Chúc phúc",      u"Bảng xếp hạng",
               u"Mã quà tặng"};
  // Reuses two system menu texts so the wording stays the same in both menus. The checked at()
  // depends on systemMenuItems having at least four entries, and the first item needs events to be
  // set already.
  mainMenuItems = {events,           systemMenuItems.at(3), u"Nhận quà",
                   u"Đổi tài khoản", systemMenuItems.at(1), u"Thoát"};
  // Entry i stands for "below level i + 2": 0 is below 2 and 11 is below 13. The bound itself is
  // excluded, unlike in stoneMaxLevelOptions.
  stoneBelowLevelOptions = {u"Đá dưới cấp 2",  u"Đá dưới cấp 3",  u"Đá dưới cấp 4",  u"Đá dưới cấp 5",
                            u"Đá dưới cấp 6",  u"Đá dưới cấp 7",  u"Đá dưới cấp 8",  u"Đá dưới cấp 9",
                            u"Đá dưới cấp 10", u"Đá dưới cấp 11", u"Đá dưới cấp 12", u"Đá dưới cấp 13"};
  // One blank entry rather than none, so the list's size is 1 and index 0 is valid.
  emptyOptions = {u""};
  cardTopUpLabels = {u"Vui lòng nhập thông tin thẻ cào", u"Mã thẻ:", u"Số serial:", u"Bảng giá nạp",
                     u"Nhà mạng:"};
  autoPickupOptions = {u"Tự động nhặt vật phẩm:", u"Nhặt Đá",
                       u"Nhặt tất cả trang bị",   u"Nhặt vật phẩm sự kiện",
                       u"Nhặt vật phẩm khác",     u"Nhặt vật phẩm có giá trị"};
  secretScrollSlotHints = {u"Bí", u"kíp"};
  battlefieldTabs = {u"Chiến trường"};
  villageFilters = {u"Tất cả", u"Nuvé Rô", u"Làng Đá"};
  goldAmountOptions = {u"100 vàng", u"200 vàng", u"300 vàng", u"400 vàng", u"500 vàng"};
  crystalExchangeTabs = {u"Đổi tinh thạch", u"Trang bị"};
  pointAttackDefenseTabs = {u"Điểm", u"Công", u"Phòng"};
  exchangeScrollTabs = {u"Đổi bí kíp"};
  relationshipTabs = {u"Đồng đội", u"Bạn bè", u"Kẻ thù"};
  silverTabs = {u"Bạc"};
  deliverItemTabs = {u"Giao Vật Phẩm"};
  questTabs = {u"Chính tuyến", u"Phụ tuyến", u"Thành tựu"};
  partyTabs = {u"Nhóm riêng", u"Tìm nhóm", u"Gần đây"};
  qualifierTabs = {u"Vòng loại"};
  // The scratch card is entry 0 here but entry 1 in iosPaymentMethods, so a chosen index only has
  // meaning together with its platform.
  androidPaymentMethods = {u"Thẻ cào", u"Google Play"};
  // The comma is the Vietnamese decimal mark: "0,99" is ninety-nine cents. In
  // upgradeBeastSkillCosts commas group thousands instead, so one parser can't read both.
  usdTopUpPrices = {u"0,99 USD",  u"1,99 USD",  u"4,99 USD", u"9,99 USD",
                    u"19,99 USD", u"49,99 USD", u"99,99 USD"};
  // Costs are written out in words, so a changed recipe cost has to be changed here as well. The
  // list has ten entries, and positions 5 to 8 go by stone: Byakugan, Sharingan, Rinnegan,
  // Myoboku.
  craftRequirements = {u"Cần 5 hoạt lực, 1 tinh thạch không khóa",
                       u"Cần 50 hoạt lực, 10 tinh thạch không khóa",
                       u"Cần 500 hoạt lực, 100 tinh thạch không khóa",
                       u"Cần 30 hoạt lực, 5 tinh thạch không khóa",
                       u"Cần 70 hoạt lực, 10 tinh thạch không khóa",
                       u"Cần 35 hoạt lực, 5 đá Byakugan",
                       u"Cần 35 hoạt lực, 5 đá Sharingan",
                       u"Cần 35 hoạt lực, 5 đá Rinnegan",
                       u"Cần 50 hoạt lực, 3 đá Myoboku",
                       u""};
  kageSetNames = {u"Kazekage", u"Mizukage", u"Tsuchikage", u"Hiền Nhân"};
  myobokuGemSlotHints = {u"Ngọc", u"Myoboku"};
  iosPaymentMethods = {u"App Store", u"Thẻ cào"};
  // Capitalised form for the start of a sentence; youPronounByGender is the same pair for use
  // inside one. The elder titles come in two forms for the same reason.
  youPronounCapByGender = {u"Cô", u"Cậu"};
  youPronounByGender = {u"cô", u"cậu"};
  elderTitleCapByGender = {u"Đại tỷ", u"Đại ca"};
  elderTitleByGender = {u"đại tỷ", u"đại ca"};
  siblingPronounByGender = {u"chị", u"anh"};
  teacherPronounByGender = {u"cô", u"thầy"};
  // "Cài đặt" stands at both 2 and 12, and "Trang chủ" at both 3 and 18, so an item has to be
  // recognised by its position; a search by text would find the earlier one.
  gameMenuItems = {u"Chất lượng hình ảnh",
                   u"Xóa dữ liệu",
                   u"Cài đặt",
                   u"Trang chủ",
                   u"Fanpage",
                   u"Đăng xuất",
                   u"Thoát game",
                   u"Nhiệm vụ",
                   u"Bản đồ",
                   u"Quan hệ",
                   u"Gia tộc",
                   u"Quà tặng",
                   u"Cài đặt",
                   u"Đổi nhân vật",
                   u"Diễn đàn",
                   u"Xoá tài khoản",
                   u"Phiên bản có gì mới?",
                   u"Tác Giả Phiên Bản",
                   u"Trang chủ"};
  titleBeastPetAuraTabs = {u"Danh hiệu", u"Vĩ thú", u"Pet", u"Hào Quang"};
  // Locked comes first here, the reverse of silverTypes and goldTypes, so a locked flag used as an
  // index needs the opposite value.
  crystalLockTypes = {u"Tinh thạch khóa", u"Tinh thạch không khóa"};
  characterBackupTabs = {u"Nhân vật", u"Dự phòng"};
  // The week starts on Monday, which Vietnamese calls day 2, so entry i is "Thứ i + 2" up to
  // Saturday at 5, with Sunday at 6. A weekday counted from Sunday as 0, as in the C library, maps
  // to (day + 6) % 7.
  weekdayNames = {u"Thứ 2", u"Thứ 3", u"Thứ 4", u"Thứ 5", u"Thứ 6", u"Thứ 7", u"Chủ nhật"};
  welfareTabs = {u"Phúc lợi", u"Trực tuyến", u"Đăng nhập", u"Cấp độ", u"Mã quà tặng"};
  activityTabs = {u"Hoạt động", u"Thông báo", u"Cẩm nang", u"Mạnh lên"};
  // Rank 1 unlocks two features, at 0 and 1; from there on the index equals the rank, so Rank 4 is
  // entry 4.
  rankUnlockFeatures = {u"Tạp hóa (Rank 1)", u"Xem thi đấu võ đài (Rank 1)", u"Dược phẩm (Rank 2)",
                        u"Quán ăn (Rank 3)", u"Rương đồ (Rank 4)",           u"Thợ rèn (Rank 5)"};
  topRaceTabs = {u"Đua Top", u"Sự kiện", u"Theo tuần", u"Thưởng"};
  topUpTabs = {u"Nạp vàng", u"Tích lũy nạp", u"Nạp đơn", u"Nạp liên tục", u"Vòng quay nạp"};
  monthlyCardTabs = {u"Thẻ tháng", u"Thẻ vĩnh viễn", u"Quà thẻ"};
  investPackageTabs = {u"Gói đầu tư", u"Quà đầu tư", u"Mốc máy chủ"};
  rankTabs = {u"Rank", u"Quà Rank", u"Ưu đãi Rank", u"Mốc máy chủ"};
  treasureCraftTabs = {u"Bách bảo rương", u"Chế tạo"};
  pkFlagNames = {u"C.Trắng", u"C.Đỏ", u"C.Đen"};
  weeklyRankingHeaders = {u"Nạp vàng", u"Chuyên cần", u"Cường hóa", u"Săn Boss", u"Của cải"};
  masterNinjaTiers = {u"Cao thủ 10x", u"Cao thủ 20x", u"Cao thủ 30x", u"Cao thủ 40x", u"Cao thủ 50x"};
  activityNames = {u"Kiến Thức Nhẫn Giả", u"Cao Thủ Nhẫn Giả",       u"Khu Rừng Chết",
                   u"Đại Hội Nhẫn Giả",   u"Đại Chiến Nhẫn Giả III", u"Tranh đoạt lãnh thổ",
                   u"Câu cá cuối tuần",   u"Sơn Cáp Myoboku",        u"Đại Chiến Nhẫn Giả IV"};
  settingsTabs = {u"Cấu hình", u"Màn hình"};
  resolutionOptions = {u"800 x 480",  u"960 x 540",  u"1280 x 720",
                       u"1366 x 768", u"1600 x 900", u"1920 x 1080"};
  wideViewTexts = {u"Góc nhìn rộng", u"Góc nhìn chuẩn", u"Góc nhìn gần"};
  serverTags = {u"LẦN TRƯỚC", u"NEW", u"HOT"};
  // Runs from the highest level down, first by 5 (60, 55, 50) and then by 10. The last entry names
  // level 10 alone, with no "or lower".
  hpPotionLevelOptions = {u"Sử dụng bình HP cấp 60 trở xuống",
                          u"Sử dụng bình HP cấp 55 trở xuống",
                          u"Sử dụng bình HP cấp 50 trở xuống",
                          u"Sử dụng bình HP cấp 40 trở xuống",
                          u"Sử dụng bình HP cấp 30 trở xuống",
                          u"Sử dụng bình HP cấp 20 trở xuống",
                          u"Sử dụng bình HP cấp 10"};
  // The last entry is a word, not a number, so code that reads a range from the text has to treat
  // index 8 separately. Steps are 50 up to 300 and 100 after that.
  attackRangeOptions = {u"100", u"150", u"200", u"250", u"300", u"400", u"500", u"600", u"Không giới hạn"};
  // Grouped by position: 0 to 4 are the numbered slots, 5 to 8 move up, down, left and right, and
  // 9 changes the target.
  hotkeyActionNames = {u"Ô đánh số 1",        u"Ô đánh số 2",      u"Ô đánh số 3",     u"Ô đánh số 4",
                       u"Ô đánh số 5",        u"Di chuyển lên",    u"Di chuyển xuống", u"Di chuyển qua trái",
                       u"Di chuyển qua phải", u"Thay đổi mục tiêu"};
  // Entry i means level i + 2 and lower, bound included. "Level 4 and lower" is entry 2 here,
  // while the same set of stones in stoneBelowLevelOptions is "below 5", entry 3.
  stoneMaxLevelOptions = {u"Đá cấp 2 trở xuống", u"Đá cấp 3 trở xuống", u"Đá cấp 4 trở xuống",
                          u"Đá cấp 5 trở xuống", u"Đá cấp 6 trở xuống", u"Đá cấp 7 trở xuống",
                          u"Đá cấp 8 trở xuống", u"Đá cấp 9 trở xuống", u"Đá cấp 10 trở xuống"};
  eventRewardTabs = {u"Sự kiện", u"Thưởng"};
  // Entry 0 takes every stone and entry i takes level i + 1 and higher, so 4 means level 5 and up.
  // The last, 11, is worded as level 12 only.
  stonePickupOptions = {u"Nhặt tất cả đá",         u"Nhặt đá cấp 2 trở lên",  u"Nhặt đá cấp 3 trở lên",
                        u"Nhặt đá cấp 4 trở lên",  u"Nhặt đá cấp 5 trở lên",  u"Nhặt đá cấp 6 trở lên",
                        u"Nhặt đá cấp 7 trở lên",  u"Nhặt đá cấp 8 trở lên",  u"Nhặt đá cấp 9 trở lên",
                        u"Nhặt đá cấp 10 trở lên", u"Nhặt đá cấp 11 trở lên", u"Chỉ nhặt đá cấp 12"};
  // After the "all" entry at 0, entry i means fewer than i + 1 lines: 1 is fewer than 2, and 14 is
  // fewer than 15.
  junkLineCountFilters = {u"Tất cả",       u"Dưới 2 dòng",  u"Dưới 3 dòng",  u"Dưới 4 dòng",
                          u"Dưới 5 dòng",  u"Dưới 6 dòng",  u"Dưới 7 dòng",  u"Dưới 8 dòng",
                          u"Dưới 9 dòng",  u"Dưới 10 dòng", u"Dưới 11 dòng", u"Dưới 12 dòng",
                          u"Dưới 13 dòng", u"Dưới 14 dòng", u"Dưới 15 dòng"};
  featsTabs = {u"Chiến tích"};
  pillsTabs = {u"Đan Dược"};
  // The tier number in the text is the index plus one: entry 5 reads "(Cấp 6)".
  shellGameRewardTiers = {u"(Cấp 1) Vỏ sò",
                          u"(Cấp 2) 10 vỏ sò",
                          u"(Cấp 3) Rương vỏ sò",
                          u"(Cấp 4) Hộp đạn dược cấp 1",
                          u"(Cấp 5) Hộp đạn dược cấp 2",
                          u"(Cấp 6) Ngọc Byakugan",
                          u"(Cấp 7) Ngọc Sharingan",
                          u"(Cấp 8) Ngọc Rinnegan",
                          u"(Cấp 9) Ngọc Myoboku"};
  byakuganGemSlotHints = {u"Ngọc", u"Byakugan"};
  sharinganGemSlotHints = {u"Ngọc", u"Sharingan"};
  rinneganGemSlotHints = {u"Ngọc", u"Rinnegan"};
  lockedSkillSlotHints = {u"Chưa mở", u"Chưa mở", u"Chưa mở", u"Chưa mở", u"Chưa mở", u"Chưa mở"};
  explosiveTagExchangeTabs = {u"Đổi bùa nổ", u"Nâng cấp bùa nổ"};
  updateDataLines = {u"Đã có dữ liệu mới,", u"vui lòng cập nhật để tiếp tục chơi."};
  cannotConnectLines = {u"Không thể kết nối đến máy chủ.", u"Đường truyền Internet có vấn đề hoặc",
                        u"máy chủ đang bảo trì."};
  // Entry 0 turns the restart off. The others are 1, 2, 4, 6, 12 and 24 hours, which needs a
  // lookup rather than arithmetic on the index.
  idleRestartOptions = {u"Không tự khởi động lại", u"Treo máy 1 giờ",  u"Treo máy 2 giờ", u"Treo máy 4 giờ",
                        u"Treo máy 6 giờ",         u"Treo máy 12 giờ", u"Treo máy 24 giờ"};
  npcServicesFoodForest = {u"Thức ăn", u"Khu rừng chết"};
  npcServicesGroceryDaily = {u"Tạp hoá", u"Nhiệm vụ mỗi ngày"};
  npcServicesTeleport = {u"Di chuyển nhanh giữa các làng"};
  npcServicesQuizWeekly = {u"Kiến thức nhẫn giả", u"Nhận thưởng mỗi tuần", u"Thử vận may"};
  npcServicesStorage = {u"Rương đồ", u"Ở lại nơi này"};
  npcServicesExchange = {u"Đổi tinh thạch", u"Đổi vàng"};
  npcServicesRepeatQuest = {u"Nhiệm vụ tuần hoàn"};
  npcServicesEvents = {u"Đại chiến nhẫn giả lần III", u"Đại hội nhẫn giả",   u"Gia tộc",
                       u"Cấm thuật Izanami",          u"Trang bị Sharingan", u"Liên Server"};
  npcServicesDungeon = {u"Địa cung", u"Trang bị Rinnegan"};
  npcServicesBeasts = {u"Thu phục linh thú", u"Tranh giành vĩ thú", u"Võ đài"};
  npcServicesBlacksmith = {
      u"Ghép đá",   u"Cường hóa",      u"Nâng cấp bùa nổ", u"Tách cường hóa", u"Dịch chuyển trang bị",
      u"Khảm ngọc", u"Tách ngọc khảm", u"Ghép cải trang",  u"Tách cải trang", u"Tinh luyện"};
  npcServicesPharmacy = {u"Bán dược phẩm", u"Khu luyện tập", u"Đại Chiến Nhẫn Giả Lần IV"};
  upgradeBeastSkillCosts = {u"50,000,000 bạc khoá", u"1,000 vàng"};
  // Keeps the order of upgradeBeastSkillCosts, locked silver at 0 and gold at 1, so one currency
  // index works for both.
  removeBeastSkillCosts = {u"30,000,000 bạc khoá", u"500 vàng"};
  displayModeOptions = {u"- Màn hình chuẩn", u"- Màn hình nhẹ", u"- Màn hình đen"};
  discipleRequestLines = {u"Đệ tử muốn được sư phụ chỉ dạy thêm."};
  equipmentSetNames = {u"Set 1", u"Set 2", u"Set 3", u"All"};
  // Entry 0 undoes all hiding, and the rest are not in the order of hideOptions: wings are 5 here
  // and 0 there. The two lists need separate index handling.
  hideToggleOptions = {u"Bỏ ẩn tất cả", u"Ẩn Cải trang", u"Ẩn Thời trang", u"Ẩn Tanto",   u"Ẩn Vũ khí",
                       u"Ẩn Cánh",      u"Ẩn Mắt",       u"Ẩn Aura",       u"Ẩn Hồn hoàn"};
  hideOptions = {u"Ẩn Cánh",      u"Ẩn Mắt",      u"Ẩn Cải trang", u"Ẩn Aura",
                 u"Ẩn Danh hiệu", u"Ẩn Tanto",    u"Ẩn Vũ khí",    u"Ẩn Thời trang",
                 u"Ẩn Hồn hoàn",  u"Ẩn Hiệu ứng", u"Ẩn Hợp thể"};
  petEquipSlotNames = {u"Pet", u"Vũ khí", u"Nón", u"Áo"};
}

}  // namespace Nuvero::Game::Localization
