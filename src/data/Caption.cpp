#include "data/Caption.h"

namespace Nuvero::Game::Localization {

std::u16string Caption::reminder;
std::u16string Caption::confirm;

void Caption::LoadVN() {
  reminder = u"Thông báo";
  confirm = u"Đồng ý";
}

// ---- Duration words of the Utils duration formats (appended with the utilities) ----
std::u16string Caption::seconds = u"giây";
std::u16string Caption::minutes = u"phút";
std::u16string Caption::hours = u"giờ";
std::u16string Caption::daysInfix = u" ngày ";
std::u16string Caption::daysSuffix = u"ngày ";
std::u16string Caption::hoursSuffix = u"giờ ";

}  // namespace Nuvero::Game::Localization
