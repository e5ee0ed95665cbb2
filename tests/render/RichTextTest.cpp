/*
 * Checks how rich text is split into coloured text and icon segments, how it is cached, and which
 * colour it leaves for the following line. Most checks call the layout through the regular font or
 * query the tag lookups directly, and one draws through Graphics and reads the texts back from the
 * first pass. The expected widths rely on the fixed face chosen in SetUp.
 */
#include <gtest/gtest.h>

#include "FontTestSupport.h"
#include "render/TextTag.h"

namespace Nuvero::Game::Testing {
namespace {

// Colours are packed as ARGB in a signed 32-bit value, so opaque white equals -1.
constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t Red = static_cast<int32_t>(0xFFFF0000u);
constexpr int32_t Blue = static_cast<int32_t>(0xFF0088FFu);

class RichTextTest : public FontTest {
 protected:
  void SetUp() override { UseFixedFace(10); }
  std::shared_ptr<const RichTextLayout> Layout(const std::u16string& text, int32_t color = White) {
    return GameFont::regular->LayoutRichText(text, color, Graphics::GetFont(0).get());
  }
};

TEST_F(RichTextTest, TagTable) {
  EXPECT_EQ(TextTag::emoticons().size(), 48u);
  EXPECT_EQ(TextTag::colorTags().size(), 35u);
  EXPECT_EQ(TextTag::allTags().size(), 83u);
  EXPECT_EQ(TextTag::tagsByCode().at(u"v.v")->iconId, 495);
  EXPECT_EQ(TextTag::tagsByCode().at(u":-sv")->iconId, 932);
  EXPECT_EQ(TextTag::tagsByCode().at(u":-?")->iconWidth, 22);
  EXPECT_EQ(TextTag::tagsByCode().at(u"c#select")->color, static_cast<int32_t>(0xFFFFF600u));
  EXPECT_EQ(ColorTags::GetThuyTag(), u"c#thuy");
}

TEST_F(RichTextTest, SegmentsIconsAndWidths) {
  auto layout = Layout(u"abc :) def");
  ASSERT_EQ(layout->segments.size(), 3u);
  EXPECT_EQ(layout->segments[0].text, u"abc ");
  EXPECT_EQ(layout->segments[0].color, White);
  EXPECT_EQ(layout->segments[1].iconId, 461);
  EXPECT_EQ(layout->segments[2].text, u" def");
  // Each four-character text counts 4 * 10 + 4 = 44 and the icon 18 * 4 = 72, which makes 160.
  EXPECT_FLOAT_EQ(layout->width, (40 + 4) + 18 * 4 + (40 + 4));
  // This compares shared pointers, so it passes only if the same layout object comes back, not an
  // equal copy.
  EXPECT_EQ(Layout(u"abc :) def"), layout);  // cached

  // The shorter code wins while laying out; the lookups find the longer one.
  layout = Layout(u":o8");
  ASSERT_EQ(layout->segments.size(), 2u);
  EXPECT_EQ(layout->segments[0].iconId, TextTag::tagsByCode().at(u":o")->iconId);
  EXPECT_EQ(layout->segments[1].text, u"8");
  EXPECT_EQ(TextRenderer::GetTagAt(u":o8")->code, u":o8");

  EXPECT_EQ(Layout(u":")->segments.size(), 1u);  // a single character is never scanned
  // More than ten segments: the rest stays plain text.
  layout = Layout(u"a:)a:)a:)a:)a:)a:)a:)");
  // Six "a:)" pairs give 12 segments. The scan stops only after a pair has passed the limit of
  // ten, so the seventh pair stays whole as the 13th segment, its ":)" unparsed.
  ASSERT_EQ(layout->segments.size(), 13u);
  EXPECT_EQ(layout->segments.back().text, u"a:)");
}

TEST_F(RichTextTest, ColoursInAnyCaseAndTheColourAtTheEnd) {
  auto layout = Layout(u"C#Red A c#BLUE B");
  ASSERT_EQ(layout->segments.size(), 2u);
  EXPECT_EQ(layout->segments[0].text, u" A ");
  EXPECT_EQ(layout->segments[0].color, Red);
  EXPECT_EQ(layout->segments[1].text, u" B");
  EXPECT_EQ(layout->segments[1].color, Blue);
  EXPECT_EQ(TextRenderer::GetEndColor(White, u"c#red A c#blue B"), Blue);
  EXPECT_EQ(TextRenderer::GetEndColor(White, u"word c#red"), Red);
  EXPECT_EQ(TextRenderer::GetEndColor(White, u"plain :)"), White);
  // The layout keeps the colour at the end of the whole text, also past its last segment and
  // when the text is drawn again from the cache.
  const std::u16string many = u"a:)b:)c:)d:)e:)f:)g c#red h c#blue";
  // In the long text six pairs fill 12 segments before "g", so both colour tags lie in the
  // unscanned rest, yet the end colour must still be blue. The second Layout call in the loop
  // reads the cached entry.
  for (const auto& [text, end] : {std::pair{std::u16string(u"c#red A c#blue B"), Blue},
                                  std::pair{std::u16string(u"word c#red"), Red}, std::pair{many, Blue}}) {
    EXPECT_EQ(Layout(text)->endColor, end);
    EXPECT_EQ(Layout(text)->endColor, TextRenderer::GetEndColor(White, text));
  }

  // A colour begun on one line continues on the next.
  Graphics g;
  g.BeginFrame({960, 540}, {0, 0}, {1, 1});
  g.Clean();
  g.ResetClip();
  // The trailing c#blue has no text after it, so it draws nothing and shows only in the returned
  // colour, which the next call takes as its start colour.
  const int32_t next = GameFont::DrawRichString(GameFont::regular, g, u"c#red A c#blue", 10, 10, 0, White, 0);
  EXPECT_EQ(next, Blue);
  GameFont::DrawRichString(GameFont::regular, g, u"B", 10, 20, 0, next, 0);
  const auto& pass = Pass(0, 0);
  ASSERT_EQ(pass.ActiveTexts(), 2);
  // The segment is " A " but the drawn run is "A", without the surrounding spaces.
  EXPECT_EQ(pass.Texts()[0].Text->RunText(), u"A");
  EXPECT_EQ(pass.Texts()[0].Color, (Engine::Platform::Color{1, 0, 0, 1}));
  EXPECT_EQ(pass.Texts()[1].Text->RunText(), u"B");
  EXPECT_EQ(pass.Texts()[1].Color.b, 1);
  // The colour passed in is blue, so -1 shows that empty text does not hand its colour on. A
  // caller that chains lines has to handle this value itself.
  EXPECT_EQ(GameFont::DrawRichString(GameFont::regular, g, u"", 10, 20, 0, next, 0), -1);
  g.EndFrame();
}

TEST_F(RichTextTest, TagLookups) {
  auto found = TextRenderer::FindTag(u"a:)c#red");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->first, 0);  // ":)" is the first tag of the table
  EXPECT_EQ(found->second, 1);
  EXPECT_EQ(TextRenderer::FindFirstTag(u"a:)c#red")->code, u":)");
  EXPECT_EQ(TextRenderer::FindFirstTag(u"c#red:)")->code, u"c#red");
  // FindTag goes by table order, not by place in the text: ":)" at index 5 wins over c#red at
  // index 0. FindFirstTag picks the earliest tag in the text instead.
  found = TextRenderer::FindTag(u"c#red:)");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->first, 0);
  EXPECT_EQ(found->second, 5);
  EXPECT_FALSE(TextRenderer::FindTag(u"nothing here"));
  // GetTagAt looks only at the start of the text, and here the tag begins at index 1.
  EXPECT_EQ(TextRenderer::GetTagAt(u"x:)"), nullptr);
}

TEST_F(RichTextTest, LayoutCacheIsEmptiedAboveItsLimit) {
  // The limit is tested before a new layout is stored: "t0" to "t500" all stay, then the next new
  // text empties the cache and is left as its only entry.
  for (int i = 0; i < 501; ++i) Layout(u"t" + TextUtils::FromUtf8(std::to_string(i)));
  EXPECT_EQ(GameFont::regular->richTextCache.Count(), 501u);
  Layout(u"one more");
  EXPECT_EQ(GameFont::regular->richTextCache.Count(), 1u);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
