#include "render/GameFont.h"

namespace Nuvero::Game {

// Order: space, digits, the 31 symbols, the 93 lower-case letters, the same
// letters in upper case, the spacing grave, acute and small tilde, and the
// repeated space. Never reorder: stored records and the server depend on it.
const std::u16string GameFont::charset =
    u" 0123456789"
    u"+-*='\"\\/_?.,~:;|<>[]{}!@#$%^&()"
    u"aáàảãạâấầẩẫậăắằẳẵặbcdđeéèẻẽẹêếềểễệfghiíìỉĩịjklmnoóòỏõọôốồổỗộơớờởỡợpqrstuúùủũụưứừửữựvxyýỳỷỹỵzw"
    u"AÁÀẢÃẠÂẤẦẨẪẬĂẮẰẲẴẶBCDĐEÉÈẺẼẸÊẾỀỂỄỆFGHIÍÌỈĨỊJKLMNOÓÒỎÕỌÔỐỒỔỖỘƠỚỜỞỠỢPQRSTUÚÙỦŨỤƯỨỪỬỮỰVXYÝỲỶỸỴZW"
    u"`\u00B4\u02DC"
    u" ";

}  // namespace Nuvero::Game
