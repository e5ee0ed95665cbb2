/*
 * Checks the 25-byte settings block that GameSettings holds in memory and in the arr_config cache
 * file. GetInstance loads, repairs or creates the file when the instance is made, and an accepted
 * write saves the block again. Some indexes return a fixed value whatever is stored, so the tests
 * look at both the getters and the bytes on disk.
 */
#include "data/GameSettings.h"

#include <gtest/gtest.h>

#include "core/Errors.h"
#include "data/CacheFixture.h"

namespace Nuvero::Game::GameSettingsTestFile {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using Tests::CacheFixture;

class GameSettingsTest : public CacheFixture {};

TEST_F(GameSettingsTest, FirstStartWritesTheDefaultBlock) {
  GameSettings::GetInstance();
  // Phone build: byte 9 (text input) is 1.
  EXPECT_EQ(FileBytes(CacheFile("arr_config")),
            (Bytes{1, 1, 2, 1, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1}));
}

TEST_F(GameSettingsTest, StoredBlocksOfOtherSizes) {
  // 20 bytes: they stay, byte 2 becomes 2, bytes 20 to 24 take the defaults.
  Bytes shortBlock(20, 0);
  shortBlock[2] = 0;
  shortBlock[5] = 1;
  shortBlock[19] = 4;
  PutFile(CacheFile("arr_config"), shortBlock);
  GameSettings::GetInstance();
  EXPECT_EQ(FileBytes(CacheFile("arr_config")),
            (Bytes{0, 0, 2, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 1, 0, 0, 1, 1}));

  // The instance holds its own block, so it must be dropped before the new file can be read.
  GameSettings::ResetForTests();
  // A block that is too long is replaced as a whole, unlike a short one: none of the sevens
  // survive.
  PutFile(CacheFile("arr_config"), Bytes(30, 7));
  GameSettings::GetInstance();
  EXPECT_EQ(FileBytes(CacheFile("arr_config")),
            (Bytes{1, 1, 2, 1, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1}));
  // Each block of the wrong length was logged once, with both lengths.
  std::vector<std::string> warnings;
  for (const auto& line : lines_)
    if (line.level == Engine::Platform::LogLevel::Warning) warnings.push_back(line.text);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("\"arr_config\": cần 25 bytes, có 20 bytes"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("\"arr_config\": cần 25 bytes, có 30 bytes"), std::string::npos) << warnings[1];
}

TEST_F(GameSettingsTest, FixedIndexesAndBounds) {
  auto& s = GameSettings::GetInstance();
  EXPECT_TRUE(s.ReadBoolean(0));  // sound on in a new block
  EXPECT_TRUE(s.ReadBoolean(1));  // music on
  // The 0 does reach the file; the fixed 2 is applied on reading.
  s.WriteByte(2, 0);
  EXPECT_EQ(s.ReadByte(2), 2);  // always 2
  EXPECT_EQ(FileBytes(CacheFile("arr_config"))[2], 0);
  s.WriteBoolean(18, true);
  // The fixed 0 belongs to ReadByte alone, and ReadBoolean on the same index returns what was
  // written.
  EXPECT_EQ(s.ReadByte(18), 0);  // always 0
  EXPECT_TRUE(s.ReadBoolean(18));
  s.WriteBoolean(12, true);
  EXPECT_FALSE(s.ReadBoolean(12));  // always false
  s.WriteByte(20, 2);
  EXPECT_FALSE(s.ReadBoolean(20));  // only 1 is true
  s.WriteBoolean(1, false);
  EXPECT_FALSE(s.ReadBoolean(1));
  const Bytes before = FileBytes(CacheFile("arr_config"));
  // Index 25 is the first one past the block.
  for (int bad : {-1, 25, 1000}) {
    EXPECT_EQ(s.ReadByte(bad), 0) << bad;
    EXPECT_FALSE(s.ReadBoolean(bad)) << bad;
    EXPECT_NO_THROW(s.WriteBoolean(bad, true));
    EXPECT_NO_THROW(s.WriteByte(bad, 1));
  }
  // Refused: the block is neither changed nor recreated.
  EXPECT_EQ(FileBytes(CacheFile("arr_config")), before);
  EXPECT_EQ(s.config, before);
}

TEST_F(GameSettingsTest, FailedSaveKeepsTheBlockAndTheNextWriteSavesIt) {
  auto& s = GameSettings::GetInstance();
  fs::remove(CacheFile("arr_config"));
  // A directory of the same name makes the save fail. No exception reaches the caller, and the
  // value in memory changes all the same.
  fs::create_directory(CacheFile("arr_config"));  // the file cannot be replaced now
  s.WriteBoolean(10, true);
  EXPECT_TRUE(s.ReadBoolean(10));
  fs::remove(CacheFile("arr_config"));
  // A save writes the whole block, so byte 10 from the failed save reaches the disk together with
  // byte 11.
  s.WriteBoolean(11, true);
  const Bytes saved = FileBytes(CacheFile("arr_config"));
  ASSERT_EQ(saved.size(), 25u);
  EXPECT_EQ(saved[10], 1);
  EXPECT_EQ(saved[11], 1);
}

}  // namespace
}  // namespace Nuvero::Game::GameSettingsTestFile
