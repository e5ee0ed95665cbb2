// The whole client against the local test server: login, character selection
// and creation, the story, and the hand-over to the game screen.
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

#include "LoginFlowFixture.h"
#include "app/ClientMessageHandlers.h"
#include "core/AtomicFile.h"
#include "core/DataReader.h"
#include "core/Message.h"
#include "core/TextUtils.h"
#include "data/CacheStore.h"
#include "data/Caption.h"
#include "data/SealedSecret.h"
#include "data/Server.h"
#include "game/GameScreen.h"
#include "net/CommandTable.h"
#include "net/ServerMessageHandler.h"
#include "net/Session.h"
#include "screens/AccountRecords.h"
#include "screens/LoginPCScreen.h"
#include "screens/SelectCharScreen.h"
#include "screens/StoryScreen.h"
#include "testserver/AccountWorld.h"
#include "testserver/TestServer.h"
#include "ui/Button.h"
#include "ui/ConversationDialog.h"
#include "ui/DisconnectDialog.h"
#include "world/Character.h"

namespace Nuvero::Testing {
namespace {

using LoginFlowTest = LoginFlowFixture;

// Walks the full road once and checks at each step both the screen and the exact data the server
// received.
TEST_F(LoginFlowTest, LoginSelectsCreatesReadsTheStoryAndReachesTheGameScreen) {
  auto login = ShowLogin();
  Frame();
  Screenshot("login.png");
  login->usernameTextBox->SetText(u"demo");
  login->passwordTextBox->SetText(u"demo");
  login->OnAction(LoginPCScreen::EnterGameAction, {}, nullptr);
  ASSERT_TRUE(FrameUntil([&] { return Current<Game::SelectCharScreen>() != nullptr; }));

  // The probe connects first; the login goes out on a connection of its own.
  EXPECT_GE(server.ConnectionCount(), 2u);
  const auto logins = FramesOf(-123, -127);
  ASSERT_EQ(logins.size(), 1u);
  // The probe took the first connection, so the login has to carry a later number than 0.
  EXPECT_GT(logins[0].connection, 0);
  // The first payload byte is the sub-command and is skipped. The reader moves on with each call,
  // so the checks follow the order on the wire: user name, password, the two version numbers, then
  // the re-login flag.
  Game::DataReader body(std::vector<uint8_t>(logins[0].payload.begin() + 1, logins[0].payload.end()));
  EXPECT_EQ(body.ReadUTF(), u"demo");
  EXPECT_EQ(body.ReadUTF(), u"demo");
  EXPECT_EQ(body.dis->ReadInt32(), DataCenter::GetInstance().VER1);
  EXPECT_EQ(body.dis->ReadInt32(), DataCenter::GetInstance().VER2);
  EXPECT_EQ(body.dis->ReadSByte(), 0);  // not a re-login

  // The account is saved with its password sealed, owner-only.
  auto stored = Game::CacheStore::CreateReader("arr_acc");
  ASSERT_NE(stored, nullptr);
  // The record starts with the number of accounts, followed by the encoded name and the sealed
  // password of each.
  EXPECT_EQ(stored->dis->ReadInt16(), 1);
  EXPECT_EQ(Game::Utils::DecodeString(stored->ReadUTF()).value_or(u""), u"demo");
  const std::u16string sealed = stored->ReadUTF();
  EXPECT_TRUE(Game::SealedSecret::IsSealed(sealed));
  EXPECT_EQ(sealed.find(u"demo"), std::u16string::npos);
  // Opening takes the name of the record as well as the sealed text, so the name must be the one
  // it was stored under.
  EXPECT_EQ(Game::SealedSecret::Open(sealed, "arr_acc").value_or(u""), u"demo");
  struct stat info {};
  // Has to be an ASSERT: if the file were missing, info would stay zero and the permission check
  // below would pass without testing anything.
  ASSERT_EQ(::stat(Game::SealedSecret::KeyPath().c_str(), &info), 0);
  // 0077 covers the group and other bits: mode 0600 leaves 0, while 0644 would leave 044 and fail.
  EXPECT_EQ(info.st_mode & 0077, 0u);

  auto select = Current<Game::SelectCharScreen>();
  ASSERT_EQ(select->charEntries.size(), 1u);
  EXPECT_EQ(select->charEntries[0]->character->name, u"Naruto");
  Frame();
  Screenshot("select.png");

  // Creating: the look and the trimmed name with single inner spaces.
  select->OnAction(Game::SelectCharScreen::CreateAction, {}, nullptr);
  ASSERT_TRUE(select->IsCreateMode());
  Frame();
  Screenshot("create.png");
  select->SelectLook(3);
  select->nameTextBox->SetText(u"  Sa   ku ");
  select->OnAction(Game::SelectCharScreen::CreateAction, {}, nullptr);
  ASSERT_TRUE(FrameUntil([&] { return Current<Game::StoryScreen>() != nullptr; }));
  const auto creates = FramesOf(-124, -128);
  ASSERT_EQ(creates.size(), 1u);
  Game::DataReader created(std::vector<uint8_t>(creates[0].payload.begin() + 1, creates[0].payload.end()));
  EXPECT_EQ(created.dis->ReadSByte(), 3);
  // The name typed as two spaces, "Sa", three spaces, "ku" and one space goes out as "Sa ku": the
  // ends are cut and the inner run shrinks to one space.
  EXPECT_EQ(created.ReadUTF(), u"Sa ku");

  // The story: a title page and three pages, paged by taps.
  auto story = Current<Game::StoryScreen>();
  EXPECT_EQ(story->storyId, 0);
  // The story owns the dialog and this pointer does not keep it alive, so it is not used after the
  // tap that closes the conversation.
  auto* dialog = dynamic_cast<Game::ConversationDialog*>(story->GetTopWindow());
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->Pages().size(), 4u);
  // The story text holds the new character's name between colour codes, in its trimmed form.
  EXPECT_NE(dialog->Pages()[2].text.find(u"c#greenSa kuc#white"), std::u16string::npos);
  EXPECT_EQ(dialog->Pages()[2].side, 1);
  Frame();
  Screenshot("story.png");
  // A tap while a page types shows it whole; the next turns it.
  for (int i = 0; i < 3; ++i) {
    // Without this wait the tap would merely complete the page being typed. Three full turns lead
    // from page 0 to page 3.
    ASSERT_TRUE(FrameUntil([&] { return dialog->PageFullyShown(); }));
    TapCenter();
  }
  ASSERT_EQ(dialog->PageIndex(), 3);
  // The end of the introduction must not be reported while its last page is still open.
  EXPECT_TRUE(FramesOf(-123, -123).empty());
  // The last tap closes the conversation; the game screen is current two ticks later.
  ASSERT_TRUE(FrameUntil([&] { return dialog->PageFullyShown(); }));
  // Tap is used instead of TapCenter so that the two frames can be checked one by one: after the
  // first the story is still current, after the second the game screen is.
  Tap();
  Frame();
  ASSERT_EQ(Current<Game::StoryScreen>(), story);
  Frame();
  EXPECT_EQ(DataCenter::GetInstance().currentScreen, Game::GameScreen::GetInstance());
  ASSERT_TRUE(FrameUntil([&] { return !FramesOf(-123, -123).empty(); }, 200));
  // 0x85 is -123 as a signed byte, 0x00 0x01 is the length of one, and the last 0x85 is the
  // sub-command, again -123.
  EXPECT_EQ(FramesOf(-123, -123)[0].raw, (std::vector<uint8_t>{0x85, 0x00, 0x01, 0x85}));
}

// Every stored record costs the disk two flushes: a login into the game writes a record only
// when its bytes change, never the same bytes twice in a row.
TEST_F(LoginFlowTest, ALoginWritesEachRecordOncePerChange) {
  // Guards the counters and the map, so writes reported from different threads do not mix.
  std::mutex lock;
  std::map<std::string, std::vector<uint8_t>> last;
  int writes = 0, repeats = 0;
  Game::AtomicFile::SetWriteObserver([&](const std::string& path, Game::AtomicFile::Durability) {
    // Reads back what really landed on disk; a file that cannot be read counts as empty.
    auto bytes = Game::AtomicFile::Read(path).value_or(std::vector<uint8_t>{});
    std::lock_guard hold(lock);
    ++writes;
    // The first write of a path is inserted and is no repeat. After that the bytes are compared
    // with the previous write: A, A counts one repeat, while A, B, A counts none.
    auto [it, first] = last.try_emplace(path, bytes);
    if (!first && it->second == bytes) ++repeats;
    it->second = std::move(bytes);
  });
  const bool entered = EnterWithReturningCharacter();
  // Further frames give records written shortly after the entry a chance to be counted.
  for (int i = 0; i < 30; ++i) Frame();
  // The observer refers to this test's local variables, so it is removed before the ASSERT below
  // can leave the test.
  Game::AtomicFile::SetWriteObserver({});
  ASSERT_TRUE(entered);
  // With no writes at all the repeat check would hold for nothing, so at least one is demanded.
  EXPECT_GT(writes, 0);
  EXPECT_EQ(repeats, 0) << "of " << writes << " writes";
}

TEST_F(LoginFlowTest, SelectingSlotZeroSendsItsIndex) {
  auto login = ShowLogin();
  login->usernameTextBox->SetText(u"demo");
  login->passwordTextBox->SetText(u"demo");
  login->OnAction(LoginPCScreen::EnterGameAction, {}, nullptr);
  ASSERT_TRUE(FrameUntil([&] { return Current<Game::SelectCharScreen>() != nullptr; }));
  Current<Game::SelectCharScreen>()->OnAction(Game::SelectCharScreen::EnterAction, {}, nullptr);
  ASSERT_TRUE(FrameUntil([&] { return Current<Game::StoryScreen>() != nullptr; }));
  const auto selects = FramesOf(-122, -127);
  ASSERT_EQ(selects.size(), 1u);
  // 0x86 is command -122, 0x00 0x02 the length, 0x81 sub-command -127, and the final 0x00 the slot
  // index.
  EXPECT_EQ(selects[0].raw, (std::vector<uint8_t>{0x86, 0x00, 0x02, 0x81, 0x00}));
  // A returning character reads a story other than the introduction: nothing is reported.
  EXPECT_EQ(Current<Game::StoryScreen>()->storyId, 1);
  EXPECT_EQ(Game::Character::GetInstance()->idEntity, 1001);
}

// Uses five characters on three pedestals, so that the carousel has characters out of sight to
// bring round. The account is added before the login that needs it.
TEST_F(LoginFlowTest, TheSelectionSlidesItsSlotsInAndPutsTheCharactersOnThePedestals) {
  Tools::AccountWorld::Account many{u"nhieu", u"pw", {}};
  for (const auto* name : {u"Mot", u"Hai", u"Ba", u"Bon", u"Nam"})
    many.characters.push_back({0, name, 0, 0, 0, true});
  accounts.AddAccount(many);
  auto login = ShowLogin();
  login->usernameTextBox->SetText(u"nhieu");
  login->passwordTextBox->SetText(u"pw");
  login->OnAction(LoginPCScreen::EnterGameAction, {}, nullptr);
  ASSERT_TRUE(FrameUntil([&] { return Current<Game::SelectCharScreen>() != nullptr; }));
  auto select = Current<Game::SelectCharScreen>();
  EXPECT_EQ(select->sceneryLayers.Size(), 5);
  EXPECT_EQ(select->PedestalCount(), 3);
  // While the slots slide in from above, neither "Vào Game" nor the arrows show.
  ASSERT_TRUE(select->AreSlotsSliding());
  // A negative position lies above the top edge of the screen; the slot comes to rest at 8.
  EXPECT_LT(select->SlotBaseY(0), 0);
  EXPECT_TRUE(select->enterGameButton->isHidden);
  EXPECT_TRUE(select->leftArrowButton->isHidden);
  ASSERT_TRUE(FrameUntil([&] { return !select->AreSlotsSliding(); }, 120));
  // One more frame after the slide ends lets the screen show its buttons and place the characters
  // before they are checked.
  Frame();
  EXPECT_EQ(select->SlotBaseY(0), 8);
  EXPECT_EQ(select->PedestalBottomY(2), Game::SelectCharScreen::StripHeight);
  EXPECT_FALSE(select->enterGameButton->isHidden);
  EXPECT_FALSE(select->leftArrowButton->isHidden);
  // The middle, right and left pedestals, each character placed once it shows.
  for (int i = 0; i < 3; ++i) {
    const auto entry = select->SlotEntry(i);
    // An ASSERT, because the following lines dereference the entry.
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->hasAppeared);
    EXPECT_EQ(entry->character->cx, select->SlotCenterX(i));
    EXPECT_EQ(entry->character->cy, 8);
  }
  EXPECT_EQ(select->SlotEntry(2)->character->name, u"Ba");
  // The carousel turns round: five steps left come back to the first arrangement.
  for (int i = 0; i < 5; ++i) select->OnAction(Game::SelectCharScreen::CarouselLeftAction, {}, nullptr);
  EXPECT_EQ(select->SlotEntry(0)->character->name, u"Mot");
  select->OnAction(Game::SelectCharScreen::CarouselRightAction, {}, nullptr);
  EXPECT_EQ(select->SlotEntry(0)->character->name, u"Nam");
  select->keyState.OnKeyPressed(-3);  // the left key turns as the left arrow does
  select->UpdateKey();
  EXPECT_EQ(select->SlotEntry(0)->character->name, u"Mot");
  // UpdateKey clears the press it has handled, so the next call does not turn the carousel again.
  EXPECT_FALSE(select->keyState.pressed[4]);

  // Creating: the look buttons slide in, the description frame opens by 10 a
  // frame, then the preview stands on the middle pedestal.
  select->keyState.OnKeyPressed(-6);  // the left soft key
  select->UpdateKey();
  ASSERT_TRUE(select->IsCreateMode());
  // Create mode has a single slot, for the preview, and its button stays hidden until the form has
  // opened.
  EXPECT_EQ(select->SlotCount(), 1);
  EXPECT_TRUE(select->createButton->isHidden);
  Frame();
  // One frame has passed, so the frame stands at one step of 10; it ends at 120 by 94, checked
  // below.
  EXPECT_EQ(select->revealSize, 10);
  ASSERT_TRUE(FrameUntil([&] { return select->IsPreviewShown(); }, 120));
  Frame();
  EXPECT_EQ(select->RevealWidth(), 120);
  EXPECT_EQ(select->RevealHeight(), 94);
  EXPECT_FALSE(select->createButton->isHidden);
  EXPECT_FALSE(select->nameTextBox->isHidden);
  ASSERT_NE(select->previewEntry, nullptr);
  EXPECT_EQ(select->previewEntry->character->cx, select->PreviewX());
  EXPECT_EQ(select->previewEntry->character->cy, select->PreviewY());
  EXPECT_EQ(select->CreatePedestalY(), DataCenter::GetInstance().heightScreen);
  select->SelectLook(7);
  // The marker starts one pixel left of and one pixel above the chosen icon, so it frames it.
  EXPECT_EQ(select->LookMarkerX(), select->LookIconX(1, 2) - 1);
  EXPECT_EQ(select->LookMarkerY(), select->LookIconY(2) - 1);
  EXPECT_FALSE(select->HasLookIcon(1, 4));
  EXPECT_EQ(select->LookIconId(1, 3), 90);
  Screenshot("create_settled.png");
}

// No action is called on the login screen here: the stored record alone has to carry the client
// through login and selection to the story.
TEST_F(LoginFlowTest, ReloginRecordLogsInBySelfAndSelectsTheRememberedCharacter) {
  Game::RestartLoginInfo info;
  info.username = u"demo";
  info.password = u"demo";
  // Written in lower case although the account's character is "Naruto"; the selection below still
  // has to go out.
  info.charName = u"naruto";
  info.serverIp = "127.0.0.1";
  info.serverPort = server.Port();
  ASSERT_TRUE(Game::AccountRecords::WriteRelogin(info));
  auto login = ShowLogin();
  ASSERT_TRUE(login->reloginData.has_value());
  // The login screen takes the record away as it reads it, so a later start does not log in from
  // the same record again. The data lives on in reloginData.
  EXPECT_FALSE(Game::CacheStore::Read("arr_reset").has_value());
  ASSERT_TRUE(FrameUntil([&] { return Current<Game::StoryScreen>() != nullptr; }));
  const auto logins = FramesOf(-123, -127);
  ASSERT_GE(logins.size(), 1u);
  // The re-login flag is the last byte of the login body, the one that was 0 in the login by hand.
  EXPECT_EQ(logins[0].payload.back(), 1);  // flagged as a re-login
  EXPECT_EQ(FramesOf(-122, -127).size(), 1u);
  EXPECT_EQ(DataCenter::autoLoginState, 2);
}

TEST_F(LoginFlowTest, TheRecordAnIdleAssistRestartLeavesLogsTheNextStartIn) {
  auto first = ShowLogin();
  // Two accounts, with the right one last: had the first been taken, the user name check below
  // would fail.
  first->savedAccounts = {{u"other", u"other-pw"}, {u"demo", u"demo"}};
  Game::Character::GetInstance()->name = u"naruto";
  auto& data = DataCenter::GetInstance();
  // The saved record takes its server from these two fields, so they have to point at the local
  // one before it is written.
  data.ipServer = "127.0.0.1";
  data.portServer = server.Port();
  Game::GameScreen::SaveAutoReloginData();
  // The next start: a fresh login screen finds the record and logs in with the last account.
  Game::LoginPCScreen::ResetForTests();
  auto next = ShowLogin();
  ASSERT_TRUE(next->reloginData.has_value());
  EXPECT_EQ(next->reloginData->username, u"demo");
  ASSERT_TRUE(FrameUntil([&] { return Current<Game::StoryScreen>() != nullptr; }));
  const auto logins = FramesOf(-123, -127);
  ASSERT_GE(logins.size(), 1u);
  EXPECT_EQ(logins[0].payload.back(), 1);  // flagged as a re-login
}

// Calls the failure handler directly, so no connection is attempted and the port after the test
// server's need not be open. Each failure uses up one entry of the list: the first moves to the
// open server, the second meets the one under maintenance, the third finds the list at its end.
TEST_F(LoginFlowTest, RefusedConnectionWalksTheFallbackServersThenShowsTheDialog) {
  auto& data = DataCenter::GetInstance();
  auto group = std::make_shared<Game::ArrayServer>();
  for (int port : {server.Port(), server.Port() + 1}) {
    auto entry = std::make_shared<Game::Server>();
    entry->ip = "127.0.0.1";
    entry->port = port;
    group->servers.push_back(entry);
  }
  group->servers[1]->STR_STATUS = u"BẢO TRÌ";
  data.arrayServers = {group};
  data.ipServer = "127.0.0.1";
  data.portServer = 1;
  auto login = ShowLogin();
  auto& handler = *Game::ServerMessageHandler::instance;
  handler.OnConnectionFail();
  EXPECT_EQ(data.portServer, server.Port());
  // A value that no entry has, so an unchanged port shows that the address was left alone.
  data.portServer = 7;
  handler.OnConnectionFail();
  EXPECT_EQ(data.portServer, 7);  // under maintenance: consumed, the address stays
  handler.OnConnectionFail();
  EXPECT_TRUE(Game::ServerMessageHandler::serverFallbackDone);
  // The fallbacks are used up, but the dialog stays away until ignoreDisconnect is turned off
  // below.
  EXPECT_FALSE(login->HasWindow(handler.disconnectDialog.get()));
  DataCenter::ignoreDisconnect = false;
  handler.OnConnectionFail();
  EXPECT_TRUE(login->HasWindow(handler.disconnectDialog.get()));
  EXPECT_EQ(handler.disconnectDialog->message, Game::Localization::Caption::cannotConnectToServer);
}

// Takes three cases in turn on one client: a loss at the login screen, a loss after a log-out, and
// a loss during play.
TEST_F(LoginFlowTest, LostConnectionShowsTheDialogOnceOrLogsInAgainWhilePlaying) {
  auto login = ShowLogin();
  auto& handler = *Game::ServerMessageHandler::instance;
  DataCenter::ignoreDisconnect = false;
  handler.OnDisconnected();
  handler.OnDisconnected();
  EXPECT_TRUE(login->HasWindow(handler.disconnectDialog.get()));
  EXPECT_EQ(handler.disconnectDialog->message, Game::Localization::Caption::lostConnectionToServer);
  // A log-out the player asked for is swallowed once.
  DataCenter::GetInstance().isLoggingOut = true;
  // A fresh login screen, so the dialog opened on the first one cannot be mistaken for a new one.
  auto second = ShowLogin();
  handler.OnDisconnected();
  EXPECT_FALSE(second->HasWindow(handler.disconnectDialog.get()));
  // The flag is cleared by the loss it swallowed, so the next loss counts as a real one.
  EXPECT_FALSE(DataCenter::GetInstance().isLoggingOut);
  // While playing: an automatic re-login on a new login screen.
  Game::Character::GetInstance()->idEntity = 5;
  handler.OnDisconnected();
  EXPECT_EQ(DataCenter::autoLoginState, 1);
  auto relogin = Current<LoginPCScreen>();
  ASSERT_NE(relogin, nullptr);
  // The re-login has to build a new screen instead of reusing the one that was current.
  EXPECT_NE(relogin, second);
}

// Runs without the fixture, as only the command table is involved. The reset at the start drops
// registrations from earlier tests, which could otherwise make a check pass; the one at the end
// leaves none behind.
TEST(ClientMessageHandlersTest, EveryAreaRegistersItsCommandsAndTheRestStayUnhandled) {
  Game::CommandTable::ResetForTests();
  Game::ClientMessageHandlers::Install();
  const auto& table = Game::CommandTable::GetInstance();
  for (int8_t cmd : {int8_t{-97}, int8_t{-110}, int8_t{22}, int8_t{109}, int8_t{-119}, int8_t{-62},
                     int8_t{-51}, int8_t{121}, int8_t{73}, int8_t{54}, int8_t{123}})
    EXPECT_TRUE(table.IsRegistered(cmd)) << int(cmd);
  for (int8_t sub : {int8_t{-128}, int8_t{-127}, int8_t{-112}}) EXPECT_TRUE(table.IsRegistered(-122, sub));
  EXPECT_TRUE(table.IsRegistered(-125, -126));
  for (int8_t cmd : {int8_t{127}, int8_t{-128}, int8_t{-127}, int8_t{-126}, int8_t{-112}, int8_t{-111}})
    EXPECT_FALSE(table.IsRegistered(cmd)) << int(cmd);
  Game::CommandTable::ResetForTests();
}

// The answer depends on the current screen at the moment of the call: the same handler says no
// before the game screen is set and yes after.
TEST(ClientMessageHandlersTest, TheSessionHandlerKeepsTheConnectionOpenOnlyWhileTheGameMapShows) {
  Game::DataCenter::ResetForTests();
  Game::GameScreen::ResetForTests();
  Game::ClientMessageHandlers::Install();
  Game::ServerMessageHandler handler;
  EXPECT_FALSE(handler.KeepsConnectionOpen());
  // Assigned directly instead of through SetScreen, so nothing but the current screen changes
  // between the two checks.
  Game::DataCenter::GetInstance().currentScreen = Game::GameScreen::GetInstance();
  EXPECT_TRUE(handler.KeepsConnectionOpen());
  // There is no fixture to clean up here, so the test resets the shared objects itself.
  Game::DataCenter::ResetForTests();
  Game::GameScreen::ResetForTests();
  Game::CommandTable::ResetForTests();
}

}  // namespace
}  // namespace Nuvero::Testing
