// What of other players' chat the log shows: names as plain text, texts without the log's own
// structural codes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/TextUtils.h"
#include "data/MarketListing.h"
#include "ui/ChatMarkup.h"
#include "ui/ChatMessage.h"

namespace Nuvero::Game::Testing {
namespace {

TEST(ChatMarkupTest, NamesLoseEveryMarkupCode) {
  struct Case {
    std::u16string name, shown;
  };
  const std::vector<Case> cases = {
      {u"Lan", u"Lan"},
      {u"c#HTA", u"A"},
      {u"C#RedLan:)", u"Lan"},
      // Codes that the removal itself joins up go too.
      {u"c#mc#mee", u""},
      {u"::-b-bX", u"X"},
      {u"Thông báo", u"Thông báo"},
  };
  for (const auto& c : cases) EXPECT_EQ(ChatMarkup::PlainName(c.name), c.shown) << TextUtils::ToUtf8(c.name);
}

TEST(ChatMarkupTest, TextsLoseTheLogsStructuralCodesAndLineBreaks) {
  struct Case {
    int32_t channel;
    bool listing;
    std::u16string text, shown;
  };
  const std::vector<Case> cases = {
      {0, false, u"c#yellowvàng :) c#whitetrắng", u"c#yellowvàng :) c#whitetrắng"},
      {0, false, u":-LC c#Lc c#ME c#select c#SV :-sv x", u"      x"},
      {0, false, u"a\\nb\nc", u"a b c"},
      {1, false, u"bán c#itemKiếm", u"bán Kiếm"},
      {1, true, u"bán c#itemKiếm", u"bán c#itemKiếm"},
      {2, true, u"bán c#itemKiếm", u"bán Kiếm"},
      // The system's own lines keep theirs.
      {7, false, u":-ht c#itemGiáp\\n", u":-ht c#itemGiáp\\n"},
      {0, false, u"c#itc#itemem", u""},
  };
  for (const auto& c : cases) {
    ChatMessage m(c.channel, u"Lan", c.text);
    if (c.listing) m.itemLink = std::make_shared<MarketListing>();
    EXPECT_EQ(ChatMarkup::ShownText(m), c.shown) << c.channel << " " << TextUtils::ToUtf8(c.text);
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing
