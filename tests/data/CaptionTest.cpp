/*
 * Checks the game's caption table, both as a whole and for single texts. Caption::Fields() lists a
 * name and a pointer for each caption, and the pointer's type tells a single text, a list or a
 * nested list apart; the broad tests walk that registry, so a new caption is covered once it is
 * registered there. Exact wording and list lengths are compared with the tables in CaptionQuoted.
 * The table is static and shared by the tests, so the one that empties parts of it has to load it
 * again.
 */
#include "data/Caption.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <variant>

#include "CaptionQuoted.h"
#include "core/TextUtils.h"

using Nuvero::Game::TextUtils;
using Nuvero::Game::Localization::Caption;

namespace {

using List = std::vector<std::u16string>;
using Nested = std::vector<List>;

// Calls visit(name, index, text) for every text of the table; index is -1 for single texts.
template <typename Visit>
void ForEachText(Visit visit) {
  // The variant holds a pointer to the caption and get_if returns a pointer to that, hence the
  // double dereference below.
  for (const Caption::Field& field : Caption::Fields()) {
    const std::string name(field.name);
    if (auto* text = std::get_if<std::u16string*>(&field.value)) {
      visit(name, -1, **text);
    } else if (auto* list = std::get_if<List*>(&field.value)) {
      for (std::size_t i = 0; i < (*list)->size(); ++i) visit(name, int(i), (**list)[i]);
    } else {
      const Nested& nested = *std::get<Nested*>(field.value);
      // Both positions are packed into one number: text 2 of inner list 1 is reported as 102. The
      // numbers stay distinct while an inner list has no more than 100 texts.
      for (std::size_t i = 0; i < nested.size(); ++i)
        for (std::size_t j = 0; j < nested[i].size(); ++j) visit(name, int(i * 100 + j), nested[i][j]);
    }
  }
}

// The text without its colour markers ("c#" and the lower-case letters after it), so that every "#" left
// is a placeholder.
std::u16string WithoutColourMarkers(const std::u16string& text) {
  // For example "c#green#5" becomes "#5": the marker ends at the "n", because the next character
  // is not a lower-case letter, and the second "#" is kept as a placeholder. A "c#" without a
  // lower-case letter after it is copied as it is.
  std::u16string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, u"c#") == 0 && i + 2 < text.size() && text[i + 2] >= u'a' && text[i + 2] <= u'z') {
      // Moves to the first letter of the colour name; the loop below stops on its last letter, and
      // the step of the outer loop then leaves the marker.
      i += 2;
      while (i + 1 < text.size() && text[i + 1] >= u'a' && text[i + 1] <= u'z') ++i;
      continue;
    }
    out += text[i];
  }
  return out;
}

bool EndsWith(const std::string& s, const std::string& suffix) {
  // The length is compared first, because the unsigned subtraction after it would wrap round for a
  // text shorter than the suffix.
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

// Nothing here calls LoadVN first: the table is complete on its first use, as a
// tool or a library caller finds it before any start-up.

TEST(Caption, RegistryHasEveryFieldOnceWithTheRightKindAndLength) {
  std::size_t texts = 0, lists = 0, nested = 0;
  std::set<std::string> names;
  std::map<std::string, std::size_t> listSizes;
  for (const Caption::Field& field : Caption::Fields()) {
    // insert reports false for a name already in the set, so a caption registered twice fails
    // here.
    EXPECT_TRUE(names.insert(std::string(field.name)).second) << field.name;
    if (std::holds_alternative<std::u16string*>(field.value)) ++texts;
    if (auto* list = std::get_if<List*>(&field.value)) {
      ++lists;
      listSizes[std::string(field.name)] = (*list)->size();
    }
    if (std::holds_alternative<Nested*>(field.value)) ++nested;
  }
  // Exact totals: adding or removing a caption means changing the number for its kind.
  EXPECT_EQ(texts, 1015u);
  EXPECT_EQ(lists, 154u);
  EXPECT_EQ(nested, 1u);
  // Both names are C++ keywords and cannot be the names of members, so the registry has to spell
  // them out itself.
  EXPECT_TRUE(names.count("register") && names.count("delete"));

  std::size_t counted = 0;
  for (const auto& [name, count] : CaptionQuoted::ListCounts()) {
    // The only nested list is not in listSizes, so it is compared directly, and each of its inner
    // lists must have four texts.
    if (std::string(name) == "strongerGuide") {
      ASSERT_EQ(Caption::strongerGuide.size(), count);
      for (const List& inner : Caption::strongerGuide) EXPECT_EQ(inner.size(), 4u);
      continue;
    }
    ++counted;
    // Looked up before the operator below, which would add a missing name with a size of zero.
    ASSERT_TRUE(listSizes.count(name)) << name;
    EXPECT_EQ(listSizes[name], count) << name;
  }
  // Every list in the registry needs an expected length: one without an entry in ListCounts makes
  // the two totals differ.
  EXPECT_EQ(counted, lists);
}

TEST(Caption, QuotedTextsAreExact) {
  // Each entry points at the caption itself, so the test reads the live table and not the
  // registry.
  for (const auto& quoted : CaptionQuoted::Texts())
    EXPECT_EQ(*quoted.field, quoted.expected) << quoted.name << ": " << TextUtils::ToUtf8(*quoted.field);
  for (const auto& quoted : CaptionQuoted::Lists()) EXPECT_EQ(*quoted.field, quoted.expected) << quoted.name;
}

TEST(Caption, ListsThatReuseFieldsCopyThem) {
  // Lists hold copies of the strings, not references. A text must therefore have its value before
  // a list that reuses it is built, or the list would keep the old one.
  EXPECT_EQ(Caption::clothingSlotNames[1], Caption::shirt);
  EXPECT_EQ(Caption::mainMenuItems[0], Caption::events);
  EXPECT_EQ(Caption::mainMenuItems[1], Caption::systemMenuItems[3]);
  EXPECT_EQ(Caption::mainMenuItems[4], Caption::systemMenuItems[1]);
  EXPECT_EQ(
      Caption::equipmentSlotNames,
      (List{Caption::headband, Caption::weapon, Caption::shirt, Caption::rope, Caption::gloves,
            Caption::ironHook, Caption::pants, Caption::dartTube, Caption::shoes, Caption::ninjaPouch}));
  EXPECT_EQ(Caption::specialSlotNames,
            (List{Caption::pet, Caption::secretScroll, Caption::cloak, Caption::explosiveTag}));
  EXPECT_EQ(Caption::clothingTypeMenu, Caption::clothingSlotNames);
}

TEST(Caption, OnlyTheKnownEntriesAreEmpty) {
  // Pairs of name and index. None has the index -1, so no single text may be empty.
  const std::set<std::pair<std::string, int>> allowed = {{"shellGameLabels", 7},
                                                         {"shellGameLabels", 8},
                                                         {"shellGameLabels", 9},
                                                         {"emptyOptions", 0},
                                                         {"craftRequirements", 9}};
  std::set<std::pair<std::string, int>> empty;
  ForEachText([&](const std::string& name, int index, const std::u16string& text) {
    if (text.empty()) empty.insert({name, index});
  });
  // Compared both ways: a new empty text fails, and so does an allowed one that has been filled in
  // since.
  EXPECT_EQ(empty, allowed);
}

TEST(Caption, TextsAreWellFormed) {
  std::size_t placeholders = 0;
  ForEachText([&](const std::string& name, int index, const std::u16string& text) {
    const std::string where = name + "[" + std::to_string(index) + "]";
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char16_t c = text[i];
      // U+FFFD is what decoders put in place of bytes they cannot read, so finding it means that a
      // text was damaged on its way here.
      EXPECT_NE(c, u'\uFFFD') << where;
      // A high surrogate must be followed by a low one, and both are then skipped as one
      // character. A low one met on its own is caught in the other branch.
      if (c >= 0xD800 && c <= 0xDBFF) {
        EXPECT_TRUE(i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) << where;
        ++i;
      } else {
        EXPECT_FALSE(c >= 0xDC00 && c <= 0xDFFF) << where;
      }
      // Line ends are the only control characters allowed; a tab fails too.
      EXPECT_TRUE(c >= 0x20 || c == u'\n' || c == u'\r') << where;
    }
    // Round trip through UTF-8 proves the text holds nothing unpaired.
    EXPECT_EQ(TextUtils::FromUtf8(TextUtils::ToUtf8(text)), text) << where;

    const std::u16string plain = WithoutColourMarkers(text);
    const auto hashes = std::count(plain.begin(), plain.end(), u'#');
    // Counts texts that have a placeholder, not the placeholders themselves.
    if (hashes > 0) ++placeholders;
    // Only single texts are held to this rule; the index is never negative inside a list.
    if (index < 0 && EndsWith(name, "Format")) {
      EXPECT_GE(hashes, 1) << where;
    }
    // Quotation marks and brackets come in pairs, except in the pieces that callers join around a value.
    const bool fragment = EndsWith(name, "Prefix") || EndsWith(name, "Suffix") || EndsWith(name, "Infix");
    if (!fragment) {
      // Only the numbers are compared, so brackets in the wrong order would pass.
      EXPECT_EQ(std::count(text.begin(), text.end(), u'"') % 2, 0) << where;
      EXPECT_EQ(std::count(text.begin(), text.end(), u'('), std::count(text.begin(), text.end(), u')'))
          << where;
    }
  });
  // A lower bound, which shows that the walk really met texts with placeholders.
  EXPECT_GE(placeholders, 30u);
}

TEST(Caption, AffixesCarryTheirOwnSpacing) {
  for (const Caption::Field& field : Caption::Fields()) {
    auto* text = std::get_if<std::u16string*>(&field.value);
    // Lists are passed over; the rule is about single texts that are joined to a value.
    if (text == nullptr) continue;
    const std::string name(field.name);
    const std::u16string& value = **text;
    if (EndsWith(name, "Infix")) {
      // front and back need a text that is not empty, which holds because no single text is on the
      // list of allowed empty entries above.
      EXPECT_TRUE(value.front() == u' ' || value.front() == u'\'') << name;
      EXPECT_EQ(value.back(), u' ') << name;
    }
    if (EndsWith(name, "Prefix")) {
      EXPECT_TRUE(value.back() == u' ' || value.back() == u':' || value.back() == u'\'') << name;
    }
  }
}

TEST(Caption, TermsArePreWrappedForTheRegistrationWindow) {
  const std::u16string& terms = Caption::termsOfServiceText;
  // Counted in UTF-16 units, with the CR LF of each line included.
  EXPECT_EQ(terms.size(), 2063u);
  std::size_t lines = 0, start = 0;
  // Each round takes the text up to the next CR LF and goes on two characters later, so an empty
  // line is counted as well.
  for (std::size_t end = terms.find(u"\r\n"); end != std::u16string::npos; end = terms.find(u"\r\n", start)) {
    EXPECT_LE(end - start, 54u) << "line " << lines;
    // The line ends at the first CR LF, so anything found here is a CR or LF standing alone.
    EXPECT_EQ(terms.substr(start, end - start).find_first_of(u"\r\n"), std::u16string::npos);
    ++lines;
    start = end + 2;
  }
  // Text after the last CR LF would leave start short of the size.
  EXPECT_EQ(start, terms.size()) << "the last line ends with CR LF";
  EXPECT_EQ(lines, 43u);
}

TEST(Caption, GuideTextsAreAssembledFromColouredParts) {
  ASSERT_EQ(Caption::strongerGuide.size(), 2u);
  EXPECT_EQ(Caption::strongerGuide[0], (List{u"Trang bị", u"Áo choàng, Tanto, Thú nuôi, Cải trang", u"Chỉ số",
                                             u"Bạc không khóa, Vàng khóa"}));
  const List& bodies = Caption::strongerGuide[1];
  ASSERT_EQ(bodies.size(), 4u);
  // One row for each checked body, with its first and second heading. Bodies 0 and 2 use rows 0
  // and 1, which is why the topic is halved below.
  const std::pair<std::u16string, std::u16string> headings[] = {{u"- NÂNG CẤP:\n", u"- NGỌC KHẢM:\n"},
                                                                {u"1.CÁC CHỈ SỐ CHÍNH\n", u"2. HIỆU ỨNG:\n"}};
  for (int topic : {0, 2}) {
    const std::u16string& text = bodies[topic];
    const auto& [first, second] = headings[topic / 2];
    // A search backwards from position 0 can only match at the very start, so this tests how the
    // text begins.
    EXPECT_EQ(text.rfind(u"c#green" + first + u"c#white", 0), 0u) << topic;
    const auto at = text.find(u"c#green" + second + u"c#white");
    ASSERT_NE(at, std::u16string::npos) << topic;
    // The second heading must start later than the first one ends; at the same position there
    // would be nothing between them.
    EXPECT_GT(at, (u"c#green" + first + u"c#white").size()) << "the first part has a body";
    EXPECT_GT(text.size(), at + (u"c#green" + second + u"c#white").size()) << "the second part has a body";
  }
}

TEST(Caption, LoadingAgainGivesTheSameValuesInNewLists) {
  const std::u16string before = Caption::confirm;
  const List* oldList = &Caption::currencyNames;
  const List copy = Caption::currencyNames;
  // Emptied first, so that the values compared below can only come from LoadVN, which also repairs
  // the table for the tests after this one.
  Caption::currencyNames.clear();
  Caption::confirm.clear();
  Caption::LoadVN();
  EXPECT_EQ(Caption::confirm, before);
  EXPECT_EQ(Caption::currencyNames, copy);
  // The list is filled again in place, so the pointers handed out by Caption::Fields() stay valid.
  EXPECT_EQ(&Caption::currencyNames, oldList);
  EXPECT_EQ(Caption::GetGameName(), u"Nuvé Rô Hồi Ức");
}

TEST(Caption, CheckLeavesTextAloneOutsideIos) {
  // The text contains a listed name, so getting it back unchanged shows that Check does not censor
  // on this platform.
  const std::u16string text = u"x " + Caption::iosCensoredNames[0];
  EXPECT_EQ(Caption::Check(u"x"), u"x");
  EXPECT_EQ(Caption::Check(text), text);
}

TEST(Caption, CensorReplacesOnlyTheFirstListedNameEverywhere) {
  const auto& names = Caption::iosCensoredNames;
  const auto& replacements = Caption::iosReplacementNames;
  // The lists run in parallel: the replacement for name i is entry i of the other list, so their
  // lengths must agree.
  ASSERT_EQ(names.size(), 81u);
  ASSERT_EQ(replacements.size(), 81u);
  // The later-listed name comes first in the text; the earlier-listed one still wins.
  const std::u16string text = names[5] + u" gặp " + names[2] + u", " + names[2] + u"!";
  // Name 2 is replaced at both places, while name 5 stays although it stands first in the text:
  // the order of the list decides, and the search ends with the first name found.
  EXPECT_EQ(Caption::CensorName(text),
            names[5] + u" gặp " + replacements[2] + u", " + replacements[2] + u"!");
  EXPECT_EQ(Caption::CensorName(u"Không có tên nào"), u"Không có tên nào");
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_FALSE(names[i].empty());
    // Without special characters a name matches the same text whether it is used as a plain string
    // or as a regular expression.
    EXPECT_EQ(names[i].find_first_of(u".^$|?*+()[]{}\\"), std::u16string::npos) << "plain name " << i;
  }
  // The censored lists stand in for the ordinary ones, so an index valid in one has to be valid in
  // the other.
  EXPECT_EQ(Caption::censoredNinjaNames.size(), Caption::selectCharNinjaNames.size());
  EXPECT_EQ(Caption::censoredClassDescriptions.size(), Caption::classDescriptions.size());
}
