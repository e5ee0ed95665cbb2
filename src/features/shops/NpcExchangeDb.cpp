/*
 * Holds exchange recipes in memory and stores them as a UTF-8 text file of key=value lines. A
 * policy for each database gives the file, the title, the header line and whether default recipes
 * and writing are wanted. Construction sets the defaults, then LoadFile lays the file's values
 * over them, so a key the file lacks keeps its default. FileText and ReadText must agree on keys
 * and escaping, because a saved file is read back at the next load.
 */
#include "features/shops/NpcExchangeDb.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "core/AtomicFile.h"
#include "core/DecimalParser.h"
#include "core/GamePaths.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Item.h"
#include "world/Character.h"

namespace Nuvero::Game {

namespace {

constexpr std::u16string_view Bom = u"\uFEFF";
constexpr int32_t Multipliers[] = {1, 10, 100};
constexpr int32_t DefaultTabCount = 4;

template <typename TRecipe>
std::vector<std::shared_ptr<TRecipe>> DefaultRecipes() {
  // Builds 4 tabs times 3 multipliers, 12 recipes in tab order.
  std::vector<std::shared_ptr<TRecipe>> recipes;
  for (int32_t tab = 0; tab < DefaultTabCount; ++tab) {
    for (const int32_t times : Multipliers) {
      std::vector<int32_t> ids(std::begin(NpcExchangeDbFile::DefaultInputs),
                               std::end(NpcExchangeDbFile::DefaultInputs));
      // The multiplier is both the amount of each input and the amount of the reward: at 10, ten
      // of each input give ten rewards.
      std::vector<int32_t> amounts(ids.size(), times);
      recipes.push_back(std::make_shared<TRecipe>(tab, std::move(ids), std::move(amounts),
                                                  NpcExchangeDbFile::DefaultReward, times,
                                                  std::u16string(NpcExchangeDbFile::DefaultButton)));
    }
  }
  return recipes;
}

const NpcExchangeDbPolicy Npc9Policy{Npc9ExchangeDb::FILE, u"Doi do Luc Dao",
                                     u"# Sua file nay de doi UI NPC 9", true, true};
const NpcExchangeDbPolicy Npc77EventPolicy{Npc77EventDb::FILE, u"Su kien Gio To Hung Vuong 2026",
                                           u"# Sua file nay de doi UI NPC 77", true, true};
// With both flags off, this database starts without recipes and LoadFile never writes its file.
const NpcExchangeDbPolicy Npc77ClientPolicy{Npc77ClientDb::FILE, u"Pel Morix",
                                            u"# Sua file nay de doi UI NPC 77", false, false};

}  // namespace

std::vector<std::u16string> NpcExchangeDbFile::DefaultTabs() {
  return {u"Doi canh", u"Doi mat", u"Doi pet", u"Doi de tu"};
}

// Blank parts are dropped, not kept as empty places: "a| |b" gives a and b, so b moves to index 1.
// Lists matched by index must therefore have no blanks.
std::vector<std::u16string> NpcExchangeDbFile::SplitClean(const std::u16string& value,
                                                          std::u16string_view separator) {
  std::vector<std::u16string> parts;
  for (const auto& part : Utils::Split(value, separator)) {
    auto trimmed = TextUtils::Trim(part);
    if (!trimmed.empty()) parts.push_back(std::move(trimmed));
  }
  return parts;
}

std::vector<int32_t> NpcExchangeDbFile::SplitInt(const std::u16string& value, std::u16string_view separator) {
  std::vector<int32_t> numbers;
  for (const auto& part : SplitClean(value, separator)) numbers.push_back(DecimalParser::ParseInt32(part));
  return numbers;
}

std::u16string NpcExchangeDbFile::Join(const std::vector<std::u16string>& values,
                                       std::u16string_view separator) {
  std::u16string joined;
  for (size_t i = 0; i < values.size(); ++i) {
    // The separator goes between values only. A value that contains it would come back from
    // SplitClean as two.
    if (i > 0) joined += separator;
    joined += values[i];
  }
  return joined;
}

std::u16string NpcExchangeDbFile::Join(const std::vector<int32_t>& values, std::u16string_view separator) {
  std::vector<std::u16string> texts;
  for (const int32_t value : values) texts.push_back(DecimalParser::ToText(value));
  return Join(texts, separator);
}

// A raw line break would cut the entry in two, as the file is read line by line. Backslashes are
// doubled so that a backslash typed before an n does not come back as a line break.
std::u16string NpcExchangeDbFile::Encode(std::u16string_view value) {
  std::u16string encoded;
  for (const char16_t c : value) {
    if (c == u'\\') {
      encoded += u"\\\\";
    } else if (c == u'\n') {
      encoded += u"\\n";
    } else {
      encoded += c;
    }
  }
  return encoded;
}

// Undoes Encode. A backslash before any other character, or at the very end, is kept as it is, so
// hand-written text with single backslashes survives.
std::u16string NpcExchangeDbFile::Decode(std::u16string_view value) {
  std::u16string decoded;
  for (size_t i = 0; i < value.size(); ++i) {
    const char16_t next = i + 1 < value.size() ? value[i + 1] : u'\0';
    if (value[i] == u'\\' && (next == u'\\' || next == u'n')) {
      decoded += next == u'n' ? u'\n' : u'\\';
      // Skips the second character of the pair, or a doubled backslash followed by n would be
      // taken for another escape.
      ++i;
    } else {
      decoded += value[i];
    }
  }
  return decoded;
}

// Adds up the stacks: 5 and 3 of the same id give 8. Without a player the result is 0, and after
// an exception it is what was counted so far.
int32_t NpcExchangeDbFile::CountItem(int32_t itemId) {
  int32_t count = 0;
  try {
    const auto player = Character::GetInstance();
    if (!player) return 0;
    for (const auto& item : player->arrItemBag) {
      if (item && item->id == itemId) count += item->GetAmount();
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "NpcExchangeDb.CountItem");
  }
  return count;
}

template <typename TRecipe>
NpcExchangeDb<TRecipe>::NpcExchangeDb(const NpcExchangeDbPolicy& policy)
    : title(policy.title), note(DefaultNote), tabs(DefaultTabs()), policy(policy) {
  if (policy.defaultRecipes) recipes = DefaultRecipes<TRecipe>();
}

// The result shares the recipe objects with `recipes` and keeps their order; an unknown tab gives
// an empty list.
template <typename TRecipe>
std::vector<std::shared_ptr<TRecipe>> NpcExchangeDb<TRecipe>::GetRecipes(int32_t tab) const {
  std::vector<std::shared_ptr<TRecipe>> found;
  for (const auto& recipe : recipes) {
    if (recipe && recipe->tabIndex == tab) found.push_back(recipe);
  }
  return found;
}

template <typename TRecipe>
void NpcExchangeDb<TRecipe>::LoadFile() {
  try {
    const std::string path = GamePaths::Local(policy.file);
    // The error_code overload reports a failed check through `error` instead of throwing.
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    if (exists) {
      const auto bytes = AtomicFile::Read(path);
      // A file that is there but cannot be read keeps the defaults and is not overwritten.
      if (!bytes) {
        Utils::Println("[Nuvero-Shop] Khong doc duoc " + path);
        return;
      }
      std::u16string text =
          TextUtils::FromUtf8(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
      // FileText puts this mark first. It has to go before parsing, or the first line would not
      // start with its # or key; a file holding nothing else counts as blank.
      if (text.starts_with(Bom)) text.erase(0, Bom.size());
      if (!TextUtils::Trim(text).empty()) {
        ReadText(text);
        // Returning here keeps Save from writing over a file that has content.
        return;
      }
    }
    if (policy.writesDefaults) Save();
  } catch (const std::exception& error) {
    Utils::Println(error, "NpcExchangeDb.Load");
  }
}

template <typename TRecipe>
void NpcExchangeDb<TRecipe>::ReadText(const std::u16string& text) {
  std::vector<std::shared_ptr<TRecipe>> parsed;
  for (const auto& raw : Utils::Split(text, u"\n")) {
    const std::u16string line = TextUtils::Trim(raw);
    if (line.empty() || line.starts_with(u'#')) continue;
    const size_t equals = line.find(u'=');
    // Lines without an equals sign or with nothing before it are skipped. Only the first sign
    // splits, so "note=a=b" gives the value "a=b".
    if (equals == std::u16string::npos || equals == 0) continue;
    const std::u16string key = TextUtils::Trim(std::u16string_view(line).substr(0, equals));
    // Decoding comes after the split into lines, so an escaped line break stays inside its value.
    const std::u16string value = Decode(std::u16string_view(line).substr(equals + 1));
    if (key == u"title") {
      title = value;
    } else if (key == u"note") {
      note = value;
    } else if (key == u"tabs") {
      tabs = SplitClean(value, u"|");
    } else if (key == u"recipe") {
      // A recipe that does not parse is skipped and the others are kept. Recipe lines add up,
      // while for the other keys the last line wins.
      if (auto recipe = TRecipe::Parse(value)) parsed.push_back(std::move(recipe));
    }
  }
  // When no recipe parsed, a database that writes defaults keeps the ones it has; the others end
  // up with an empty list.
  if (!parsed.empty() || !policy.writesDefaults) recipes = std::move(parsed);
}

template <typename TRecipe>
std::u16string NpcExchangeDb<TRecipe>::FileText() const {
  std::u16string text(Bom);
  const auto line = [&text](std::u16string_view part) {
    text += part;
    text += u'\n';
  };
  // The header has to start with #, as the policies' texts do, for ReadText to skip it.
  line(policy.header);
  line(u"# recipe=tabIndex;inputIds;inputAmounts;rewardId;rewardAmount;buttonText");
  line(u"title=" + Encode(title));
  line(u"tabs=" + Encode(Join(tabs, u"|")));
  line(u"note=" + Encode(note));
  for (const auto& recipe : recipes) {
    if (recipe) line(u"recipe=" + Encode(recipe->Format()));
  }
  return text;
}

template <typename TRecipe>
void NpcExchangeDb<TRecipe>::Save() const {
  try {
    const std::string utf8 = TextUtils::ToUtf8(FileText());
    AtomicFile::Write(GamePaths::Local(policy.file),
                      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size()));
  } catch (const std::exception& error) {
    Utils::Println(error, "NpcExchangeDb.Save");
  }
}

// The template's members are defined in this source file, so each recipe type needs its own
// instantiation here; without one, other sources using it would not link.
template class NpcExchangeDb<Npc9Recipe>;
template class NpcExchangeDb<Npc77Recipe>;

Npc9ExchangeDb::Npc9ExchangeDb() : NpcExchangeDb(Npc9Policy) {}

// The constructor alone gives the defaults without touching the disk; reading the file, or writing
// it when missing or blank, happens here.
Npc9ExchangeDb Npc9ExchangeDb::Load() {
  Npc9ExchangeDb db;
  db.LoadFile();
  return db;
}

Npc77EventDb::Npc77EventDb() : NpcExchangeDb(Npc77EventPolicy) {}

Npc77EventDb Npc77EventDb::Load() {
  Npc77EventDb db;
  db.LoadFile();
  return db;
}

Npc77ClientDb::Npc77ClientDb() : NpcExchangeDb(Npc77ClientPolicy) {}

Npc77ClientDb Npc77ClientDb::Load() {
  Npc77ClientDb db;
  db.LoadFile();
  return db;
}

}  // namespace Nuvero::Game
