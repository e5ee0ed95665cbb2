/*
 * Holds the fixed Vietnamese texts of these windows as UTF-16 constants. Being inline, each exists
 * once however many files include the header. Lists are read by position, so their order is part
 * of their meaning, and entries that belong together across lists must be moved together.
 */
#pragma once

#include <string>
#include <vector>

namespace Nuvero::Game {

// Texts of the disciple windows and the disciple's forge, fixed for the life of the program.
struct ModTexts {
  using Texts = std::vector<std::u16string>;

  static inline const std::u16string skillStatsShownAfterLearning =
      u"Sau khi học sẽ hiển thị chi tiết chỉ số kỹ năng";
  static inline const std::u16string statusChangeableWhileAlive =
      u"Trạng thái có thể thay đổi khi trợ thủ còn sống";
  static inline const std::u16string notEnoughForgeMaterials = u"Nguyên liệu rèn chưa đủ";
  static inline const std::u16string forgeEquipmentSucceeded = u"Rèn trang bị thành công";
  static inline const std::u16string noTroThuYet = u"Bạn chưa có trợ thủ";
  // Followed directly by the disciple's name.
  static inline const std::u16string discipleTabPrefix = u"Đệ ";
  // Six sub-tabs; the last one, at index 5, is the fusion tab and carries the same text as hopThe.
  static inline const Texts troThuSubTabs = {u"Trang bị", u"Thông tin", u"Tiềm năng",
                                             u"Kỹ năng",  u"Khác",      u"Hợp thể"};
  static inline const std::u16string hopThe = u"Hợp thể";
  static inline const std::u16string hopTheSplit = u"Tách ra";
  static inline const std::u16string hopTheUpgrade = u"Nâng cấp";
  // Tells the player which item unlocks fusion, so the item name here has to match the one shown
  // in the game.
  static inline const std::u16string hopTheLocked = u"Chưa mở khóa - dùng vật phẩm Cấm thuật hợp thể";
  static inline const std::u16string hopTheActive = u"Đang hợp thể với đệ tử";
  static inline const std::u16string hopTheInactive = u"Chưa hợp thể";
  static inline const std::u16string hopTheMaxLevel = u"Đã đạt cấp tối đa";
  // # the next level, & the disciple shards, $ the gold.
  static inline const std::u16string hopTheConfirmUpgrade =
      u"Nâng cấm thuật hợp thể lên cấp # tốn & Mảnh đệ tử và $ vàng?";
  static inline const std::u16string hopTheLoading = u"Đang tải dữ liệu hợp thể...";
  // The free hour and the top level 10 are written out as plain text. They do not follow
  // HopTheInfo::capToiDa or HopTheFx::CAP_TOI_DA, so a change of the limit has to be made here
  // too.
  static inline const Texts hopTheGuideLines = {
      u"- Hợp thể: đệ tử nhập vào sư phụ, sư phụ nhận % chỉ số của đệ tử theo cấp",
      u"- Miễn phí 1 giờ mỗi ngày, dùng Đồng hồ hợp thể để cộng thêm giờ",
      u"- Khi hợp thể, đệ tử được chia kinh nghiệm cùng sư phụ",
      u"- Nâng cấp bằng Mảnh đệ tử và vàng, tối đa cấp 10"};
  // The second and third entries are the same "not open yet" text, so a tab can be told apart by
  // its index but not by its label.
  static inline const Texts tailedBeastTabs = {u"Vĩ thú", u"Chưa mở", u"Chưa mở"};
  // One per body slot 0..18.
  static inline const Texts equipSlotNames = {
      u"Đai trán",  u"Vũ khí", u"Áo",         u"Dây thừng", u"Móc sắt", u"Găng tay",  u"Ống tiêu",
      u"Quần",      u"Túi",    u"Giày",       u"Thú nuôi",  u"Bí kíp",  u"Áo choàng", u"Bùa nổ",
      u"Cải trang", u"Tanto",  u"Thời trang", u"Mắt",       u"Cánh"};
  // Seventeen labels in two groups: entries 0 to 6 describe the disciple, and entries 7 to 16 name
  // the forge points of ten equipment pieces. Those ten follow the order of forgeSlotOptions, so
  // option i belongs to label 7 + i; option 4, the gloves, goes with label 11.
  static inline const Texts troThuInfoLabels = {u"Cấp độ",
                                                u"Lớp",
                                                u"HP",
                                                u"MP",
                                                u"Tài phú",
                                                u"Thời gian rèn luyện còn",
                                                u"Tăng kinh nghiệm đánh quái",
                                                u"Điểm rèn đai trán",
                                                u"Điểm rèn vũ khí",
                                                u"Điểm rèn áo",
                                                u"Điểm rèn dây thừng",
                                                u"Điểm rèn bao tay",
                                                u"Điểm rèn móc sắt",
                                                u"Điểm rèn quần",
                                                u"Điểm rèn ống tiêu",
                                                u"Điểm rèn giày",
                                                u"Điểm rèn túi nhẫn giả"};
  // Runs parallel to troThuStatusDetails: entry i there explains status i here. Index 0 is
  // resting, explained as not appearing on the map, and index 3 is guarding, explained as
  // attacking whoever hurts the character.
  static inline const Texts troThuStatusNames = {u"Nghỉ ngơi", u"Đi theo", u"Luyện tập", u"Bảo vệ"};
  static inline const Texts troThuStatusDetails = {
      u"Không xuất hiện trong bản đồ", u"Chỉ đi theo nếu nhân vật di chuyển",
      u"Chỉ đánh quái trong bản đồ nhân vật", u"Tấn công người gây sát thương nhân vật"};
  // Entry 0 names the forge tab.
  static inline const Texts forgeTabs = {u"Rèn TB", u"Nguyên liệu", u"Trang bị"};
  // The order differs from equipSlotNames from index 4 on, so an index into one list must not be
  // used in the other: index 4 is the gloves here but the hook there, and index 6 is the trousers
  // here but the flute there.
  static inline const Texts forgeSlotOptions = {u"Đai trán", u"Vũ khí",      u"Áo",   u"Dây thừng",
                                                u"Găng tay", u"Móc sắt",     u"Quần", u"Ống tiêu",
                                                u"Giày",     u"Túi nhẫn giả"};
  // The third band is spelled so in the game.
  static inline const Texts forgeLevelOptions = {u"Cấp độ 1x", u"Cấp độ 2x", u"Cấp đọ 3x",
                                                 u"Cấp độ 4x", u"Cấp độ 5x", u"Cấp độ 6x"};
  // By index: 0 lightning, 1 earth, 2 water, 3 fire, 4 wind.
  static inline const Texts forgeElementOptions = {u"Hệ lôi", u"Hệ thổ", u"Hệ thủy", u"Hệ hỏa", u"Hệ phong"};
  // Index 0 is female and index 1 is male.
  static inline const Texts forgeGenderOptions = {u"Nữ", u"Nam"};
  // The result slot's empty label, the material slots' empty label and the craft button.
  static inline const Texts forgeSlotHints = {u"Trang bị", u"Nguyên liệu", u"Chế tạo"};
};

}  // namespace Nuvero::Game
