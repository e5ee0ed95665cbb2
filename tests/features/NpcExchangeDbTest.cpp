// The exchange counters' recipe files: their lines and escapes, the defaults, when a file is
// written, and the bag count the counters compare with.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GamePaths.h"
#include "data/Item.h"
#include "features/shops/NpcExchangeDb.h"
#include "game/GameWorldFixture.h"
#include "support/Fixtures.h"
#include "support/TempDataFolder.h"
#include "world/Character.h"

namespace Nuvero::Game::Testing::NpcExchangeDbTestFile {
namespace {

// Reads in binary mode, so a BOM and CRLF line ends come back unchanged and can be compared byte
// for byte. A file that can't be opened gives an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces the whole file. The parent folder is created first because an ofstream doesn't make
// directories, and the temporary stream closes at the end of its statement, so a Load on the next
// line sees the full text.
void WriteFile(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

class NpcExchangeDbTest : public GameWorldFixture {
 protected:
  static std::string Npc9Path() { return GamePaths::Local(Npc9ExchangeDb::FILE); }
  static std::string Npc77Path() { return GamePaths::Local(Npc77ClientDb::FILE); }

  // gtest builds a new fixture object for each test, so this member is constructed anew before
  // SetUp runs.
  Tests::TempDataFolder folder{"nuvero-exchange-db"};
};

// The fields of a recipe that a line should parse to. Ids and amounts are separate lists because
// NPC 9 accepts lines in which their lengths differ.
struct Expected {
  int32_t tab;
  std::vector<int32_t> ids;
  std::vector<int32_t> amounts;
  int32_t reward;
  int32_t rewardAmount;
  std::u16string text;
};

// An expected value of nullopt means that the parser must refuse the line with a null result. The
// ASSERT guards the dereferences below it and leaves only this helper, so the remaining cases of
// the caller still run.
void ExpectRecipe(const ExchangeRecipe* recipe, const std::optional<Expected>& expected,
                  const std::string& what) {
  if (!expected) {
    EXPECT_EQ(recipe, nullptr) << what;
    return;
  }
  ASSERT_NE(recipe, nullptr) << what;
  EXPECT_EQ(recipe->tabIndex, expected->tab) << what;
  EXPECT_EQ(recipe->inputIds, expected->ids) << what;
  EXPECT_EQ(recipe->inputAmounts, expected->amounts) << what;
  EXPECT_EQ(recipe->rewardId, expected->reward) << what;
  EXPECT_EQ(recipe->rewardAmount, expected->rewardAmount) << what;
  EXPECT_EQ(recipe->buttonText, expected->text) << what;
}

TEST_F(NpcExchangeDbTest, RecipeLinesByCounter) {
  // One line goes through both parsers. Where the expectations differ, NPC 9 takes a line whose
  // ids and amounts don't pair up or that has no inputs, and NPC 77 gives null.
  struct Case {
    std::u16string line;
    std::optional<Expected> npc9;
    std::optional<Expected> npc77;
  };
  // With five fields there is no tab in front, so the recipe lands on tab 0 and the first field is
  // already the id list.
  const Expected fiveFields{0, {768, 769}, {2, 3}, 803, 1, u"Doi"};
  // The line has a seventh field, "more", which is ignored: the button text stays "X".
  const Expected seven{2, {768}, {5}, 803, 1, u"X"};
  const Expected padded{1, {768}, {2}, 803, 1, u"Doi ngay"};
  const std::vector<Case> cases = {
      {u"768,769;2,3;803;1;Doi", fiveFields, fiveFields},
      // An empty amount list: NPC 9 needs the input once, NPC 77 refuses the line.
      {u"1;768;;803;1;X", Expected{1, {768}, {}, 803, 1, u"X"}, std::nullopt},
      {u"2;768;5;803;1;X;more", seven, seven},
      // Blank and empty list parts are dropped; the lists then differ in length.
      {u"1;768, ,,771;1,1,1;803;1;X", Expected{1, {768, 771}, {1, 1, 1}, 803, 1, u"X"}, std::nullopt},
      {u"1; 768 ; 2 ; 803 ; 1 ;  Doi ngay  ", padded, padded},
      // No inputs at all: NPC 9 only.
      {u"0;;;803;2;Free", Expected{0, {}, {}, 803, 2, u"Free"}, std::nullopt},
      {u"1;abc;1;803;1;X", std::nullopt, std::nullopt},
      {u";768;1;803;1;X", std::nullopt, std::nullopt},
      {u"1;768;1;803;99999999999;X", std::nullopt, std::nullopt},
      {u"1;768;1;803", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    // The lines are plain ASCII, so copying each UTF-16 unit into a char loses nothing in the
    // failure text.
    const std::string what(c.line.begin(), c.line.end());
    // The temporary that owns the recipe lives until the end of the full expression, so the raw
    // pointer stays valid during the check.
    ExpectRecipe(Npc9Recipe::Parse(c.line).get(), c.npc9, "npc9 " + what);
    ExpectRecipe(Npc77Recipe::Parse(c.line).get(), c.npc77, "npc77 " + what);
  }
}

TEST_F(NpcExchangeDbTest, EscapesReadBackWhatTheyWrote) {
  struct Case {
    std::u16string value;
    std::u16string encoded;
  };
  // In memory the second value is "back", a backslash and the letter n. Its backslash is doubled
  // when written; otherwise it would read back as a line break, like the first value.
  const std::vector<Case> cases = {
      {u"a\nb", u"a\\nb"},
      {u"back\\n", u"back\\\\n"},
      {u"\\\\", u"\\\\\\\\"},
      {u"plain", u"plain"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NpcExchangeDbFile::Encode(c.value), c.encoded);
    EXPECT_EQ(NpcExchangeDbFile::Decode(c.encoded), c.value);
  }
  // A backslash before anything else stays as it is.
  EXPECT_EQ(NpcExchangeDbFile::Decode(u"a\\tb\\"), u"a\\tb\\");

  auto db = Npc9ExchangeDb::Load();
  // The title mixes a real line break, a backslash followed by n, and a backslash at the very end.
  // The file holds one key per line, so an unescaped break would cut the title in two.
  db.title = u"Hai\ndong \\n va \\";
  db.tabs = {u"A\\nB"};
  db.Save();
  // A second Load has to take the values from disk, so this covers Save, the escaping and the
  // reading together.
  const auto again = Npc9ExchangeDb::Load();
  EXPECT_EQ(again.title, db.title);
  EXPECT_EQ(again.tabs, db.tabs);
}

TEST_F(NpcExchangeDbTest, AFreshFolderGetsTheDefaultFileByteForByte) {
  // Load creates the file when it is absent, so it has to run before the comparison below.
  const auto db = Npc9ExchangeDb::Load();
  EXPECT_EQ(ReadFile(Npc9Path()), ReadFile(Tests::FixturePath("npc9_exchange_db.txt")));
  EXPECT_EQ(db.title, u"Doi do Luc Dao");
  // Fatal on a mismatch, because the lines below index up to recipe 11.
  ASSERT_EQ(db.recipes.size(), 12u);
  EXPECT_EQ(db.recipes[4]->tabIndex, 1);
  EXPECT_EQ(db.recipes[4]->inputAmounts, (std::vector<int32_t>{10, 10, 10, 10}));
  EXPECT_EQ(db.recipes[11]->rewardAmount, 100);
  EXPECT_TRUE(db.GetRecipes(7).empty());
  ASSERT_EQ(db.GetRecipes(1).size(), 3u);
  // GetRecipes hands out the same recipe objects in file order: the first one of tab 1 is entry 3
  // of the whole list.
  EXPECT_EQ(db.GetRecipes(1)[0], db.recipes[3]);

  // The NPC 77 file is only read by the counter; the event database writes its own defaults.
  const auto client = Npc77ClientDb::Load();
  // Must be checked before Npc77EventDb::Load below, which writes to this same path.
  EXPECT_FALSE(std::filesystem::exists(Npc77Path()));
  EXPECT_EQ(client.title, u"Pel Morix");
  EXPECT_EQ(client.tabs.size(), 4u);
  EXPECT_TRUE(client.recipes.empty());
  const auto event = Npc77EventDb::Load();
  EXPECT_EQ(event.recipes.size(), 12u);
  const std::string written = ReadFile(Npc77Path());
  // With a start position of 0, rfind can match only at the very beginning, so the BOM has to be
  // the first bytes of the file.
  EXPECT_EQ(written.rfind("\xEF\xBB\xBF# Sua file nay de doi UI NPC 77\n", 0), 0u);
  EXPECT_NE(written.find("\ntitle=Su kien Gio To Hung Vuong 2026\n"), std::string::npos);
}

TEST_F(NpcExchangeDbTest, FilesOverTheDefaults) {
  // Each text is loaded by both counters. A key that is absent keeps its default, and the two
  // recipe counts differ because NPC 9 falls back to 12 default recipes and the NPC 77 client to
  // none.
  struct Case {
    std::string what;
    std::string text;
    std::u16string title;
    std::u16string note;
    std::vector<std::u16string> tabs;
    size_t npc9Recipes;
    size_t npc77Recipes;
    bool rewritten;
  };
  const std::u16string note(NpcExchangeDbFile::DefaultNote);
  const auto tabs = NpcExchangeDbFile::DefaultTabs();
  // The recipe list is replaced as a whole once a line parses: the BOM case leaves 1 recipe, not
  // 13, while two bad lines leave the 12 defaults. Tab labels are trimmed and empty ones dropped,
  // but a title keeps its leading blank.
  const std::vector<Case> cases = {
      {"title only", "title=Chi tieu de\n", u"Chi tieu de", note, tabs, 12, 0, false},
      {"comments only", "# mot\n#hai\n", u"Doi do Luc Dao", note, tabs, 12, 0, false},
      {"blanks only", "  \n\n\t \r\n", u"Doi do Luc Dao", note, tabs, 12, 0, true},
      {"tab labels", "tabs=a| b ||c|\n", u"Doi do Luc Dao", note, {u"a", u"b", u"c"}, 12, 0, false},
      {"kept blank and second =", "title= x\nnote=a=b\n", u" x", u"a=b", tabs, 12, 0, false},
      {"last wins, keys exact", "title=A\nTitle=B\n=C\nnokey\ntitle=D\n", u"D", note, tabs, 12, 0, false},
      {"BOM and CRLF", "\xEF\xBB\xBFtitle=T\r\nrecipe=1;768;2;803;1;Go\r\n", u"T", note, tabs, 1, 1, false},
      {"only bad recipes", "recipe=bad\nrecipe=1;2\n", u"Doi do Luc Dao", note, tabs, 12, 0, false},
  };
  for (const auto& c : cases) {
    WriteFile(Npc9Path(), c.text);
    const auto db = Npc9ExchangeDb::Load();
    EXPECT_EQ(db.title, c.title) << c.what;
    EXPECT_EQ(db.note, c.note) << c.what;
    EXPECT_EQ(db.tabs, c.tabs) << c.what;
    EXPECT_EQ(db.recipes.size(), c.npc9Recipes) << c.what;
    // Read after Load to see whether loading touched the file. Blank lines alone count as no
    // content and bring the default file back; comments alone are left as they are.
    const std::string after = ReadFile(Npc9Path());
    if (c.rewritten) {
      EXPECT_EQ(after, ReadFile(Tests::FixturePath("npc9_exchange_db.txt"))) << c.what;
    } else {
      EXPECT_EQ(after, c.text) << c.what;
    }
    WriteFile(Npc77Path(), c.text);
    const auto client = Npc77ClientDb::Load();
    EXPECT_EQ(client.recipes.size(), c.npc77Recipes) << c.what;
    // The NPC 77 client leaves its file untouched in each case, the blank one included.
    EXPECT_EQ(ReadFile(Npc77Path()), c.text) << c.what;
  }
}

TEST_F(NpcExchangeDbTest, TheBagCountAddsEveryStack) {
  auto& bag = Character::GetInstance()->arrItemBag;
  // Slots 0, 2 and 3 stay null, so the count has to skip empty slots.
  bag.assign(6, nullptr);
  // The two stacks of 768 differ in their second argument and are still added together: 5 + 5 =
  // 10.
  bag[1] = std::make_shared<Item>(768, true, 5);
  bag[4] = std::make_shared<Item>(768, false, 5);
  bag[5] = std::make_shared<Item>(769, false, 0);
  EXPECT_EQ(NpcExchangeDbFile::CountItem(768), 10);
  // An item counts at least once.
  EXPECT_EQ(NpcExchangeDbFile::CountItem(769), 1);
  EXPECT_EQ(NpcExchangeDbFile::CountItem(771), 0);
  // 768 + 65536 is 66304, whose low 16 bits are 768 again. A count of 0 shows that the id is
  // compared at full width.
  EXPECT_EQ(NpcExchangeDbFile::CountItem(768 + 65536), 0);
}

}  // namespace
}  // namespace Nuvero::Game::Testing::NpcExchangeDbTestFile
