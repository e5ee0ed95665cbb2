/*
 * Checks how saved logins are stored and read back, along with two helpers of other screens.
 * Passwords are sealed for the record they belong to, and loading is tried with whole, older and
 * damaged records while a temporary data folder is in place. The sealing key lives in a file of
 * its own, so a password opens only with the same key and the same record name. The last two tests
 * use no folder: they cover which addresses may be opened and how a story text is cut into pages.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/AtomicFile.h"
#include "core/DataWriter.h"
#include "core/MainThread.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/SealedSecret.h"
#include "platform/Log.h"
#include "screens/AccountMessages.h"
#include "screens/AccountRecords.h"
#include "screens/StoryScreen.h"
#include "support/TempDataFolder.h"
#include "world/Character.h"

namespace Nuvero::Game {
namespace {

// The folder is optional so that SetUp can create it after the main thread is set up and TearDown
// can drop it explicitly. SealedSecret is reset once the folder exists and again before it goes,
// to keep key state from passing between tests.
class AccountRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Platform::MainThread::InitializeOnLoad();
    folder.emplace("nuvero-accounts");
    SealedSecret::ResetForTests();
  }
  void TearDown() override {
    SealedSecret::ResetForTests();
    folder.reset();
  }
  std::optional<Tests::TempDataFolder> folder;
};

TEST_F(AccountRecordsTest, PasswordsAreSealedAndOpenOnlyInTheirRecordUnchanged) {
  const auto sealed = AccountRecords::SealPassword(u"mật khẩu", AccountRecords::SavedAccountsKey);
  ASSERT_TRUE(SealedSecret::IsSealed(sealed));
  bool legacy = false;
  EXPECT_EQ(AccountRecords::OpenPassword(sealed, AccountRecords::SavedAccountsKey, legacy), u"mật khẩu");
  EXPECT_FALSE(legacy);
  // Another record, a changed byte, or another device key: nothing opens.
  EXPECT_FALSE(SealedSecret::Open(sealed, AccountRecords::ReloginKey).has_value());
  std::u16string changed = sealed;
  // Position 20 past the prefix lies in the sealed part. The swap below changes it whatever it
  // holds: an A becomes B, anything else becomes A.
  const size_t at = SealedSecret::Prefix.size() + 20;
  changed[at] = changed[at] == u'A' ? u'B' : u'A';
  EXPECT_FALSE(SealedSecret::Open(changed, AccountRecords::SavedAccountsKey).has_value());
  // Two seals of one text differ (fresh nonce).
  EXPECT_NE(sealed, AccountRecords::SealPassword(u"mật khẩu", AccountRecords::SavedAccountsKey));
  struct stat info {};
  ASSERT_EQ(::stat(SealedSecret::KeyPath().c_str(), &info), 0);
  // The key file must grant nothing to group or others: 0600 & 0077 is 0, while 0644 would leave
  // 044.
  EXPECT_EQ(info.st_mode & 0077, 0u);
  EXPECT_EQ(info.st_size, static_cast<off_t>(SealedSecret::KeySize));
}

TEST_F(AccountRecordsTest, AnOlderScrambledRecordIsReadAndFlaggedForRewriting) {
  DataWriter writer;
  writer.WriteShort(2);
  for (const auto* pair : {u"an", u"bình"}) {
    // The older form is a count followed by name and password pairs, both passed through
    // EncodeString. In the current form the password is sealed instead.
    writer.WriteUTF(*Utils::EncodeString(pair));
    writer.WriteUTF(*Utils::EncodeString(std::u16string(pair) + u"-pw"));
  }
  CacheStore::Write(AccountRecords::SavedAccountsKey, writer.ToByteArray());
  auto loaded = AccountRecords::LoadSavedAccounts();
  ASSERT_EQ(loaded.accounts.size(), 2u);
  EXPECT_TRUE(loaded.needsRewrite);
  EXPECT_EQ(loaded.accounts[1][0], u"bình");
  EXPECT_EQ(loaded.accounts[1][1], u"bình-pw");
  ASSERT_TRUE(AccountRecords::WriteSavedAccounts(loaded.accounts));
  auto again = AccountRecords::LoadSavedAccounts();
  // Writing sealed the passwords, so the second load has nothing left to convert and returns the
  // same pairs.
  EXPECT_FALSE(again.needsRewrite);
  EXPECT_EQ(again.accounts, loaded.accounts);
}

TEST_F(AccountRecordsTest, ADamagedRecordKeepsTheAccountsReadBeforeTheDamage) {
  DataWriter writer;
  // The count promises five accounts but the bytes end after one, so the load must keep what it
  // has read when the second is missing.
  writer.WriteShort(5);
  writer.WriteUTF(*Utils::EncodeString(u"an"));
  writer.WriteUTF(AccountRecords::SealPassword(u"pw", AccountRecords::SavedAccountsKey));
  CacheStore::Write(AccountRecords::SavedAccountsKey, writer.ToByteArray());
  auto loaded = AccountRecords::LoadSavedAccounts();
  ASSERT_EQ(loaded.accounts.size(), 1u);
  EXPECT_EQ(loaded.accounts[0][1], u"pw");
}

// Each saved login that is dropped says so once, with its reason and without the secret.
TEST_F(AccountRecordsTest, EveryDroppedLoginIsLoggedOnceWithoutTheSecret) {
  std::vector<std::string> lines;
  auto old = Engine::Platform::Log::SetSink(
      [&](Engine::Platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
  // A record cut short after its first account.
  DataWriter writer;
  writer.WriteShort(5);
  writer.WriteUTF(*Utils::EncodeString(u"an"));
  writer.WriteUTF(AccountRecords::SealPassword(u"bí-mật", AccountRecords::SavedAccountsKey));
  CacheStore::Write(AccountRecords::SavedAccountsKey, writer.ToByteArray());
  EXPECT_EQ(AccountRecords::LoadSavedAccounts().accounts.size(), 1u);
  // Four of the five promised accounts are missing, yet one line is expected: the cut is reported
  // for the record, not per account.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("arr_acc"), std::string::npos) << lines[0];
  // A device key that changed: the sealed password cannot be opened.
  lines.clear();
  SealedSecret::ResetForTests();
  // Three bytes replace the key file, so the password sealed earlier no longer opens. The account
  // itself stays, with an empty password.
  AtomicFile::Write(SealedSecret::KeyPath(), std::vector<uint8_t>(3, 7), true);
  const auto accounts = AccountRecords::LoadSavedAccounts().accounts;
  ASSERT_EQ(accounts.size(), 1u);
  EXPECT_EQ(accounts[0][1], u"");
  // The order matters: first the unusable key, then the password dropped because of it, then the
  // same cut as before, since the record was not rewritten.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find("Khóa thiết bị"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("Bỏ mật khẩu đã lưu trong arr_acc"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("arr_acc hỏng"), std::string::npos) << lines[2];
  for (const auto& line : lines) EXPECT_EQ(line.find("bí-mật"), std::string::npos) << line;
  Engine::Platform::Log::SetSink(std::move(old));
}

TEST_F(AccountRecordsTest, ReloginRecordRoundTripsWithItsFlag) {
  RestartLoginInfo info;
  info.username = u"an";
  info.password = u"pw";
  info.charName = u"Sa ku";
  info.serverIp = "10.0.0.2";
  info.serverPort = 50000;  // above the signed 16-bit range: kept in the record's two bytes
  info.autoTrainMapId = 12;
  info.autoTrainX = 300;
  info.autoTrainY = 400;
  ASSERT_TRUE(AccountRecords::WriteRelogin(info, 1));
  auto read = AccountRecords::ReadRelogin();
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->flag, 1);
  EXPECT_EQ(read->info.password, u"pw");
  EXPECT_EQ(read->info.charName, u"Sa ku");
  EXPECT_EQ(read->info.serverIp, "10.0.0.2");
  // Read as a signed 16-bit number, the stored port would come back as 50000 - 65536 = -15536.
  EXPECT_EQ(read->info.serverPort, 50000);
  EXPECT_EQ(read->info.autoTrainY, 400);
  EXPECT_FALSE(read->serverName.has_value());
}

TEST(AccountMessagesTest, OnlyHttpAndHttpsAddressesAreOpened) {
  EXPECT_TRUE(AccountMessages::IsOpenableUrl(u"https://example.org/nap"));
  // The scheme is matched without regard to case, but as a whole: httpx in the list below is
  // refused.
  EXPECT_TRUE(AccountMessages::IsOpenableUrl(u"HTTP://example.org"));
  for (const auto* url : {u"file:///etc/passwd", u"javascript:alert(1)", u"intent://x", u"", u"httpx://a"})
    EXPECT_FALSE(AccountMessages::IsOpenableUrl(url)) << std::string(url, url + 0);
}

TEST(StoryScreenTest, PagesSplitAtBackslashNWithSpeakersAndPlaceholders) {
  auto& me = *Character::GetInstance();
  const auto saved = me;
  me.name = u"Sa";
  me.gioiTinh = 1;
  const auto pages = StoryScreen::BuildPages(u"Làng", u"Mở đầu\\n-1@Ta là #\\n5@Chào *");
  // The shared character is restored before the first assertion, so a failed one cannot leave the
  // test name behind for other tests.
  me = saved;
  // Two separators give three parts, and the title adds a page in front: 1 + 3 = 4.
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_EQ(pages[0].text, u"c#yellowLàng\nc#white");
  // A part without a number and @ gets side 2; -1 gives side 1 and 5 gives side 0.
  EXPECT_EQ(pages[1].side, 2);
  EXPECT_EQ(pages[2].side, 1);
  EXPECT_EQ(pages[2].text, u"Ta là c#greenSac#white");
  EXPECT_EQ(pages[3].side, 0);
  // An empty title still takes its page, hence two pages for one part.
  EXPECT_EQ(StoryScreen::BuildPages(u"", u"một trang").size(), 2u);
  // The text before @ has to be a number, and "ai" is not.
  EXPECT_THROW(StoryScreen::BuildPages(u"", u"ai@nói"), std::exception);
}

}  // namespace
}  // namespace Nuvero::Game
