// The dialog views: the registration table, the chrome request, the label,
// line and image parts, and what each message-type view shows of its window.
#include <typeindex>

#include "features/FeatureDialogViews.h"
#include "features/events/OfflineExpWindow.h"
#include "features/quests/InputPromptWindow.h"
#include "features/quests/UguiInputPromptWindowView.h"
#include "features/shops/BuyItemWindow.h"
#include "features/shops/SplitItemWindow.h"
#include "features/shops/UguiUseItemQuantityWindowView.h"
#include "features/shops/UseItemQuantityWindow.h"
#include "features/social/ReminderWindow.h"
#include "game/ActionProgressWindow.h"
#include "game/DeathWindow.h"
#include "render/GameImage.h"
#include "render/UguiGlyphText.h"
#include "screens/SecurityCodeWindow.h"
#include "ui/ConversationDialog.h"
#include "ui/DisconnectDialog.h"
#include "ui/ListDialog.h"
#include "ui/LoadingDialog.h"
#include "ui/MessageDialog.h"
#include "ui/NoticeDialog.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TextBox.h"
#include "views/UguiDialogsImage.h"
#include "views/UguiDialogsLabel.h"
#include "views/UguiLabel.h"
#include "views/UguiListDialogView.h"
#include "views/UguiLoadingDialogView.h"
#include "views/UguiMessageDialogView.h"
#include "views/UguiNoticeDialogView.h"
#include "views/UguiRichText.h"
#include "views/ViewElementSupport.h"

namespace Nuvero::Game::Testing {
namespace {

// Most tests build a window, show it through Shown and read the view's parts, then change the
// window and call Tick or Render again. Tick copies the window's state into the parts, while
// Render drives the islands and, for the loading dialog, the frame count.
class UguiDialogViewsTest : public ElementTest {
 protected:
  // The face is set before the renderers are initialised. Both are static, so the destructor
  // undoes both.
  UguiDialogViewsTest() {
    Graphics::ttfFace = std::make_shared<FakeFace>();
    GameFont::InitRenderers();
  }
  ~UguiDialogViewsTest() override {
    GameFont::ResetForTests();
    Graphics::ResetFontsForTests();
  }
  // A label shows while its glyphs are enabled.
  static bool LabelShows(const UguiLabel* label) {
    // A label without glyphs counts as showing, so only disabled glyphs make this false.
    return label->Glyphs() == nullptr || label->Glyphs()->Enabled();
  }
  template <typename TView, typename TWindow>
  std::shared_ptr<TView> Shown(TWindow& window) {
    // The view is shown and bound before its first Tick, which fills in the parts that tests read.
    // It is bound to the window's plain address, so the caller must keep the window alive for as
    // long as it uses the view.
    auto view = std::make_shared<TView>();
    view->Show();
    view->BindController(&window);
    view->Tick();
    return view;
  }
  // The lines are set directly after creation with an empty text, so a test decides exactly how
  // many there are.
  std::shared_ptr<MessageDialog> Message(int32_t style, const std::vector<std::u16string>& lines) {
    auto dialog = MessageDialog::Create(u"", screen.get(), style);
    dialog->lines = lines;
    return dialog;
  }
};

TEST_F(UguiDialogViewsTest, TheRegistrationBindsSixteenExactTypesAndTheFeatureDialogsOnlyOnceInstalled) {
  const std::vector<std::type_index> types{
      typeid(MessageDialog),     typeid(CurseCaptchaDialog),   typeid(NoticeDialog),
      typeid(LoadingDialog),     typeid(ConversationDialog),   typeid(DeathWindow),
      typeid(InputPromptWindow), typeid(BuyItemWindow),        typeid(UseItemQuantityWindow),
      typeid(SplitItemWindow),   typeid(ActionProgressWindow), typeid(ReminderWindow),
      typeid(OfflineExpWindow),  typeid(DisconnectDialog),     typeid(ListDialog),
      typeid(BugReportWindow)};
  // The first registration runs before the feature dialogs are installed, so it covers
  // MessageDialog but not InputPromptWindow. Registering again after Install adds the feature
  // types, which means that Register can be repeated.
  UguiDialogViewsRegistration::Register();
  EXPECT_FALSE(UguiViews::HasView(typeid(InputPromptWindow)));
  EXPECT_TRUE(UguiViews::HasView(typeid(MessageDialog)));
  FeatureDialogViews::Install();
  UguiDialogViewsRegistration::Register();
  for (const auto& type : types) EXPECT_TRUE(UguiViews::HasView(type)) << type.name();
  // The registry matches the exact type: the picture check has a view of its own.
  auto captcha = std::make_shared<CurseCaptchaDialog>(u"", screen.get(), 0);
  // A window on the stack gets its view in Update, the path the running game takes, instead of
  // through the Shown helper.
  screen->windowStack.push_back(captcha);
  UguiViews::Update();
  auto view = UguiViews::BoundViewOf(captcha.get());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->ViewName(), "Nuvero Curse Captcha Dialog");
  EXPECT_EQ(dynamic_cast<UguiMessageDialogView*>(view.get()), nullptr);
}

TEST_F(UguiDialogViewsTest, TheChromeShowsOnlyWhatTheViewRequestsThisFrame) {
  auto notice = std::make_shared<NoticeDialog>(std::vector<std::u16string>{u"a"}, screen.get(), 0, -7);
  // The three dialogs cover three requests: a notice asks for the panel without the frame, a
  // loading dialog for neither, and a plain message for both.
  auto noticeView = Shown<UguiNoticeDialogView>(*notice);
  EXPECT_FALSE(noticeView->Frame()->IsVisible());
  EXPECT_TRUE(noticeView->Panel()->Root()->ActiveSelf());
  auto loading = std::make_shared<LoadingDialog>(screen.get());
  auto loadingView = Shown<UguiLoadingDialogView>(*loading);
  EXPECT_FALSE(loadingView->Frame()->IsVisible());
  EXPECT_FALSE(loadingView->Panel()->Root()->ActiveSelf());
  auto message = Message(0, {u"a"});
  auto messageView = Shown<UguiMessageDialogView>(*message);
  EXPECT_TRUE(messageView->Frame()->IsVisible());
  EXPECT_TRUE(messageView->Panel()->Root()->ActiveSelf());
}

TEST_F(UguiDialogViewsTest, ALabelIsConfiguredOnTheFirstSetAndThenOnlyOnAChange) {
  UguiDialogsLabel label(root.get(), "label", GameFont::regular, 0, -1);
  // The first Set configures the label even with a null text. Null and empty then count as the
  // same text, so the next call changes nothing.
  label.Set(nullptr, 0, 0);
  EXPECT_EQ(label.Configurations(), 1);
  label.Set(u"", 0, 0);
  EXPECT_EQ(label.Configurations(), 1);
  label.Set(u"Xin chào", 5, 6);
  // The repeated call has the same text and position, so the pair costs one configuration, from 1
  // to 2.
  label.Set(u"Xin chào", 5, 6);
  EXPECT_EQ(label.Configurations(), 2);
  // The alignment alone differs here, 2 instead of 0, and that is enough for a new configuration.
  label.Set(u"Xin chào", 5, 6, 2, -1);
  EXPECT_EQ(label.Configurations(), 3);
  EXPECT_EQ(label.Label()->Text(), u"Xin chào");
}

TEST_F(UguiDialogViewsTest, FewerLinesHideTheRestAndKeepThemForReuse) {
  // Rich and plain lines share the pooling but hide differently: a rich line switches off its
  // root, a plain one its glyphs. The lambda evens this out.
  for (bool rich : {true, false}) {
    auto lines =
        rich ? UguiDialogsTextLines::Rich(root.get(), "r") : UguiDialogsTextLines::Plain(root.get(), "p");
    auto shows = [&](size_t i) {
      return rich ? lines.RichLine(i)->Root()->ActiveSelf() : LabelShows(lines.PlainLine(i).Label());
    };
    lines.Begin();
    for (int i = 0; i < 5; ++i) lines.Add(u"dòng", 0, 12 * i, 0, -1);
    lines.End();
    lines.Begin();
    for (int i = 0; i < 3; ++i) lines.Add(u"dòng", 0, 12 * i, 0, -1);
    lines.End();
    EXPECT_EQ(lines.PoolSize(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(shows(i), i < 3) << rich << i;
  }
}

TEST_F(UguiDialogViewsTest, AnImageIsFittedIntoItsBoxOrKeepsItsOwnSize) {
  struct Case {
    int32_t imageW, imageH, boxW, boxH, zoom, w, h;
  };
  // The box is multiplied by the zoom, then the image is scaled by the smaller ratio: 100x50 in a
  // 40x40 box at zoom 2 has 80x80 to fill, so 0.8 gives 80x40. A box of 0x0 leaves the image at
  // its own size, not zoomed. Fractions are cut, so 30 * 40 / 90 gives 13, and a side never falls
  // below 1, as the 1000x1 image shows.
  for (const Case& c : std::vector<Case>{{100, 50, 40, 40, 2, 80, 40},
                                         {100, 50, 0, 0, 2, 100, 50},
                                         {30, 90, 40, 40, 1, 13, 40},
                                         {1000, 1, 10, 10, 1, 10, 1}}) {
    int32_t w = 0, h = 0;
    UguiDialogsImage::FittedSize(c.imageW, c.imageH, c.boxW, c.boxH, c.zoom, w, h);
    EXPECT_EQ(w, c.w) << c.imageW << "x" << c.imageH;
    EXPECT_EQ(h, c.h) << c.imageW << "x" << c.imageH;
  }
}

TEST_F(UguiDialogViewsTest, AMessageDialogsPictureIsCentredInItsBox) {
  int32_t x = 0, y = 0, bw = 0, bh = 0;
  UguiMessageDialogViewBase<MessageDialog>::ImageBox(200, 100, x, y, bw, bh);
  // x and y are the centre of the box, not its corner: x is half the dialog's width, 100 of 200
  // and 25 of 50. The wide dialog leaves 24 beside the picture; the narrow one does not follow
  // that margin, since 50 - 24 would be 26 and the box is 40.
  EXPECT_EQ(std::vector<int32_t>({x, y, bw, bh}), std::vector<int32_t>({100, 56, 176, 40}));
  UguiMessageDialogViewBase<MessageDialog>::ImageBox(50, 140, x, y, bw, bh);
  EXPECT_EQ(std::vector<int32_t>({x, y, bw, bh}), std::vector<int32_t>({25, 72, 40, 68}));
}

TEST_F(UguiDialogViewsTest, MessageStylesPlaceTheirLines) {
  // Style 2 sits left at x 19; style 1 leaves them to the shining island; others centre.
  auto left = Message(2, {u"một", u"hai"});
  auto leftView = Shown<UguiMessageDialogView>(*left);
  ASSERT_EQ(leftView->Lines()->Used(), 2);
  EXPECT_EQ(leftView->Lines()->RichLine(0)->X(), 19);
  EXPECT_EQ(leftView->Lines()->RichLine(0)->Align(), 0);
  // Lines are 12 apart. Two of them are 24 high, so the block starts 12 above the middle of the
  // content, and the second line lies 12 below the first.
  const int32_t middle = left->GetContentTop() - 4 + left->GetContentHeight() / 2 - 12;
  EXPECT_EQ(leftView->Lines()->RichLine(1)->Y(), middle + 12);
  auto centred = Message(0, {u"một"});
  auto centredView = Shown<UguiMessageDialogView>(*centred);
  // The centre is taken between margins of 4 on each side. Alignment 2 centres the line on that x,
  // while 0 starts it there.
  EXPECT_EQ(centredView->Lines()->RichLine(0)->X(), (centred->width - 8) / 2 + 4);
  EXPECT_EQ(centredView->Lines()->RichLine(0)->Align(), 2);
  auto shine = Message(1, {u"một"});
  auto shineView = Shown<UguiMessageDialogView>(*shine);
  EXPECT_EQ(shineView->Lines()->Used(), 0);
  // The island is painted in Render, so Tick alone would not show it.
  shineView->Render();
  EXPECT_TRUE(shineView->Shine()->Root()->ActiveSelf());
  // The constant is a signed colour; with the top alpha byte at 0xFF the literal does not fit an
  // int32_t without the cast.
  EXPECT_EQ(UguiMessageDialogView::ShineColor, static_cast<int32_t>(0xFF88CC22u));
  // With a picture the lines sit left at x 14, where the dialog's own painting puts them.
  shine->image = GameImage::CreateImage(100, 50);
  // Both calls are needed after adding the picture: Tick hands the line back to the rich lines,
  // and Render hides the shining island.
  shineView->Tick();
  shineView->Render();
  EXPECT_FALSE(shineView->Shine()->Root()->ActiveSelf());
  ASSERT_EQ(shineView->Lines()->Used(), 1);
  EXPECT_EQ(shineView->Lines()->RichLine(0)->X(), 14);
}

TEST_F(UguiDialogViewsTest, TheLoadingDialogShowsNothingThenAStillThenATurningSpinner) {
  auto dialog = std::make_shared<LoadingDialog>(screen.get());
  auto view = Shown<UguiLoadingDialogView>(*dialog);
  // Nine is the last count at which nothing shows, so a quick load does not flash an overlay.
  dialog->frameCount = 9;
  view->Tick();
  EXPECT_FALSE(view->Overlay()->ActiveSelf());
  // Render advances the count from 9 to 10, and the Tick after it reads the new value. Tick itself
  // does not count.
  view->Render();
  EXPECT_EQ(dialog->frameCount, 10);
  view->Tick();
  EXPECT_TRUE(view->Overlay()->ActiveSelf());
  EXPECT_NEAR(view->Dim()->GetImage()->GetColor().a, 0.65f, 1e-6);
  EXPECT_EQ(view->Dim()->GetImage()->GetColor().r, 0.0f);
  const auto& data = DataCenter::GetInstance();
  // The dimming covers the full screen width, not just the dialog.
  EXPECT_EQ(SolidOf(view->Dim()).w, static_cast<float>(data.widthScreen));
  // At a count of 10 the spinner is as faint as the dimming; at 15 it is opaque.
  EXPECT_NEAR(view->Spinner()->GetImage()->GetColor().a, 0.65f, 1e-6);
  dialog->frameCount = 15;
  dialog->spinAngle = 90;
  view->Tick();
  EXPECT_TRUE(view->Overlay()->ActiveSelf());
  EXPECT_EQ(view->Spinner()->GetImage()->GetColor().a, 1.0f);
}

TEST_F(UguiDialogViewsTest, ListRowsFollowAlignmentWidthItemSizeAndThePressedRow) {
  auto options = std::make_shared<OptionList>(0, std::vector<std::u16string>{u"a", u"b", u"c"});
  auto dialog = std::make_shared<ListDialog>(options, screen.get(), 0, true);
  // Selection and press are put on different rows, so that their effects can be told apart: the
  // selected row is highlighted, the pressed one is not.
  dialog->listView->selectedIndex = 0;
  dialog->listView->pressedIndex = 1;
  auto view = Shown<UguiListDialogView>(*dialog);
  // A reference to the view's own rows, so the checks after each later Tick see the current state.
  const auto& rows = view->Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(Shows(rows[0].highlight));
  EXPECT_FALSE(Shows(rows[1].highlight));
  EXPECT_EQ(rows[0].label->X(), 20);
  const int32_t item = dialog->listView->itemSize;
  EXPECT_EQ(rows[0].label->Y(), item / 2);
  // The pressed row's label moves one pixel right and down: x goes from 20 to 21, and y is the
  // row's top plus half an item plus 1.
  EXPECT_EQ(rows[1].label->X(), 21);
  EXPECT_EQ(rows[1].label->Y(), item + item / 2 + 1);
  EXPECT_TRUE(Shows(rows[0].separatorDark));
  dialog->textAlign = 1;
  // At a width of 30 the labels and separators drop out, but the highlight stays.
  dialog->listView->width = 30;
  view->Tick();
  EXPECT_FALSE(LabelShows(rows[0].label->Label()));
  EXPECT_FALSE(Shows(rows[0].separatorDark));
  EXPECT_FALSE(Shows(rows[0].separatorLight));
  EXPECT_TRUE(Shows(rows[0].highlight));
  // A row of height 2 leaves nothing to highlight.
  dialog->listView->itemSize = 2;
  view->Tick();
  EXPECT_FALSE(Shows(rows[0].highlight));
  // The options are shared with the dialog, so removing a label here shortens its list. The third
  // row remains in the view and is only switched off.
  options->labels.pop_back();
  view->Tick();
  EXPECT_FALSE(rows[2].root->ActiveSelf());
}

TEST_F(UguiDialogViewsTest, TheQuantityWindowsShowTheirTitleAndTheQuantityLabel) {
  // The title and label do not need an item, so null is passed.
  auto window = std::make_shared<UseItemQuantityWindow>(screen.get(), nullptr);
  window->SetWindowSize(200, 110);
  auto view = Shown<UguiUseItemQuantityWindowView>(*window);
  EXPECT_EQ(view->TitleLabel()->Text(), u"Sử dụng vật phẩm");
  EXPECT_EQ(view->TitleLabel()->FontType(), GameFont::seagull->fontType);
  EXPECT_EQ(view->QuantityLabel()->Text(), u"Số lượng:");
  EXPECT_EQ(view->QuantityLabel()->Argb(), static_cast<int32_t>(0xFF5AB9B4u));
  EXPECT_EQ(view->QuantityLabel()->X(), 9);
  // The label sits at half the window's height: 110 / 2 = 55.
  EXPECT_EQ(view->QuantityLabel()->Y(), 55);
}

TEST_F(UguiDialogViewsTest, AnInputPromptShowsTheQuantityLabelOnlyWithAVisibleQuantityBox) {
  auto window = std::make_shared<InputPromptWindow>(screen.get());
  window->SetWindowSize(200, 120);
  window->promptLines = {u"Nhập tên"};
  auto view = Shown<UguiInputPromptWindowView>(*window);
  // No quantity box exists yet, and the view has to cope with that null pointer.
  EXPECT_FALSE(view->QuantityLabel()->Root()->ActiveSelf());
  window->inputBox = window->AddWindowTextBox(20, 0, 0, u"", 0);
  window->inputBox->cx = 20;
  window->quantityInput = window->AddWindowTextBox(20, 0, 0, u"", 0);
  window->quantityInput->cy = 70;
  // The box now exists but is hidden, which must hide the label just as a missing box does.
  window->quantityInput->SetHidden(true);
  view->Tick();
  EXPECT_FALSE(view->QuantityLabel()->Root()->ActiveSelf());
  window->quantityInput->SetHidden(false);
  view->Tick();
  EXPECT_TRUE(view->QuantityLabel()->Root()->ActiveSelf());
  // This text ends in a space, unlike the label of the quantity windows.
  EXPECT_EQ(view->QuantityLabel()->Text(), u"Số lượng: ");
  EXPECT_EQ(view->QuantityLabel()->X(), 20);
  // The label follows the box's cy with an offset of 10: 70 + 10 = 80.
  EXPECT_EQ(view->QuantityLabel()->Y(), 80);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
