/*
 * Checks text from the font files up to the drawn runs. The face tests cover loading, glyph boxes,
 * metrics tables and mesh quads; the later ones go through Graphics, which picks a scaled font for
 * a font type, and GameFont, whose renderers cache widths and draw. Much of the state is static:
 * the faces, the atlas zoom, the metrics tables, the renderers and the game tick. Tests therefore
 * set what they need first, and drop cached tables after changing the assets path. Widths are in
 * atlas pixels at the face and renderer level and in units, pixels divided by the zoom, at the
 * GameFont level.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>

#include "FontTestSupport.h"
#include "core/Errors.h"
#include "platform/Log.h"
#include "platform/TtfFont.h"
#include "render/BitmapTextFace.h"
#include "render/DynamicTextFace.h"
#include "render/UguiGlyphText.h"

namespace Nuvero::Game::Testing {
namespace {

using Engine::Platform::RetainedMeshData;
using Engine::Rendering::BitmapTextFace;
using Engine::Rendering::DynamicTextFace;
using Engine::Rendering::GlyphMetricsTable;

class FontTest_ : public FontTest {};

// The face is built at size 40 with an outline of 2, and both numbers come back in the tests: 40
// in the name "font3@40" and in the draw sizes, 2 in the stroke distance. The path is made from
// the build's assets directory, so an assets root override does not affect this load.
std::shared_ptr<DynamicTextFace> PackagedDynamicFace() {
  auto font =
      Engine::Platform::TtfFont::FromFile(std::string(NUVERO_ASSETS_DIR) + "/NuveroFonts/font3", "font3");
  return DynamicTextFace::Create(font, 40, 2, Graphics::glyphCharset);
}

TEST_F(FontTest_, CharsetIsTheGlyphsThenThreeToneMarksThenASecondSpace) {
  const std::u16string& table = GameFont::charset;
  // 228 glyphs, three tone marks and one space make 232. Positions in this string are checked
  // below, so inserting a character anywhere but at the end shifts those after it.
  ASSERT_EQ(table.size(), 232u);
  EXPECT_EQ(table.substr(0, 228), Graphics::glyphCharset);
  EXPECT_EQ(table.substr(228), u"`\u00B4\u02DC ");
  EXPECT_EQ(table.find(u'ơ'), 11u + 31 + 60);
  EXPECT_EQ(table[135], u'A');
}

TEST_F(FontTest_, DynamicFaceDrawPixelSizeNameAndMeasures) {
  auto face = PackagedDynamicFace();
  EXPECT_EQ(face->DrawPixelSize(0.9375f), 38);
  // The size is 40 times the scale, with halves going to the even number: 37.5 gives 38, but 32.5
  // gives 32. RoundHalfUp below differs on just such values and turns 32.5 into 33.
  EXPECT_EQ(face->DrawPixelSize(0.8125f), 32);
  EXPECT_EQ(face->DrawPixelSize(0.02f), 1);
  EXPECT_EQ(face->DrawPixelSize(0.96f), 38);
  EXPECT_EQ(DynamicTextFace::RoundHalfUp(32.5f), 33);
  EXPECT_EQ(face->Name, "font3@40");
  EXPECT_TRUE(face->UsesAlphaMask());
  Engine::Rendering::GlyphRecord m;
  ASSERT_TRUE(face->TryGetMetrics(u'M', m));
  // The cap height is the top of the capital M above the base line.
  EXPECT_EQ(face->CapHeight, m.maxY);
  EXPECT_GT(face->Ascent, face->CapHeight);  // the tone marks of capitals rise above
  EXPECT_FALSE(face->Supports(u'中'));

  // Without a table: native widths. A character without a glyph takes no space.
  GlyphMetricsTable::ResetForTests();
  EXPECT_EQ(face->MeasureWidth(u"", 1), 0);
  EXPECT_EQ(face->MeasureWidth(u"中", 1), 0);
  // The unsupported character in the middle adds neither an advance nor a gap, so the run measures
  // the same as the two letters alone.
  EXPECT_EQ(face->MeasureNativeWidth(u"a中b"), face->MeasureNativeWidth(u"ab"));

  RetainedMeshData mesh;
  face->PrepareGlyphs(u"a b中", 0.96f);
  face->AppendGlyphs(mesh, u"a b中", 0.96f, 0.96f, {255, 255, 255, 255});
  EXPECT_EQ(mesh.vertices.size(), 12u);  // the space and the missing glyph make no quad
}

// For a target that shows the units smaller or larger, every glyph is one at
// the pixel size drawn, on whole target pixels and at its own size there, while
// the pens stay those of the unscaled run (to within the pixel they are put on).
TEST_F(FontTest_, DynamicFaceLaysGlyphsOnTheTargetsPixels) {
  // The font is loaded here rather than through the helper because the loop below also asks it for
  // the glyph boxes at the size drawn.
  auto font =
      Engine::Platform::TtfFont::FromFile(std::string(NUVERO_ASSETS_DIR) + "/NuveroFonts/font3", "font3");
  auto face = DynamicTextFace::Create(font, 40, 2, Graphics::glyphCharset);
  const std::u16string text = u"Đăng nhập Ấy";
  RetainedMeshData plain;
  face->PrepareGlyphs(text, 0.96f);
  face->AppendGlyphs(plain, text, 0.96f, 0.96f, {255, 255, 255, 255});
  for (float scale : {1.0f, 0.6796875f, 0.5f, 1.5f}) {
    SCOPED_TRACE(scale);
    RetainedMeshData mesh;
    face->PrepareGlyphsAt(text, 0.96f, scale);
    face->AppendGlyphsAt(mesh, text, 0.96f, 0.96f, {255, 255, 255, 255}, {scale, scale});
    ASSERT_EQ(mesh.vertices.size(), plain.vertices.size());
    // The glyphs are rasterised for the final size, not stretched: at scale 0.5 this is 40 * 0.96
    // * 0.5 = 19.2, so 19 pixels.
    const int size = face->DrawPixelSize(0.96f * scale);
    size_t quad = 0;
    for (char16_t c : text) {
      Engine::Rendering::GlyphRecord g;
      Engine::Platform::CharacterInfo drawn;
      // Characters that make no quad must be skipped before the counter moves, or each later
      // letter would be compared with another letter's quad.
      if (!face->TryGetMetrics(c, g) || c == u' ') continue;
      ASSERT_TRUE(font->GetCharacterInfo(c, size, drawn));
      // A quad is six vertices in both meshes, so the same offset finds the same letter in each.
      const auto* v = &mesh.vertices[quad * 6];
      const auto* p = &plain.vertices[quad * 6];
      // Corners: bottom-left, top-left, top-right.
      const float left = v[0].position.x * scale, right = v[2].position.x * scale;
      // Mesh positions are in units; multiplied by the scale they are target pixels, where the
      // left edge has to be a whole number.
      EXPECT_NEAR(left, std::nearbyint(left), 1e-3);
      EXPECT_NEAR(right - left, static_cast<float>(drawn.maxX - drawn.minX), 1e-3);
      EXPECT_NEAR(v[1].position.y * scale - v[0].position.y * scale,
                  static_cast<float>(drawn.maxY - drawn.minY), 1e-3);
      // The allowed shift is in units and grows as the scale shrinks: 3 + 2 = 5 at scale 0.5, but
      // 1 + 2 = 3 at 1.5.
      EXPECT_NEAR(v[0].position.x, p[0].position.x, 1.5f / scale + 2);
      // At scale 1 the two paths must agree exactly, with no tolerance for snapping.
      if (scale == 1.0f) {
        EXPECT_EQ(v[0].position.x, p[0].position.x);
      }
      ++quad;
    }
    // Catches quads left over in the mesh that the loop never matched to a character.
    EXPECT_EQ(quad * 6, mesh.vertices.size());
  }
}

TEST_F(FontTest_, MetricsTableMeasuresRunsWithPadsAndKerning) {
  const auto tables = GlyphMetricsTable::Parse(
      u"g 65 1 2 3 4\n"  // before any face: ignored
      u"  face f 1.5 0.5 \r\n"
      u"g 65 20 2 16 3\n"
      u"g 66 18 1 15 1\n"
      u"k 65 66 -2\n"
      u"x anything\n");
  // The indented face line with its carriage return is accepted, and the line with an unknown tag
  // is passed over without an error.
  ASSERT_EQ(tables.size(), 1u);
  const auto& t = *tables.at("f");
  // A single glyph counts its width of 16, not its advance of 20. The scale applies to the glyph
  // but not to the pads: 8 - 1.5 - 0.5 = 6.
  EXPECT_FLOAT_EQ(t.MeasureRun(u"A", 0.5f), 16 * 0.5f - 1.5f - 0.5f);
  // The first glyph gives its advance less its left bearing, 18, the last its bearing plus width,
  // 16. With kerning of -2 and both pads taken off, the run is 30.
  EXPECT_FLOAT_EQ(t.MeasureRun(u"AB", 1), -2 - 1.5f + (20 - 2) + (1 + 15) - 0.5f);
  // Kerning belongs to the ordered pair: the table holds A then B, so B then A has none.
  EXPECT_EQ(t.Kerning(u'B', u'A'), 0);
  // A run without any known glyph is 0 wide; the pads are not subtracted, which would give -2.
  EXPECT_EQ(t.MeasureRun(u"zz", 1), 0);

  // The four rejected tables have a glyph line one number short, a value that is not a number, a
  // glyph given twice and a kerning pair given twice. A repeated glyph is refused even when both
  // lines are identical.
  for (const char16_t* bad :
       {u"face f 0 0\ng 65 1 2 3\n", u"face f 0 0\ng 65 1 2 3 x\n",
        u"face f 0 0\ng 65 1 2 3 4\ng 65 1 2 3 4\n", u"face f 0 0\nk 1 2 3\nk 1 2 4\n"}) {
    EXPECT_THROW(GlyphMetricsTable::Parse(bad), InvalidDataException) << TextUtils::ToUtf8(bad);
  }
}

TEST_F(FontTest_, PackagedMetricsDriveTheOutlineFace) {
  auto face = PackagedDynamicFace();
  ASSERT_NE(face->LayoutTable(), nullptr);
  Engine::Rendering::GlyphMetrics m;
  ASSERT_TRUE(face->LayoutTable()->TryGet(u'M', m));
  // The width comes from the packaged table, times the scale.
  EXPECT_FLOAT_EQ(face->MeasureWidth(u"M", 0.5f), m.Width * 0.5f);

  GamePaths::SetAssetsRootOverride(std::string(NUVERO_ASSETS_DIR) + "/missing");
  // Tables already loaded would still be found, so they are dropped after the path changes; the
  // next Find then has to look in the missing directory.
  GlyphMetricsTable::ResetForTests();
  // The error counter is shared by the whole process, so the test compares against its value from
  // before the call.
  const int errors = Engine::Platform::Log::ErrorCount();
  EXPECT_EQ(GlyphMetricsTable::Find("font3@40"), nullptr);
  EXPECT_GT(Engine::Platform::Log::ErrorCount(), errors);
}

TEST_F(FontTest_, BitmapDescriptorFields) {
  BitmapTextFace::Fields f;
  // The tag is returned and the fields go into the map. A repeated key keeps its last value,
  // quotes keep spaces together, "empty=" stores an empty string, and a bare word without "="
  // stores nothing.
  EXPECT_EQ(BitmapTextFace::ParseFields(u"  char id=65  x=3 x=4 file=\"a b.png\" empty= last", f), u"char");
  EXPECT_EQ(f.at(u"id"), u"65");
  EXPECT_EQ(f.at(u"x"), u"4");
  EXPECT_EQ(f.at(u"file"), u"a b.png");
  EXPECT_EQ(f.at(u"empty"), u"");
  EXPECT_EQ(f.count(u"last"), 0u);
  BitmapTextFace::ParseFields(u"info face=\"open quote size=3", f);
  // A quote that is never closed takes the rest of the line, so "size=3" becomes part of the
  // value.
  EXPECT_EQ(f.at(u"face"), u"open quote size=3");
  BitmapTextFace::ParseFields(u"common base=12 scaleW=abc", f);
  EXPECT_EQ(BitmapTextFace::ReadInt(f, u"base", 7), 12);
  // The fallback is for an absent key only: "abc" is present but not a number and reads as 0,
  // while the missing scaleH gives 7.
  EXPECT_EQ(BitmapTextFace::ReadInt(f, u"scaleW", 7), 0);
  EXPECT_EQ(BitmapTextFace::ReadInt(f, u"scaleH", 7), 7);
}

TEST_F(FontTest_, BitmapFaceGlyphsCapHeightAndQuads) {
  const auto page = Png(64, 32, [](int, int) { return 0xFFFFFFFFu; });
  auto face = BitmapTextFace::Load("bm",
                                   u"info face=\"bm\" padding=1,0,2,0\n"
                                   u"common base=20 scaleW=64 scaleH=32\n"
                                   u"char id=77 x=8 y=4 width=10 height=16 xoffset=1 yoffset=4 xadvance=12\n"
                                   u"char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5\n"
                                   u"char id=65536 x=0 y=0 width=9 height=9 xadvance=9\n"
                                   u"char id=-1 x=0 y=0 width=9 height=9 xadvance=9\n"
                                   u"kerning first=1 second=2 amount=3\n",
                                   page);
  EXPECT_EQ(face->Name, "bm");
  EXPECT_FALSE(face->UsesAlphaMask());
  EXPECT_EQ(face->OutlineWidth, 0);
  EXPECT_EQ(face->CapHeight, 16 - 3);  // glyph height minus top and bottom padding
  // Tops are the base less yoffset: the space reaches 20 - 0 = 20, above the M's 20 - 4 = 16.
  EXPECT_EQ(face->Ascent, 20);         // the space's empty box sits at the base line
  EXPECT_EQ(face->Descent, 0);
  // The ids 65536 and -1 do not fit a 16-bit character. Cut down to 16 bits, -1 would turn up here
  // as 0xFFFF.
  EXPECT_FALSE(face->Supports(0xFFFF));
  Engine::Rendering::GlyphRecord m;
  ASSERT_TRUE(face->TryGetMetrics(u'M', m));
  EXPECT_EQ(m.minX, 1);
  EXPECT_EQ(m.maxX, 11);
  EXPECT_EQ(m.maxY, 16);
  EXPECT_EQ(m.minY, 0);
  EXPECT_FLOAT_EQ(m.uvTopLeft.x, 8.0f / 64);
  // Descriptor rows count down from the top of the page and these texture coordinates count up
  // from the bottom. The M covers rows 4 to 20 of 32, so its top is at 0.875 and its bottom at
  // 0.375.
  EXPECT_FLOAT_EQ(m.uvTopLeft.y, 1 - 4.0f / 32);
  EXPECT_FLOAT_EQ(m.uvBottomRight.y, 1 - 20.0f / 32);
  // The last glyph counts up to its right edge, 11, instead of its advance of 12: 12 + 5 + 11 =
  // 28.
  EXPECT_FLOAT_EQ(face->MeasureWidth(u"M M", 1), 12 + 5 + 11);

  RetainedMeshData mesh;
  face->AppendGlyphs(mesh, u" M", 2, 1, {1, 2, 3, 4});
  ASSERT_EQ(mesh.vertices.size(), 6u);  // the space advances without a quad
  // The horizontal scale of 2 applies to advances and boxes alike: the space moves the pen 5 * 2 =
  // 10 and the M starts 1 * 2 further on. The vertical scale of 1 leaves its height at 16.
  EXPECT_EQ(mesh.vertices[0].position, (Engine::Platform::Vector2{10 + 2, 0}));
  EXPECT_EQ(mesh.vertices[2].position, (Engine::Platform::Vector2{10 + 2 + 20, 16}));
  EXPECT_FLOAT_EQ(mesh.vertices[1].uv.y, 4.0f / 32);  // mesh texture rows grow downwards

  // Three padding parts give no margins; without capitals the tallest glyph counts.
  auto plain =
      BitmapTextFace::Load("p", u"info padding=1,2,3\ncommon base=9\nchar id=97 height=7 width=1\n", page);
  EXPECT_EQ(plain->CapHeight, 7);

  try {
    // Four bytes of 1 carry neither image signature. The exact message is checked because it tells
    // which face's page could not be read.
    BitmapTextFace::Load("broken", u"", std::make_shared<const std::vector<uint8_t>>(4, uint8_t{1}));
    FAIL();
  } catch (const InvalidDataException& e) {
    EXPECT_STREQ(e.what(), "Font page image of broken is not a PNG or JPEG image.");
  }
}

TEST_F(FontTest_, FontTypesCreateFontAndLineHeights) {
  UsePackagedFonts();
  // Types outside the known range fall back to the font of type 0.
  for (int type : {7, -1}) EXPECT_EQ(Graphics::GetFont(type), Graphics::GetFont(0));
  // The key joins the face's name and both scales, so one face at two scales has two keys.
  EXPECT_EQ(Graphics::GetFont(0)->CacheKey, "font3@40@0.96x0.96");
  EXPECT_EQ(Graphics::GetFont(3)->CacheKey, "font9b@1x0.92");
  EXPECT_EQ(Graphics::GetFont(2)->Face, Graphics::seagullFace.get());
  EXPECT_EQ(Graphics::GetTtfFontScaled(75)->ScaleY, 0.75f);
  EXPECT_EQ(Graphics::GetSeagullFontScaled(50)->ScaleX, 2.0f);
  EXPECT_EQ(Graphics::builtFontZoom, 4);
  for (int i = 0; i < GameFont::FontCount; ++i) {
    EXPECT_EQ(GameFont::fonts[i]->fontType, i);
    // Line height is twice the cap height with its fraction dropped, stored in an int8_t. That
    // holds up to 127, so the whole part of a cap height can be at most 63.
    EXPECT_EQ(GameFont::renderers[i]->lineHeight,
              static_cast<int8_t>(2 * static_cast<int>(Graphics::GetFont(i)->CapHeight())));
  }
  // The renderer keeps atlas pixels; dividing by the atlas zoom of 4 gives units.
  EXPECT_EQ(GameFont::GetLineHeight(GameFont::regular), GameFont::renderers[0]->lineHeight / 4);
  EXPECT_GT(GameFont::GetWidth(GameFont::regular, u"Thông Báo"), 10);
}

// A font type's font is its face's font at the type's scale, the same object however often asked,
// and asked again of the face when the faces or the atlas zoom change.
TEST_F(FontTest_, FontTypesAnswerTheirFacesFontsAcrossFaceAndZoomChanges) {
  auto ttf = std::make_shared<FixedFace>(6);
  auto seagull = std::make_shared<FixedFace>(7);
  auto mangCau = std::make_shared<FixedFace>(8);
  auto rockwell = std::make_shared<FixedFace>(9);
  Graphics::ttfFace = ttf;
  Graphics::seagullFace = seagull;
  Graphics::mangCauFace = mangCau;
  Graphics::rockwellFace = rockwell;
  struct Case {
    int32_t type;
    TextFace* face;
    float scaleX, scaleY;  // at atlas zoom 4
  };
  Case cases[] = {{0, ttf.get(), 0.96f, 0.96f}, {1, ttf.get(), 1.06f, 1.06f}, {2, seagull.get(), 1, 1},
                  {3, mangCau.get(), 1, 0.92f}, {4, rockwell.get(), 1, 1},    {5, ttf.get(), 0.84f, 0.84f},
                  {6, ttf.get(), 0.94f, 0.94f}, {7, ttf.get(), 0.96f, 0.96f}, {-1, ttf.get(), 0.96f, 0.96f}};
  // Sets the zoom, then asks for each type twice: the first answer must be the face's own font at
  // the expected scale, the second the same object. Failed assertions return from the lambda only,
  // not from the test.
  const auto expectFonts = [&](int32_t atlasZoom) {
    Graphics::fontAtlasZoom = atlasZoom;
    for (const Case& c : cases) {
      const auto font = Graphics::GetFont(c.type);
      ASSERT_NE(font, nullptr) << c.type;
      // This compares with the face installed at the time of the call, so the pointers in the
      // cases must be brought up to date before calling again after a face change.
      const bool ttfType = c.face == Graphics::ttfFace.get();
      // Below zoom 2 the types on the outline face use scale 1; the types on other faces keep
      // their own scale.
      const float sx = ttfType && atlasZoom < 2 ? 1 : c.scaleX;
      const float sy = ttfType && atlasZoom < 2 ? 1 : c.scaleY;
      EXPECT_EQ(font, c.face->At(sx, sy)) << c.type << " at zoom " << atlasZoom;
      EXPECT_EQ(Graphics::GetFont(c.type), font) << c.type;
    }
  };
  expectFonts(4);
  expectFonts(1);  // the outline atlas's scale 1
  // Going back to 4 shows that fonts remembered for zoom 1 are not handed out again.
  expectFonts(4);

  // A face replaced, even by one made where the old one was, is asked for its own font.
  const auto before = Graphics::GetFont(0);
  ttf.reset();
  Graphics::ttfFace.reset();
  // With the face gone the answer must be null, not a font remembered from it.
  EXPECT_EQ(Graphics::GetFont(0), nullptr);
  EXPECT_EQ(Graphics::GetFont(5), nullptr);
  ttf = std::make_shared<FixedFace>(6);
  Graphics::ttfFace = ttf;
  // The cases hold raw pointers to the face that was released; all but the types on other faces
  // have to point to the new one.
  for (Case& c : cases) {
    if (c.type != 2 && c.type != 3 && c.type != 4) c.face = ttf.get();
  }
  expectFonts(4);
  EXPECT_NE(Graphics::GetFont(0), before);  // held on by a caller, but of the face that went
  Graphics::seagullFace = rockwell;
  EXPECT_EQ(Graphics::GetFont(2), rockwell->At(1, 1));
  Graphics::seagullFace.reset();
  EXPECT_EQ(Graphics::GetFont(2), nullptr);
}

TEST_F(FontTest_, MissingFontsAreLoggedAndMeasureNothing) {
  GamePaths::SetAssetsRootOverride(std::string(NUVERO_ASSETS_DIR) + "/missing");
  const int errors = Engine::Platform::Log::ErrorCount();
  UsePackagedFonts();
  EXPECT_GE(Engine::Platform::Log::ErrorCount(), errors + 4);
  EXPECT_EQ(Graphics::GetFont(0), nullptr);
  EXPECT_EQ(Graphics::GetTextWidth(2, u"abc"), 0);
  // The renderers exist here, so a missing face measures 0; without renderers the same call
  // throws, as the next test shows.
  EXPECT_EQ(GameFont::GetWidth(GameFont::seagull, u"abc"), 0);
}

TEST_F(FontTest_, RenderersAreMissingBeforeInit) {
  EXPECT_EQ(GameFont::regular->GetRenderer(), nullptr);
  EXPECT_THROW(GameFont::GetWidth(GameFont::regular, u"a"), InvalidOperationException);
}

TEST_F(FontTest_, WidthCachesAndTheirClearing) {
  UseFixedFace(41);
  // The reference is used again after InitRenderers at the end, so that call must keep this
  // renderer object and empty its caches in place.
  TextRenderer& r = *GameFont::renderers[0];
  // 41 pixels at zoom 4 are 10.25 units, rounded up to 11 so that the text fits.
  EXPECT_EQ(GameFont::GetWidth(GameFont::regular, u"a"), 11);  // 41 pixels
  Graphics::ttfFace = std::make_shared<FixedFace>(40);
  // Widths are remembered by text, and replacing the face does not clear them. Only a text not
  // seen before, such as "b", is measured with the new face.
  EXPECT_EQ(GameFont::GetWidth(GameFont::regular, u"a"), 11);  // cached
  EXPECT_EQ(GameFont::GetWidth(GameFont::regular, u"b"), 10);
  EXPECT_EQ(GameFont::GetWidth(GameFont::regular, u""), 0);
  EXPECT_EQ(r.widthCache.Count(), 2u);  // a width of 0 is not kept

  r.widthCache.Clear();
  for (int i = 0; i < 501; ++i) r.GetTextWidth(u"t" + TextUtils::FromUtf8(std::to_string(i)));
  EXPECT_EQ(r.widthCache.Count(), 501u);
  r.GetTextWidth(u"t0");  // a hit changes nothing
  EXPECT_EQ(r.widthCache.Count(), 501u);
  // The cache is emptied by a miss that finds more than 500 entries, before the new width is
  // stored: 501 entries stay until this text, which is then the only one left.
  r.GetTextWidth(u"new");
  EXPECT_EQ(r.widthCache.Count(), 1u);

  for (int i = 0; i < 502; ++i)
    GameFont::GetPlainWidth(GameFont::regular, TextUtils::FromUtf8(std::to_string(i)));
  // The plain widths have a cache of their own with the same limit: the 502nd text clears the 501
  // before it.
  EXPECT_EQ(r.plainWidthCache.Count(), 1u);
  // Markup: the plain width counts the code's characters, the markup width the icon.
  EXPECT_EQ(GameFont::GetPlainWidth(GameFont::regular, u"a:)"), 30);
  // This call answers in pixels: 40 for the letter plus an icon of 16 units at zoom 4, 104 in all.
  // The plain width above is three characters, 120 pixels or 30 units.
  EXPECT_EQ(r.GetTextWidth(u"a:)"), 40 + 16 * 4);
  GameFont::InitRenderers();
  EXPECT_EQ(r.widthCache.Count(), 0u);
  EXPECT_EQ(r.plainWidthCache.Count(), 0u);
}

TEST_F(FontTest_, ShineIndexSequence) {
  auto& tick = DataCenter::GetInstance().gameTick;
  std::vector<int> backAndForth, forward;
  // The loop counts with the shared game tick itself, which is what the index is worked out from.
  for (tick = 0; tick < 8; ++tick) {
    backAndForth.push_back(GameFont::GetShineIndex(u"abc", 1, 1));
    forward.push_back(GameFont::GetShineIndex(u"abc", 1, 0));
  }
  // Both ends are held for two steps, so three letters repeat after six ticks; going forward only,
  // they repeat after three.
  EXPECT_EQ(backAndForth, (std::vector<int>{0, 1, 2, 2, 1, 0, 0, 1}));
  EXPECT_EQ(forward, (std::vector<int>{0, 1, 2, 0, 1, 2, 0, 1}));
  tick = 9;
  // Tick 9 with a delay of 1 would give index 2, so the 0 comes from the rule for a zero delay,
  // which also avoids dividing by it.
  EXPECT_EQ(GameFont::GetShineIndex(u"abc", 0, 1), 0);  // no delay: t = 0
  // 9 / 2 is 4 steps, which is back at the first of four letters.
  EXPECT_EQ(GameFont::GetShineIndex(u"abcd", 2, 0), 0);
  EXPECT_EQ(GameFont::GetShineIndex(u"", 2, 0), 0);
}

// The text runs drawn so far: (text, colour, outlined).
struct Run {
  std::u16string text;
  Engine::Platform::Color color;
  bool outlined;
};
// Reads the first pass of the first layer, so something must have been drawn there. Only the slots
// counted as active are taken, in drawing order, and the list grows over the whole frame.
std::vector<Run> Runs() {
  std::vector<Run> runs;
  const auto& pass = *UguiImmediate::Instance().Layers().at(0)->Passes().at(0);
  for (int i = 0; i < pass.ActiveTexts(); ++i) {
    const auto& slot = pass.Texts()[i];
    runs.push_back({slot.Text->RunText(), slot.Color, slot.Stroke->Enabled()});
  }
  return runs;
}

TEST_F(FontTest_, OutlinedTextAndShiningText) {
  UsePackagedFonts();
  Graphics g;
  g.BeginFrame({960, 540}, {0, 0}, {1, 1});
  g.Clean();
  g.ResetClip();
  GameFont::InitRenderers();
  GameFont::DrawString(GameFont::regular, g, u"Thông", 10, 10, 0, static_cast<int32_t>(0xFFFFF600u));
  GameFont::DrawString(GameFont::seagull, g, u"Báo", 10, 30, 0, static_cast<int32_t>(0xFFFFFFFFu));
  auto runs = Runs();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_TRUE(runs[0].outlined);  // the outline face draws an outline
  EXPECT_FALSE(runs[1].outlined);
  const auto& stroke = *Pass(0, 0).Texts()[0].Stroke;
  // The outline of 2 is scaled with the font type, 0.96 for type 0.
  EXPECT_FLOAT_EQ(stroke.strokeDistance, 2 * 0.96f);
  EXPECT_EQ(stroke.directions, 8);

  DataCenter::GetInstance().gameTick = 1;
  GameFont::DrawShineString(GameFont::regular, g, u"abc", 50, 50, 0, static_cast<int32_t>(0xFF00FF00u), 1, 1);
  runs = Runs();
  // The shining text is drawn letter by letter: two earlier runs plus three. Tick 1 lights index
  // 1, so "b" is white and "a" keeps the green passed in.
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[3].text, u"b");
  EXPECT_EQ(runs[3].color, (Engine::Platform::Color{1, 1, 1, 1}));
  EXPECT_EQ(runs[2].color, (Engine::Platform::Color{0, 1, 0, 1}));
  // The key is the font type, "#" and the text, so equal texts in different fonts do not share a
  // width.
  EXPECT_EQ(GameFont::shineWidthCache.TryGet(u"0#abc")->width, GameFont::GetWidth(GameFont::regular, u"abc"));

  // Each letter stands where the whole run puts it: a space keeps its room, and a letter after it
  // starts where a plain draw of the run starts it.
  const auto scaled = Graphics::GetFont(GameFont::regular->fontType);
  ASSERT_NE(scaled, nullptr);
  std::vector<int32_t> offsets;
  GameFont::LetterOffsets(GameFont::regular, u"a b", offsets);
  ASSERT_EQ(offsets.size(), 3u);
  const float zoom = static_cast<float>(std::max(1, Graphics::Zoom()));
  EXPECT_EQ(offsets[0], 0);
  // The expected start of "b" is the whole run's width less that of "b" alone, turned from pixels
  // into units; the offsets are whole units, hence the tolerance of half a unit.
  EXPECT_NEAR(offsets[2], (scaled->MeasureWidth(u"a b") - scaled->MeasureWidth(u"b")) / zoom, 0.5f);
  EXPECT_GT(offsets[2], GameFont::GetWidth(GameFont::regular, u"a"));  // the space is kept
  GameFont::DrawShineString(GameFont::regular, g, u"a b", 50, 80, 0, static_cast<int32_t>(0xFF00FF00u), 1, 1);
  const auto& pass = *UguiImmediate::Instance().Layers().at(0)->Passes().at(0);
  const int last = pass.ActiveTexts() - 1;
  ASSERT_GE(last, 1);
  ASSERT_EQ(pass.Texts()[last].Text->RunText(), u"b");
  // The space makes no run, so the last two are "a" and "b". Positions are in pixels and offsets
  // in units, so the offset is multiplied by the zoom.
  EXPECT_NEAR(pass.Texts()[last].Position.x - pass.Texts()[last - 1].Position.x,
              static_cast<float>(offsets[2]) * zoom, 1.0f);

  // In the background nothing is drawn.
  GameFont::isAppInBackground = [] { return true; };
  GameFont::DrawString(GameFont::regular, g, u"x", 10, 10, 0, 0);
  EXPECT_EQ(GameFont::DrawRichString(GameFont::regular, g, u"c#red x", 10, 10, 0, 0, 0), 0);
  // Two plain strings, three letters of "abc" and two of "a b" make seven; the two background
  // calls add none.
  EXPECT_EQ(Runs().size(), 7u);
  g.EndFrame();
}

}  // namespace
}  // namespace Nuvero::Game::Testing
