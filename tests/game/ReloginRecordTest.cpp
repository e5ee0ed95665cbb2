// The record an idle-assist restart leaves: the restart notice first, then the account of the
// login screen (its password sealed), the character, the server and the training spot, in a
// file only its owner reads.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameWorldFixture.h"
#include "core/DataReader.h"
#include "data/CacheStore.h"
#include "data/SealedSecret.h"
#include "screens/AccountRecords.h"
#include "screens/LoginPCScreen.h"
#include "screens/SettingsTab.h"
#include "support/CacheFiles.h"

namespace Nuvero::Game::Testing {
namespace {

// Builds a login screen with its two text boxes, a named character, a server address and a
// training spot, then lets GameScreen::SaveAutoReloginData() gather them into the record under
// AccountRecords::ReloginKey. ReadFields() takes that record apart in the order it was written,
// and Opened() unseals its password. The sources are static or singleton state, so SetUp fills
// them and TearDown resets those that later tests could see.
class ReloginRecordTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    UseTestFonts();
    SealedSecret::ResetForTests();
    LoginPCScreen::ResetForTests();
    login = std::make_shared<LoginPCScreen>();
    login->usernameTextBox = std::make_shared<AccountTextBox>(login.get(), 0, 0, u"", login.get());
    login->passwordTextBox = std::make_shared<TextBox>(0, 0, 100, u"", login.get(), 0, 0);
    // The instance gets a bare pointer, so the fixture's login member is what keeps the screen
    // alive until TearDown resets it.
    LoginPCScreen::instance = login.get();
    Player()->name = u"naruto";
    auto& data = DataCenter::GetInstance();
    data.ipServer = "127.0.0.1";
    data.portServer = 2907;
    SettingsTab::autoTrainSpotMapId = 12;
    SettingsTab::autoTrainSpotX = 340;
    // A negative coordinate shows that the sign survives the 32-bit field.
    SettingsTab::autoTrainSpotY = -5;
  }
  void TearDown() override {
    LoginPCScreen::ResetForTests();
    SealedSecret::ResetForTests();
    SettingsTab::autoTrainSpotMapId = SettingsTab::autoTrainSpotX = SettingsTab::autoTrainSpotY = -1;
    GameWorldFixture::TearDown();
  }

  // The record's fields as written; fails the test on trailing bytes.
  struct Fields {
    std::u16string user, password, character, host;
    int16_t port = 0;
    int32_t map = 0, x = 0, y = 0;
    // Starts at -1 so that the expected 0 can only come from the record, not from a field left
    // unread.
    int16_t flag = -1;
  };
  static Fields ReadFields() {
    Fields f;
    auto reader = CacheStore::CreateReader(AccountRecords::ReloginKey);
    if (!reader) {
      // ASSERT macros need a void function, so a missing record is reported here and the defaults
      // go back to the caller.
      ADD_FAILURE() << "no record";
      return f;
    }
    // User and character pass through DecodeString, while host is compared as read and password
    // stays sealed for Opened(). The reads must keep this order, since the record carries no field
    // names.
    f.user = *Utils::DecodeString(reader->ReadUTF());
    f.password = reader->ReadUTF();
    f.character = *Utils::DecodeString(reader->ReadUTF());
    f.host = reader->ReadUTF();
    f.port = reader->dis->ReadInt16();
    f.map = reader->dis->ReadInt32();
    f.x = reader->dis->ReadInt32();
    f.y = reader->dis->ReadInt32();
    f.flag = reader->dis->ReadInt16();
    EXPECT_EQ(reader->dis->Available(), 0);
    reader->Close();
    return f;
  }
  static std::u16string Opened(const std::u16string& sealed) {
    EXPECT_TRUE(SealedSecret::IsSealed(sealed));
    // If opening fails, "?" stands in, so the caller's comparison fails instead of an empty
    // optional being read.
    return SealedSecret::Open(sealed, AccountRecords::ReloginKey).value_or(u"?");
  }

  std::shared_ptr<LoginPCScreen> login;
};

TEST_F(ReloginRecordTest, WithSavedAccountsTheLastOneIsCarriedAfterTheRestartNotice) {
  login->savedAccounts = {{u"an", u"mật khẩu an"}, {u"bình", u"mật khẩu bình"}};
  // With saved accounts present the box text must be ignored: "bình", the last entry, is expected,
  // not "typed".
  login->usernameTextBox->SetText(u"typed");
  GameScreen::SaveAutoReloginData();
  // The notice leaves first: command -123, sub-command -23, nothing more.
  EXPECT_EQ(TakeQueued(), (Bytes{0x85, 0x00, 0x01, 0xE9}));
  const Fields f = ReadFields();
  EXPECT_EQ(f.user, u"bình");
  EXPECT_EQ(Opened(f.password), u"mật khẩu bình");
  EXPECT_EQ(f.character, u"naruto");
  EXPECT_EQ(f.host, u"127.0.0.1");
  EXPECT_EQ(f.port, 2907);
  EXPECT_EQ(f.map, 12);
  EXPECT_EQ(f.x, 340);
  EXPECT_EQ(f.y, -5);
  EXPECT_EQ(f.flag, 0);
  // The raw bytes confirm that the 16-bit flag closes the record as 00 00.
  auto bytes = CacheStore::Read(AccountRecords::ReloginKey);
  ASSERT_TRUE(bytes.has_value());
  ASSERT_GE(bytes->size(), 2u);
  EXPECT_EQ((Bytes(bytes->end() - 2, bytes->end())), (Bytes{0x00, 0x00}));
}

TEST_F(ReloginRecordTest, WithoutSavedAccountsTheTrimmedBoxTextsAreCarried) {
  login->usernameTextBox->SetText(u"  chi ");
  // Only the outer spaces go; the one inside "bí mật" stays.
  login->passwordTextBox->SetText(u" bí mật  ");
  GameScreen::SaveAutoReloginData();
  const Fields f = ReadFields();
  EXPECT_EQ(f.user, u"chi");
  EXPECT_EQ(Opened(f.password), u"bí mật");
}

TEST_F(ReloginRecordTest, TheFileIsOwnerOnlyWithoutThePasswordInTheClear) {
  const std::u16string password = u"hunter2-secret";
  login->savedAccounts = {{u"an", password}};
  GameScreen::SaveAutoReloginData();
  struct stat info {};
  const std::string path = (std::filesystem::path(Engine::Platform::GamePaths::LocalRoot()) /
                            (CacheStore::cacheDir + AccountRecords::ReloginKey + ".qorvex"))
                               .string();
  // This must be fatal: info starts zeroed, so after a failed stat the mode check below would pass
  // on nothing.
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // The mask 0077 keeps the group and other bits: mode 0600 gives 0, while 0644 would give 044.
  EXPECT_EQ(info.st_mode & 0077, 0u);
  auto file = Tests::StoredCacheFile(AccountRecords::ReloginKey);
  ASSERT_TRUE(file.has_value());
  const std::string clear = "hunter2";
  EXPECT_EQ(std::search(file->begin(), file->end(), clear.begin(), clear.end()), file->end());
  // The login screen of the next start opens it again.
  auto read = AccountRecords::ReadRelogin();
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->info.password, password);
  EXPECT_EQ(read->info.charName, u"naruto");
}

TEST_F(ReloginRecordTest, WithoutALoginScreenNothingIsStored) {
  LoginPCScreen::instance = nullptr;
  // These three bytes are a marker: finding them unchanged shows that the save gave up before
  // writing.
  CacheStore::Write(AccountRecords::ReloginKey, Bytes{1, 2, 3});
  GameScreen::SaveAutoReloginData();
  EXPECT_TRUE(Logged("GameScreen.SaveAutoReloginData"));
  // What was there stays untouched rather than half written.
  EXPECT_EQ(CacheStore::Read(AccountRecords::ReloginKey), (Bytes{1, 2, 3}));
}

}  // namespace
}  // namespace Nuvero::Game::Testing
