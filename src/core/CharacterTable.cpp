/*
 * Builds both tables once, on first use, as function-local statics, and derives the code page from
 * the glyph string, so a glyph has the same index in both.
 */
#include "core/CharacterTable.h"

namespace Nuvero::Game {

const std::u16string& CharacterTable::Glyphs() {
  static const std::u16string glyphs =
      u" 0123456789"
      u"+-*='\"\\/_?.,~:;|<>[]{}!@#$%^&()"
      u"aáàảãạâấầẩẫậăắằẳẵặbcdđeéèẻẽẹêếềểễệfghiíìỉĩịjklmnoóòỏõọôốồổỗộơớờởỡợpqrstuúùủũụưứừửữựvxyýỳỷỹỵzw"
      u"AÁÀẢÃẠÂẤẦẨẪẬĂẮẰẲẴẶBCDĐEÉÈẺẼẸÊẾỀỂỄỆFGHIÍÌỈĨỊJKLMNOÓÒỎÕỌÔỐỒỔỖỘƠỚỜỞỠỢPQRSTUÚÙỦŨỤƯỨỪỬỮỰVXYÝỲỶỸỴZW";
  return glyphs;
}

const std::u16string& CharacterTable::CodePage() {
  static const std::u16string codePage = Glyphs() + u"`\u00B4\u02DC" + u" ";
  return codePage;
}

}  // namespace Nuvero::Game
