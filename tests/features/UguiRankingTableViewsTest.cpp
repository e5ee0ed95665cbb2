// The table kit (shapes as rectangles, the fill batch and its mesh, the scaled text, the dimmed
// button) and the three server-driven table views over their windows.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Message.h"
#include "core/TextUtils.h"
#include "data/DataCenter.h"
#include "features/events/BangXepHang.h"
#include "features/events/DanhSachChon.h"
#include "features/events/TableShapes.h"
#include "features/events/ThachDau.h"
#include "features/events/VeBang.h"
#include "features/events/views/UguiBangXepHangView.h"
#include "features/events/views/UguiDanhSachChonView.h"
#include "features/events/views/UguiRankingDimmedButton.h"
#include "features/events/views/UguiRankingFillBatch.h"
#include "features/events/views/UguiRankingScaledText.h"
#include "features/events/views/UguiRankingViewsRegistration.h"
#include "features/events/views/UguiThachDauView.h"
#include "game/GameScreen.h"
#include "platform/RetainedElements.h"
#include "platform/RetainedNode.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/RichTextLayout.h"
#include "testserver/TabListDesk.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"
#include "ui/WidgetTestSupport.h"
#include "views/UguiButtonWidget.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiViews.h"
#include "views/ViewTestSupport.h"
#include "world/Character.h"

namespace Nuvero::Game::Testing {
namespace {

using Tabs::BangXepHang;
using Tabs::DanhSachChon;
using Tabs::TableShapes;
using Tabs::ThachDau;
using Tabs::VeBang;
using Tools::TabListDesk;
using Batch = UguiRankingFillBatch;
using Node = Engine::Platform::RetainedNode;

// A shape as it was handed on: fill or outline, colour (RGB) and rectangle.
struct Drawn {
  // Recorder writes 'F' for a fill and 'O' for an outline, so the defaulted equality tells a
  // filled rectangle from an outlined one with the same bounds.
  char kind;
  uint32_t rgb;
  int32_t x, y, w, h;
  friend bool operator==(const Drawn&, const Drawn&) = default;
};

// googletest prints a mismatch through this operator. std::hex stays in force on the stream until
// it is changed, so std::dec has to come back before the coordinates; otherwise a width of 100
// would print as 64.
std::ostream& operator<<(std::ostream& out, const Drawn& d) {
  return out << d.kind << std::hex << " 0x" << d.rgb << std::dec << " (" << d.x << ", " << d.y << ") " << d.w
             << "x" << d.h;
}

// Keeps the calls in the order in which the shapes make them. The tests compare by index, because
// a later rectangle covers an earlier one and a changed order would be a changed picture.
class Recorder final : public Tabs::TableShapeSink {
 public:
  void Fill(int32_t rgb, int32_t x, int32_t y, int32_t w, int32_t h) override {
    // The mask drops the top byte, so a colour compares equal whether the shape passed it with or
    // without alpha. The cast comes first to keep the masking in unsigned arithmetic.
    drawn.push_back({'F', static_cast<uint32_t>(rgb) & 0xFFFFFFu, x, y, w, h});
  }
  void Outline(int32_t rgb, int32_t x, int32_t y, int32_t w, int32_t h) override {
    drawn.push_back({'O', static_cast<uint32_t>(rgb) & 0xFFFFFFu, x, y, w, h});
  }
  std::vector<Drawn> drawn;
};

// Cuts an ARGB colour from VeBang down in the same way as Recorder does, so expected and recorded
// values can be compared directly.
uint32_t Rgb(int32_t argb) {
  return static_cast<uint32_t>(argb) & 0xFFFFFFu;
}

TEST(UguiRankingTableShapesTest, ShapesGiveTheLegacyRectanglesInOrder) {
  Recorder card;
  TableShapes::Card(card, 0, 0, 100, 20, true);
  // A height of 20 gives ten bands of two, followed by two outlines for the selected card and four
  // corner pixels.
  ASSERT_EQ(card.drawn.size(), 10u + 2 + 4);
  // Each band takes its colour from its top offset, not from its middle. Band 3 covers y 6 and 7
  // and is blended with Tron(..., 6, 20).
  for (int32_t band = 0; band < 10; ++band) {
    EXPECT_EQ(card.drawn[static_cast<size_t>(band)],
              (Drawn{'F', Rgb(VeBang::Tron(VeBang::CHON_TREN, VeBang::CHON_DUOI, band * 2, 20)), 0, band * 2,
                     100, 2}));
  }
  // Outlines cover one more than they are given: 100 x 20 and 98 x 18 from (1, 1).
  EXPECT_EQ(card.drawn[10], (Drawn{'O', 0xFFF3B0u, 0, 0, 99, 19}));
  EXPECT_EQ(card.drawn[11], (Drawn{'O', 0xFFC24Au, 1, 1, 97, 17}));
  // The corners come last so that they cover the ends of the outline. They lie on the last pixel
  // inside the card, so the far ones are at x 99 and y 19, not at 100 and 20.
  const std::vector<Drawn> corners{{'F', 0x1C0F07u, 0, 0, 1, 1},
                                   {'F', 0x1C0F07u, 99, 0, 1, 1},
                                   {'F', 0x1C0F07u, 0, 19, 1, 1},
                                   {'F', 0x1C0F07u, 99, 19, 1, 1}};
  // Skips the ten bands and the two outlines.
  EXPECT_EQ(std::vector<Drawn>(card.drawn.begin() + 12, card.drawn.end()), corners);

  Recorder gradient;
  // An odd height leaves a last band of one. The offsets 0, 2 and 4 of 5 blend 0x0A to 10 * 2 / 5
  // = 4 and 10 * 4 / 5 = 8, so the end colour itself is not reached.
  TableShapes::Gradient(gradient, 3, 4, 10, 5, 0x000000, 0x0A0A0A);
  EXPECT_EQ(gradient.drawn, (std::vector<Drawn>{{'F', 0x000000u, 3, 4, 10, 2},
                                                {'F', 0x040404u, 3, 6, 10, 2},
                                                {'F', 0x080808u, 3, 8, 10, 1}}));

  // Ranks 1 to 3 have their own badge colours and 4 stands for the ranks after them. The expected
  // colours come from MauHuyHieu, which ties the badge to that function rather than to copied
  // numbers.
  for (const int32_t rank : {1, 2, 3, 4}) {
    int32_t top = 0, bottom = 0, border = 0;
    VeBang::MauHuyHieu(rank, top, bottom, border);
    Recorder badge;
    TableShapes::Badge(badge, 5, 1, 26, 20, rank);
    ASSERT_EQ(badge.drawn.size(), 10u + 1 + 4) << rank;
    EXPECT_EQ(badge.drawn.front(), (Drawn{'F', Rgb(top), 5, 1, 26, 2})) << rank;
    // The tenth band starts at offset 18 of 20, so its colour is close to the bottom colour
    // without being equal to it.
    EXPECT_EQ(badge.drawn[9].rgb, Rgb(VeBang::Tron(top, bottom, 18, 20))) << rank;
    EXPECT_EQ(badge.drawn[10], (Drawn{'O', Rgb(border), 5, 1, 25, 19})) << rank;
  }

  // One recorder takes three shapes in a row, so the indexes below run on: the panel holds 0 to 6
  // (two fills, an outline, four corners), the tag starts at 7 and the divider is the last entry.
  Recorder others;
  TableShapes::Panel(others, 8, 31, 314, 228);
  TableShapes::Tag(others, 40, 5, 30, 15, 0x112233);
  TableShapes::Divider(others, 10, 50, 364);
  EXPECT_EQ(std::vector<Drawn>(others.drawn.begin(), others.drawn.begin() + 3),
            (std::vector<Drawn>{{'F', 0x0A0402u, 8, 31, 314, 228},
                                {'F', 0x1C0F07u, 9, 32, 312, 226},
                                {'O', 0xA06C38u, 9, 32, 311, 225}}));
  EXPECT_EQ(others.drawn[3], (Drawn{'F', 0x0A0402u, 8, 31, 1, 1}));
  EXPECT_EQ(others.drawn[7], (Drawn{'F', 0x140A04u, 40, 5, 30, 15}));
  EXPECT_EQ(others.drawn[8], (Drawn{'O', 0x112233u, 40, 5, 29, 14}));
  EXPECT_EQ(others.drawn[9], (Drawn{'F', 0x140A04u, 40, 5, 1, 1}));
  EXPECT_EQ(others.drawn.back(), (Drawn{'F', 0x6A4424u, 10, 50, 364, 1}));

  // The thumb stands where the immediate painter puts it; none for rows that fit or no list.
  ScrollView longList(1, 10, 33, 310, 224, 32, 40);
  // Seven rows of 32 fit in a height of 224, so 40 rows leave 33 to scroll, and the list stands
  // ten rows down.
  longList.maxOffset = 32 * 33;
  longList.scrollOffset = 32 * 10;
  int32_t x = 0, y = 0, h = 0;
  // ViTriThanhCuon supplies the expected place, so the shape and the immediate painter are held to
  // the same calculation.
  ASSERT_TRUE(VeBang::ViTriThanhCuon(longList, x, y, h));
  Recorder thumb;
  TableShapes::ScrollThumb(thumb, &longList);
  TableShapes::ScrollThumb(thumb, nullptr);
  // Seven rows of 32 fill the 224 exactly, which is the edge case: nothing is left to scroll, so
  // there is no thumb. The single recorded entry below covers this list and the null one together.
  const ScrollView fits(1, 10, 33, 310, 224, 32, 7);
  TableShapes::ScrollThumb(thumb, &fits);
  EXPECT_EQ(thumb.drawn, (std::vector<Drawn>{{'F', 0xE8A640u, x, y, 2, h}}));
}

class UguiRankingTableKitTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    // Positions go into the batch in legacy units and come out multiplied by the zoom. The
    // expectations are multiplied by z for that reason and hold at other zooms too.
    z = UguiDraw::Zoom();
  }
  // Owns the tree. The elements are created with a bare pointer to this node, so it has to outlive
  // their use in the test.
  std::shared_ptr<Node> root = Node::Create("root", nullptr);
  int32_t z = 1;
};

// Runs the batch through rounds of Begin, rectangles and End. Applies() counts the rounds whose
// result differed from the one before, which is how the test tells a rebuild from a round that was
// skipped.
TEST_F(UguiRankingTableKitTest, TheBatchRebuildsOnlyForOtherRectanglesAndOutlinesCoverOneMore) {
  Batch* batch = Batch::Create(root.get(), "shapes");
  EXPECT_FALSE(batch->Enabled());
  EXPECT_FALSE(batch->RaycastTarget());
  // The swapped round keeps the rectangles and exchanges their colours, so a comparison that
  // looked at positions alone would miss the change.
  auto draw = [&](bool swapped) {
    batch->Begin();
    batch->FillRgb(swapped ? 0x00FF00 : 0xFF0000, 2, 3, 10, 4);
    batch->FillRgb(swapped ? 0xFF0000 : 0x00FF00, 4, 5, 0, 9);  // nothing: no width
    batch->FillRgb(swapped ? 0xFF0000 : 0x00FF00, 6, 1, 3, 3);
    batch->End();
  };
  draw(false);
  EXPECT_EQ(batch->Applies(), 1);
  EXPECT_TRUE(batch->Enabled());
  // Three rectangles were given; the one with no width is dropped before it is stored.
  ASSERT_EQ(batch->Applied().size(), 2u);
  // The mesh is fetched before the identical round, so a dirty mark seen after it could come from
  // that round alone.
  batch->Mesh({0, 0, 0, 0});
  draw(false);
  EXPECT_EQ(batch->Applies(), 1);
  EXPECT_FALSE(batch->IsDirty());
  draw(true);
  EXPECT_EQ(batch->Applies(), 2);
  const auto& q = batch->Applied()[0];
  EXPECT_EQ(q.Left, 2 * z);
  EXPECT_EQ(q.Top, 3 * z);
  EXPECT_EQ(q.Color, (Engine::Platform::Color32{0, 255, 0, 255}));
  // Bounds: the element stands at the top-left of what it holds and takes its size.
  EXPECT_EQ(batch->BoundsLeft(), 2 * z);
  // The kept rectangles span x 2 to 12 and y 1 to 7, hence the left 2, the top 1 and the size 10 x
  // 6. The dropped one would have reached down to y 14, so it does not count for the bounds
  // either.
  EXPECT_EQ(batch->BoundsTop(), 1 * z);
  EXPECT_FLOAT_EQ(batch->Node()->AnchoredPosition().x, static_cast<float>(2 * z));
  // Legacy y grows downwards and node y upwards, so a top of 1 becomes -1.
  EXPECT_FLOAT_EQ(batch->Node()->AnchoredPosition().y, static_cast<float>(-1 * z));
  EXPECT_FLOAT_EQ(batch->Node()->SizeDelta().x, static_cast<float>(10 * z));
  EXPECT_FLOAT_EQ(batch->Node()->SizeDelta().y, static_cast<float>(6 * z));
  // The mesh: two triangles per rectangle, y upwards from the element's top-left.
  const auto& mesh = batch->Mesh({0, 0, 0, 0});
  // Two rectangles of two triangles, with three vertices per triangle and none shared.
  ASSERT_EQ(mesh.vertices.size(), 12u);
  // (Edges stand a small fraction of a pixel inside the pixel grid.)
  EXPECT_NEAR(mesh.vertices[0].position.x, 0, 0.05);
  // The first rectangle starts at y 3, two below the element's top at 1, and is 4 high. Its lower
  // edge is therefore at -6, and the opposite corner, vertex 2, at -2.
  EXPECT_NEAR(mesh.vertices[0].position.y, static_cast<float>(-2 * z - 4 * z), 0.05);
  EXPECT_NEAR(mesh.vertices[2].position.x, static_cast<float>(10 * z), 0.05);
  EXPECT_NEAR(mesh.vertices[2].position.y, static_cast<float>(-2 * z), 0.05);
  // Vertex 6 is the first of the second rectangle, which the swapped round made red.
  EXPECT_EQ(mesh.vertices[6].color, (Engine::Platform::Color32{255, 0, 0, 255}));

  batch->Begin();
  batch->OutlineRgb(0x123456, 1, 1, 5, 3);
  batch->End();
  using Q = std::vector<std::vector<int32_t>>;
  Q sides;
  for (const auto& side : batch->Applied()) sides.push_back({side.Left, side.Top, side.Width, side.Height});
  // The sides in order are top, left, bottom and right. A 5 x 3 outline from (1, 1) puts its
  // bottom at y 4 and its right side at x 6, so it covers 6 x 4. The bottom is 6 wide and the
  // right side 4 high so that the far corners are filled.
  EXPECT_EQ(sides, (Q{{z, z, 5 * z, z}, {z, z, z, 3 * z}, {z, 4 * z, 6 * z, z}, {6 * z, z, z, 4 * z}}));
  EXPECT_FLOAT_EQ(batch->Node()->SizeDelta().x, static_cast<float>(6 * z));
  EXPECT_FLOAT_EQ(batch->Node()->SizeDelta().y, static_cast<float>(4 * z));
  batch->Begin();
  batch->End();
  EXPECT_FALSE(batch->Enabled());
  // The four counted rounds are the first, the swapped, the outline and the empty one. Going from
  // something to nothing is a change as well, and it switches the element off.
  EXPECT_EQ(batch->Applies(), 4);
}

TEST_F(UguiRankingTableKitTest, TheScaledTextTakesItsFaceFromItsSourceAndAnimatesWithoutLayingOutAgain) {
  int32_t asked = 0;
  // The source counts how often the text asks for its face. It captures asked by reference, so the
  // counter has to stay alive as long as the text may call it.
  auto* text = UguiRankingScaledText::Create(root.get(), "text", GameFont::large, [&asked] {
    ++asked;
    return Graphics::GetTtfFontScaled(112);
  });
  // This has to be the face that the source returns, because its CacheKey starts the key under
  // which the prepared layout is stored below.
  const auto face = Graphics::GetTtfFontScaled(112);
  auto layout = std::make_shared<RichTextLayout>();
  RichTextSegment word;
  word.text = u"Hi";
  word.color = UguiRichText::UnderlinedLinkColor;
  word.width = 1;
  RichTextSegment icon;
  icon.iconId = UguiRichText::AnimatedIconId;
  icon.width = 20;
  layout->segments = {word, icon};
  layout->width = 21;
  const std::u16string marked = u"Hi+icon";
  // Puts a finished layout into the cache, so Set finds a link and an animated icon instead of
  // laying out the plain characters. A key that did not match would leave no icon and no underline
  // to check.
  GameFont::large->richTextCache.Set(TextUtils::FromUtf8(face->CacheKey) + u"_-1_" + marked, layout);
  auto& tick = DataCenter::GetInstance().gameTick;
  tick = 0;
  text->Set(marked, 10, 12, VeBang::CAN_TRAI, -1);
  ASSERT_EQ(text->UsedIcons(), 1);
  EXPECT_EQ(text->UsedRuns(), 1);
  // A link narrower than one legacy pixel still gets an underline one legacy pixel wide.
  ASSERT_EQ(text->UsedUnderlines(), 1);
  EXPECT_FLOAT_EQ(text->UnderlineAt(0)->Node()->SizeDelta().x, static_cast<float>(z));
  // The icon moves on once in six ticks through four pictures: 752 + (tick / 6) % 4. Tick 5 is
  // still 752, tick 18 gives 755 and tick 24 is back at 752.
  for (const auto& [t, id] : std::vector<std::pair<int32_t, int32_t>>{
           {0, 752}, {5, 752}, {6, 753}, {12, 754}, {18, 755}, {24, 752}}) {
    tick = t;
    // LateUpdate runs without another Set, so the picture changes while Rebuilds() and the count
    // of asked faces both stay at one.
    text->LateUpdate();
    EXPECT_EQ(text->ShownIconIdAt(0), id) << t;
  }
  EXPECT_EQ(text->Rebuilds(), 1);
  EXPECT_EQ(asked, 1);
  // No layout font: nothing shows.
  auto* bare = UguiRankingScaledText::Create(root.get(), "bare", nullptr,
                                             [] { return Graphics::GetTtfFontScaled(102); });
  bare->Set(marked, 0, 0, 0, -1);
  EXPECT_EQ(bare->UsedRuns() + bare->UsedIcons(), 0);
  // The tick belongs to the shared DataCenter and would carry over into later tests.
  tick = 0;
}

TEST_F(UguiRankingTableKitTest, ADimmedButtonFadesItsPicturesUnlessPressedOnTheStandardBatch) {
  Button button(30, 40, 60, 20, u"Nhận", nullptr, 1, -27);
  UguiRankingDimmedButton dimmed(root.get());
  // The picture joins after the dimmed button was built, so the fade has to reach pictures added
  // later.
  Node* pictureNode = Node::Create("picture", dimmed.Root()).get();
  auto* picture = pictureNode->AddGraphic<Engine::Platform::RetainedImage>();
  picture->SetSprite(std::make_shared<Engine::Platform::RetainedSprite>(nullptr, Engine::Platform::RectF{}));
  // Two separate reasons hide the element: no button, even when it is asked to show, and a real
  // button that is not to be shown.
  dimmed.Refresh(nullptr, true, true);
  EXPECT_FALSE(dimmed.Root()->ActiveSelf());
  dimmed.Refresh(&button, false, true);
  EXPECT_FALSE(dimmed.Root()->ActiveSelf());
  auto& data = DataCenter::GetInstance();
  struct Case {
    bool pressed, standardBatch, dimmed;
    float alpha;
  };
  // A dimmed button is opaque just when it is pressed and the standard batch is on; one of the two
  // is not enough. The last case follows a full one and shows that an undimmed button needs
  // neither.
  for (const auto& c : std::vector<Case>{{false, false, true, 0.45f},
                                         {false, true, true, 0.45f},
                                         {true, false, true, 0.45f},
                                         {true, true, true, 1.0f},
                                         {false, false, false, 1.0f}}) {
    button.forcePressed = c.pressed;
    data.standardBatchFlag = c.standardBatch;
    dimmed.Refresh(&button, true, c.dimmed);
    EXPECT_TRUE(dimmed.Root()->ActiveSelf());
    EXPECT_EQ(dimmed.Widget().Control(), &button);
    EXPECT_FLOAT_EQ(picture->GetColor().a, c.alpha) << c.pressed << c.standardBatch << c.dimmed;
  }
  data.standardBatchFlag = false;
}

// The fixture below derives from WidgetTest, so it borrows the resets of the two other fixtures
// through these static calls instead of inheriting from them.
struct TableRetainedResets : RenderTest {
  static void Run() { ResetAll(); }
};
struct TableViewResets : ViewTest {
  static void Run() { ResetViews(); }
};

// Byte 0 of a frame is the command and the body starts at byte 4, so a frame of ten bytes gives a
// body of six. The frame must hold at least those four bytes, since begin() + 4 is not checked.
Message Payload(const std::vector<uint8_t>& frame) {
  return Message(static_cast<int8_t>(frame.at(0)), std::vector<uint8_t>(frame.begin() + 4, frame.end()));
}

// Looks at the whole chain of parents: an active node under a hidden parent does not count as
// shown, nor does a null pointer.
bool Shown(const Node* node) {
  return node != nullptr && node->ActiveInHierarchy();
}

class UguiRankingTableViewsTest : public WidgetTest {
 protected:
  void SetUp() override {
    // The retained elements and views are reset before the base set-up. The screen and character
    // follow, and the views are registered last, before a test opens its window.
    TableRetainedResets::Run();
    TableViewResets::Run();
    WidgetTest::SetUp();
    GameScreen::ResetForTests();
    Character::ResetForTests();
    auto& data = DataCenter::GetInstance();
    data.widthScreen = 800;
    data.heightScreen = 480;
    game = GameScreen::GetInstance();
    data.currentScreen = game;
    UguiRankingViewsRegistration::Install();
  }
  void TearDown() override {
    // Drops the windows the test opened and keeps the bottom entry, before the views and
    // singletons are reset.
    game->windowStack.resize(1);
    TableViewResets::Run();
    DataCenter::GetInstance().currentScreen.reset();
    Character::ResetForTests();
    GameScreen::ResetForTests();
    WidgetTest::TearDown();
    TableRetainedResets::Run();
  }
  // Pushes the window, lets Update bind a view and draws it once. A missing view or one of another
  // type throws, which ends the test instead of leaving a null reference. The vector keeps the
  // view alive for the returned reference.
  template <class View, class Window>
  View& Open(const std::shared_ptr<Window>& window) {
    game->windowStack.push_back(window);
    UguiViews::Update();
    auto view = std::dynamic_pointer_cast<View>(UguiViews::BoundViewOf(window.get()));
    if (!view) throw std::runtime_error("no table view");
    views.push_back(view);
    view->Tick();
    return *view;
  }
  void Tick() {
    for (auto& view : views) view->Tick();
  }
  template <class W>
  static void Pick(W& window, int32_t row) {
    // The click carries the list's action but no row, so the selection has to be in place before
    // OnClick runs.
    window.DanhSach()->selectedIndex = row;
    window.OnClick(TouchRegion(ListAction(window), 0, 0, 0, 0, nullptr, &window), 0, 0);
  }
  // The overloads pick the action from the window's type, since the three windows name their
  // constants differently.
  static int32_t ListAction(const BangXepHang&) { return BangXepHang::ID_SCROLL; }
  static int32_t ListAction(const DanhSachChon&) { return DanhSachChon::ID_CUON; }
  static int32_t ListAction(const ThachDau&) { return ThachDau::ID_SCROLL; }
  // The row of a pool that shows list item `index` (found by its y).
  template <class Pool>
  static auto* RowAt(Pool& pool, int32_t index, int32_t itemSize) {
    // Rows hang downwards from the top, so item 2 at a pitch of 32 stands at -64 times the zoom.
    // Hidden rows are passed over, as a pooled row may still have the place of an earlier item.
    const float y = static_cast<float>(-index * itemSize * UguiDraw::Zoom());
    for (int32_t i = 0; i < pool.Count(); ++i) {
      auto* row = pool[static_cast<size_t>(i)].get();
      if (Shown(row->Root()) && row->Root()->AnchoredPosition().y == y) return row;
    }
    // The cast gives this return the same type as the one in the loop, which the deduced return
    // type requires.
    return static_cast<decltype(pool[0].get())>(nullptr);
  }

  std::shared_ptr<GameScreen> game;
  std::vector<std::shared_ptr<UguiView<>>> views;
};

TEST_F(UguiRankingTableViewsTest, TheRankingTableCentresNamesBadgesTheTopThreeAndShowsItsStatus) {
  auto window = std::make_shared<BangXepHang>(game.get());
  auto& view = Open<UguiBangXepHangView>(window);
  EXPECT_EQ(view.ViewName(), "Nuvero Bang Xep Hang");
  ASSERT_TRUE(Shown(view.Status().Root()));
  EXPECT_EQ(view.Status().Text(), u"Đang lấy dữ liệu...");
  EXPECT_EQ(view.Status().X(), window->width / 2);
  EXPECT_EQ(view.Status().Y(), window->height / 2);
  auto empty = Payload(TabListDesk::RankingFrame(u"Cao thủ", {}));
  window->Read(empty);
  Tick();
  EXPECT_EQ(view.Status().Text(), u"Chưa có ai trên bảng");
  EXPECT_EQ(view.Status().Argb(), VeBang::MAU_PHU);

  // The entries cover the split at " - ": name and value, no separator at all, and a separator
  // with no name before it. The last is kept whole as the name and gets no value.
  auto rows = Payload(
      TabListDesk::RankingFrame(u"Cao thủ", {u"Sasuke - 1200", u"Naruto", u" - 5", u"Sakura - 7", u"Lee"}));
  window->Read(rows);
  Tick();
  EXPECT_FALSE(Shown(view.Status().Root()));
  EXPECT_TRUE(view.Panel().Enabled());
  const int32_t w = window->Scroll()->width;
  const int32_t pitch = window->Scroll()->itemSize;
  auto* first = RowAt(view.Rows(), 0, pitch);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Name().Text(), u"Sasuke");
  // A name is centred between 36 and the space kept for the value. In a list 310 wide that is (36
  // + 240) / 2 = 138, while a row without a value uses (36 + 302) / 2 = 169.
  EXPECT_EQ(first->Name().X(), (36 + w - 70) / 2);
  EXPECT_EQ(first->Name().Align(), VeBang::CAN_GIUA);
  ASSERT_TRUE(Shown(first->Value().Root()));
  EXPECT_EQ(first->Value().Text(), u"1200");
  EXPECT_EQ(first->Value().X(), w - 10);
  EXPECT_EQ(first->Value().Align(), VeBang::CAN_PHAI);
  EXPECT_EQ(first->Value().Y(), (pitch - 2) / 2);
  for (const int32_t i : {1, 2}) {
    auto* row = RowAt(view.Rows(), i, pitch);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Name().Text(), i == 1 ? u"Naruto" : u" - 5");
    EXPECT_EQ(row->Name().X(), (36 + w - 8) / 2) << i;
    EXPECT_FALSE(Shown(row->Value().Root())) << i;
  }
  // The top three: badges and names in gold, silver and bronze; the rest plain.
  const int32_t colours[] = {Tabs::Argb(0xFFFFD700u), Tabs::Argb(0xFFE0E0E0u), Tabs::Argb(0xFFF0A050u),
                             VeBang::MAU_PHU};
  // The constant counts four per rectangle, so the check below divides by four: 15 + 4 + 4 = 23
  // rectangles stand before the badge.
  constexpr size_t cardQuads = 15 * 4 + 4 * 4 + 4 * 4;  // (h - 2) / 2 bands, four edges, four corners
  for (int32_t i = 0; i < 4; ++i) {
    auto* row = RowAt(view.Rows(), i, pitch);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Name().Argb(), colours[i]) << i;
    EXPECT_EQ(row->Rank().Text(), TextUtils::FromUtf8(std::to_string(i + 1)));
    int32_t top = 0, bottom = 0, border = 0;
    VeBang::MauHuyHieu(i + 1, top, bottom, border);
    const auto& quads = row->Shapes().Applied();
    ASSERT_GT(quads.size(), cardQuads / 4);
    // Index 23 is the first band of the badge. At offset 0 its colour is the plain top colour, so
    // no blending enters the comparison.
    const auto& badgeTop = quads[15 + 4 + 4];
    EXPECT_EQ(badgeTop.Color.r, (static_cast<uint32_t>(top) >> 16) & 0xFF) << i;
    EXPECT_EQ(badgeTop.Color.b, static_cast<uint32_t>(top) & 0xFF) << i;
    EXPECT_EQ(badgeTop.Left, 5 * UguiDraw::Zoom()) << i;
  }
  // Selecting a row whitens its name; untouched rows are not drawn again.
  const int32_t draws = first->Draws();
  Tick();
  EXPECT_EQ(first->Draws(), draws);
  Pick(*window, 0);
  Tick();
  EXPECT_EQ(RowAt(view.Rows(), 0, pitch)->Name().Argb(), VeBang::MAU_CHON);
  EXPECT_EQ(RowAt(view.Rows(), 0, pitch)->Value().Argb(), VeBang::MAU_CHON_PHU);
  EXPECT_EQ(RowAt(view.Rows(), 1, pitch)->Name().Argb(), colours[1]);
  // A new list of as many rows is drawn anew.
  auto renamed = Payload(
      TabListDesk::RankingFrame(u"Cao thủ", {u"Gaara - 1300", u"Naruto", u" - 5", u"Sakura - 7", u"Lee"}));
  // The count stays at five, so the rows cannot rely on the number of entries to notice the new
  // list.
  window->Read(renamed);
  Tick();
  EXPECT_EQ(RowAt(view.Rows(), 0, pitch)->Name().Text(), u"Gaara");
  EXPECT_EQ(RowAt(view.Rows(), 0, pitch)->Value().Text(), u"1300");
}

TEST_F(UguiRankingTableViewsTest, TheSelectableListPlacesItsDetailLinesAndFadesButtonsWithoutARow) {
  auto window = std::make_shared<DanhSachChon>(game.get());
  auto& view = Open<UguiDanhSachChonView>(window);
  EXPECT_EQ(view.Status().Text(), u"Đang lấy dữ liệu...");
  auto sample = Payload(TabListDesk::SelectionFrame(TabListDesk::SampleSelection()));
  window->Read(sample);
  Tick();
  EXPECT_FALSE(Shown(view.Status().Root()));
  // The hint and the detail lines are placed from the lower edge of the list, so the expectations
  // follow the list's height.
  const int32_t listBottom = window->DanhSachTrenHienTai() + window->Cuon()->height;
  ASSERT_TRUE(Shown(view.Hint().Root()));
  EXPECT_EQ(view.Hint().Y(), listBottom + 18);
  // No row: the buttons that need one are faded, the others not.
  const auto& sent = TabListDesk::SampleSelection().buttons;
  ASSERT_EQ(view.Buttons().size(), sent.size());
  for (size_t k = 0; k < sent.size(); ++k) {
    EXPECT_TRUE(Shown(view.Buttons()[k]->Root())) << k;
    EXPECT_EQ(view.Buttons()[k]->Faded(), sent[k].needsRow) << k;
  }
  struct Case {
    std::vector<std::u16string> lines;
    std::vector<int32_t> ys;
  };
  // One line sits 18 below the list; two sit 7 above and 7 below that. The empty case comes after
  // two lines, so it also shows that the used lines are hidden again and the hint returns.
  for (const auto& c : std::vector<Case>{{{u"Một dòng"}, {listBottom + 18}},
                                         {{u"Dòng đầu", u"Dòng hai"}, {listBottom + 11, listBottom + 25}},
                                         {{}, {}}}) {
    window->dongChiTiet = c.lines;
    Tick();
    size_t shown = 0;
    // There may be more line elements than lines, so hidden ones are skipped and the shown ones
    // counted.
    for (size_t k = 0; k < view.DetailLines().size(); ++k) {
      if (!Shown(view.DetailLines()[k]->Root())) continue;
      ++shown;
      EXPECT_EQ(view.DetailLines()[k]->Text(), c.lines[k]);
      EXPECT_EQ(view.DetailLines()[k]->Y(), c.ys[k]);
      EXPECT_EQ(view.DetailLines()[k]->X(), window->TrongTraiHienTai() + 8);
    }
    EXPECT_EQ(shown, c.lines.size());
    EXPECT_EQ(Shown(view.Hint().Root()), c.lines.empty());
  }
  // A row that enables every button lifts the fade; its card shows its tag and third line.
  Pick(*window, 0);
  Tick();
  // The expected fade is taken from the window's own answer for the selected row, button by
  // button.
  for (size_t k = 0; k < sent.size(); ++k)
    EXPECT_EQ(view.Buttons()[k]->Faded(), !window->NutDangBat(static_cast<int32_t>(k))) << k;
  auto* card = RowAt(view.Cards(), 0, window->Cuon()->itemSize);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->Title().Text(), window->TenDong()[0]);
  EXPECT_EQ(card->Title().Argb(), VeBang::MAU_CHON);
  EXPECT_EQ(Shown(card->Tag().Root()), !window->NhanDong()[0].empty());
  EXPECT_EQ(card->ThirdRight().X(), window->Cuon()->width - 10);
}

TEST_F(UguiRankingTableViewsTest, TheChallengeListShowsButtonsForASelectionAndFadesAnUnchallengeableOne) {
  auto window = std::make_shared<ThachDau>(game.get());
  auto& view = Open<UguiThachDauView>(window);
  EXPECT_TRUE(Shown(view.Status().Root()));
  auto sample = Payload(TabListDesk::ChallengeFrame(TabListDesk::SampleChallengers()));
  window->Read(sample);
  Tick();
  EXPECT_FALSE(Shown(view.Status().Root()));
  // The data alone does not bring the buttons up; they wait for a selected row.
  EXPECT_FALSE(Shown(view.InfoButton().Root()));
  EXPECT_FALSE(Shown(view.ChallengeButton().Root()));
  const int32_t pitch = window->Scroll()->itemSize;
  auto* sasuke = RowAt(view.Rows(), 0, pitch);
  ASSERT_NE(sasuke, nullptr);
  EXPECT_EQ(sasuke->Name().Text(), u"Sasuke   -   hạng: 1");
  EXPECT_EQ(sasuke->Name().X(), window->Scroll()->width / 2);
  EXPECT_EQ(sasuke->Status().Argb(), Tabs::Argb(0xFFFF8E80u));
  EXPECT_EQ(RowAt(view.Rows(), 1, pitch)->Status().Argb(), VeBang::MAU_CHINH);
  struct Case {
    int32_t row;
    bool faded;
  };
  // The info button stays clear for rows 0, 1 and 3, while the challenge button fades for 0 and 3.
  // The selected colour also replaces the status colour, including the reddish one of row 0.
  for (const auto& c : std::vector<Case>{{0, true}, {1, false}, {3, true}}) {
    Pick(*window, c.row);
    Tick();
    EXPECT_TRUE(Shown(view.InfoButton().Root())) << c.row;
    EXPECT_FALSE(view.InfoButton().Faded()) << c.row;
    EXPECT_TRUE(Shown(view.ChallengeButton().Root())) << c.row;
    EXPECT_EQ(view.ChallengeButton().Faded(), c.faded) << c.row;
    EXPECT_EQ(RowAt(view.Rows(), c.row, pitch)->Status().Argb(), VeBang::MAU_CHON_PHU);
  }
  // Flags that do not cover the selection fade the button rather than fail.
  window->canChallenge.resize(1);
  // One flag is left, so row 2 lies past the end of the list and counts as not challengeable.
  Pick(*window, 2);
  Tick();
  EXPECT_TRUE(view.ChallengeButton().Faded());
}

}  // namespace
}  // namespace Nuvero::Game::Testing
