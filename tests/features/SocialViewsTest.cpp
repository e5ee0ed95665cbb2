// The chat views and the picker widgets outside the whole client, and the social registration.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SocialViewTestSupport.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "features/social/ChatFilterWindow.h"
#include "features/social/ChatWindow.h"
#include "features/social/ClanSkillInfoPopup.h"
#include "features/social/ReminderWindow.h"
#include "features/social/views/UguiChatViews.h"
#include "features/social/views/UguiClanSkillInfoPopupWidget.h"
#include "features/social/views/UguiPickerPopupWidgets.h"
#include "features/social/views/UguiSocialViewsRegistration.h"
#include "ui/ChatLogView.h"
#include "ui/ScrollView.h"
#include "views/UguiIcon.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiRichText.h"
#include "views/UguiShapes.h"
#include "views/UguiWindowFrame.h"
#include "views/UguiWindowTabStrip.h"
#include "views/ViewElementSupport.h"

namespace Nuvero::Game::Testing {
namespace {

using Localization::Caption;

// A chat-bearing window with two tabs of its own in front of the chat tab.
class TwoTabChatWindow : public ChatTabWindow {
 public:
  // The two captions take tabs 0 and 1, which makes the chat tab index 2, the number the tests
  // below select and compare with.
  explicit TwoTabChatWindow(MainScreen* owner) : ChatTabWindow(owner, 0, {u"Tổ đội", u"Bạn bè"}) {}
};
class TwoTabChatView : public UguiChatTabWindowView<TwoTabChatWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Two Tab Chat"; }
};

// The geometry helpers of the element tests.
struct Geometry : ElementTest {
  using ElementTest::PositionOf;
  using ElementTest::SolidOf;
};

class SocialViewsTest : public SocialViewTest {
 protected:
  static bool Active(const Engine::Platform::RetainedNode* node) { return node->ActiveSelf(); }
};

TEST_F(SocialViewsTest, AChatWindowShowsTheCentredTitleAndNoTabStrip) {
  ChatWindow window(game.get(), 0);
  // ViewOf shows and binds but does not call Refresh, so the title and the page checked below must
  // already be in place after binding.
  auto& view = ViewOf<UguiChatWindowView>(window);
  EXPECT_EQ(view.ViewName(), "Nuvero Chat");
  ASSERT_TRUE(view.Frame()->IsVisible());
  EXPECT_EQ(view.Frame()->Title()->Text(), Caption::message);
  EXPECT_EQ(view.Frame()->Title()->Align(), UguiWindowFrame::TitleAlignCenter);
  // The strip exists even for a window without tabs; only its root node is switched off.
  EXPECT_FALSE(Active(view.TabStrip()->Root()));
  ASSERT_EQ(view.Pages().size(), 1u);
  EXPECT_EQ(view.Pages()[0]->Name(), "channels");
  EXPECT_TRUE(view.Pages()[0]->IsShown());
}

TEST_F(SocialViewsTest, AWindowWithTabsOfItsOwnShowsTheTabbedFrameAndTheChannelsOnlyOnTheChatTab) {
  TwoTabChatWindow window(game.get());
  auto& view = ViewOf<TwoTabChatView>(window);
  // The order ends on 0 after the chat tab, so the channels page must also disappear again once it
  // has been shown, not merely start hidden.
  for (const int32_t tab : {0, 1, 2, 0}) {
    window.SelectTab(tab);
    // The test itself brings the view up to date after each tab change, before reading it.
    view.Refresh();
    EXPECT_TRUE(view.Frame()->IsVisible()) << tab;
    // With the strip showing, the frame carries no title text; the centred title belongs to the
    // window without tabs.
    EXPECT_TRUE(view.Frame()->Title()->Text().empty()) << tab;
    EXPECT_TRUE(Active(view.TabStrip()->Root())) << tab;
    EXPECT_EQ(view.Pages()[0]->IsShown(), tab == 2) << tab;
  }
}

// A view that leaves the chat to a window of its own.
class HeaderlessChatView : public TwoTabChatView {
 public:
  // Returned by reference, so the text is kept in a member that lives as long as the view.
  const std::u16string& HeaderlessTitle() override { return title; }
  bool PaintsChatTabWindow(TwoTabChatWindow&) override { return false; }
  const std::u16string title = u"Bạn bè";
};

TEST_F(SocialViewsTest, AViewThatDoesNotPaintTheChatShowsItsOwnTitleAndNeitherStripNorChannels) {
  TwoTabChatWindow window(game.get());
  // Tab 2 is the one on which the channels would otherwise show, so a hidden page here can only
  // come from the view declining to paint the chat.
  window.SelectTab(2);
  auto& view = ViewOf<HeaderlessChatView>(window);
  view.Refresh();
  EXPECT_EQ(view.Frame()->Title()->Text(), u"Bạn bè");
  EXPECT_FALSE(Active(view.TabStrip()->Root()));
  EXPECT_FALSE(view.Pages()[0]->IsShown());
}

TEST_F(SocialViewsTest, TheFilterWindowShowsItsPanelAndHeadings) {
  ChatFilterWindow window(0, game.get());
  auto& view = ViewOf<UguiChatFilterWindowView>(window);
  // This window stands on a panel of its own instead of the titled frame, so the frame stays
  // hidden while the panel is claimed and active.
  EXPECT_FALSE(view.Frame()->IsVisible());
  ASSERT_TRUE(view.Panel()->IsClaimed());
  EXPECT_TRUE(Active(view.Panel()->Frame().Root()));
  EXPECT_EQ(view.ChannelsLabel()->Text(), Caption::chooseGeneralChannelMessageTypes);
  EXPECT_EQ(view.OptimalLabel()->Text(), Caption::optimalSettingsLabel);
  EXPECT_EQ(view.ChannelsLabel()->X(), 15);
  EXPECT_EQ(view.ChannelsLabel()->Y(), 15);
  EXPECT_EQ(view.OptimalLabel()->Y(), 105);
}

TEST_F(SocialViewsTest, TheEmoticonWidgetShowsTheVisibleRowsAndSinksThePressedIcon) {
  EmoticonPickerPopup popup(0, 0, 6003, nullptr);
  auto& widget = WidgetOf<UguiEmoticonPickerPopupWidget>(popup);
  // Rows of five: 35 icons make seven rows. A widget exists for each icon, but only the first six
  // rows, 6 * 5 = 30, are claimed.
  ASSERT_EQ(widget.Emoticons().size(), 35u);
  EXPECT_EQ(widget.Emoticons()[34]->Icon()->Node()->Name(), "emoticon34");
  // The grid shows a row of margin below its 80 pixels: the seventh row is left out.
  for (size_t i = 0; i < 35; ++i) EXPECT_EQ(widget.Emoticons()[i]->IsClaimed(), i < 30) << i;
  const int32_t before = widget.Emoticons()[6]->Configurations();
  // The press is set directly on the grid, with no touch involved; the widget learns of it at its
  // next Refresh.
  popup.EmoticonGrid()->pressedCell = 6;
  // The first refresh sees the press and configures icon 6 again; the second finds nothing changed
  // and must leave it alone. Two refreshes therefore add one configuration, and the neighbour,
  // icon 5, gains none.
  widget.Refresh();
  widget.Refresh();
  EXPECT_EQ(widget.Emoticons()[6]->Configurations(), before + 1);
  EXPECT_EQ(widget.Emoticons()[5]->Configurations(), before);
}

TEST_F(SocialViewsTest, ThePressedColourIsOnePixelInTwoSmallerAndOutlinedInWhite) {
  ColorPickerPopup popup(0, 0, 0, nullptr);
  // Set before the widget is made, because WidgetOf refreshes it once and the checks below read
  // the result of that refresh.
  popup.ColorGrid()->pressedCell = 5;
  auto& widget = WidgetOf<UguiColorPickerPopupWidget>(popup);
  ASSERT_EQ(widget.Cells().size(), 16u);
  auto& pressed = *widget.Cells()[5];
  auto& plain = *widget.Cells()[6];
  // Cell 5 is the second of the second row, cell 6 the third.
  const LegacyRect down = Geometry::SolidOf(pressed.Swatch().Icon());
  const LegacyRect up = Geometry::SolidOf(plain.Swatch().Icon());
  // Both cells share a row, so the plain swatch gives the unpressed figures: top 23, width 15. The
  // pressed one starts a pixel further in, at 24, and loses a pixel on each side: 15 - 2 = 13.
  EXPECT_FLOAT_EQ(down.x, 24);
  EXPECT_FLOAT_EQ(down.y, 24);
  EXPECT_FLOAT_EQ(down.w, 13);
  EXPECT_FLOAT_EQ(up.x, 43);
  EXPECT_FLOAT_EQ(up.y, 23);
  EXPECT_FLOAT_EQ(up.w, 15);
  // The outline's corner lies outside the swatch: 21 against the pressed swatch's 24, three pixels
  // out on both axes.
  EXPECT_EQ(Geometry::PositionOf(pressed.Outline().Root()), (std::pair<float, float>{21, 21}));
  // The top edge stands for the whole outline, and its red channel is enough to tell white, 1.0,
  // from the grey, 0x55 / 255 or about 0.33.
  const auto white = pressed.Outline().Top()->GetImage()->GetColor();
  const auto grey = plain.Outline().Top()->GetImage()->GetColor();
  EXPECT_FLOAT_EQ(white.r, 1.0f);
  EXPECT_FLOAT_EQ(grey.r, 0x55 / 255.0f);
  const auto swatch = pressed.Swatch().Icon()->GetImage()->GetColor();
  EXPECT_FLOAT_EQ(swatch.r, 1.0f);  // orange 0xFF4400
  EXPECT_FLOAT_EQ(swatch.g, 0x44 / 255.0f);
}

TEST_F(SocialViewsTest, TheSkillPopupWidgetShowsOneRichRowPerLineAndFollowsTheButtons) {
  ClanSkillInfoPopup popup(0, 0, 220, nullptr, u"c#mocHỏa\r\nc#greenHỗ trợ tự động\r\nLevel yêu cầu: 3",
                           false);
  // The text breaks at each \r\n, two breaks giving three lines. Asserted because the loop below
  // indexes Lines() up to 2.
  ASSERT_EQ(popup.Lines().size(), 3u);
  auto& widget = WidgetOf<UguiClanSkillInfoPopupWidget>(popup);
  EXPECT_TRUE(widget.Frame().IsClaimed());
  ASSERT_EQ(widget.Lines().Count(), 3);
  for (size_t i = 0; i < 3; ++i) {
    const auto& row = widget.Lines().RowAt(i);
    // Rows are 13 apart from the top of the list, so the three stand at 0, 13 and 26.
    EXPECT_EQ(Geometry::PositionOf(row.Root()).second, 13.0f * static_cast<float>(i)) << i;
    EXPECT_EQ(row.Text()->Text(), popup.Lines()[i]) << i;
  }
  EXPECT_EQ(widget.Buttons().Widgets().size(), 2u);

  // Its row of the social registration registers it.
  const auto registration =
      UguiSocialViewsRegistration::RowRegistration(UguiSocialViewsRegistration::Row::ClanSkillInfoPopup);
  // An assertion, not an expectation, since the next line calls the function and an empty one must
  // not be called.
  ASSERT_NE(registration, nullptr);
  // Runs this single row without Install or RegisterAll; that alone must give the popup's type a
  // widget factory.
  registration();
  EXPECT_NE(UguiControlWidgets::FactoryFor(popup), nullptr);

  // A shorter text hides the rows left over.
  ClanSkillInfoPopup shorter(0, 0, 220, nullptr, u"c#mocHỏa", true);
  // The same widget is bound to a second popup, so its rows are reused. Count drops from 3 to 1,
  // yet row 1 can still be reached and is merely inactive.
  widget.Bind(&shorter);
  widget.Refresh();
  EXPECT_EQ(widget.Lines().Count(), 1);
  EXPECT_TRUE(Active(widget.Lines().RowAt(0).Root()));
  EXPECT_FALSE(Active(widget.Lines().RowAt(1).Root()));
}

TEST_F(SocialViewsTest, TheRegistrationRunsItsNineteenRowsInOrderAndRegistersOnlyExactTypes) {
  // The position in this list is the row's number: PartyWindow is 1 and ClanSkillInfoPopup 18, the
  // values the two lambdas below record.
  const std::vector<std::string> expected{"ChatWindow",
                                          "PartyWindow",
                                          "MailboxWindow",
                                          "SendMailWindow",
                                          "ChatFilterWindow",
                                          "ClanWindow",
                                          "ClanListWindow",
                                          "CreateClanWindow",
                                          "ClanAnnouncementWindow",
                                          "ClanFundDonateWindow",
                                          "ClanFundWithdrawWindow",
                                          "ClanSalaryWindow",
                                          "AddFriendWindow",
                                          "RelationshipWindow",
                                          "MailDetailPopup",
                                          "RecentRecipientsPopup",
                                          "EmoticonPickerPopup",
                                          "ColorPickerPopup",
                                          "ClanSkillInfoPopup"};
  // Has to hold before the loop, which indexes RowTypes by the length of the expected list.
  ASSERT_EQ(UguiSocialViewsRegistration::RowCount, expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(UguiSocialViewsRegistration::RowTypes[i], expected[i]);

  using Row = UguiSocialViewsRegistration::Row;
  // Static so that lambdas without a capture can reach it, and cleared because it would keep its
  // contents if the test ran again in the same process.
  static std::vector<int> ran;
  ran.clear();
  // Row 18 is filled before row 1 on purpose: the result {1, 18} then shows that rows run in table
  // order, not in the order they were filled, and that each ran once.
  UguiSocialViewsRegistration::Fill(Row::ClanSkillInfoPopup, [] { ran.push_back(18); });
  UguiSocialViewsRegistration::Fill(Row::PartyWindow, [] { ran.push_back(1); });
  UguiSocialViewsRegistration::Install();
  UguiViewRegistry::RegisterAll();
  EXPECT_EQ(ran, (std::vector<int>{1, 18}));

  EXPECT_TRUE(UguiViews::HasView(typeid(ChatWindow)));
  EXPECT_TRUE(UguiViews::HasView(typeid(ChatFilterWindow)));
  // ChatTabWindow is a base class with no row of its own, and ReminderWindow is not in the list
  // either, so looking up their exact types finds no view.
  EXPECT_FALSE(UguiViews::HasView(typeid(ChatTabWindow)));
  EXPECT_FALSE(UguiViews::HasView(typeid(ReminderWindow)));
  EmoticonPickerPopup emoticons(0, 0, 6003, nullptr);
  ColorPickerPopup colors(0, 0, 6010, nullptr);
  // A control that no social row names: its missing factory shows that the lookup does not fall
  // back to some general widget.
  ChatLogView log(0, 0, 100, 50, nullptr, 0, 5006, 16);
  EXPECT_NE(UguiControlWidgets::FactoryFor(emoticons), nullptr);
  EXPECT_NE(UguiControlWidgets::FactoryFor(colors), nullptr);
  EXPECT_EQ(UguiControlWidgets::FactoryFor(log), nullptr);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
