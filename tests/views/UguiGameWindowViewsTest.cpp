// The retained views of the conversation, the picture check and the game
// windows: what each shows of its window's state, and where.
#include <cmath>
#include <limits>

#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/PartLayer.h"
#include "data/SpriteFrame.h"
#include "features/shops/BuyItemWindow.h"
#include "features/shops/UguiBuyItemWindowView.h"
#include "game/ActionProgressWindow.h"
#include "game/DeathWindow.h"
#include "game/GameScreen.h"
#include "platform/RetainedElements.h"
#include "render/UguiGlyphText.h"
#include "screens/SecurityCodeWindow.h"
#include "ui/ComboBox.h"
#include "ui/ConversationDialog.h"
#include "ui/MessageDialog.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "views/UguiActionProgressWindowView.h"
#include "views/UguiBugReportWindowView.h"
#include "views/UguiConversationDialogView.h"
#include "views/UguiCurseCaptchaDialogView.h"
#include "views/UguiDeathWindowView.h"
#include "views/UguiDialogsImage.h"
#include "views/UguiDialogsLabel.h"
#include "views/UguiIcon.h"
#include "views/UguiIsland.h"
#include "views/UguiLabel.h"
#include "views/UguiRichText.h"
#include "views/ViewElementSupport.h"
#include "world/Character.h"

namespace Nuvero::Game::Testing {
namespace {

using Localization::Caption;

// Tests here build a window, hand it to Bind, change the window's fields and call Refresh, then
// compare what the view applied. Refresh has to be called by hand after a change; the views do not
// follow a field on their own.
class UguiGameWindowViewsTest : public ElementTest {
 protected:
  // The fake face goes in first, so it is already in place when the renderers are set up.
  UguiGameWindowViewsTest() {
    Graphics::ttfFace = std::make_shared<FakeFace>();
    GameFont::InitRenderers();
  }
  // The destructor runs after TearDown, so the views are already released when the fonts they draw
  // with are reset.
  ~UguiGameWindowViewsTest() override {
    GameFont::ResetForTests();
    Graphics::ResetFontsForTests();
  }
  // A label shows while its glyphs are enabled.
  static bool LabelShows(const UguiDialogsLabel* label) {
    // A label that has no glyphs object counts as shown, so a false result means that the glyphs
    // exist and are disabled.
    return label->Label()->Glyphs() == nullptr || label->Label()->Glyphs()->Enabled();
  }
  // The killer's name and the item templates belong to the process, not to the test, and a value
  // left in them would reach the next test. The views are released before the base class takes
  // down what it set up.
  void TearDown() override {
    GameScreen::killerName.clear();
    DataCenter::GetInstance().itemTemplates.clear();
    views.clear();
    ElementTest::TearDown();
  }
  // The window is passed on by address, so the caller has to keep it alive for as long as it
  // refreshes the view. The returned reference stays valid until TearDown, because the fixture
  // shares ownership of the view.
  template <typename TView, typename TWindow>
  TView& Bind(TWindow& shown) {
    auto view = std::make_shared<TView>();
    view->Show();
    view->BindController(&shown);
    views.push_back(view);
    return *view;
  }
  // A conversation over the whole screen with one page, its bars arrived.
  std::shared_ptr<ConversationDialog> Conversation(ConversationPage page) {
    // The dialog gets its own page. A test that wants to change the page afterwards has to go
    // through CurrentPage(), since its local one is no longer connected.
    std::vector<ConversationPage> pages;
    pages.push_back(std::move(page));
    auto dialog = std::make_shared<ConversationDialog>(screen.get(), std::move(pages));
    // The first page shows once the bars have slid in.
    while (dialog->BarsMoving()) dialog->Update();
    // One more update after the loop guarantees that the dialog has run at least once with the
    // bars at rest, even if they never moved.
    dialog->Update();
    return dialog;
  }
  std::vector<std::shared_ptr<UguiView<>>> views;
};

TEST_F(UguiGameWindowViewsTest, ARightSidePageEndsItsLinesSixtyFromTheRightWithAnUnmirroredPortrait) {
  auto frame = std::make_shared<SpriteFrame>();
  frame->parts.push_back(SpriteFramePart{});
  frame->parts.back().imageId = 12;
  // The two offsets differ in size and sign, so swapped axes or a lost minus would show in the
  // expected positions.
  frame->parts.back().offsetX = 7;
  frame->parts.back().offsetY = -40;
  ConversationPage page(frame, u"");
  // The side picks the layout: 0 puts the lines at the left, 1 at the right, and 2 is narration,
  // centred and without a portrait.
  page.side = 1;
  page.lines = {u"Một", u"Hai"};
  auto dialog = Conversation(page);
  auto& view = Bind<UguiConversationDialogView>(*dialog);
  const int32_t w = dialog->width, h = dialog->height;
  ASSERT_EQ(view.Lines()->Used(), 2);
  for (size_t i = 0; i < 2; ++i) {
    const UguiRichText* line = view.Lines()->RichLine(i);
    EXPECT_EQ(line->X(), w - 60);
    // Lines are 12 apart, counted from 60 above the bottom edge: the first is at h - 60, the
    // second at h - 48.
    EXPECT_EQ(line->Y(), h - 60 + 12 * static_cast<int32_t>(i));
    EXPECT_EQ(line->Align(), UguiDraw::AlignRight);
  }
  ASSERT_EQ(view.NpcParts().size(), 1u);
  // Image, angle (transform 0 unmirrored), x (w - 30 + offset), y (h + offset - 20), zoom.
  const std::array<int32_t, 5> expected{12, 0, w - 30 + 7, h - 40 - 20, UguiDraw::Zoom()};
  // With the offsets 7 and -40 the part lands at x = w - 23 and y = h - 60.
  EXPECT_EQ(view.NpcParts()[0].applied, expected);
  EXPECT_TRUE(view.NpcPortrait()->ActiveSelf());

  // The same page on the left mirrors the part: offset subtracted, mirrored angle.
  dialog->CurrentPage()->side = 0;
  view.Refresh();
  const std::array<int32_t, 5> mirrored{12, -360, dialog->cx + 30 - 7, h - 40 - 20, UguiDraw::Zoom()};
  // The part is now at x = cx + 23. Adding the offset on the right and subtracting it on the left
  // moves the part 7 towards the nearer edge in both cases, while y stays h - 60.
  EXPECT_EQ(view.NpcParts()[0].applied, mirrored);
  EXPECT_EQ(view.Lines()->RichLine(0)->X(), dialog->cx + 60);
  EXPECT_EQ(view.Lines()->RichLine(0)->Align(), UguiDraw::AlignLeft);
}

TEST_F(UguiGameWindowViewsTest, ATypedLineShowsExactlyCharIndexCharactersAndLaterLinesWait) {
  ConversationPage page(u"", 2);
  page.lines = {u"Xin chào", u"Tạm biệt", u"Hẹn gặp lại"};
  auto dialog = Conversation(page);
  auto& view = Bind<UguiConversationDialogView>(*dialog);
  // The used count is the number of line slots claimed, and last is the text in the final one of
  // them.
  struct Case {
    int32_t lineIndex, charIndex, used;
    std::u16string last;
  };
  // Lines before lineIndex are complete, the line at lineIndex is cut to charIndex characters, and
  // later ones claim no slot. So 1/4 gives two slots ending in "Tạm ". A negative count reads as 0
  // and 99 as the whole line. Index 3 is past the three lines and shows them all, and -1 shows
  // none.
  for (const Case& c :
       {Case{0, 3, 1, u"Xin"}, Case{1, 0, 2, u""}, Case{1, 4, 2, u"Tạm "}, Case{1, -2, 2, u""},
        Case{1, 99, 2, u"Tạm biệt"}, Case{3, 0, 3, u"Hẹn gặp lại"}, Case{-1, 0, 0, u""}}) {
    dialog->lineIndex = c.lineIndex;
    dialog->charIndex = c.charIndex;
    view.Refresh();
    ASSERT_EQ(view.Lines()->Used(), c.used) << c.lineIndex << "/" << c.charIndex;
    // With no line used, c.used - 1 would be -1 and turn into a huge index in the cast below.
    if (c.used == 0) continue;
    EXPECT_EQ(view.Lines()->RichLine(static_cast<size_t>(c.used - 1))->Text(), c.last)
        << c.lineIndex << "/" << c.charIndex;
    EXPECT_EQ(view.Lines()->RichLine(0)->X(), dialog->width / 2);
  }
  // A side outside 0 to 2 shows no lines.
  dialog->CurrentPage()->side = 5;
  view.Refresh();
  EXPECT_EQ(view.Lines()->Used(), 0);
}

TEST_F(UguiGameWindowViewsTest, APageWithCharacterPartsShowsThePlayersBodyAndNoNpcPortrait) {
  auto frame = std::make_shared<SpriteFrame>();
  frame->parts.push_back(SpriteFramePart{});
  ConversationPage page(std::vector<std::shared_ptr<PartLayer>>{}, u"", 1);
  // The page has a frame for the NPC as well, so the missing portrait below comes from the view's
  // choice and not from a lack of something to draw.
  page.npcFrame = frame;
  page.lines = {u"Ta đây"};
  auto dialog = Conversation(page);
  auto& view = Bind<UguiConversationDialogView>(*dialog);
  // The body's state is read after the islands are painted, so a Refresh on its own is not enough
  // here or after the change to narration.
  view.PaintIslands();
  EXPECT_TRUE(view.BodyShown());
  EXPECT_TRUE(view.BodyPortrait()->Root()->ActiveSelf());
  EXPECT_FALSE(view.NpcPortrait()->ActiveSelf());
  // Narration shows no body.
  dialog->CurrentPage()->side = 2;
  view.Refresh();
  view.PaintIslands();
  EXPECT_FALSE(view.BodyShown());
}

TEST_F(UguiGameWindowViewsTest, TheLetterboxBarsFollowTheDialogsBars) {
  ConversationPage page(u"", 2);
  auto dialog = Conversation(page);
  auto& view = Bind<UguiConversationDialogView>(*dialog);
  ASSERT_EQ(view.Bars().size(), 2u);
  const SizedEntity* bottom = dialog->GetLetterboxBar(1);
  // In order: x, y, width, height and zoom. The lower bar is 100 high and ends flush with the
  // dialog's bottom edge.
  const std::array<int32_t, 5> expected{0, dialog->height - 100, dialog->width, 100, UguiDraw::Zoom()};
  EXPECT_EQ(view.Bars()[1].applied, expected);
  EXPECT_EQ(bottom->height, 100);
  // The two bars have the indices 0 and 1; an index past them gives null instead of reading beyond
  // the bars.
  EXPECT_EQ(dialog->GetLetterboxBar(2), nullptr);
  // A page without lines shows no text.
  EXPECT_EQ(view.Lines()->Used(), 0);
}

TEST_F(UguiGameWindowViewsTest, TheDeathWindowNamesTheKillerOrSaysThePlayerWasWounded) {
  DeathWindow window(screen.get());
  auto& view = Bind<UguiDeathWindowView>(window);
  // The text is written out here and compared with the caption constant at the end, which pins
  // both the wording and the constant.
  EXPECT_EQ(view.Wounded()->Text(), u"Bạn đã bị trọng thương");
  EXPECT_EQ(view.Wounded()->X(), window.width / 2);
  EXPECT_EQ(view.Wounded()->Y(), 44);
  GameScreen::killerName = u"Hổ Vương";
  view.Refresh();
  EXPECT_EQ(view.Wounded()->Text(), u"Bạn đã bị Hổ Vương đánh trọng thương");
  // An empty name means that there is no killer, and the view has to return to the first wording,
  // not keep the last name.
  GameScreen::killerName.clear();
  view.Refresh();
  EXPECT_EQ(view.Wounded()->Text(), Caption::youWereWounded);
}

// A duration of 0 gives nothing to divide by, so the view hides the bar instead of computing a
// share.
TEST_F(UguiGameWindowViewsTest, AnActionOfNoDurationHidesTheBarAndHalfOfA102PixelBarFills50) {
  ActionProgressWindow window(screen.get(), 0, u"Thu hoạch", 0);
  window.SetSize(102, 16);
  auto& view = Bind<UguiActionProgressWindowView>(window);
  EXPECT_FALSE(view.Bar()->ActiveSelf());
  window.durationMs = 4000;
  window.elapsedMs = 2000;
  view.Refresh();
  EXPECT_TRUE(view.Bar()->ActiveSelf());
  // The fill is measured against a space two pixels smaller than the window each way: 102 x 16
  // leaves 100 x 14, and 2000 of 4000 ms is half of 100.
  EXPECT_EQ(view.AppliedFill()[0], 50);
  EXPECT_EQ(view.AppliedFill()[1], 14);
  EXPECT_EQ(view.LabelText(), u"Thu hoạch: 50%");
  // The label is anchored at the middle of the 102 x 16 window.
  EXPECT_EQ(view.Label()->X(), 51);
  EXPECT_EQ(view.Label()->Y(), 8);
  // Nothing done yet: no fill at all.
  window.elapsedMs = 0;
  view.Refresh();
  EXPECT_EQ(view.AppliedFill()[0], 0);
  EXPECT_FALSE(Shows(view.Fill()));
  EXPECT_EQ(view.LabelText(), u"Thu hoạch: 0%");
}

TEST_F(UguiGameWindowViewsTest, TheBuyWindowsShortfallLineFollowsTheWarningFlag) {
  auto& templates = DataCenter::GetInstance().itemTemplates;
  templates.push_back(std::make_shared<ItemTemplate>());
  templates.back()->name = u"Kiếm Gỗ";
  auto item = std::make_shared<Item>();
  item->bacBuy = 50;
  BuyItemWindow window(screen.get(), item, 0);
  // The amount is above 2147483647, so a total narrowed to 32 bits anywhere on its way to the
  // label would show a different number.
  window.totalPrice = 5'000'000'000;
  auto& view = Bind<UguiBuyItemWindowView>(window);
  EXPECT_EQ(view.TotalText(), u"5000000000");
  EXPECT_FALSE(LabelShows(view.Shortfall()));
  window.canAfford = false;
  view.Refresh();
  EXPECT_TRUE(LabelShows(view.Shortfall()));
  EXPECT_EQ(view.Shortfall()->Text(), Caption::notEnough + u" bạc");
  EXPECT_EQ(view.Shortfall()->Y(), 113);
  // In the hidden phase of its blinking.
  window.warningBlinkTicks = 3;
  view.Refresh();
  EXPECT_FALSE(LabelShows(view.Shortfall()));
  // The blink counter goes back to 0 together with the flag, so it is the flag that hides the line
  // here.
  window.canAfford = true;
  window.warningBlinkTicks = 0;
  view.Refresh();
  EXPECT_FALSE(LabelShows(view.Shortfall()));
  // Without an item the window keeps what it showed.
  window.item.reset();
  // The price changes along with the missing item; the old total staying on the label shows that
  // the view did not take over the new price.
  window.totalPrice = 1;
  view.Refresh();
  EXPECT_EQ(view.TotalText(), u"5000000000");
}

TEST_F(UguiGameWindowViewsTest, ABugReportOfTheFirstTypeAsksForATitleAnyOtherForASerial) {
  BugReportWindow window(screen.get());
  window.SetWindowSize(220, 150);
  window.layoutY = 30;
  auto& view = Bind<UguiBugReportWindowView>(window);
  // Without the combo box there is no second field.
  EXPECT_FALSE(LabelShows(view.TitleLabel()));
  window.reportTypeCombo = std::make_shared<ComboBox>(
      80, 38, 110, 3, std::make_shared<OptionList>(1, std::vector<std::u16string>{u"Lỗi", u"Thẻ"}), &window,
      0, false);
  // The selection goes to the second type and back, so the label must change in both directions
  // and cannot merely keep its first text.
  for (const auto& [selected, expected] :
       {std::pair<int32_t, std::u16string>{0, u"Tiêu đề:"}, {1, u"Số serial:"}, {0, u"Tiêu đề:"}}) {
    window.reportTypeCombo->SetSelectedIndex(selected);
    view.Refresh();
    EXPECT_TRUE(LabelShows(view.TitleLabel()));
    EXPECT_EQ(view.TitleLabel()->Text(), expected) << selected;
    EXPECT_EQ(view.TitleLabel()->Y(), 65);
  }
}

TEST_F(UguiGameWindowViewsTest, ThePictureCheckFitsItsPictureIntoTheDialogsBox) {
  CurseCaptchaDialog dialog(u"", screen.get(), 0);
  const auto image = Image(100, 50);
  dialog.image = image;
  auto& view = Bind<UguiCurseCaptchaDialogView>(dialog);
  const int32_t zoom = UguiDraw::Zoom();
  struct Case {
    int32_t w, h, centreY, boxWidth, boxHeight;
  };
  // Below 109 high the picture sits at y 56; the box is never smaller than 40 by 40.
  for (const Case c :
       {Case{250, 224, 36 + 156 / 2, 226, 152}, Case{100, 100, 56, 76, 40}, Case{40, 60, 56, 40, 40}}) {
    // The box is the window less 24 in width and 72 in height, then raised to 40 where smaller.
    // 250 x 224 gives 226 x 152, 100 x 100 gives 76 x 28 and so 76 x 40, and 40 x 60 gives 40 x
    // 40.
    dialog.SetWindowSize(c.w, c.h);
    view.Refresh();
    SpritePlacement placement;
    ASSERT_TRUE(view.Captcha()->Place(image, zoom, placement)) << c.w << " x " << c.h;
    int32_t fittedWidth = 0, fittedHeight = 0;
    UguiDialogsImage::FittedSize(100, 50, c.boxWidth, c.boxHeight, zoom, fittedWidth, fittedHeight);
    EXPECT_FLOAT_EQ(placement.Size().x, static_cast<float>(fittedWidth)) << c.w << " x " << c.h;
    EXPECT_FLOAT_EQ(placement.Size().y, static_cast<float>(fittedHeight)) << c.w << " x " << c.h;
    EXPECT_FLOAT_EQ(placement.Center().x, static_cast<float>(c.w / 2 * zoom)) << c.w << " x " << c.h;
    // The vertical position is compared by its distance alone, without regard to its sign.
    EXPECT_FLOAT_EQ(std::abs(placement.Center().y), static_cast<float>(c.centreY * zoom))
        << c.w << " x " << c.h;
  }
  // 100 x 50 in 40 x 40 at zoom 2 is 80 x 40.
  int32_t fittedWidth = 0, fittedHeight = 0;
  // At zoom 2 the box is 80 x 80. The width is the tighter limit, 80 / 100 against 80 / 50, so
  // both sides are scaled by 0.8 and the proportions are kept.
  UguiDialogsImage::FittedSize(100, 50, 40, 40, 2, fittedWidth, fittedHeight);
  EXPECT_EQ(fittedWidth, 80);
  EXPECT_EQ(fittedHeight, 40);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
