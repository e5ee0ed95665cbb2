// The retained views of the pre-game screens and of character selection: what
// each shows of its screen's state, and where.
#include "data/Caption.h"
#include "data/StartupState.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "screens/CheckVersionScreen.h"
#include "screens/LoginPCScreen.h"
#include "screens/SdkLoginScreen.h"
#include "screens/SelectCharScreen.h"
#include "screens/StoryScreen.h"
#include "ui/Button.h"
#include "ui/LoadingProgressBar.h"
#include "ui/SlideInAnimator.h"
#include "ui/StartupLoadingBar.h"
#include "views/UguiCheckVersionView.h"
#include "views/UguiIcon.h"
#include "views/UguiLoginView.h"
#include "views/UguiMenuLabels.h"
#include "views/UguiSdkLoginView.h"
#include "views/UguiSelectCharView.h"
#include "views/UguiStoryView.h"
#include "views/ViewTestSupport.h"
#include "world/Character.h"

namespace Nuvero::Game::Testing {
namespace {

using Localization::Caption;

// Base fixture for the screen views. Bind keeps each view alive in the views list, and TearDown
// puts back the static state that the tests change.
class UguiScreenViewsTest : public ViewTest {
 protected:
  void TearDown() override {
    StartupState::GetInstance().loadingBarFill.reset();
    StartupState::GetInstance().loadingBarFrame.reset();
    StartupState::GetInstance().safeAreaInsetX = 0;
    DataCenter::isReviewMode = false;
    SelectCharScreen::ResetForTests();
    // The views go before the base fixture takes down what they were shown in.
    views.clear();
    ViewTest::TearDown();
  }
  template <typename TView, typename TScreen>
  TView& Bind(TScreen& shown) {
    // The list owns the view, so the returned reference holds until views is cleared. The screen
    // is passed by address and stays owned by the test. Binding already applies the screen's
    // state, so tests read it at once; a change made later shows only after Tick or Render.
    auto view = std::make_shared<TView>();
    view->Show();
    view->BindController(&shown);
    views.push_back(view);
    return *view;
  }
  std::shared_ptr<CheckVersionScreen> CheckVersionWithBar() {
    // Both pictures are needed for the bar to show. A test that wants it hidden takes one away
    // again before binding.
    StartupState::GetInstance().loadingBarFill = Image(40, 24);
    StartupState::GetInstance().loadingBarFrame = Image(24, 104);
    auto check = std::make_shared<CheckVersionScreen>();
    check->loadingBar = std::make_shared<StartupLoadingBar>(check.get());
    return check;
  }
  std::vector<std::shared_ptr<UguiView<>>> views;
};

TEST_F(UguiScreenViewsTest, TheFilledWidthIsNoneWithoutAMaximumAndNeverBeyondTheBar) {
  LoadingProgressBar bar(nullptr);
  struct Case {
    int32_t progress, maxProgress, fullWidth, expected;
  };
  // The width is fullWidth * progress / maxProgress, cut to a whole number and kept between 0 and
  // fullWidth: 1 of 3 gives 33, 250 of 100 stops at 100, and -20 gives 0. A maximum of 0 gives 0
  // without dividing.
  for (const Case c : {Case{5, 0, 100, 0}, Case{250, 100, 100, 100}, Case{50, 100, 100, 50},
                       Case{-20, 100, 100, 0}, Case{1, 3, 100, 33}}) {
    bar.progress = c.progress;
    bar.maxProgress = c.maxProgress;
    EXPECT_EQ(UguiCheckVersionView::ProgressWidth(bar, c.fullWidth), c.expected)
        << c.progress << "/" << c.maxProgress;
  }
}

TEST_F(UguiScreenViewsTest, ALoadingBarWithoutMaximumShowsNoPercentAndAnEmptyFill) {
  auto check = CheckVersionWithBar();
  check->loadingBar->progressBar->maxProgress = 0;
  check->loadingBar->progressBar->progress = 7;
  auto& view = Bind<UguiCheckVersionView>(*check);
  EXPECT_TRUE(view.LoadingBarGroup()->ActiveSelf());
  EXPECT_FALSE(view.PercentLabel()->IsShown());
  EXPECT_EQ(view.AppliedFillPixels(), 0);

  auto& progress = *check->loadingBar->progressBar;
  // Progress is now four times the maximum. The fill stops at the full inner width, the bar's
  // width less 76, times 4. The text has no such limit and reads 400%.
  progress.maxProgress = 100;
  progress.progress = 400;
  view.Tick();
  EXPECT_EQ(view.AppliedFillPixels(), (progress.width - 76) * 4);
  ASSERT_TRUE(view.PercentLabel()->IsShown());
  EXPECT_EQ(view.PercentLabel()->Text(), Caption::completedPrefix + u"400%");
  EXPECT_EQ(view.PercentLabel()->X(), progress.width / 2);
  EXPECT_EQ(view.PercentLabel()->Y(), 19);
}

TEST_F(UguiScreenViewsTest, TheSafeAreaInsetMovesTheHeaderInAndTheBarUp) {
  // The inset has to be set before binding, because the positions are read right after it, without
  // a Tick.
  StartupState::GetInstance().safeAreaInsetX = 40;
  auto check = CheckVersionWithBar();
  auto& view = Bind<UguiCheckVersionView>(*check);
  ASSERT_TRUE(view.DownloadLabel()->IsShown());
  // The normal margin of 8 plus the inset of 40 gives 48, taken from the left edge here and from
  // the right edge for the version. The height does not change.
  EXPECT_EQ(view.DownloadLabel()->X(), 48);
  EXPECT_EQ(view.DownloadLabel()->Y(), 8);
  EXPECT_EQ(view.VersionLabel()->X(), check->width - 48);
  EXPECT_EQ(view.VersionLabel()->Text(), check->VersionText());
  const auto position = view.LoadingBarGroup()->AnchoredPosition();
  EXPECT_EQ(position.x, static_cast<float>(check->loadingBar->cx * 4));
  // The anchored y grows upwards and legacy y downwards, hence the sign. The bar sits 20 legacy
  // pixels above its own cy, and both values are scaled by 4.
  EXPECT_EQ(-position.y, static_cast<float>((check->loadingBar->cy - 20) * 4));
}

TEST_F(UguiScreenViewsTest, WithoutBarImagesTheLoadingBarIsHidden) {
  auto check = CheckVersionWithBar();
  // The frame picture goes after the screen and its bar are built, so it is the view itself that
  // must notice that it is missing.
  StartupState::GetInstance().loadingBarFrame.reset();
  auto& view = Bind<UguiCheckVersionView>(*check);
  EXPECT_FALSE(view.LoadingBarGroup()->ActiveSelf());
}

TEST_F(UguiScreenViewsTest, TheServerLabelGoesWhileTheServerPickerIsHidden) {
  // TearDown does not restore this flag, so the test saves it here and puts it back at the end.
  const bool desktop = StartupState::GetInstance().desktopModeEnabled;
  // The fonts must exist before Init, which builds the form.
  Graphics::CreateFont();
  GameFont::InitRenderers();
  auto login = std::make_shared<LoginPCScreen>();
  login->Init();
  auto& view = Bind<UguiLoginView>(*login);
  // The labels line up with the form: 10 to the left of the user name box. The rows are 25 apart,
  // in the order server, account, password.
  const int32_t fx = login->usernameTextBox->cx - 10;
  ASSERT_TRUE(view.ServerLabel()->IsShown());
  EXPECT_EQ(view.ServerLabel()->X(), fx);
  EXPECT_EQ(view.AccountLabel()->Y(), view.ServerLabel()->Y() + 25);
  EXPECT_EQ(view.PasswordLabel()->Y(), view.ServerLabel()->Y() + 50);
  // Review mode on and desktop mode off together hide the server picker. Its label must go with
  // it, while the other two keep their place.
  DataCenter::isReviewMode = true;
  StartupState::GetInstance().desktopModeEnabled = false;
  view.Tick();
  EXPECT_FALSE(view.ServerLabel()->IsShown());
  EXPECT_TRUE(view.AccountLabel()->IsShown());
  EXPECT_TRUE(view.PasswordLabel()->IsShown());
  EXPECT_EQ(view.AccountLabel()->X(), fx);
  StartupState::GetInstance().desktopModeEnabled = desktop;
  // The view was bound to the screen by address, so it is dropped first, then the screen, and the
  // fonts come last.
  views.clear();
  login.reset();
  LoginPCScreen::ResetForTests();
  GameFont::ResetForTests();
  Graphics::ResetFontsForTests();
}

TEST_F(UguiScreenViewsTest, TheTokenLoginShowsItsLogoAboveTheFormAndTheServerCaption) {
  Graphics::CreateFont();
  GameFont::InitRenderers();
  auto sdk = std::make_shared<SdkLoginScreen>();
  sdk->Init();
  auto& view = Bind<UguiSdkLoginView>(*sdk);
  // Whether there is a logo is the screen's decision. Its place, 25 above the form, is checked
  // only when it is there.
  EXPECT_EQ(view.Logo()->IsShown(), sdk->ShowsLogo());
  if (sdk->ShowsLogo()) {
    EXPECT_EQ(view.Logo()->X(), sdk->CenterX());
    EXPECT_EQ(view.Logo()->Y(), sdk->FormY() - 25);
    EXPECT_EQ(view.Logo()->IconId(), 37);
  }
  ASSERT_TRUE(view.ServerCaption()->IsShown());
  EXPECT_EQ(view.ServerCaption()->Text(), sdk->ServerCaption());
  EXPECT_EQ(view.ServerCaption()->X(), sdk->CenterX());
  EXPECT_EQ(view.ServerCaption()->Y(), sdk->ServerCaptionY());
  views.clear();
  sdk.reset();
  // The static pointer would otherwise still name the screen just released.
  SdkLoginScreen::instance = nullptr;
  GameFont::ResetForTests();
  Graphics::ResetFontsForTests();
}

// Gives the menu six buttons but only five texts, so that the last button has no text to show.
class MenuLabelsTest : public UguiScreenViewsTest {
 protected:
  void SetUp() override {
    // The captions are shared by the whole program, so the real ones are kept and put back in
    // TearDown.
    saved = Caption::systemMenuItems;
    Caption::systemMenuItems = {u"Đổi mật khẩu", u"Hệ thống", u"Hình ảnh", u"Xóa dữ liệu", u"Bàn phím"};
    for (int32_t i = 0; i < 6; ++i) {
      // The buttons have no caption of their own; the texts come from the menu labels drawn over
      // them. They start at y 20 and are 30 apart.
      buttons.push_back(std::make_shared<Button>(100, 20 + i * 30, 0, 0, u"", screen.get(), 1006 + i, 59));
    }
  }
  void TearDown() override {
    Caption::systemMenuItems = saved;
    // The buttons were given a raw pointer to the base fixture's screen, so they are released
    // before the base teardown.
    buttons.clear();
    UguiScreenViewsTest::TearDown();
  }
  std::vector<std::u16string> saved;
  std::vector<std::shared_ptr<UiControl>> buttons;
  std::shared_ptr<Engine::Platform::RetainedNode> layer =
      Engine::Platform::RetainedNode::Create("menu", nullptr);
};

TEST_F(MenuLabelsTest, SixButtonsAndFiveTextsShowFiveLabelsOnlyWhileOpen) {
  UguiMenuLabels labels(layer.get());
  // State 1 is not the open state: a label is made for each button, but none is shown.
  labels.Refresh(1, buttons);
  ASSERT_EQ(labels.Count(), 6u);
  for (size_t i = 0; i < labels.Count(); ++i) EXPECT_FALSE(labels.At(i).IsShown()) << i;
  labels.Refresh(UguiMenuLabels::OpenMenuState, buttons);
  for (size_t i = 0; i < 5; ++i) {
    ASSERT_TRUE(labels.At(i).IsShown()) << i;
    EXPECT_EQ(labels.At(i).Text(), Caption::systemMenuItems[i]);
    EXPECT_EQ(labels.At(i).X(), buttons[i]->cx - 5);
    EXPECT_EQ(labels.At(i).Y(), buttons[i]->cy + 8);
  }
  // The sixth button has no entry in the caption list. Its label exists but stays hidden, and the
  // list is not read past its end.
  EXPECT_FALSE(labels.At(5).IsShown());
  // The pool keeps its labels when the menu has fewer buttons.
  labels.Refresh(UguiMenuLabels::OpenMenuState, {buttons[0]});
  EXPECT_EQ(labels.Count(), 6u);
  EXPECT_FALSE(labels.At(1).IsShown());
}

TEST_F(MenuLabelsTest, APressedButtonsLabelMovesOnePixelRightAndDown) {
  UguiMenuLabels labels(layer.get());
  // The list holds plain controls, so the button type has to be restored to reach forcePressed.
  std::static_pointer_cast<Button>(buttons[2])->forcePressed = true;
  labels.Refresh(UguiMenuLabels::OpenMenuState, buttons);
  EXPECT_EQ(labels.At(2).X(), buttons[2]->cx - 5 + 1);
  EXPECT_EQ(labels.At(2).Y(), buttons[2]->cy + 8 + 1);
  // The neighbour proves that the shift belongs to the pressed button alone and not to the whole
  // menu.
  EXPECT_EQ(labels.At(1).X(), buttons[1]->cx - 5);
}

TEST_F(UguiScreenViewsTest, TheStoryBackgroundGoesOnceTheExitCountdownStarts) {
  auto story = std::make_shared<StoryScreen>(0, u"", u"");
  story->backgroundImage = Image(64, 36);
  auto& view = Bind<UguiStoryView>(*story);
  view.Render();
  EXPECT_NE(story->backgroundImage, nullptr);
  // Once the countdown is above 0, rendering clears the screen's own image pointer. The view
  // therefore changes the screen here and does not just hide a picture.
  story->exitCountdown = 1;
  view.Render();
  EXPECT_EQ(story->backgroundImage, nullptr);
}

// One character that has fully appeared, with the slide-in stopped: the resting state of the
// screen. Each test changes the one thing it is about before binding, or afterwards followed by a
// Tick.
class SelectCharViewTest : public UguiScreenViewsTest {
 protected:
  void SetUp() override {
    SelectCharScreen::ResetForTests();
    select = std::make_shared<SelectCharScreen>();
    select->Init();
    auto entry = std::make_shared<CharSlot>(select.get());
    entry->character = std::make_shared<Character>();
    entry->character->name = u"Kiếm Khách";
    entry->hasAppeared = true;
    // Set after Init, so this single entry replaces whatever Init put in the list.
    select->charEntries = {entry};
    // While this animator runs the view shows only the pedestals, so it must be stopped for names
    // and empty signs to appear.
    select->slotAnimator->isRunning = false;
  }
  std::shared_ptr<SelectCharScreen> select;
};

TEST_F(SelectCharViewTest, OneCharacterAndThreeSlotsGiveThreePedestalsANamedSlotAndTwoEmptyOnes) {
  // The expectations below index three slots, so a different count ends the test here.
  ASSERT_EQ(select->SlotCount(), 3);
  auto& view = Bind<UguiSelectCharView>(*select);
  ASSERT_EQ(view.Pedestals().size(), 3u);
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(view.Pedestals()[i]->IsShown());
    EXPECT_EQ(view.Pedestals()[i]->X(), select->PedestalCenterX(i));
    EXPECT_EQ(view.Pedestals()[i]->Y(), select->PedestalBottomY(i));
  }
  ASSERT_EQ(view.Decorations().size(), 3u);
  const auto& named = *view.Decorations()[0];
  const int32_t x = select->SlotCenterX(0);
  // Legacy y grows downwards, so the name at y - 56 and the level at y - 66 stand above the slot's
  // base, with the level higher up. The empty sign at + 40 and its text at + 55 lie below it.
  const int32_t y = select->SlotBaseY(0);
  ASSERT_TRUE(named.name->IsShown());
  EXPECT_EQ(named.name->Text(), u"Kiếm Khách");
  EXPECT_EQ(named.name->X(), x);
  EXPECT_EQ(named.name->Y(), y - 56);
  EXPECT_EQ(named.level->Text(), Caption::levelPrefix + u"0");
  EXPECT_EQ(named.level->Y(), y - 66);
  EXPECT_TRUE(named.shadow->IsShown());
  EXPECT_EQ(named.shadow->IconId(), 642);
  EXPECT_FALSE(named.emptyIcon->IsShown());
  // Slots 1 and 2 have no entry in charEntries and so show the create sign in place of a name and
  // shadow.
  for (int32_t i = 1; i < 3; ++i) {
    const auto& empty = *view.Decorations()[i];
    EXPECT_FALSE(empty.name->IsShown());
    EXPECT_FALSE(empty.shadow->IsShown());
    ASSERT_TRUE(empty.emptyIcon->IsShown());
    EXPECT_EQ(empty.emptyIcon->IconId(), 57);
    EXPECT_EQ(empty.emptyIcon->Y(), select->SlotBaseY(i) + 40);
    EXPECT_EQ(empty.emptyLabel->Text(), Caption::createCharacter);
    EXPECT_EQ(empty.emptyLabel->Y(), select->SlotBaseY(i) + 55);
  }
}

TEST_F(SelectCharViewTest, WhileTheSlotsSlideInOnlyThePedestalsShow) {
  select->slotAnimator->isRunning = true;
  auto& view = Bind<UguiSelectCharView>(*select);
  EXPECT_EQ(view.Pedestals().size(), 3u);
  EXPECT_TRUE(view.Pedestals()[0]->IsShown());
  for (const auto& decoration : view.Decorations()) {
    EXPECT_FALSE(decoration->name->IsShown());
    EXPECT_FALSE(decoration->emptyIcon->IsShown());
    EXPECT_FALSE(decoration->emptyLabel->IsShown());
  }
}

TEST_F(SelectCharViewTest, AStillAppearingCharacterShowsNeitherDecorationNorEmptySign) {
  // The entry still occupies the slot, so the empty sign stays away, and the name and shadow wait
  // until the character has appeared. The slot shows nothing in the meantime.
  select->charEntries[0]->hasAppeared = false;
  auto& view = Bind<UguiSelectCharView>(*select);
  const auto& slot = *view.Decorations()[0];
  EXPECT_FALSE(slot.name->IsShown());
  EXPECT_FALSE(slot.shadow->IsShown());
  EXPECT_FALSE(slot.emptyIcon->IsShown());
  EXPECT_FALSE(slot.emptyLabel->IsShown());
}

TEST_F(SelectCharViewTest, ReviewModeMovesTheExitButton15Lower) {
  auto& view = Bind<UguiSelectCharView>(*select);
  const int32_t bottom = DataCenter::GetInstance().heightScreen;
  EXPECT_EQ(view.ExitIcon()->Y(), bottom - 60);
  EXPECT_EQ(view.ExitLabel()->Y(), bottom - 112);
  // The offset is added to the bottom edge, so the icon goes from bottom - 60 to bottom - 45. The
  // test sets the offset itself and leaves the review flag alone; the view depends on the offset.
  select->reviewOffsetY = 15;
  view.Tick();
  EXPECT_EQ(view.ExitIcon()->X(), 32);
  EXPECT_EQ(view.ExitIcon()->Y(), bottom + 15 - 60);
  EXPECT_EQ(view.ExitLabel()->X(), 36);
  EXPECT_EQ(view.ExitLabel()->Y(), bottom + 15 - 112);
}

TEST_F(SelectCharViewTest, CreateModeShowsTheLooksAndHidesTheDescriptionUntilTheFrameHasOpened) {
  select->SetCreateMode(true);
  // Both animators are stopped after the mode switch, so that nothing the switch may have started
  // hides the looks.
  select->lookButtonAnimator->isRunning = false;
  select->slotAnimator->isRunning = false;
  auto& view = Bind<UguiSelectCharView>(*select);
  EXPECT_FALSE(view.SelectLayer()->ActiveSelf());
  EXPECT_TRUE(view.CreateLayer()->ActiveSelf());
  ASSERT_EQ(view.FirstColumnLooks().size(), 5u);
  for (size_t row = 0; row < 5; ++row) {
    const auto r = static_cast<int32_t>(row);
    EXPECT_TRUE(view.FirstColumnLooks()[row]->IsShown());
    EXPECT_EQ(view.FirstColumnLooks()[row]->IconId(), select->LookIconId(0, r));
    // Each look's icon and height come from the screen, so the view is checked against the same
    // functions that define the layout. Row index 4 is the one without a second icon.
    EXPECT_EQ(view.FirstColumnLooks()[row]->Y(), select->LookIconY(r));
    // Rows 4 and on have only their first icon.
    EXPECT_EQ(view.SecondColumnLooks()[row] != nullptr, row < 4) << row;
  }
  EXPECT_FALSE(view.DescriptionLayer()->ActiveSelf());
  EXPECT_FALSE(view.PreviewShadow()->IsShown());
  EXPECT_EQ(view.RevealFrame(), nullptr);
  // The frame grows with the reveal, rebuilt at each size, then the description shows.
  select->revealSize = 10;
  view.Tick();
  Engine::Platform::RetainedNode* first = view.RevealFrame();
  ASSERT_NE(first, nullptr);
  select->revealSize = 200;
  // The preview's shadow depends on the preview character having appeared, so this is set together
  // with the full size before the next Tick.
  select->previewEntry->hasAppeared = true;
  view.Tick();
  EXPECT_NE(view.RevealFrame(), nullptr);
  ASSERT_TRUE(view.DescriptionLayer()->ActiveSelf());
  EXPECT_EQ(view.DescriptionTitle()->Text(), select->PreviewName());
  // One label is made for each description line of the screen, so the count follows the text and
  // is not fixed.
  EXPECT_EQ(view.DescriptionLabels().size(), select->descriptionLines.size());
  EXPECT_TRUE(view.PreviewShadow()->IsShown());
  EXPECT_EQ(view.PreviewShadow()->X(), select->PreviewX());
}

}  // namespace
}  // namespace Nuvero::Game::Testing
