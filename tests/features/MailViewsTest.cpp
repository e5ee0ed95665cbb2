// The mailbox and composer views and the widgets of the mail detail and recent-recipients popups,
// outside the whole client: what each shows for the window's state, and what each rebuilds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SocialViewTestSupport.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/CurrencyCodes.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/Thu.h"
#include "features/social/MailDetailPopup.h"
#include "features/social/MailboxWindow.h"
#include "features/social/RecentRecipientsPopup.h"
#include "features/social/views/UguiMailPopupWidgets.h"
#include "features/social/views/UguiMailboxViews.h"
#include "features/social/views/UguiSocialViewsRegistration.h"
#include "ui/ScrollView.h"
#include "ui/TextBox.h"
#include "views/UguiCurrencyIcon.h"
#include "views/UguiIcon.h"
#include "views/UguiItemSlot.h"
#include "views/UguiLabel.h"
#include "views/UguiToggleWidgets.h"
#include "views/UguiViews.h"
#include "views/UguiWindowFrame.h"
#include "views/UguiWindowTabStrip.h"
#include "views/ViewElementSupport.h"

namespace Nuvero::Game::Testing {
namespace {

using Localization::Caption;

// Builds mailbox windows over three known mails and reads back the labels, icons and rows of their
// views. The tests change the window, a mail or the clock and then call Refresh by hand, because a
// view takes over the new state only then.
class MailViewsTest : public SocialViewTest {
 protected:
  void SetUp() override {
    SocialViewTest::SetUp();
    // A clock the test turns: the mails expire a day after its start.
    Utils::SetClockSource({[] { return nowMillis; }, {}});
    game->vThu.clear();
    // Mails 1 to 3 are titled A, B and C. The second is already read and the third carries 500
    // silver, so one list covers rows with and without an attachment.
    for (int32_t i = 0; i < 3; ++i) {
      auto mail = std::make_shared<Thu>();
      mail->id = i + 1;
      mail->title = u"Thư " + std::u16string(1, static_cast<char16_t>(u'A' + i));
      mail->sender = u"Lan";
      mail->isRead = i == 1;
      // The expiry is in whole seconds, so the clock's extra 500 ms drop out: 1,700,000,000 +
      // 86,400 = 1,700,086,400, which still fits 32 bits.
      mail->expireTime = static_cast<int32_t>(nowMillis / 1000) + 86400;
      if (i == 2) mail->bac = 500;
      game->vThu.push_back(mail);
    }
  }
  void TearDown() override {
    game->vThu.clear();
    // Takes the test clock away again, so that code running after this test does not read its
    // frozen time.
    Utils::SetClockSource({});
    SocialViewTest::TearDown();
  }
  std::shared_ptr<MailboxWindow> Mailbox() {
    auto window = MakeBagTabWindow<MailboxWindow>(Owner());
    // The views work on the window they were made for, so the fixture holds each one until after
    // TearDown, even when the test's own pointer is gone.
    kept.push_back(window);
    return window;
  }
  // Tells visibility by the label's node: a hidden text may still hold its old string, so the
  // string alone proves nothing.
  static bool Shown(const UguiSocialText& text) { return Active(text.Label()->Node()); }

  // Static so that the clock's lambda can read it without a capture, which also means that a
  // changed value carries over to the next test. It starts 500 ms into a second, leaving room to
  // move without reaching the next one.
  inline static int64_t nowMillis = 1'700'000'000'500;
  std::vector<std::shared_ptr<MailboxWindow>> kept;
};

TEST_F(MailViewsTest, TheHiddenHeaderShowsTheMailboxFrameAndWritingShowsTheStripAndTheComposer) {
  auto window = Mailbox();
  auto& view = ViewOf<UguiMailboxWindowView>(*window);
  EXPECT_EQ(view.ViewName(), "Nuvero Mailbox");
  ASSERT_TRUE(view.Frame()->IsVisible());
  EXPECT_EQ(view.Frame()->Title()->Text(), Caption::mailbox);
  EXPECT_EQ(view.Frame()->Title()->Align(), UguiWindowFrame::TitleAlignCenter);
  EXPECT_FALSE(view.TabStrip()->IsVisible());
  EXPECT_TRUE(view.ListPage()->IsShown());
  EXPECT_FALSE(view.ComposePage()->IsShown());

  // The compose tab selected while the header still hides is not painted, so not shown.
  window->SelectTab(window->ComposeTab());
  // The tab is switched but the header still hides, so neither page may show: the composer waits
  // for the header, and the list is no longer the selected tab.
  view.Refresh();
  EXPECT_FALSE(view.ComposePage()->IsShown());
  EXPECT_FALSE(view.ListPage()->IsShown());

  // Null means there is no mail to reply to; the composer opens empty and the tab strip appears
  // with it.
  window->OpenCompose(nullptr);
  view.Refresh();
  EXPECT_TRUE(view.TabStrip()->IsVisible());
  EXPECT_TRUE(view.ComposePage()->IsShown());
  EXPECT_FALSE(view.ListPage()->IsShown());
  auto& body = view.ComposePage()->Body();
  // The three lower captions are placed from the window's bottom edge, so their expected positions
  // follow its height.
  const int32_t h = window->height;
  // The order has to match the indices of body.Label, since the loop below pairs the two by
  // position.
  const std::vector<std::pair<std::u16string, std::pair<int32_t, int32_t>>> labels{
      {Caption::mailSubjectLabel, {60, 43}}, {Caption::recipientLabel, {60, 68}},
      {Caption::contentLabel, {60, 92}},     {Caption::attachmentLabel, {60, h - 68}},
      {Caption::itemLabel, {204, h - 68}},   {Caption::feeLabel, {60, h - 28}}};
  for (size_t i = 0; i < labels.size(); ++i) {
    const UguiLabel* label = body.Label(i)->Label();
    EXPECT_EQ(label->Text(), labels[i].first) << i;
    EXPECT_EQ(std::make_pair(label->X(), label->Y()), labels[i].second) << i;
    EXPECT_EQ(label->Align(), UguiDraw::AlignRight) << i;
  }
  // The fee of an empty mail is already 10.
  EXPECT_EQ(body.FeeValue()->Label()->Text(), u"10");
  EXPECT_TRUE(Active(body.FeeIcon()->Root()));
  EXPECT_TRUE(Active(body.Attachment()->Root()));

  // The bag stays the bag page's.
  window->SelectTab(window->GetLastTabIndex());
  // The last tab is the bag, whose page is the first of the view's pages.
  view.Refresh();
  EXPECT_FALSE(view.ComposePage()->IsShown());
  EXPECT_TRUE(view.Pages()[0]->IsShown());
}

TEST_F(MailViewsTest, ThePercentLineFollowsTheSilverBox) {
  auto window = Mailbox();
  window->OpenCompose(nullptr);
  auto& view = ViewOf<UguiMailboxWindowView>(*window);
  auto& body = view.ComposePage()->Body();
  struct Case {
    const char16_t* silver;
    bool shown;
  };
  // The empty box comes first and last, so the line is also checked for hiding again after it was
  // shown. An amount of 0 hides it like an empty box.
  const Case cases[] = {{u"", false}, {u"250", true}, {u"0", false}, {u"1", true}, {u"", false}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    window->silverInput->SetText(c.silver);
    view.Refresh();
    EXPECT_EQ(Shown(*body.PercentValue()), c.shown) << i;
    EXPECT_EQ(Active(body.PercentIcon()->Root()), c.shown) << i;
    if (c.shown) {
      // The text is the rate and not a computed fee: it reads the same for 250 silver and for 1.
      EXPECT_EQ(body.PercentValue()->Label()->Text(), u"1%");
    }
  }
}

TEST_F(MailViewsTest, RowsShowOnlyListedMailsWithTheirPartsAndTheCountLine) {
  auto window = Mailbox();
  // Selected and pressed are set on different rows, so the two effects can be told apart.
  window->MailListView()->selectedIndex = 0;
  window->MailListView()->pressedIndex = 1;
  auto& view = ViewOf<UguiMailboxWindowView>(*window);
  auto& rows = *view.ListPage()->Rows();
  ASSERT_EQ(rows.Count(), 3);
  struct Expect {
    bool selected;
    int32_t titleX;
    bool attachment;
  };
  // The pressed row's title moves one unit to the right, from 60 to 61, while the selected row
  // keeps its place and shows the selection picture. The third mail's 500 silver gives it the
  // attachment text.
  const Expect expect[] = {{true, 60, false}, {false, 61, false}, {false, 60, true}};
  const int32_t listWidth = window->MailListView()->width;
  for (size_t i = 0; i < 3; ++i) {
    auto& row = rows.RowAt(i);
    EXPECT_EQ(row.Title().Label()->Text(), game->vThu[i]->title) << i;
    EXPECT_EQ(row.Title().Label()->X(), expect[i].titleX) << i;
    EXPECT_EQ(row.Selection().Icon()->GetImage()->Enabled(), expect[i].selected) << i;
    EXPECT_EQ(Shown(row.Attachment()), expect[i].attachment) << i;
    EXPECT_EQ(row.Sender().Label()->Text(), u"Lan");
    EXPECT_EQ(row.Remaining().Label()->Text(),
              Caption::mailRemainingPrefix + Utils::GetTextTimeFormSeconds(86400));
    // Right-aligned, 6 units inside the list's right edge.
    EXPECT_EQ(row.Remaining().Label()->X(), listWidth - 6);
    EXPECT_EQ(row.Remaining().Label()->Align(), UguiDraw::AlignRight);
    EXPECT_TRUE(Active(row.Check().Widget().Root()));
  }
  EXPECT_EQ(view.ListPage()->Quantity()->Label()->Text(),
            Caption::quantityPrefix + u"3 " + Caption::mailLimitNote);

  // The list shrank without a rebuild: more boxes than mails, rows only for the mails left.
  game->vThu.pop_back();
  // The window still has three boxes, so a view that counted boxes instead of mails would read
  // past the end of the list.
  ASSERT_EQ(window->MailCheckBoxes().size(), 3u);
  view.Refresh();
  EXPECT_EQ(rows.Count(), 2);
  // The row is switched off and kept for reuse, so it can still be asked for after the count has
  // dropped to 2.
  EXPECT_FALSE(Active(rows.RowAt(2).Root()));
  EXPECT_EQ(view.ListPage()->Quantity()->Label()->Text(),
            Caption::quantityPrefix + u"2 " + Caption::mailLimitNote);
  // A missing mail leaves its row out.
  game->vThu[0].reset();
  view.Refresh();
  // The rows close up over the gap: the first row now shows the mail at index 1.
  EXPECT_EQ(rows.Count(), 1);
  EXPECT_EQ(rows.RowAt(0).Title().Label()->Text(), game->vThu[1]->title);
}

TEST_F(MailViewsTest, TheTimeLeftAndTheCountLineAreFormattedOnlyWhenTheirNumberChanges) {
  auto window = Mailbox();
  auto& view = ViewOf<UguiMailboxWindowView>(*window);
  auto& row = view.ListPage()->Rows()->RowAt(0);
  // Stores counts how often a text was written, which shows repeated formatting that the resulting
  // string would not.
  const int32_t stores = row.RemainingText().Stores();
  const int32_t countStores = view.ListPage()->CountText().Stores();
  // The clock goes from 500 to 900 ms, so the seconds left are unchanged and nothing may be
  // written.
  nowMillis += 400;  // the same second
  view.Refresh();
  EXPECT_EQ(row.RemainingText().Stores(), stores);
  EXPECT_EQ(view.ListPage()->CountText().Stores(), countStores);
  // One hour later 86,400 - 3,600 = 82,800 seconds are left, which is one new text. The number of
  // mails is the same, so the count line stays untouched.
  nowMillis += 3600 * 1000;
  view.Refresh();
  EXPECT_EQ(row.RemainingText().Stores(), stores + 1);
  EXPECT_EQ(row.Remaining().Label()->Text(),
            Caption::mailRemainingPrefix + Utils::GetTextTimeFormSeconds(82800));
  EXPECT_EQ(view.ListPage()->CountText().Stores(), countStores);
  // Puts the shared clock back for the tests that follow. The checks above are EXPECTs, which do
  // not leave the test early, so this line is reached even when one fails.
  nowMillis -= 3600 * 1000 + 400;
}

TEST_F(MailViewsTest, ADetailPopupShowsItsAmountsWithTheirCurrenciesAndHidesThemWhenClaimed) {
  auto mail = std::make_shared<Thu>();
  mail->title = u"Quà";
  mail->sender = u"Minh";
  mail->content = u"Một dòng";
  // Three of the currencies are set and the others stay at zero, so the widget has to skip the
  // unset ones.
  mail->vang = 2;
  mail->bacKhoa = 1500;
  mail->exp = 1234567;
  // The template is added before the item that refers to it is made.
  AddTemplate(5, 3);
  mail->item = std::make_shared<Item>(5);
  auto window = Mailbox();
  MailDetailPopup popup(10, 10, 0, window.get(), mail);
  auto& widget = WidgetOf<UguiMailDetailPopupWidget>(popup);
  EXPECT_TRUE(widget.AttachmentShown());
  EXPECT_EQ(widget.Title().Label()->Text(), u"Quà");
  EXPECT_EQ(widget.Sender().Label()->Text(), u"Minh");
  EXPECT_TRUE(Shown(widget.AttachmentLabel()));
  struct Slot {
    const char16_t* text;
    CurrencyTypeCode code;
    int32_t y;
  };
  // The used slots close up in a fixed order, gold before locked silver before experience, 15
  // units apart from 140 down. Thousands are grouped with dots.
  const Slot slots[] = {{u"2", CurrencyTypeCode::Gold, 140},
                        {u"1.500", CurrencyTypeCode::LockedSilver, 155},
                        {u"1.234.567", CurrencyTypeCode::Experience, 170}};
  // Runs over all the slots, not just the three in use, because the spare ones must hide both
  // their text and their icon.
  for (size_t i = 0; i < UguiMailDetailPopupWidget::AmountSlots; ++i) {
    const bool used = i < std::size(slots);
    EXPECT_EQ(Shown(widget.Amount(i)), used) << i;
    EXPECT_EQ(Active(widget.AmountIcon(i).Root()), used) << i;
    if (!used) continue;
    EXPECT_EQ(widget.Amount(i).Label()->Text(), slots[i].text);
    EXPECT_EQ(widget.Amount(i).Label()->Y(), slots[i].y);
    EXPECT_EQ(widget.AmountCurrency(i), ToInt(slots[i].code)) << i;
  }
  // Locked silver shows the lock on its icon, and experience shows its icon's second picture.
  EXPECT_TRUE(Active(widget.AmountIcon(1).Lock()->Node()));
  EXPECT_TRUE(Active(widget.AmountIcon(2).Secondary()->Node()));
  EXPECT_TRUE(Active(widget.Attachment().Root()));
  EXPECT_EQ(widget.Attachment().GetItem(), mail->item);
  EXPECT_EQ(widget.Lines().Count(), 1);

  // An unchanged popup formats nothing again.
  const int32_t stores = widget.AmountText(2).Stores();
  widget.Refresh();
  EXPECT_EQ(widget.AmountText(2).Stores(), stores);

  // The popup stays open when its mail is emptied, so the same widget must hide the amounts, the
  // item slot and the caption on its next refresh while the title stays.
  mail->ClearAttachments();
  widget.Refresh();
  EXPECT_FALSE(widget.AttachmentShown());
  EXPECT_FALSE(Shown(widget.AttachmentLabel()));
  for (size_t i = 0; i < UguiMailDetailPopupWidget::AmountSlots; ++i) {
    EXPECT_FALSE(Shown(widget.Amount(i))) << i;
    EXPECT_FALSE(Active(widget.AmountIcon(i).Root())) << i;
  }
  EXPECT_FALSE(Active(widget.Attachment().Root()));
  EXPECT_TRUE(Shown(widget.Title()));
}

TEST_F(MailViewsTest, TheRecentRecipientsWidgetShowsOneRowPerName) {
  // The list is shared with the popup, so a name removed here is gone from the popup too and the
  // next refresh shows it.
  auto names = std::make_shared<std::vector<std::u16string>>(std::vector<std::u16string>{u"Lan", u"Minh"});
  auto window = Mailbox();
  RecentRecipientsPopup popup(100, 40, 120, window.get(), names);
  auto& widget = WidgetOf<UguiRecentRecipientsPopupWidget>(popup);
  EXPECT_EQ(widget.Title().Label()->Text(), Caption::recentRecipients);
  ASSERT_EQ(widget.Rows().Count(), 2);
  EXPECT_EQ(widget.Rows().RowAt(1).Text().Label()->Text(), u"Minh");
  EXPECT_EQ(widget.Rows().RowAt(1).Text().Label()->X(), 3);
  // One widget for each button of the popup.
  EXPECT_EQ(widget.Buttons().Widgets().size(), popup.Buttons().size());
  names->pop_back();
  widget.Refresh();
  EXPECT_EQ(widget.Rows().Count(), 1);
  EXPECT_FALSE(Active(widget.Rows().RowAt(1).Root()));
}

TEST_F(MailViewsTest, TheMailRowsRegisterTheirViewsByExactType) {
  UguiSocialViewsRegistration::ResetForTests();
  using Row = UguiSocialViewsRegistration::Row;
  // The rows are asked for before Register runs: each has a registration to offer whether or not
  // it is installed yet.
  for (const Row row :
       {Row::MailboxWindow, Row::SendMailWindow, Row::MailDetailPopup, Row::RecentRecipientsPopup})
    EXPECT_NE(UguiSocialViewsRegistration::RowRegistration(row), nullptr);
  UguiSocialViewsRegistration::Register();
  EXPECT_TRUE(UguiViews::HasView(typeid(MailboxWindow)));
  EXPECT_TRUE(UguiViews::HasView(typeid(SendMailWindow)));
  auto window = Mailbox();
  // The factory is looked up for a real popup object, so both popups are built with the least they
  // accept: a blank mail here and no name list below.
  MailDetailPopup detail(0, 0, 0, window.get(), std::make_shared<Thu>());
  RecentRecipientsPopup recent(0, 0, 100, window.get(), nullptr);
  EXPECT_NE(UguiControlWidgets::FactoryFor(detail), nullptr);
  EXPECT_NE(UguiControlWidgets::FactoryFor(recent), nullptr);
  // The factories are kept outside the fixture, so they are cleared here and do not leak into
  // other tests.
  UguiControlWidgets::ResetForTests();
}

}  // namespace
}  // namespace Nuvero::Game::Testing
