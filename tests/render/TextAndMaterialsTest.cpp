/*
 * Pins down the numbers behind text drawing: run placement, glyph meshes and their outline copies,
 * cached materials, and colour packing. Text runs come from FakeFace, so sizes and vertex counts
 * can be worked out by hand. Several tests read the global write counter of RetainedNode before
 * and after a call, which shows whether a setter touched the retained scene at all.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "core/Errors.h"
#include "platform/RetainedNode.h"
#include "render/ColorConvert.h"
#include "render/Graphics.h"
#include "render/ImmediateDrawTarget.h"
#include "render/UguiGlyphText.h"
#include "render/UguiStroke.h"

namespace Nuvero::Game::Testing {
namespace {

using Engine::Platform::RetainedNode;

class TextAndMaterialsTest : public RenderTest {};

TEST_F(TextAndMaterialsTest, LayoutTextRun) {
  FakeFace face;
  auto font = face.At(1, 1);
  auto layout = ImmediateDrawTarget::LayoutTextRun(*font, u"ab", 10.5f, 20.5f, false);
  // Halves round to the even neighbour: 10.5 becomes 10 and 20.5 becomes 20, while 11.5 below
  // becomes 12. The y axis is flipped, hence -20.
  EXPECT_EQ(layout.Position, (Engine::Platform::Vector2{10, -20}));
  EXPECT_EQ(ImmediateDrawTarget::LayoutTextRun(*font, u"ab", 11.5f, 0, false).Position.x, 12);
  EXPECT_EQ(ImmediateDrawTarget::LayoutTextRun(*font, u"", 0, 0, false).Size.x, 1);

  // The font was made before these changes, but the layout follows them, since it reads the
  // metrics from the face. With an outline of 2 the height is 10 + 3 + 2 * 2 = 17, the pivot lies
  // at (3 + 2) / 17, and the top edge is 10 + 2 above y = 30.
  face.Ascent = 10;
  face.Descent = 3;
  face.OutlineWidth = 2;
  layout = ImmediateDrawTarget::LayoutTextRun(*font, u"ab", 0, 30, true);
  EXPECT_EQ(layout.Size.y, 17);
  EXPECT_FLOAT_EQ(layout.Pivot.y, 5.0f / 17);
  EXPECT_EQ(layout.Bounds.y, 30 - 12);
  EXPECT_EQ(layout.Bounds.width, 12 + 4);

  // The outline width is still 2 but is not asked for here, so the height would be 0; it is held
  // at 1.
  face.Ascent = face.Descent = 0;
  EXPECT_EQ(ImmediateDrawTarget::LayoutTextRun(*font, u"ab", 0, 0, false).Size.y, 1);
}

TEST_F(TextAndMaterialsTest, SetRunMarksOnlyWhatChanged) {
  FakeFace face;
  FakeFace other;
  auto node = RetainedNode::Create("text", nullptr);
  auto* text = node->AddGraphic<UguiGlyphText>();
  text->SetRun(face.At(1, 1), u"abc");
  uint64_t w = RetainedNode::Writes();
  text->SetRun(face.At(1, 1), u"abc");
  EXPECT_EQ(RetainedNode::Writes(), w);
  // The face is the same and only the scale differs, so the font asset and material stay and one
  // write is enough.
  text->SetRun(face.At(2, 1), u"abc");
  EXPECT_EQ(RetainedNode::Writes(), w + 1);  // vertices only
  w = RetainedNode::Writes();
  text->SetRun(other.At(1, 1), u"abc");
  EXPECT_EQ(RetainedNode::Writes(), w + 3);  // font asset, material, vertices
  EXPECT_EQ(text->Font(), other.asset);
  EXPECT_EQ(text->Mesh().vertices.size(), 18u);
}

TEST_F(TextAndMaterialsTest, StrokeCopiesAndLimits) {
  auto node = RetainedNode::Create("text", nullptr);
  FakeFace face;
  auto* text = node->AddGraphic<UguiGlyphText>();
  auto* stroke = node->AddEffect<UguiStroke>();
  text->SetRun(face.At(1, 1), std::u16string(10, u'a'));
  // Ten glyphs of 6 vertices are drawn nine times, as eight outline copies and the glyphs
  // themselves: 60 * 9 = 540. The glyphs therefore start at vertex 8 * 60 = 480.
  EXPECT_EQ(text->Mesh().vertices.size(), 540u);
  // Outline copies first (first one moved by (0.71, 0.71) in the stroke colour), the glyphs last.
  EXPECT_FLOAT_EQ(text->Mesh().vertices[0].position.x, 0.71f);
  EXPECT_EQ(text->Mesh().vertices[0].color, (Engine::Platform::Color32{0, 0, 0, 255}));
  EXPECT_EQ(text->Mesh().vertices[480].color, (Engine::Platform::Color32{255, 255, 255, 255}));

  struct Case {
    size_t glyphs;
    int directions;
    size_t vertices;
  };
  // With eight directions 1203 glyphs make 64,962 vertices and keep their outline, while 1204
  // would make 65,016 and are drawn without it. With four directions the same happens between
  // 64,980 and 65,010. Past the cutoff the plain glyphs remain, so long text loses its outline but
  // does not vanish.
  for (const Case& c : {Case{1203, 8, 1203 * 6 * 9}, Case{1204, 8, 1204 * 6}, Case{2166, 4, 2166 * 6 * 5},
                        Case{2167, 4, 2167 * 6}}) {
    stroke->Apply({0, 0, 0, 1}, 1, c.directions);
    text->SetRun(face.At(1, 1), std::u16string(c.glyphs, u'a'));
    EXPECT_EQ(text->Mesh().vertices.size(), c.vertices) << c.glyphs;
  }

  const uint64_t before = RetainedNode::Writes();
  stroke->Apply({1, 0, 0, 1}, 2, 8);
  const uint64_t once = RetainedNode::Writes();
  stroke->Apply({1, 0, 0, 1}, 2, 8);
  EXPECT_EQ(once, before + 1);
  EXPECT_EQ(RetainedNode::Writes(), once);
}

TEST_F(TextAndMaterialsTest, MaterialCacheIsTrimmedAsAWhole) {
  std::vector<UguiMaterials::Material> first;
  // 64 entries fit. The 65th hue empties the whole cache before it is stored, which leaves a size
  // of 1.
  for (int i = 0; i < 64; ++i) {
    first.push_back(UguiMaterials::HueShift(static_cast<float>(i)));
  }
  EXPECT_EQ(UguiMaterials::HueShift(3), first[3]);
  UguiMaterials::HueShift(64);
  EXPECT_EQ(UguiMaterials::HueShiftMaterials.size(), 1u);
  for (const auto& m : first) {
    // The vector still holds the handles, yet the materials behind them are destroyed, so a caller
    // must not keep one across a trim. Holding them also stops a new material from reusing an old
    // address, which the inequality below needs.
    EXPECT_FALSE(m->IsAlive());
  }
  EXPECT_NE(UguiMaterials::HueShift(3), first[3]);
  auto cb = UguiMaterials::ContrastBrightness(1.2f, 0.1f);
  EXPECT_EQ(cb->Name(), "Nuvero ContrastBrightness 1.2/0.1");
  EXPECT_FLOAT_EQ(cb->GetFloat("_Contrast"), 1.2f);
  EXPECT_EQ(UguiMaterials::BlackText(), UguiMaterials::BlackText());
  EXPECT_THROW(UguiMaterials::LoadShader("UIMissing"), InvalidOperationException);
}

TEST_F(TextAndMaterialsTest, ColorConvert) {
  EXPECT_EQ(ColorConvert::ToByte(1.5f), 255);
  EXPECT_EQ(ColorConvert::ToByte(-0.2f), 0);
  // The value is cut, not rounded: 0.999 * 255 = 254.745 gives 254.
  EXPECT_EQ(ColorConvert::ToByte(0.999f), 254);
  EXPECT_EQ(ColorConvert::FromArgb8888(static_cast<int32_t>(0x80FF0000u)),
            (Engine::Platform::Color{1, 0, 0, 128 / 255.0f}));
  const auto c = ColorConvert::FromRgba8888(0x11223344);
  EXPECT_FLOAT_EQ(c.r, 0x11 / 255.0f);
  EXPECT_FLOAT_EQ(c.g, 0x22 / 255.0f);
  EXPECT_FLOAT_EQ(c.b, 0x33 / 255.0f);
  EXPECT_FLOAT_EQ(c.a, 0x44 / 255.0f);
  EXPECT_EQ(ColorConvert::ToRgba8888({1, 0, 0, 1}), static_cast<int32_t>(0xFF0000FFu));
  EXPECT_EQ(ColorConvert::ToIntBits({1, 0, 0, 1}), static_cast<int32_t>(0xFF0000FFu));
  // Opaque red packs to the same number both ways, so only this case tells the two apart.
  // ToIntBits puts alpha on top and red lowest, giving 0x00FF0000 for transparent blue, where RGBA
  // order would give 0x0000FF00.
  EXPECT_EQ(ColorConvert::ToIntBits({0, 0, 1, 0}), 0x00FF0000);
}

TEST_F(TextAndMaterialsTest, TextRunOriginAndColours) {
  FakeFace face;
  face.CapHeight = 9.6f;
  auto font = face.At(15.9f / 12, 1);  // "ab" measures 15.9
  const auto origin = Graphics::TextRunOrigin(*font, u"ab", 100, 50, Graphics::AlignCenter, 0);
  // Exact centring would give 100 - 7.95 = 92.05. The result 93 matches a width cut to 15 and its
  // half cut to 7. The y value keeps its fraction.
  EXPECT_FLOAT_EQ(origin.x, 93);
  EXPECT_NEAR(origin.y, 55.6f, 1e-4);

  Engine::Platform::Color fill, outline;
  UguiMaterials::Material material;
  bool outlined = false;
  // Without an alpha mask the black comes from the material and the fill stays white. With a mask
  // the fill itself is black, and the outline takes a colour of its own so that it can be told
  // from the text.
  face.alphaMask = false;
  Graphics::TextRunColors(*font, Graphics::OpaqueBlack, fill, material, outlined, outline);
  EXPECT_EQ(fill, (Engine::Platform::Color{1, 1, 1, 1}));
  EXPECT_EQ(material, UguiMaterials::BlackText());
  face.alphaMask = true;
  face.OutlineWidth = 1;
  Graphics::TextRunColors(*font, Graphics::OpaqueBlack, fill, material, outlined, outline);
  EXPECT_EQ(fill, (Engine::Platform::Color{0, 0, 0, 1}));
  EXPECT_TRUE(outlined);
  EXPECT_EQ(outline, Graphics::BlackTextOutline);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
