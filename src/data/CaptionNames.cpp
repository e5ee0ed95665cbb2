// Character-name lists, class descriptions and the guide texts.
#include "data/Caption.h"

namespace Nuvero::Game::Localization {

// Fills pairs of lists that are matched only by position: a name or text in one list and its
// substitute at the same index in the other. Nothing here checks that the lengths agree, so an
// entry added to one list must be added to its partner at the same place. No other field is read,
// so this has no order to keep with the other loaders.
void Caption::LoadVNNames() {
  // Has 81 names, each answered by the same index in iosReplacementNames: "Gaara" at 7 becomes "Ga
  // La". Some names begin with another one, and the longer stands first: "Tobirama" (25) before
  // "Tobi" (38), "Shino" (16) before "Shin" (41). Substring replacement in list order depends on
  // this; with "Tobi" first, "Tobirama" would turn into "Tô Bi Tôrama".
  iosCensoredNames = {
      u"Naruto",   u"Sasuke",  u"Sakura",   u"Kakashi",   u"Hinata",     u"Neji",      u"Rock Lee",
      u"Gaara",    u"Itachi",  u"Jiraiya",  u"Tsunade",   u"Orochimaru", u"Shikamaru", u"Choji",
      u"Inoichi",  u"Kiba",    u"Shino",    u"Tenten",    u"Temari",     u"Kankuro",   u"Minato",
      u"Kushina",  u"Obito",   u"Madara",   u"Hashirama", u"Tobirama",   u"Hiruzen",   u"Danzo",
      u"Yagura",   u"Konan",   u"Nagato",   u"Yahiko",    u"Kisame",     u"Deidara",   u"Sasori",
      u"Hidan",    u"Kakuzu",  u"Zetsu",    u"Tobi",      u"Kabuto",     u"Yamato",    u"Shin",
      u"Asuma",    u"Kurenai", u"Maito",    u"Iruka",     u"Anko",       u"Shizune",   u"Killer Bee",
      u"Kurama",   u"Shukaku", u"Matatabi", u"Isobu",     u"Son Goku",   u"Kokuo",     u"Saiken",
      u"Chomei",   u"Gyuki",   u"Haku",     u"Zabuza",    u"Kimimaro",   u"Tayuya",    u"Jugo",
      u"Suigetsu", u"Karin",   u"Boruto",   u"Himawari",  u"Sarada",     u"Mitsuki",   u"Kaguya",
      u"Hagoromo", u"Indra",   u"Ashura",   u"Onoki",     u"Terumi",     u"Darui",     u"Mifune",
      u"Hanzo",    u"Kinkaku", u"Ginkaku",  u"Konohamaru"};
  // Also 81 entries, from 0 to 80. Dropping or inserting one would shift the later names onto the
  // wrong characters, so edits have to be made in pairs.
  iosReplacementNames = {u"Nuvé",
                         u"Sa Kê",
                         u"Anh Đào",
                         u"Khả Khải",
                         u"Hi Na",
                         u"Nê Gi",
                         u"Lý Đá",
                         u"Ga La",
                         u"Y Ta",
                         u"Giai Gia",
                         u"Tư Na",
                         u"Ô Rô",
                         u"Si Ka",
                         u"Chô Gi",
                         u"Y Nô Ích",
                         u"Ki Ba",
                         u"Si Nô",
                         u"Thập Thập",
                         u"Tê Ma",
                         u"Kan Ku",
                         u"Mi Na",
                         u"Ku Si",
                         u"Ô Bi",
                         u"Ma Đa",
                         u"Ha Si",
                         u"Tô Bi Ra",
                         u"Hi Ru",
                         u"Đan Dô",
                         u"Gia Gu",
                         u"Cô Nan",
                         u"Na Ga",
                         u"Gia Hi",
                         u"Ki Sa",
                         u"Đê Đa",
                         u"Sa Sô",
                         u"Hi Đan",
                         u"Ka Ku",
                         u"Dét Su",
                         u"Tô Bi Tô",
                         u"Ka Bu",
                         u"Gia Ma",
                         u"Sin Sin",
                         u"A Su",
                         u"Ku Rê",
                         u"Mai Tô",
                         u"Y Ru",
                         u"An Kô",
                         u"Si Dư",
                         u"Ong Sát Thủ",
                         u"Cửu Vĩ",
                         u"Nhất Vĩ",
                         u"Nhị Vĩ",
                         u"Tam Vĩ",
                         u"Tứ Vĩ",
                         u"Ngũ Vĩ",
                         u"Lục Vĩ",
                         u"Thất Vĩ",
                         u"Bát Vĩ",
                         u"Ha Ku",
                         u"Da Bu",
                         u"Ki Mi",
                         u"Ta Du",
                         u"Giu Gô",
                         u"Sui Ghê",
                         u"Ka Rin",
                         u"Bô Ru",
                         u"Hi Ma",
                         u"Sa Ra",
                         u"Mít Su",
                         u"Ka Gu",
                         u"Lục Đạo Tiên Nhân",
                         u"In Đra",
                         u"A Su Ra",
                         u"Ô Nô",
                         u"Tê Ru",
                         u"Đa Rui",
                         u"Mi Phu",
                         u"Han Dô",
                         u"Kim Giác",
                         u"Ngân Giác",
                         u"Kô Nô"};
  // Nine names with their own numbering: Gaara is 5 here but 7 in iosCensoredNames, so an index
  // from one list doesn't fit the other. The partner of this list is censoredNinjaNames.
  selectCharNinjaNames = {u"Naruto", u"Sasuke", u"Sakura",  u"Kakashi", u"Hinata",
                          u"Gaara",  u"Itachi", u"Jiraiya", u"Tsunade"};
  // Matches selectCharNinjaNames entry by entry and uses the same substitutes as
  // iosReplacementNames. A changed spelling has to be updated in both places for a character to
  // keep one name.
  censoredNinjaNames = {u"Nuvé",  u"Sa Kê", u"Anh Đào",  u"Khả Khải", u"Hi Na",
                        u"Ga La", u"Y Ta",  u"Giai Gia", u"Tư Na"};
  // In the class order of classFilters without its leading "all" entry: sword, dart, staff,
  // broadsword, knife at 0 to 4.
  classDescriptions = {u"Lớp kiếm: cận chiến, tấn công mạnh, phòng thủ vững chắc.",
                       u"Lớp ám khí: đánh xa bằng phi tiêu, chính xác và chí mạng cao.",
                       u"Lớp gậy: đánh xa bằng nhẫn thuật, hỗ trợ đồng đội rất tốt.",
                       u"Lớp đao: cận chiến, máu dày, sát thương diện rộng.",
                       u"Lớp dao: đánh nhanh, né tránh cao, gây suy yếu đối thủ."};
  // Currently word for word the same as classDescriptions, but stored separately, so an edit to
  // one isn't seen in the other.
  censoredClassDescriptions = {u"Lớp kiếm: cận chiến, tấn công mạnh, phòng thủ vững chắc.",
                               u"Lớp ám khí: đánh xa bằng phi tiêu, chính xác và chí mạng cao.",
                               u"Lớp gậy: đánh xa bằng nhẫn thuật, hỗ trợ đồng đội rất tốt.",
                               u"Lớp đao: cận chiến, máu dày, sát thương diện rộng.",
                               u"Lớp dao: đánh nhanh, né tránh cao, gây suy yếu đối thủ."};
  testFriendNames = {u"Bạn thử 1", u"Bạn thử 2", u"Bạn thử 3", u"Bạn thử 4", u"Bạn thử 5",
                     u"Bạn thử 6", u"Bạn thử 7", u"Bạn thử 8", u"Bạn thử 9", u"Bạn thử 10"};
}

namespace {

// A guide text of two headed parts: headings in green, bodies in white.
std::u16string GuideText(const std::u16string& heading1, const std::u16string& body1,
                         const std::u16string& heading2, const std::u16string& body2) {
  // Each colour tag applies to the text after it, so the heading's green ends where the body's
  // white tag begins. No line breaks are added: the headings and the first body have to end in
  // "\n" themselves, or the next part continues on the same line. The last body needs none.
  return u"c#green" + heading1 + u"c#white" + body1 + u"c#green" + heading2 + u"c#white" + body2;
}

}  // namespace

// Builds the whole guide in one assignment and reads no caption fields, so it can run before or
// after the other loaders. The coloured texts come from GuideText, the others are plain literals
// with their own line breaks.
void Caption::LoadVNGuides() {
  // Two rows matched by column: row 0 holds four titles, row 1 the four texts, so title 2, "Chỉ
  // số", goes with the second GuideText call. Literals with no comma between them form one text; a
  // stray comma inside a plain text would split it and push the later texts under the wrong
  // titles.
  strongerGuide = {
      {u"Trang bị", u"Áo choàng, Tanto, Thú nuôi, Cải trang", u"Chỉ số", u"Bạc không khóa, Vàng khóa"},
      {
          GuideText(u"- NÂNG CẤP:\n",
                    u"Cường hóa trang bị tại Thợ rèn bằng đá, cấp cường hóa càng cao chỉ số tăng càng nhiều. "
                    u"Dùng bùa cường hóa để tăng tỉ lệ thành công, dịch chuyển cường hóa sang trang bị mới "
                    u"khi thay đồ.\n",
                    u"- NGỌC KHẢM:\n",
                    u"Khảm ngọc cùng loại vào trang bị để tăng thêm chỉ số. Cấp 40 trở lên được mở thêm ô "
                    u"ngọc khảm, ngọc có thể tách ra khi cần."),
          u"Áo choàng, Tanto, Thú nuôi và Cải trang tăng thêm nhiều chỉ số quan trọng.\nGhép hai vật phẩm "
          u"khác loại tại Thợ rèn để nhận vật phẩm mạnh hơn, tách ra khi muốn đổi lựa chọn.\nThú nuôi cần "
          u"được cho ăn và nâng cấp thường xuyên.",
          GuideText(u"1.CÁC CHỈ SỐ CHÍNH\n",
                    u"Tấn công, Chính xác, Chí mạng, Né tránh và các loại Kháng hệ. Cộng điểm tiềm năng vào "
                    u"Sức mạnh, Chakra, Mp cơ bản, Hp cơ bản để tăng các chỉ số này.\n",
                    u"2. HIỆU ỨNG:\n",
                    u"Gây suy yếu, trúng độc, làm chậm, bỏng, choáng lên đối thủ; các chỉ số giảm hiệu ứng "
                    u"giúp chống lại chúng."),
          u"Bạc không khóa kiếm được khi đánh quái, bán vật phẩm và giao dịch với người chơi khác.\nVàng "
          u"khóa nhận từ phúc lợi, thẻ tháng, sự kiện và nạp vàng; dùng để mua vật phẩm trong Cửa hàng vàng "
          u"khóa.\nHãy tham gia hoạt động mỗi ngày để nhận nhiều phần thưởng hơn.",
      }};
}

}  // namespace Nuvero::Game::Localization
