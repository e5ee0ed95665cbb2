/*
 * Builds the markup tables once, on first use, and hands out references to them. The emoticon and
 * colour lists are copied into one list, whose order sets both the index of a tag and which code
 * wins when several match. The lookup by code points into that joined list, so the list must not
 * change after it is built.
 */
#include "render/TextTag.h"

namespace Nuvero::Game {

namespace {
// Keeps all 32 bits, so an opaque colour becomes a negative number: 0xFFFFFFFF is -1.
constexpr int32_t Argb(uint32_t value) {
  return static_cast<int32_t>(value);
}

std::vector<TextTag> BuildEmoticons() {
  std::vector<TextTag> tags;
  // Icon ids follow the order of the list, from 461 for ":)" to 495 for "v.v", so a code put in
  // the middle shifts the icons of those after it. ":o8" stands before ":o" because a search by
  // table order would otherwise stop at the shorter code.
  const char16_t* smileys[] = {u":)",  u"@@", u":'(", u":o8",  u":o",  u":\"(", u":|",  u":d", u"=(",
                               u":\"", u"*)", u":x",  u":b",   u">:(", u":]",   u":<",  u"b)", u":'<",
                               u"x=",  u"<3", u":[",  u":\")", u":p",  u":\"d", u":')", u";)", u";(",
                               u":.",  u"=d", u"o:)", u"b;",   u":/",  u"~.~",  u"*.*", u"v.v"};
  int32_t icon = 461;
  for (const char16_t* code : smileys) tags.emplace_back(16, icon++, 0, code);
  icon = 924;
  for (const char16_t* code :
       {u":-lc", u":-tg", u":-tt", u":-mp", u":-b", u":-n", u":-r", u":-ht", u":-sv"}) {
    tags.emplace_back(12, icon++, 0, code);
  }
  icon = 504;
  for (const char16_t* code : {u":-chat", u":-!", u":-?"}) tags.emplace_back(22, icon++, 0, code);
  // 752 equals TextRenderer::AnimatedIconId, so DrawRichText cycles this icon through its frames.
  tags.emplace_back(22, 752, 0, u":-loa");
  return tags;
}

std::vector<TextTag> BuildColorTags() {
  const std::pair<const char16_t*, uint32_t> table[] = {
      {u"c#white", 0xFFFFFFFF},  {u"c#blue", 0xFF0088FF},   {u"c#black", 0xFF000000},
      {u"c#green", 0xFF88CC22},  {u"c#yellow", 0xFFFFF600}, {u"c#orange", 0xFFFF4400},
      {u"c#pink", 0xFFCC00FF},   {u"c#purple", 0xFF684975}, {u"c#cyan", 0xFF00FFFF},
      {u"c#grey", 0xFF555555},   {u"c#silver", 0xFFD0D9DE}, {u"c#kim", 0xFFDCD902},
      {u"c#moc", 0xFF01BC54},    {u"c#thuy", 0xFF007EFE},   {u"c#hoa", 0xFFE10000},
      {u"c#tho", 0xFFBEC3C0},    {u"c#red", 0xFFFF0000},    {u"c#brown", 0xFF522805},
      {u"c#55f6c", 0xFFC55F6C},  {u"c#fc97ff", 0xFFFC97FF}, {u"c#c55f6c", 0xFFC55F6C},
      {u"c#lc", 0xFF82A9BD},     {u"c#tg", 0xFF309F5B},     {u"c#tt", 0xFFCBCBCB},
      {u"c#mp", 0xFF99A6D0},     {u"c#bg", 0xFFBEC997},     {u"c#nm", 0xFFCAB1A2},
      {u"c#ht", 0xFFD19BA1},     {u"c#rg", 0xFFAE67E4},     {u"c#me", 0xFFFAA6A7},
      {u"c#5ab9b4", 0xFF5AB9B4}, {u"c#sv", 0xFF1523DC},     {u"c#task", 0xFF88CC22},
      {u"c#item", 0xFF00FFFF},   {u"c#select", 0xFFFFF600}};
  std::vector<TextTag> tags;
  // The zero width is what IsColorTag tests. Codes may share a colour, as c#green and c#task do,
  // so a colour does not identify its tag.
  for (const auto& [code, argb] : table) tags.emplace_back(0, 0, Argb(argb), code);
  return tags;
}
}  // namespace

const std::vector<TextTag>& TextTag::emoticons() {
  static const std::vector<TextTag> tags = BuildEmoticons();
  return tags;
}

const std::vector<TextTag>& TextTag::colorTags() {
  static const std::vector<TextTag> tags = BuildColorTags();
  return tags;
}

const std::vector<TextTag>& TextTag::allTags() {
  static const std::vector<TextTag> tags = [] {
    std::vector<TextTag> all = emoticons();
    all.insert(all.end(), colorTags().begin(), colorTags().end());
    return all;
  }();
  return tags;
}

const std::map<std::u16string, const TextTag*>& TextTag::tagsByCode() {
  static const std::map<std::u16string, const TextTag*> map = [] {
    std::map<std::u16string, const TextTag*> m;
    // The pointers stay valid because allTags returns a static vector. If a code occurred twice,
    // emplace would keep the first.
    for (const TextTag& tag : allTags()) m.emplace(tag.code, &tag);
    return m;
  }();
  return map;
}

}  // namespace Nuvero::Game
