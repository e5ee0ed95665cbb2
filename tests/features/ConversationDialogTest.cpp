// Conversations with NPCs, quest offers and hand-ins and server-scripted talks: the markup, the
// pages it gives, the typing dialog with its buttons, and what closing it tells the server.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/DataNameChar.h"
#include "data/NpcTemplate.h"
#include "data/SpriteFrame.h"
#include "data/Task.h"
#include "features/quests/QuestMessageHandlers.h"
#include "game/ConversationMarkup.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "net/NetTestSupport.h"
#include "net/SessionTestSupport.h"
#include "render/GameFont.h"
#include "ui/Button.h"
#include "ui/ConversationDialog.h"
#include "ui/TouchRegion.h"
#include "ui/TutorialPointer.h"
#include "ui/WidgetTestSupport.h"
#include "world/Character.h"

namespace Nuvero::Game::Testing {
namespace {

using Tools::ToHex;

// Writes the string in the wire form of DataWriter::WriteUTF. The server conversation test uses it
// as a payload, and the markup test prints its accented text through it as hex when a case fails.
Bytes Utf(const std::u16string& text) {
  DataWriter out;
  out.WriteUTF(text);
  return out.ToByteArray();
}

// The dialog is tested against the real screen, player and data tables, which are singletons
// shared with other tests. SetUp therefore fills whatever a test reads, and TearDown empties it
// again.
class ConversationDialogTest : public WidgetTest, public SessionFixture {
 protected:
  // The resets come before GetInstance, so the screen and the player fetched below start fresh. A
  // new table or singleton used here needs its counterpart in TearDown.
  void SetUp() override {
    WidgetTest::SetUp();
    GameScreen::ResetForTests();
    Character::ResetForTests();
    // The dialog reaches the game through these static hooks. The tests that expect frames depend
    // on them, because a button or a close sends nothing by itself.
    GameScreen::InstallConversationHooks();
    auto& data = DataCenter::GetInstance();
    data.widthScreen = 800;
    data.heightScreen = 480;
    data.tutorialPointer = std::make_shared<TutorialPointer>();
    game = GameScreen::GetInstance();
    data.currentScreen = game;
    // An in-memory connection, marked established before the session gets it. What the game sends
    // ends up here, and SentFrames takes it out again.
    connection = std::make_shared<ServerConnection>("memory", 0);
    ASSERT_TRUE(connection->TryMarkEstablished());
    Session::GetInstance().InstallConnectionForTests(connection);
    auto player = Character::GetInstance();
    player->name = u"Sa";
    player->gioiTinh = 1;
    player->idClass = 1;
    auto className = std::make_shared<DataNameChar>(1);
    className->name = u"Kiếm";
    // idClass indexes this list, so slot 0 is filler and class 1 finds its name in slot 1.
    data.charClassNames = {nullptr, className};
    // Template 0 has a portrait frame, template 1 none.
    auto withFrame = std::make_shared<NpcTemplate>(0);
    withFrame->frames.push_back(std::make_shared<SpriteFrame>());
    data.npcTemplates = {withFrame, std::make_shared<NpcTemplate>(1)};
    // Task 0: an offer, a hand-in and two steps, the second of kind 5.
    auto task = std::make_shared<Task>();
    // The doubled backslash leaves a literal backslash and "n" in the string, which is the line
    // separator of the markup. The offer thus has two pages: "Chào #" by NPC 0 and "Vâng" by the
    // player, since the second line names no speaker.
    task->STR1 = u"0@Chào #\\nVâng";
    task->STR2 = u"0@Giỏi lắm";
    // The kind goes into the step's id, while the dialog is opened with the step's index: index 0
    // has kind 1, index 1 has kind 5, and index 2 is already past the end.
    for (int32_t kind : {1, 5}) {
      auto step = std::make_shared<Step>();
      step->id = kind;
      step->STR = u"0@Bước";
      task->vStep.push_back(step);
    }
    data.tasks = {task};
  }
  void TearDown() override {
    auto& data = DataCenter::GetInstance();
    data.tasks.clear();
    data.npcTemplates.clear();
    data.charClassNames.clear();
    data.tutorialPointer.reset();
    data.currentScreen.reset();
    // The hooks are static and outlive the fixture. Emptying them keeps a later test from calling
    // into this one's screen or into a lambda it installed.
    ConversationDialog::gameHooks = {};
    Character::ResetForTests();
    GameScreen::ResetForTests();
    WidgetTest::TearDown();
  }

  // Taking the frames also removes them, so each call gives what was sent since the last one. Some
  // tests call it just to discard frames before the next case.
  std::vector<std::string> SentFrames() { return TakeSentFramesHex(*connection); }
  static std::string Hex(const Bytes& bytes) { return ToHex(bytes); }
  // Null when no window is open and also when the top window is of another type, so an expected
  // null means that no conversation is on top.
  ConversationDialog* Top() const { return dynamic_cast<ConversationDialog*>(game->GetTopWindow()); }

  // The lines go into the pages as given, with no markup parsing, placeholders or wrapping. A test
  // thus knows exactly how many lines and characters have to be typed.
  std::shared_ptr<ConversationDialog> Open(std::vector<std::vector<std::u16string>> pageLines, int32_t step) {
    std::vector<ConversationPage> pages;
    for (auto& lines : pageLines) {
      pages.emplace_back(u"", 2);
      pages.back().lines = std::move(lines);
    }
    auto dialog = std::make_shared<ConversationDialog>(game.get(), std::move(pages), step);
    game->OpenWindow(dialog);
    return dialog;
  }
  // Ticks until the bars have stopped (the first page is then current).
  static void LetBarsArrive(ConversationDialog& dialog) {
    // The bound of 60 ticks turns bars that never stop into a failed expectation instead of a
    // hanging test.
    for (int32_t i = 0; i < 60 && dialog.BarsMoving(); ++i) dialog.Update();
    dialog.Update();
  }
  static void TypeAll(ConversationDialog& dialog) {
    for (int32_t i = 0; i < 200 && !dialog.PageFullyShown(); ++i) dialog.Update();
  }
  // Sends the click straight to the dialog as one on its whole-page region. The default point (5,
  // 5) lies outside the buttons, so it only advances the text; pass a button's coordinates to
  // press it.
  static void Tap(ConversationDialog& dialog, int32_t x = 5, int32_t y = 5) {
    TouchRegion region;
    region.actionId = ConversationDialog::NextPageRegion;
    dialog.OnClick(region, x, y);
  }

  std::shared_ptr<GameScreen> game;
  std::shared_ptr<ServerConnection> connection;
};

TEST_F(ConversationDialogTest, MarkupLinesNameTheirSpeakerAndReplaceThePlaceholdersInOrder) {
  struct Case {
    std::u16string line;
    bool byPlayer;
    int32_t npc;
    std::u16string text;
  };
  // A speaker needs both an id and some text after the "@". "12@Xin chào" gives NPC 12, while "5@"
  // has no second part and stays a player's line with its "5@" kept and the id at -1.
  for (const Case& c :
       {Case{u"12@Xin chào", false, 12, u"Xin chào"}, Case{u"Xin chào", true, -1, u"Xin chào"},
        // An id and no text: the whole line is the player's.
        Case{u"5@", true, -1, u"5@"}, Case{u"5@@", true, -1, u"5@@"},
        // Only the first two parts count.
        Case{u"3@a@b", false, 3, u"a"}}) {
    const auto line = ConversationMarkup::ParseLine(c.line);
    EXPECT_EQ(line.byPlayer, c.byPlayer) << ToHex(Utf(c.line));
    EXPECT_EQ(line.npcTemplateId, c.npc);
    EXPECT_EQ(line.text, c.text);
  }
  EXPECT_TRUE(ConversationMarkup::ParseLine(u"%@Con").byMaster);
  // A speaker that is neither a number nor "%" throws, and so does an empty one. The callers rely
  // on the exception to refuse a whole conversation.
  EXPECT_THROW(ConversationMarkup::ParseLine(u"ab@Con"), std::invalid_argument);
  EXPECT_THROW(ConversationMarkup::ParseLine(u"@Con"), std::invalid_argument);
  // "#" first: a name holding later placeholders has them replaced too.
  EXPECT_EQ(ConversationMarkup::ReplacePlaceholders(u"# $ * & ^ % ~ _", u"A~", u"Kiếm", 1, 1),
            u"Aanh Kiếm Cậu cậu Đại ca đại ca anh thầy");
  // Placeholders need no spaces between them: with both numbers 0 the six signs give Cô, cô, Đại
  // tỷ, đại tỷ, chị and cô, joined as they stand.
  EXPECT_EQ(ConversationMarkup::ReplacePlaceholders(u"*&^%~_", u"", u"", 0, 0), u"CôcôĐại tỷđại tỷchịcô");
  // An empty line between two separators is kept, so it becomes a page of its own instead of
  // vanishing.
  EXPECT_EQ(ConversationMarkup::SplitLines(u"a\\n\\nb"), (std::vector<std::u16string>{u"a", u"", u"b"}));
}

TEST_F(ConversationDialogTest, TheTeacherPronounFollowsTheLastMastersLine) {
  struct Case {
    int32_t idClass;
    std::vector<std::u16string> texts;
  };
  // Each run starts with "cô", and a master's line sets the pronoun before its own text is filled
  // in. For class 1 the second page therefore already reads "thầy" and the third keeps it. Class 3
  // runs after class 1 and starts with "cô" again, so nothing carries over between calls. Classes
  // 3 and 9 also lie past the two class names of the fixture, which must not stop the pages from
  // being built.
  for (const Case& c :
       {Case{1, {u"cô", u"thầy", u"thầy"}}, Case{3, {u"cô", u"cô", u"cô"}}, Case{9, {u"cô", u"cô", u"cô"}}}) {
    Character::GetInstance()->idClass = static_cast<int8_t>(c.idClass);
    const auto pages = game->BuildConversationPages({u"_", u"%@_", u"_"});
    ASSERT_EQ(pages.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      ASSERT_EQ(pages[i].lines.size(), 1u);
      EXPECT_EQ(pages[i].lines[0], c.texts[i]) << c.idClass << " page " << i;
    }
  }
}

TEST_F(ConversationDialogTest, PagesShowThePlayerOnTheRightAndNpcPortraitsWhereThereAreFrames) {
  const auto pages = game->BuildConversationPages({u"Ta là #", u"0@Chào", u"1@Không khung", u"7@Ngoài bảng"});
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_EQ(pages[0].side, 1);
  EXPECT_TRUE(pages[0].charParts.has_value());
  EXPECT_EQ(pages[0].lines, std::vector<std::u16string>{u"Ta là Sa"});
  EXPECT_EQ(pages[1].side, 0);
  EXPECT_EQ(pages[1].npcFrame, DataCenter::GetInstance().npcTemplates[0]->frames[0]);
  // NPC 1 has no frames and NPC 7 is past the table of two templates. Both keep their text and
  // lose only the portrait.
  for (size_t i : {2u, 3u}) {
    EXPECT_EQ(pages[i].npcFrame, nullptr) << i;
    EXPECT_FALSE(pages[i].charParts.has_value());
    EXPECT_FALSE(pages[i].lines.empty());
  }
  // Long text wraps to the screen width less 120.
  std::u16string words;
  while (GameFont::GetWidth(GameFont::regular, words) <= 800 - 120) words += u"abcd ";
  const auto wrapped = game->BuildConversationPages({words});
  // The loop stops at the first text wider than 680, so one word too many is there and exactly one
  // line break is needed.
  EXPECT_EQ(wrapped[0].lines.size(), 2u);
}

TEST_F(ConversationDialogTest, TypingNeverStopsInsideAMarkupCode) {
  const std::u16string line = u"Hãy đến c#yellowLàng Tre c#white nhé";
  // Ten more characters would cut "c#yellow" (from 8 to 16): typing jumps past it.
  EXPECT_EQ(ConversationDialog::SkipPastMarkup(line, 10), 16);
  // "c#white" runs from 25 to 32: cut only once typing reaches into it.
  EXPECT_EQ(ConversationDialog::SkipPastMarkup(line, 20), 20);
  // The first 26 characters end right after the "c" at 25, inside the code, so the count moves on
  // to 32. At 20 the cut falls in plain text and stays.
  EXPECT_EQ(ConversationDialog::SkipPastMarkup(line, 26), 32);
  EXPECT_EQ(ConversationDialog::SkipPastMarkup(u"không mã", 3), 3);
  auto dialog = Open({{line}}, ConversationDialog::Story);
  LetBarsArrive(*dialog);
  for (int32_t i = 0; i < 10 && !dialog->PageFullyShown(); ++i) {
    const std::u16string shown = line.substr(0, static_cast<size_t>(dialog->charIndex));
    // The search starts three characters from the end, so it looks only at a code that typing has
    // just begun, not at one already passed.
    EXPECT_EQ(shown.find(u"c#y", shown.size() >= 3 ? shown.size() - 3 : 0) == std::u16string::npos ||
                  shown.ends_with(u"c#yellow"),
              true);
    // Cuts of 1 to 7 are the unfinished pieces of "c#yellow". The first two, "c" and "c#", also
    // cover the start of "c#white".
    for (size_t cut = 1; cut < 8; ++cut)
      EXPECT_FALSE(shown.ends_with(std::u16string(u"c#yellow").substr(0, cut)));
    dialog->Update();
  }
}

TEST_F(ConversationDialogTest, ATapWhileTypingShowsThePageAndTheNextTapTurnsIt) {
  auto dialog = Open({{std::u16string(30, u'a'), std::u16string(30, u'b'), std::u16string(30, u'c')}, {u"x"}},
                     ConversationDialog::Story);
  // No page is current while the bars still move, so callers of CurrentPage have to expect null.
  EXPECT_EQ(dialog->CurrentPage(), nullptr);
  while (dialog->lineIndex < 1 || dialog->charIndex == 0) dialog->Update();
  ASSERT_EQ(dialog->PageIndex(), 0);
  ASSERT_EQ(dialog->lineIndex, 1);
  Tap(*dialog);
  EXPECT_TRUE(dialog->PageFullyShown());
  // A fully shown page has its line index one past the last line, here 3 for three lines. The tap
  // gets there without turning the page.
  EXPECT_EQ(dialog->lineIndex, 3);
  EXPECT_EQ(dialog->PageIndex(), 0);
  Tap(*dialog);
  EXPECT_EQ(dialog->PageIndex(), 1);
  EXPECT_EQ(dialog->lineIndex, 0);
  // The last page turned: the story conversation closes and tells no one.
  TypeAll(*dialog);
  Tap(*dialog);
  EXPECT_EQ(Top(), nullptr);
  EXPECT_TRUE(SentFrames().empty());
}

TEST_F(ConversationDialogTest, AnOffersLastPageWaitsForItsButtons) {
  struct Case {
    int32_t step;
    int32_t action;
    std::vector<std::string> sent;
  };
  for (const Case& c :
       {Case{ConversationDialog::QuestOffer, ConversationDialog::AcceptAction, {Hex({0x0B, 0, 0})}},
        Case{ConversationDialog::QuestOffer, ConversationDialog::SkipAction, {}},
        Case{ConversationDialog::QuestHandIn, ConversationDialog::CompleteAction, {Hex({0x0A, 0, 0})}}}) {
    auto dialog = Open({{u"x"}}, c.step);
    LetBarsArrive(*dialog);
    TypeAll(*dialog);
    dialog->Update();
    // Taps beside the buttons leave the last page of an offer or a hand-in open, so the player
    // cannot dismiss it without choosing.
    for (int32_t i = 0; i < 3; ++i) Tap(*dialog);
    EXPECT_EQ(Top(), dialog.get()) << c.step;
    const bool offer = c.step == ConversationDialog::QuestOffer;
    EXPECT_EQ(dialog->acceptButton->isHidden, !offer);
    EXPECT_EQ(dialog->skipButton->isHidden, !offer);
    EXPECT_EQ(dialog->completeButton->isHidden, offer);
    // The request goes once the dialog has left the stack.
    bool offStack = false;
    // This replaces the installed hook, so it has to send the request itself or the expected frame
    // would not appear. It records whether the dialog was gone at that moment.
    ConversationDialog::gameHooks.acceptQuest = [&] {
      offStack = Top() == nullptr;
      GameService::AcceptQuest();
    };
    // A tap on the whole dialog inside a button acts as the button.
    const Button& button = c.action == ConversationDialog::AcceptAction ? *dialog->acceptButton
                           : c.action == ConversationDialog::SkipAction ? *dialog->skipButton
                                                                        : *dialog->completeButton;
    Tap(*dialog, button.cx + 2, button.cy + 2);
    EXPECT_EQ(Top(), nullptr) << c.action;
    EXPECT_EQ(SentFrames(), c.sent) << c.action;
    if (c.action == ConversationDialog::AcceptAction) {
      EXPECT_TRUE(offStack);
    }
    // The lambda refers to a local of this round, so the installed hooks come back before that
    // local goes out of scope.
    GameScreen::InstallConversationHooks();
  }
}

TEST_F(ConversationDialogTest, ClosingTellsTheServerOnlyForKindFiveStepsAndServerConversations) {
  struct Case {
    int32_t step;
    std::vector<std::string> sent;
  };
  // Of the plain steps only index 1 sends, because its kind is 5; index 0 has kind 1 and index 2
  // does not exist. The server conversation's answer is the command byte 0x85 (-123 as a signed
  // byte), a length of 1 and one byte of payload.
  for (const Case& c :
       {Case{0, {}}, Case{1, {Hex({0x0C, 0, 0})}}, Case{2, {}}, Case{ConversationDialog::Story, {}},
        Case{ConversationDialog::ServerConversation, {Hex({0x85, 0, 1, 0xCD})}}}) {
    auto dialog = Open({{u"x"}, {u"y"}}, c.step);
    LetBarsArrive(*dialog);
    for (int32_t i = 0; i < 6 && Top() != nullptr; ++i) {
      // A tap during typing would only complete the page, so each page is typed out first and one
      // tap then turns it.
      TypeAll(*dialog);
      Tap(*dialog);
    }
    EXPECT_EQ(Top(), nullptr) << c.step;
    // A further tick after closing must not send the notice a second time; the comparison below
    // would see two frames.
    dialog->Update();
    EXPECT_EQ(SentFrames(), c.sent) << c.step;
  }
}

TEST_F(ConversationDialogTest, AnEmptyConversationClosesWhenTheBarsArrive) {
  auto dialog = Open({}, ConversationDialog::ServerConversation);
  dialog->Update();
  // One tick is not enough for the bars to arrive, so even a conversation without pages stays open
  // until then. Its closing still answers the server.
  EXPECT_EQ(Top(), dialog.get());
  LetBarsArrive(*dialog);
  EXPECT_EQ(Top(), nullptr);
  EXPECT_EQ(SentFrames(), std::vector<std::string>{Hex({0x85, 0, 1, 0xCD})});
}

TEST_F(ConversationDialogTest, TheHandPointsAtTheButtonsOnlyDuringTheEarlyQuests) {
  auto& pointer = *DataCenter::GetInstance().tutorialPointer;
  struct Case {
    int32_t taskId;
    bool shown;
  };
  // The range has a gap: 12 and 14 show the hand, 13 does not. As 13 follows a case with the hand
  // shown, it also proves that the hand is hidden again.
  for (const Case& c : {Case{0, true}, Case{12, true}, Case{13, false}, Case{14, true}, Case{15, false}}) {
    game->taskId = c.taskId;
    auto dialog = Open({{u"x"}}, ConversationDialog::QuestOffer);
    LetBarsArrive(*dialog);
    TypeAll(*dialog);
    dialog->Update();
    EXPECT_EQ(pointer.isVisible, c.shown) << c.taskId;
    if (c.shown) {
      EXPECT_EQ(pointer.x, dialog->width / 2 - 30);
    }
    dialog->Close();
  }
  // Not the top window: no hand.
  game->taskId = 0;
  auto dialog = Open({{u"x"}}, ConversationDialog::QuestHandIn);
  LetBarsArrive(*dialog);
  TypeAll(*dialog);
  auto above = std::make_shared<UiWindow>(game.get());
  // The higher layer puts this window over the dialog. Task 0 would otherwise show the hand, so
  // the window above is the only reason for hiding it.
  above->layer = 4;
  game->OpenWindow(above);
  ASSERT_NE(game->GetTopWindow(), dialog.get());
  dialog->Update();
  EXPECT_FALSE(pointer.isVisible);
}

TEST_F(ConversationDialogTest, QuestTalksOpenTheTextOfTheirStepOrNothing) {
  struct Case {
    int8_t step;
    int32_t taskId;
    size_t pages;
  };
  // -1 opens the offer, -2 the hand-in, and values from 0 up are step indexes. Step 2, code -3 and
  // task 4 have no text here and open nothing.
  for (const Case& c :
       {Case{-1, 0, 2}, Case{-2, 0, 1}, Case{1, 0, 1}, Case{2, 0, 0}, Case{-3, 0, 0}, Case{-1, 4, 0}}) {
    game->taskId = c.taskId;
    // The step travels as one byte and is read back signed: -1 is sent as 0xFF and has to arrive
    // as -1.
    Message msg(12, {static_cast<uint8_t>(c.step)});
    QuestMessageHandlers::OnQuestConversation(msg);
    auto* dialog = Top();
    ASSERT_EQ(dialog != nullptr, c.pages > 0) << int(c.step);
    if (dialog == nullptr) continue;
    EXPECT_EQ(dialog->StepIndex(), c.step);
    EXPECT_EQ(dialog->Pages().size(), c.pages);
    dialog->Close();
    // Closing step 1 sends a frame, which is dropped so that it does not stay queued.
    SentFrames();
  }
  EXPECT_EQ(game->BuildConversationPages({u"0@Chào #"})[0].lines[0], u"Chào Sa");
}

TEST_F(ConversationDialogTest, ServerConversationsOpenUnlessASpeakerIsMalformed) {
  Message good(-123, Utf(u"0@Chào\\n\\nVâng"));
  game->OnReceiveServerConversation(good);
  ASSERT_NE(Top(), nullptr);
  EXPECT_EQ(Top()->StepIndex(), ConversationDialog::ServerConversation);
  EXPECT_EQ(Top()->Pages().size(), 3u);
  Top()->Close();
  SentFrames();
  // In the first payload only the second line has a bad speaker, yet no page of the valid first
  // line opens. The second announces nine bytes of text and carries one. Neither gets an answer to
  // the server.
  for (const Bytes& payload : {Utf(u"0@Chào\\nx@Vâng"), Bytes{0x00, 0x09, 0x41}}) {
    Message bad(-123, payload);
    game->OnReceiveServerConversation(bad);
    EXPECT_EQ(Top(), nullptr);
  }
  EXPECT_TRUE(SentFrames().empty());
}

}  // namespace
}  // namespace Nuvero::Game::Testing
