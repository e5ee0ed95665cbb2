#include "data/Caption.h"

namespace Nuvero::Game::Localization {

std::u16string Caption::reminder;
std::u16string Caption::confirm;

void Caption::LoadVN() {
  reminder = u"Thông báo";
  confirm = u"Đồng ý";
}

}  // namespace Nuvero::Game::Localization
