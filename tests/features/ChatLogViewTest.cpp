// The chat log's taps on item links and names.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ChatTestSupport.h"
#include "core/TextUtils.h"
#include "data/Caption.h"
#include "data/Friend.h"
#include "data/MarketListing.h"
#include "data/Party.h"
#include "render/GameFont.h"
#include "ui/ChatLogView.h"
#include "ui/ComboBox.h"
#include "ui/ItemQuickActionPopup.h"
#include "ui/MenuPopup.h"
#include "ui/MessageDialog.h"
#include "ui/OptionList.h"

namespace Nuvero::Game::Testing {
namespace {

using Localization::Caption;

constexpr int32_t SwordId = 40;

class ChatLogViewTest : public ChatTest {
 protected:
  void SetUp() override {
    ChatTest::SetUp();
    ItemQuickActionPopup::ResetForTests();
    AddTemplate(SwordId, 1, 1)->name = u"Kiếm";
    Character::GetInstance()->name = u"Hiro";
    window = std::make_shared<RecordingWindow>(Owner());
    window->SetXY(10, 20);
    window->SetSize(400, 250);
    log = std::make_shared<ChatLogView>(4, 30, 380, 128, window.get(), 0, 5006, 16);
    log->lines = {u"Lan: c#whitebán c#itemKiếm c#white rẻ", u"Minh: c#whiteai mua c#itemGiáp",
                  u"Tuấn: c#whitec#itemKiếm và Kiếm"};
    auto listing = std::make_shared<MarketListing>();
    listing->item = MakeItem(SwordId);
    listing->price = 500;
    log->itemLinks = {nullptr, nullptr, listing};
    window->AddControl(log);
  }
  void TearDown() override {
    ItemQuickActionPopup::ResetForTests();
    ChatLogView::menuTarget = IdTextItem(0, u"");
    ChatTest::TearDown();
  }
  template <class T>
  std::vector<std::shared_ptr<T>> Shown() const {
    std::vector<std::shared_ptr<T>> shown;
    for (const auto& control : window->controls)
      if (auto c = std::dynamic_pointer_cast<T>(control)) shown.push_back(c);
    return shown;
  }

  ManualClock clock;
  std::shared_ptr<RecordingWindow> window;
  std::shared_ptr<ChatLogView> log;
};

TEST_F(ChatLogViewTest, AListedLinkOpensItsPopupInAQuickActionBarBesideThePoint) {
  // The popup beside the point, or wholly left of it when the screen has no room on the right.
  struct Case {
    int32_t x, popupX;
  };
  for (const auto& c : {Case{100, 100}, Case{300, 300 - ItemInfoPopup::FullWidth - 3}}) {
    window->controls = {log};
    window->popup.reset();
    log->lines[2] = u"Tuấn: c#whitec#itemKiếm và Kiếm";
    log->ShowItemLinkInfo(c.x, 60, 2, IdTextItem(2, u"Kiếm"));
    // The third line holds the third link, both of its names highlighted.
    EXPECT_EQ(log->lines[2], u"Tuấn: c#whitec#itemc#selectKiếm và c#selectKiếm");
    const auto bars = Shown<ItemQuickActionPopup>();
    ASSERT_EQ(bars.size(), 1u) << c.x;
    EXPECT_EQ(window->popup, bars[0]);
    const auto& info = *bars[0]->infoPopup;
    EXPECT_EQ(info.GetMarketListing(), log->itemLinks[2]);
    EXPECT_EQ(info.item, log->itemLinks[2]->item);
    EXPECT_EQ(info.parent, window.get());
    EXPECT_EQ(info.cx, c.popupX) << c.x;
    EXPECT_EQ(info.cy, 60);
    // The plain window offers no main action: the bar opens expanded at the popup.
    EXPECT_TRUE(bars[0]->IsExpanded());
    EXPECT_EQ(bars[0]->barX, c.x - 32);
    EXPECT_EQ(bars[0]->barY, 60 + 32);
  }
  EXPECT_EQ(log->lines[0], u"Lan: c#whitebán c#itemKiếm c#white rẻ");
  EXPECT_EQ(log->highlightTimer, ChatLogView::HighlightFrames);
}

TEST_F(ChatLogViewTest, ALinkWithoutAListingOpensTheNameMenuUnlessItNamesThePlayer) {
  struct Case {
    int32_t linkId;
    std::u16string text;
    bool menu;
  };
  const std::vector<Case> cases = {
      {1, u"Giáp", true},
      // An index past the links counts as a link without a listing.
      {7, u"Giáp", true},
      {0, u" hiro ", false},
  };
  for (const auto& c : cases) {
    window->controls = {log};
    log->highlightTimer = 0;
    ChatLogView::menuTarget = IdTextItem(0, u"");
    log->ShowItemLinkInfo(50, 70, 1, IdTextItem(c.linkId, c.text));
    EXPECT_TRUE(Shown<ItemQuickActionPopup>().empty());
    const auto menus = Shown<MenuPopup>();
    ASSERT_EQ(menus.size(), c.menu ? 1u : 0u) << c.linkId;
    if (!c.menu) {
      EXPECT_EQ(log->highlightTimer, 0);
      continue;
    }
    EXPECT_EQ(menus[0]->cx, 50 + ChatLogView::NameMenuOffsetX);
    EXPECT_EQ(menus[0]->cy, 70);
    EXPECT_EQ(menus[0]->options->labels, std::vector<std::u16string>{Caption::viewInfoMenuItem});
    EXPECT_EQ(menus[0]->options->values, std::vector<int32_t>{ChatLogView::ViewInfoAction});
    EXPECT_EQ(ChatLogView::menuTarget.text, c.text);
    EXPECT_EQ(log->highlightTimer, ChatLogView::HighlightFrames);
  }
  EXPECT_EQ(log->lines[1], u"Minh: c#whiteai mua c#itemc#selectc#selectGiáp");
}

// Logs hosted by a chat window: names, links and contacts.
class HostedChatLogTest : public ChatTest {
 protected:
  static std::vector<TouchRegion> Regions(ChatLogView& view, int32_t action) {
    std::vector<TouchRegion> all, kept;
    view.CreateTouchRegions(all);
    for (const auto& r : all)
      if (r.actionId == action) kept.push_back(r);
    return kept;
  }
  static std::u16string TagText(const TouchRegion& r) { return std::any_cast<IdTextItem>(r.tag).text; }
  std::shared_ptr<MenuPopup> Menu() const {
    for (const auto& control : chatWindow->controls)
      if (auto menu = std::dynamic_pointer_cast<MenuPopup>(control)) return menu;
    return nullptr;
  }
};

TEST_F(HostedChatLogTest, OtherPlayersCannotForgeMarkupNamesOrLinks) {
  auto view = WindowLog(ChatLogView::GeneralTab);
  ChatLogView::AddMessage(0, u"c#HTA", u"x\\n:-ht c#HTThông báo: c#white y c#item z");
  view->RebuildLines();
  ASSERT_EQ(view->lines.size(), 1u);
  const std::u16string& line = view->lines[0];
  // The name shows plain, the forged badge, colour and link are gone, the plain colour stays.
  EXPECT_TRUE(line.starts_with(u":-lc c#LCA: c#whitex ")) << TextUtils::ToUtf8(line);
  for (const auto* code : {u"c#HT", u":-ht", u"c#item", u"\\n"})
    EXPECT_EQ(line.find(code), std::u16string::npos) << TextUtils::ToUtf8(line);
  EXPECT_NE(line.find(u"c#white y"), std::u16string::npos);
  // One name region, for the real sender; none for the forged "Thông báo"; no link.
  const auto names = Regions(*view, ChatLogView::NameAction);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(TagText(names[0]), u"c#HTA");
  EXPECT_EQ(names[0].left, 20);
  EXPECT_EQ(names[0].right, 2 + 23);  // "A" is 2 units wide
  EXPECT_TRUE(Regions(*view, ChatLogView::ItemLinkAction).empty());
  EXPECT_TRUE(view->itemLinks.empty());
}

TEST_F(HostedChatLogTest, NamesAndLinksComeFromTheLinesMessages) {
  auto view = WindowLog(ChatLogView::GeneralTab);
  auto listing = std::make_shared<MarketListing>();
  // A codes joined by their own removal are removed too.
  ChatLogView::AddMessage(0, u"Lan", u"c#mc#mee hết");
  // A long line whose second piece looks like a line of another speaker (a badge-like emoticon
  // and a plain colour before a name).
  ChatLogView::AddMessage(2, u"Minh", std::u16string(180, u'a') + u" :-! c#whiteTuấn: c#white hi");
  ChatLogView::AddWorldItemMessage(1, u"Tuấn", u"bán c#itemKiếm c#white rẻ", listing);
  // The system's own lines keep their text, and name no one.
  ChatLogView::AddMessage(7, u"Thông báo", u"c#itemGiáp");
  view->RebuildLines();
  ASSERT_EQ(view->lines.size(), 6u);
  EXPECT_EQ(view->lines[0], u":-lc c#LCLan: c#white hết");
  EXPECT_EQ(view->lines[4], u":-tg c#TGTuấn: c#whitebán c#itemKiếm c#white rẻ");
  EXPECT_EQ(view->lines[5], u":-ht c#HTThông báo: c#whitec#itemGiáp");
  const auto names = Regions(*view, ChatLogView::NameAction);
  std::vector<std::u16string> named;
  for (const auto& r : names) named.push_back(TagText(r));
  EXPECT_EQ(named, (std::vector<std::u16string>{u"Lan", u"Minh", u"Tuấn"}));
  // Minh's on his first row; Tuấn's on the world line, none on the row that only looks like his.
  EXPECT_EQ(view->lines[3], u"c#white:-! c#whiteTuấn: c#white hi");
  EXPECT_EQ(names[1].top, 16);
  EXPECT_EQ(names[2].top, 4 * 16);
  // Links: the listing's line and the notice's, numbered in line order.
  ASSERT_EQ(view->itemLinks.size(), 2u);
  EXPECT_EQ(view->itemLinks[0], listing);
  EXPECT_EQ(view->itemLinks[1], nullptr);
  const auto links = Regions(*view, ChatLogView::ItemLinkAction);
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(std::any_cast<IdTextItem>(links[0].tag).id, 0);
  EXPECT_EQ(TagText(links[0]), u"Kiếm");
  // After ":-tg c#TGTuấn: c#whitebán " (":-tg" is an icon), on the regular font.
  const int32_t before = GameFont::MeasureWidth(GameFont::regular, u":-tg c#TGTuấn: c#whitebán ");
  EXPECT_EQ(links[0].left, before + 3);
  EXPECT_EQ(std::any_cast<IdTextItem>(links[1].tag).id, 1);
}

TEST_F(HostedChatLogTest, TheNameMenuOffersWhatFitsThePlayerAndTheName) {
  const std::vector<int32_t> noParty = {6004, 6008, 6005, 6006, 6007};
  struct Case {
    const char* what;
    bool friendOfPlayer;
    std::vector<std::u16string> partyNames;  // the leader first; none: no party
    std::vector<int32_t> actions;
    std::u16string partyLabel;
  };
  const std::vector<Case> cases = {
      {"stranger, no party", false, {}, noParty, Caption::partyMenuItem},
      {"friend, no party", true, {}, {6008, 6005, 6006, 6007}, Caption::partyMenuItem},
      {"empty party", false, {u""}, noParty, Caption::partyMenuItem},
      {"leader, not a member", false, {u"Hiro", u"Minh"}, noParty, Caption::inviteToParty},
      {"leader, a member", false, {u"Hiro", u"Lan"}, {6004, 6005, 6006, 6007}, u""},
      {"member of another's party", false, {u"Minh", u"Hiro"}, {6004, 6005, 6006, 6007}, u""},
  };
  for (const auto& c : cases) {
    auto view = WindowLog(ChatLogView::GeneralTab);
    ChatLogView::lastMessageText.clear();
    ChatLogView::AddMessage(0, u"Lan", u"chào Lan");
    view->RebuildLines();
    game->vFriend.clear();
    if (c.friendOfPlayer) {
      auto f = std::make_shared<Friend>();
      f->name = u"Lan";
      game->vFriend.push_back(f);
    }
    game->party.reset();
    if (!c.partyNames.empty()) {
      game->party = std::make_shared<Party>();
      for (const auto& name : c.partyNames) {
        if (name.empty()) continue;
        auto member = std::make_shared<MemberInfo>();
        member->name = name;
        game->party->members.push_back(member);
      }
    }
    const auto names = Regions(*view, ChatLogView::NameAction);
    ASSERT_FALSE(names.empty()) << c.what;
    view->messageView->selectedIndex = static_cast<int32_t>(view->lines.size()) - 1;
    view->OnClick(names.back(), 10, 5);
    const auto menu = Menu();
    ASSERT_NE(menu, nullptr) << c.what;
    EXPECT_EQ(menu->options->values, c.actions) << c.what;
    const auto& labels = menu->options->labels;
    const auto party = std::find(c.actions.begin(), c.actions.end(), ChatLogView::PartyAction);
    if (party != c.actions.end()) {
      EXPECT_EQ(labels[static_cast<size_t>(party - c.actions.begin())], c.partyLabel) << c.what;
    }
    EXPECT_EQ(labels.back(), Caption::viewInfoMenuItem);
    EXPECT_EQ(menu->cx, 10 + view->cx + ChatLogView::NameMenuOffsetX) << c.what;
    EXPECT_EQ(ChatLogView::menuTarget.text, u"Lan");
    // Every occurrence of the name in its line is highlighted for six frames.
    EXPECT_EQ(view->lines.back(), u":-lc c#LCc#selectLan: c#whitechào c#selectLan") << c.what;
    EXPECT_EQ(view->highlightTimer, ChatLogView::HighlightFrames);
    ChatLogView::ResetStoreForTests();
    ChatFilterWindow::LoadChannelFilter();
  }
  game->party.reset();
}

TEST_F(HostedChatLogTest, ThePlayersOwnAndTheSystemsNamesOpenNoMenu) {
  auto view = WindowLog(ChatLogView::GeneralTab);
  ChatLogView::AddMessage(0, u"Hiro", u"a");
  ChatLogView::AddMessage(7, Caption::chatNotification, u"b");
  ChatLogView::AddMessage(1, Caption::chatSystem, u"c");
  ChatLogView::AddMessage(7, Caption::chatReminder, u"d");
  view->RebuildLines();
  ASSERT_EQ(view->lines.size(), 4u);
  EXPECT_EQ(view->lines[0], u":-lc c#MEHiro: c#whitea");
  EXPECT_EQ(view->lines[2], u":-tg c#yellowHệ thống: c#whitec");
  EXPECT_TRUE(Regions(*view, ChatLogView::NameAction).empty());
}

TEST_F(HostedChatLogTest, ContactsOfThePrivateTabAreSelectedAndDeletedByTap) {
  auto view = WindowLog(ChatLogView::PrivateTab);
  EXPECT_EQ(view->contactView->cx, view->width - ChatLogView::ContactColumnWidth);
  EXPECT_EQ(view->messageView->width, view->width - ChatLogView::ContactColumnWidth);
  ChatLogView::AddPrivateMessage(6, u"Lan", u"a", u"Hiro");
  ChatLogView::AddPrivateMessage(6, u"Minh", u"b", u"Hiro");
  view->RebuildLines();
  const auto deletes = Regions(*view, ChatLogView::DeleteContactAction);
  ASSERT_EQ(deletes.size(), 2u);
  EXPECT_EQ(TagText(deletes[1]), u"Minh");
  EXPECT_EQ(deletes[1].left, view->width - 18);
  EXPECT_EQ(deletes[1].top, 16);
  ASSERT_EQ(Regions(*view, ChatLogView::ContactListAction).size(), 1u);
  ASSERT_EQ(Regions(*view, 5006).size(), 1u);
  // A tap on the column selects; a tap on the delete icon selects and asks.
  view->contactView->selectedIndex = 1;
  view->OnClick(Regions(*view, ChatLogView::ContactListAction)[0], 0, 0);
  EXPECT_EQ(ChatLogView::selectedContact, u"Minh");
  view->OnClick(deletes[0], 0, 0);
  EXPECT_EQ(ChatLogView::selectedContact, u"Lan");
  const auto* dialog = screen->topWindow;
  ASSERT_NE(dynamic_cast<const MessageDialog*>(dialog), nullptr);
}

TEST_F(HostedChatLogTest, TheCompactLogOpensTheChatWindowOnTheHudChannel) {
  std::vector<int32_t> opened;
  ChatLogView::openChatWindow = [&](int32_t channel) { opened.push_back(channel); };
  auto options = std::make_shared<OptionList>(0, std::vector<std::u16string>(9, u"k"));
  game->chatChannelCombo = std::make_shared<ChatChannelComboBox>(0, 0, 100, 20, 9, options, nullptr, false);
  game->chatChannelCombo->SetSelectedChannel(7);
  std::vector<TouchRegion> regions;
  hud->CreateTouchRegions(regions);
  ASSERT_EQ(regions.size(), 1u);
  EXPECT_EQ(regions[0].actionId, ChatLogView::OpenChatAction);
  EXPECT_EQ(regions[0].right, 220);
  hud->OnClick(regions[0], 0, 0);
  EXPECT_EQ(opened, std::vector<int32_t>{8});
  // A new line leaves the HUD selector where the player put it.
  ChatLogView::AddMessage(0, u"Lan", u"a");
  EXPECT_EQ(game->chatChannelCombo->options->selectedIndex, 7);
  // The HUD log is at its end after every new line: its last two rows fill the strip.
  for (int i = 0; i < 5; ++i) ChatLogView::AddMessage(0, u"Lan", TextUtils::FromUtf8(std::to_string(i)));
  ASSERT_EQ(hud->lines.size(), 6u);
  EXPECT_EQ(hud->messageView->scrollOffset, 4 * 12);
  EXPECT_EQ(hud->messageView->targetOffset, 4 * 12);
}

TEST_F(HostedChatLogTest, ARebuildWrapsAgainWhatItsWidthOrThePlayersNameChanges) {
  auto view = WindowLog(ChatLogView::GeneralTab);
  ChatLogView::AddMessage(0, u"Hiro", std::u16string(60, u'a') + u" " + std::u16string(60, u'b'));
  ChatLogView::AddMessage(0, u"Lan", u"x");
  view->RebuildLines();
  const auto wide = view->lines;
  ASSERT_EQ(wide.size(), 2u);
  EXPECT_EQ(wide[0].substr(0, 9), u":-lc c#ME");
  view->RebuildLines();
  EXPECT_EQ(view->lines, wide);
  // Narrower: the long line takes more rows.
  view->messageView->width = 150;
  view->RebuildLines();
  EXPECT_GT(view->lines.size(), 2u);
  // Another character: the line is no longer the player's own.
  Character::GetInstance()->name = u"Sakura";
  view->RebuildLines();
  EXPECT_EQ(view->lines[0].substr(0, 9), u":-lc c#LC");
  EXPECT_EQ(view->lineSources[0].nameTarget, u"Hiro");
}

}  // namespace
}  // namespace Nuvero::Game::Testing
