#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Nuvero::Game {

// One code of the rich-text markup: a colour tag ("c#yellow": colours what
// follows) or an emoticon or badge (":)": drawn as a client icon). Codes are
// lower case and matched in any letter case.
class TextTag {
 public:
  TextTag(int32_t width, int32_t icon, int32_t argb, std::u16string tagCode)
      : iconWidth(width), color(argb), iconId(icon), code(std::move(tagCode)) {}

  int32_t iconWidth;  // logical units; 0 for colour tags
  int32_t color;      // ARGB; 0 for emoticons
  int32_t iconId;     // client icon; 0 for colour tags
  std::u16string code;

  bool IsColorTag() const { return iconWidth < 1; }

  static const std::vector<TextTag>& emoticons();
  static const std::vector<TextTag>& colorTags();
  // The emoticons in order, then the colour tags in order.
  static const std::vector<TextTag>& allTags();
  static const std::map<std::u16string, const TextTag*>& tagsByCode();
};

// The codes of the colour tags that texts use most.
class ColorTags {
 public:
  static std::u16string GetWhiteTag() { return u"c#white"; }
  static std::u16string GetYellowTag() { return u"c#yellow"; }
  static std::u16string GetGreenTag() { return u"c#green"; }
  static std::u16string GetKimTag() { return u"c#kim"; }
  static std::u16string GetMocTag() { return u"c#moc"; }
  static std::u16string GetThuyTag() { return u"c#thuy"; }
  static std::u16string GetHoaTag() { return u"c#hoa"; }
  static std::u16string GetThoTag() { return u"c#tho"; }
};

}  // namespace Nuvero::Game
