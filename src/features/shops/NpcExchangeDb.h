#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "features/shops/NpcExchangeRecipe.h"

namespace Nuvero::Game {

// The recipe files of the exchange counters, UTF-8 text in the persistent data folder (written
// with a byte-order mark, read with or without one). Every line is trimmed; empty lines and lines
// starting with "#" are skipped; any other line is key=value, split at its first "=" (a line
// without one, or starting with it, is skipped):
//   title=TEXT    the window's title          note=TEXT    the line under the list
//   tabs=A|B|...  the tab labels (trimmed, blank ones dropped)
//   recipe=LINE   one recipe (ExchangeRecipe), in file order
// The last title, note or tabs line wins; other keys are ignored. Values are not trimmed again
// and are unescaped in one pass, "\\" to "\" and "\n" to a line feed, so whatever the writer
// escapes reads back unchanged.
class NpcExchangeDbFile {
 public:
  static constexpr std::u16string_view DefaultNote =
      u"- So trong () la so luong vat pham ban dang co trong tui.";
  static constexpr std::u16string_view DefaultButton = u"Khong du";
  // The defaults' inputs and reward.
  static constexpr int32_t DefaultInputs[] = {768, 769, 771, 777};
  static constexpr int32_t DefaultReward = 803;
  static std::vector<std::u16string> DefaultTabs();

  // Split at every separator, blank parts dropped, the others trimmed.
  static std::vector<std::u16string> SplitClean(const std::u16string& value, std::u16string_view separator);
  // SplitClean, each part a decimal int32; a bad part throws InvalidDataException.
  static std::vector<int32_t> SplitInt(const std::u16string& value, std::u16string_view separator);
  static std::u16string Join(const std::vector<std::u16string>& values, std::u16string_view separator);
  static std::u16string Join(const std::vector<int32_t>& values, std::u16string_view separator);
  static std::u16string Encode(std::u16string_view value);
  static std::u16string Decode(std::u16string_view value);

  // How many of that item the player's bag holds, over all its stacks (each at least 1).
  static int32_t CountItem(int32_t itemId);
};

// What sets one recipe database apart from another.
struct NpcExchangeDbPolicy {
  std::string_view file;
  std::u16string_view title;
  // The first line of a written file.
  std::u16string_view header;
  // A fresh database holds the 12 default recipes (else none).
  bool defaultRecipes = true;
  // A missing or blank file is written with the defaults, and a file whose recipe lines all fail
  // keeps the default recipes; otherwise nothing is written and the parsed list always wins.
  bool writesDefaults = true;
};

template <typename TRecipe>
class NpcExchangeDb : public NpcExchangeDbFile {
 public:
  using Recipe = TRecipe;

  // The recipes of a tab, in file order.
  std::vector<std::shared_ptr<TRecipe>> GetRecipes(int32_t tab) const;

  std::u16string title;
  std::u16string note;
  std::vector<std::u16string> tabs;
  std::vector<std::shared_ptr<TRecipe>> recipes;

 protected:
  explicit NpcExchangeDb(const NpcExchangeDbPolicy& policy);
  // Reads the file over the defaults; a missing or blank one is written with them when the
  // policy says so. Never throws: failures are logged and what was read stays.
  void LoadFile();
  // Writes the database to its file; failures are logged.
  void Save() const;
  // The database's file text: header, title, tabs, note and one line per recipe.
  std::u16string FileText() const;

 private:
  void ReadText(const std::u16string& text);

  NpcExchangeDbPolicy policy;
};

// The recipes of NPC 9's counter, from "npc9_exchange_db.txt".
class Npc9ExchangeDb : public NpcExchangeDb<Npc9Recipe> {
 public:
  static constexpr std::string_view FILE = "npc9_exchange_db.txt";
  Npc9ExchangeDb();
  static Npc9ExchangeDb Load();
  using NpcExchangeDb::Save;
};

// The event recipes of NPC 77 kept on file, with their own defaults and the writer; the counter
// itself reads the file through Npc77ClientDb.
class Npc77EventDb : public NpcExchangeDb<Npc77Recipe> {
 public:
  static constexpr std::string_view FILE = "npc77_event_db.txt";
  Npc77EventDb();
  static Npc77EventDb Load();
  using NpcExchangeDb::Save;
};

// What NPC 77's counter shows when the server's page cannot be read: the same file, read only.
class Npc77ClientDb : public NpcExchangeDb<Npc77Recipe> {
 public:
  static constexpr std::string_view FILE = "npc77_event_db.txt";
  Npc77ClientDb();
  static Npc77ClientDb Load();
};

extern template class NpcExchangeDb<Npc9Recipe>;
extern template class NpcExchangeDb<Npc77Recipe>;

}  // namespace Nuvero::Game
