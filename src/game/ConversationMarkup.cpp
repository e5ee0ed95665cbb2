/*
 * Splits conversation text into lines, finds the speaker of each and fills in words that depend on
 * the player. The functions do not call each other; the caller chains them. Placeholders must be
 * replaced after ParseLine, because "%" is both the speaker mark of the master and a placeholder
 * in the text.
 */
#include "game/ConversationMarkup.h"

#include <stdexcept>

#include "core/Utils.h"
#include "data/Caption.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

void ReplaceEvery(std::u16string& text, char16_t from, const std::u16string& to) {
  // The search resumes behind the inserted text, so a replacement that contains the mark itself
  // cannot loop forever. An empty replacement deletes the mark.
  for (size_t at = text.find(from); at != std::u16string::npos; at = text.find(from, at + to.size()))
    text.replace(at, 1, to);
}

std::u16string Pick(const std::vector<std::u16string>& table, int32_t index) {
  // An index outside the table gives an empty string, so the placeholder disappears from the text.
  return index >= 0 && static_cast<size_t>(index) < table.size() ? table[static_cast<size_t>(index)]
                                                                 : std::u16string();
}

bool IsDecimal(const std::u16string& text) {
  size_t at = text.size() > 1 && text[0] == u'-' ? 1 : 0;
  // Nine digits at most keep the value within int32_t when ParseLine adds it up. A lone "-" or an
  // empty string is refused too.
  if (at >= text.size() || text.size() - at > 9) return false;
  for (; at < text.size(); ++at) {
    if (text[at] < u'0' || text[at] > u'9') return false;
  }
  return true;
}

}  // namespace

std::vector<std::u16string> ConversationMarkup::SplitLines(const std::u16string& markup) {
  return Utils::Split(markup, u"\\n");
}

ConversationMarkup::Line ConversationMarkup::ParseLine(const std::u16string& line) {
  std::vector<std::u16string> parts = Utils::Split(line, u"@");
  while (!parts.empty() && parts.back().empty()) parts.pop_back();
  Line parsed;
  // Trailing empty parts are gone by now, so "5@" has one part and becomes player text, kept whole
  // as "5@".
  if (parts.size() < 2) {
    parsed.text = line;
    return parsed;
  }
  parsed.byPlayer = false;
  parsed.text = parts[1];
  // npcTemplateId stays NoNpc here; the caller looks the master up with MasterOfClass.
  if (parts[0] == u"%") {
    parsed.byMaster = true;
    return parsed;
  }
  // A line such as "@Hello" ends here as well, since its speaker part is empty.
  if (!IsDecimal(parts[0])) throw std::invalid_argument("conversation speaker is neither % nor a number");
  int32_t id = 0;
  const bool negative = parts[0][0] == u'-';
  // For "-12" the loop skips the sign and goes 0, 1, 12; the sign is put back below.
  for (size_t i = negative ? 1 : 0; i < parts[0].size(); ++i) id = id * 10 + (parts[0][i] - u'0');
  parsed.npcTemplateId = negative ? -id : id;
  return parsed;
}

int32_t ConversationMarkup::MasterOfClass(int32_t idClass, int32_t& teacherFlag) {
  switch (idClass) {
    case 1:
      teacherFlag = 1;
      return 4;
    case 2:
      teacherFlag = 1;
      return 7;
    case 3:
      teacherFlag = 0;
      return 6;
    case 4:
      teacherFlag = 1;
      return 8;
    case 5:
      teacherFlag = 1;
      return 5;
    default:
      // teacherFlag is left as the caller set it, so it needs a value before the call.
      return NoNpc;
  }
}

std::u16string ConversationMarkup::ReplacePlaceholders(std::u16string text, const std::u16string& playerName,
                                                       const std::u16string& className, int32_t gender,
                                                       int32_t teacherFlag) {
  ReplaceEvery(text, u'#', playerName);
  ReplaceEvery(text, u'$', className);
  ReplaceEvery(text, u'*', Pick(Caption::youPronounCapByGender, gender));
  ReplaceEvery(text, u'&', Pick(Caption::youPronounByGender, gender));
  ReplaceEvery(text, u'^', Pick(Caption::elderTitleCapByGender, gender));
  ReplaceEvery(text, u'%', Pick(Caption::elderTitleByGender, gender));
  ReplaceEvery(text, u'~', Pick(Caption::siblingPronounByGender, gender));
  // This table is indexed by teacherFlag, the value MasterOfClass sets, and not by the player's
  // gender.
  ReplaceEvery(text, u'_', Pick(Caption::teacherPronounByGender, teacherFlag));
  return text;
}

}  // namespace Nuvero::Game
