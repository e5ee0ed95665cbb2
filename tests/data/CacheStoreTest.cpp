/*
 * Checks the cache store on disk, one record per key, by comparing what its read functions return
 * with the bytes in the files. The tests cover the encodings of typed values, the defaults for
 * missing or short records, the keys that are refused, and deletion. Pictures get rules of their
 * own: a missing or damaged one is replaced by the packaged copy and cached again, and they are
 * written with a weaker durability than the player's records.
 */
#include "data/CacheStore.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "core/AtomicFile.h"
#include "data/CacheFixture.h"
#include "platform/PlatformTexture.h"
#include "screens/RestartScreen.h"

namespace Nuvero::Game::CacheStoreTestFile {
namespace {

namespace fs = std::filesystem;
using Engine::Platform::LogLevel;
using Tests::CacheFixture;
using Bytes = std::vector<uint8_t>;

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class CacheStoreTest : public CacheFixture {};

TEST_F(CacheStoreTest, TypedValuesAreStoredInTheirFixedEncodings) {
  CacheStore::WriteInt("arr_count", 7);
  // Numbers are stored as decimal text, not in binary: 0x37 is the character '7'.
  EXPECT_EQ(FileBytes(CacheFile("arr_count")), (Bytes{0x37}));
  EXPECT_EQ(CacheStore::ReadInt("arr_count"), 7);
  CacheStore::WriteInt("arr_neg", -5);
  EXPECT_EQ(FileBytes(CacheFile("arr_neg")), (Bytes{'-', '5'}));
  // The smallest 32-bit integer stands for "no number". It comes back for a missing record and,
  // further down, for one whose text is not a number.
  EXPECT_EQ(CacheStore::ReadInt("arr_missing"), -2147483648);
  CacheStore::WriteUTF("arr_text", u"Đồng ý");
  // Plain UTF-8 without a length or an end mark in the file: the six characters take ten bytes,
  // two for the first, three for the second and two for the last.
  EXPECT_EQ(FileBytes(CacheFile("arr_text")),
            (Bytes{0xC4, 0x90, 0xE1, 0xBB, 0x93, 'n', 'g', ' ', 0xC3, 0xBD}));
  EXPECT_EQ(CacheStore::ReadUTF("arr_text"), u"Đồng ý");
  EXPECT_EQ(CacheStore::ReadInt("arr_text"), -2147483648);
  EXPECT_FALSE(CacheStore::ReadUTF("arr_missing"));

  CacheStore::WriteBoolean("arr_flag", true);
  EXPECT_EQ(FileBytes(CacheFile("arr_flag")), (Bytes{0x01}));
  EXPECT_TRUE(CacheStore::ReadBoolean("arr_flag"));
  CacheStore::WriteBoolean("arr_flag", false);
  EXPECT_EQ(FileBytes(CacheFile("arr_flag")), (Bytes{0x00}));
  // A missing flag reads as false, so a caller cannot tell it from a stored false.
  EXPECT_FALSE(CacheStore::ReadBoolean("arr_missing"));
  // No temporary file is left next to the record.
  size_t files = 0;
  for (const auto& entry : fs::directory_iterator(CacheFile("arr_flag").parent_path()))
    files += entry.is_regular_file();
  // The four are arr_count, arr_neg, arr_text and arr_flag. Writing the flag twice left one file,
  // and reading arr_missing created none.
  EXPECT_EQ(files, 4u);
}

TEST_F(CacheStoreTest, RecordsFallBackToTheirDefaults) {
  // With no record at all, the full set of default keys and the default screen size are returned.
  EXPECT_EQ(CacheStore::ReadKeyBindings(), (CacheStore::KeyBindings{8, 9, 10, 11, 12, 19, 20, 21, 22, 34}));
  EXPECT_EQ(CacheStore::ReadScreenSize(), (Engine::Platform::Vector2Int{1280, 720}));
  // Each key takes two bytes, high byte first and signed: 0x002D is 45 and 0xFFFE is -2. A record
  // that is present but short fills the remaining keys with zero, not with the defaults above.
  CacheStore::Write("arr_keys", Bytes{0x00, 0x2D, 0xFF, 0xFE});
  EXPECT_EQ(CacheStore::ReadKeyBindings(), (CacheStore::KeyBindings{45, -2, 0, 0, 0, 0, 0, 0, 0, 0}));
  // Two values in the same byte order: 0x03C0 is 960 and 0x021C is 540.
  CacheStore::Write("arr_screen", Bytes{0x03, 0xC0, 0x02, 0x1C});
  EXPECT_EQ(CacheStore::ReadScreenSize(), (Engine::Platform::Vector2Int{960, 540}));
  // Only the short key record is damaged: one line naming it and both lengths.
  ASSERT_EQ(CountLines(LogLevel::Warning), 1u);
  // Ten keys of two bytes make the 20 that are expected. The text is matched literally, so a new
  // wording of the log line has to be changed here too.
  EXPECT_NE(lines_.back().text.find("\"arr_keys\": cần 20 bytes, có 4 bytes"), std::string::npos)
      << lines_.back().text;
}

TEST_F(CacheStoreTest, BadKeysAreRefusedAndNothingLeavesTheCacheFolder) {
  // The keys cover an empty name, both kinds of slash, a space, an absolute path and two dots in a
  // row, even in the middle of a name.
  for (const std::string key : {"", "../arr_config", "a/b", "..", "x..y", "a b", "k\\e", "/etc/passwd"}) {
    CacheStore::Write(key, Bytes{1});
    EXPECT_FALSE(CacheStore::Read(key)) << key;
    CacheStore::Delete(key);
  }
  // Eight keys, each refused by Write, Read and Delete with one warning: 8 x 3 = 24.
  EXPECT_EQ(CountLines(LogLevel::Warning), 24u);
  // This is where "../arr_config" would land if it were joined to the cache folder unchecked.
  EXPECT_FALSE(fs::exists(CacheFile("arr_config").parent_path().parent_path() / "arr_config.qorvex"));
  for (const auto& entry : fs::recursive_directory_iterator(dir_))
    EXPECT_FALSE(entry.is_regular_file()) << entry.path();
  // Underscores, hyphens, digits and single dots are allowed; a dot is refused only next to
  // another one in the cases above.
  EXPECT_TRUE(CacheStore::IsValidKey("client_icon_12.v-2"));
}

TEST_F(CacheStoreTest, DeleteTakesAFileNameAndIconImageIsWrittenOnce) {
  CacheStore::Write("arr_reset", Bytes{1, 2});
  CacheStore::Delete("arr_reset");
  EXPECT_TRUE(fs::exists(CacheFile("arr_reset")));  // a bare key names no file
  // Write and Read add the ending themselves, but Delete wants it from the caller.
  CacheStore::Delete("arr_reset.qorvex");
  EXPECT_FALSE(fs::exists(CacheFile("arr_reset")));

  CacheStore::Write("arr_iconimage", Bytes{1});
  // For this one key the first write wins: the second is ignored and the file keeps its single
  // byte.
  CacheStore::Write("arr_iconimage", Bytes{2, 2});
  EXPECT_EQ(FileBytes(CacheFile("arr_iconimage")), (Bytes{1}));
}

TEST_F(CacheStoreTest, DeleteAllKeepsThePreservedRecordsAndRestarts) {
  // The first five keys are the ones DeleteAll must keep; the other four have to go, client_icon_5
  // among them.
  for (const char* key : {"arr_acc", "arr_config", "arr_screen", "arr_server", "arr_binary", "arr_keys",
                          "arr_data_game", "arr_map_3", "client_icon_5"}) {
    CacheStore::Write(key, Bytes{1});
  }
  auto& data = DataCenter::GetInstance();
  // Set to values other than zero, so that the zeros expected below prove a reset.
  data.typeArr = 3;
  data.dataVersion2 = 9;
  DataCenter::connectAttempts = 4;
  CacheStore::DeleteAll();
  for (const char* key : {"arr_acc", "arr_config", "arr_screen", "arr_server", "arr_binary"}) {
    EXPECT_TRUE(fs::exists(CacheFile(key))) << key;
  }
  for (const char* key : {"arr_keys", "arr_data_game", "arr_map_3", "client_icon_5"}) {
    EXPECT_FALSE(fs::exists(CacheFile(key))) << key;
  }
  EXPECT_EQ(data.typeArr, 0);
  EXPECT_EQ(data.dataVersion2, 0);
  EXPECT_EQ(DataCenter::connectAttempts, 0);
  EXPECT_EQ(DataCenter::fullDataState, 0);
  // Deleting everything also switches the game to the restart screen.
  EXPECT_TRUE(std::dynamic_pointer_cast<RestartScreen>(data.currentScreen));
}

TEST_F(CacheStoreTest, ImageKeyFallsBackToThePackagedZoomTwoPicture) {
  // Only the packaged picture exists, not a cached one. The key "client_icon_12" leads to
  // "iconClient/12.png" in the zoom2 folder.
  PutFile(dir_ / "assets" / "GameData" / "img" / "zoom2" / "iconClient" / "12.png", Bytes{'P', 'N', 'G'});
  const auto found = CacheStore::Read("client_icon_12");
  ASSERT_TRUE(found);
  EXPECT_EQ(*found, (Bytes{'P', 'N', 'G'}));
  // The packaged bytes were copied into the cache, so the next read finds them there.
  EXPECT_EQ(FileBytes(CacheFile("client_icon_12")), (Bytes{'P', 'N', 'G'}));
  // Nothing is packaged for icon 13, and "arr_other" is not a picture key, so both stay missing.
  EXPECT_FALSE(CacheStore::Read("client_icon_13"));
  EXPECT_FALSE(CacheStore::Read("arr_other"));
}

// The player's records keep both flushes to disk; pictures, which are fetched again when
// found damaged, are written without them.
TEST_F(CacheStoreTest, OnlyPicturesAreWrittenWithoutFlushes) {
  std::map<std::string, AtomicFile::Durability> written;
  AtomicFile::SetWriteObserver([&](const std::string& path, AtomicFile::Durability durability) {
    // The stem of the path is the key again: "client_icon_12.qorvex" gives "client_icon_12".
    written[fs::path(path).stem().string()] = durability;
  });
  const std::vector<std::pair<std::string, AtomicFile::Durability>> cases = {
      {"arr_config", AtomicFile::Durability::Synced},
      {"arr_acc", AtomicFile::Durability::Synced},
      {"arr_keys", AtomicFile::Durability::Synced},
      {"arr_screen", AtomicFile::Durability::Synced},
      {"arr_server", AtomicFile::Durability::Synced},
      {"arr_data_game", AtomicFile::Durability::Synced},
      {"arr_map_3", AtomicFile::Durability::Synced},
      {"client_icon_12", AtomicFile::Durability::Replaceable},
      {"char_icon_3", AtomicFile::Durability::Replaceable},
      {"tree_7", AtomicFile::Durability::Replaceable},
      {"mapmini_4", AtomicFile::Durability::Replaceable},
      {"font_2", AtomicFile::Durability::Replaceable},
  };
  for (const auto& [key, durability] : cases) CacheStore::Write(key, Bytes{1, 2, 3});
  // The observer holds a reference to the local map, so it is removed before an ASSERT below can
  // leave the test.
  AtomicFile::SetWriteObserver({});
  for (const auto& [key, durability] : cases) {
    // Checked before written[key] is used, because that operator would insert an entry for a key
    // that was never written.
    ASSERT_EQ(written.count(key), 1u) << key;
    EXPECT_EQ(written[key], durability) << key;
    EXPECT_EQ(FileBytes(CacheFile(key)), (Bytes{1, 2, 3})) << key;
  }
}

// A cached picture that fails its size or checksum test is read as missing: the packaged
// copy is taken and cached again. A whole one, and a damaged record, are read as they are.
TEST_F(CacheStoreTest, ADamagedCachedPictureIsFetchedAgain) {
  // Four bytes a pixel: 2 x 2 pixels need 16 bytes and 3 x 1 need 12. The two pictures differ, so
  // the result shows which one was read.
  const Bytes packaged = Engine::Platform::PlatformTexture::EncodePng(2, 2, Bytes(16, 200));
  const Bytes other = Engine::Platform::PlatformTexture::EncodePng(3, 1, Bytes(12, 40));
  PutFile(dir_ / "assets" / "GameData" / "img" / "zoom2" / "iconClient" / "12.png", packaged);
  Bytes flipped = other;
  // One bit changes and the length stays the same, so only a checksum can find this damage.
  flipped[flipped.size() / 2] ^= 0x10;
  const Bytes jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 1, 2, 0xFF, 0xD9};
  struct Case {
    const char* what;
    Bytes cached;
    Bytes expected;
  };
  // The two cuts differ: 5 bytes less leaves a torn end chunk, while 12 less removes exactly that
  // chunk and leaves the ones before it whole.
  const std::vector<Case> cases = {
      {"empty", {}, packaged},
      {"cut short", Bytes(other.begin(), other.end() - 5), packaged},
      {"cut before its end chunk", Bytes(other.begin(), other.end() - 12), packaged},
      {"a byte changed", flipped, packaged},
      {"a JPEG without its end", Bytes(jpeg.begin(), jpeg.end() - 2), packaged},
      {"a whole PNG", other, other},
      {"a whole JPEG", jpeg, jpeg},
  };
  for (const Case& c : cases) {
    // The file is put back in every round, since reading a damaged one repairs it.
    PutFile(CacheFile("client_icon_12"), c.cached);
    const auto found = CacheStore::Read("client_icon_12");
    ASSERT_TRUE(found) << c.what;
    EXPECT_EQ(*found, c.expected) << c.what;
    // After damage the cache holds the packaged bytes; a whole picture is left as it was, although
    // the packaged one differs.
    EXPECT_EQ(FileBytes(CacheFile("client_icon_12")), c.expected) << c.what;
  }
  // Without a copy to fetch, the damaged picture is missing.
  PutFile(CacheFile("client_icon_13"), Bytes(other.begin(), other.end() - 5));
  EXPECT_FALSE(CacheStore::Read("client_icon_13"));
  // A player's record is never judged so.
  PutFile(CacheFile("arr_acc"), Bytes(other.begin(), other.end() - 5));
  // The same cut bytes that count as damaged under a picture key come back unchanged under a
  // record key.
  EXPECT_EQ(CacheStore::Read("arr_acc"), Bytes(other.begin(), other.end() - 5));
}

}  // namespace
}  // namespace Nuvero::Game::CacheStoreTestFile
