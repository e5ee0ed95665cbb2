/*
 * Turns a typed event, a name followed by words, into the server frame it stands for. Frame picks
 * the layout by name: simple numeric events come from a table and go through Fields, while the
 * others write their body by hand, with ParseItem and WriteItems for item records. Arguments are
 * taken through Words, which throws std::invalid_argument for a missing or malformed one. An
 * unknown name gives nullopt instead, and surplus words are ignored.
 */
#include "testserver/ItemEvents.h"

#include <map>
#include <stdexcept>

#include "core/DataWriter.h"
#include "core/TextUtils.h"
#include "testserver/ServerFrames.h"
#include "testserver/ServerRecords.h"

namespace Nuvero::Tools::ItemEvents {

namespace {

using Game::DataWriter;

// The whole word must be a number: stoll accepts "12x" as 12, but used is then 2 and not 3, so it
// is refused. Its own exceptions, for no digits or a value out of range, are swallowed and end in
// the same message.
int64_t ParseNumber(const std::string& word, const std::string& what) {
  try {
    size_t used = 0;
    const long long value = std::stoll(word, &used);
    if (used == word.size()) return value;
  } catch (const std::exception&) {
  }
  throw std::invalid_argument("bad " + what + " '" + word + "'");
}

// The words after the event name, read one by one.
class Words {
 public:
  // Drains the stream at once, which is why text that must keep its spaces has to be read from the
  // stream before a Words is made.
  explicit Words(std::istringstream& in) {
    for (std::string word; in >> word;) words_.push_back(word);
  }
  bool More() const { return next_ < words_.size(); }
  // The name in what serves the error message only; words are taken strictly in order.
  const std::string& Word(const std::string& what) {
    if (!More()) throw std::invalid_argument("missing " + what);
    return words_[next_++];
  }
  int64_t Number(const std::string& what) { return ParseNumber(Word(what), what); }

 private:
  std::vector<std::string> words_;
  size_t next_ = 0;
};

// TEMPLATE/AMOUNT/CELL[/EXPIRY], AMOUNT "w" for a worn item's record ("w5" of level 5,
// "w:OPTIONS" or "w5:OPTIONS" with its option text).
ServerRecords::BagItem ParseItem(const std::string& spec) {
  std::vector<std::string> parts;
  std::istringstream in(spec);
  for (std::string part; std::getline(in, part, '/');) parts.push_back(part);
  // The split is on every slash, so option text cannot contain one: it would be cut into further
  // parts.
  if (parts.size() < 3 || parts.size() > 4) throw std::invalid_argument("bad item '" + spec + "'");
  ServerRecords::BagItem item;
  item.templateId = static_cast<int16_t>(ParseNumber(parts[0], "item template"));
  // An empty amount, as in "0//3", counts as not worn and is then refused by ParseNumber.
  item.worn = !parts[1].empty() && parts[1][0] == 'w';
  if (!item.worn) item.amount = static_cast<int32_t>(ParseNumber(parts[1], "item amount"));
  // A worn item: w, its level, then ':' and its options.
  const size_t colon = parts[1].find(':');
  // In "w5:a" the colon is at 2, so one character, "5", is the level. In "w:a" it is at 1, which
  // leaves the level empty and the record's default in place. Without a colon the rest of the part
  // is the level.
  const std::string level = item.worn ? parts[1].substr(1, colon == std::string::npos ? colon : colon - 1) : "";
  if (!level.empty()) item.level = static_cast<int8_t>(ParseNumber(level, "item level"));
  if (item.worn && colon != std::string::npos) item.options = Game::TextUtils::FromUtf8(parts[1].substr(colon + 1));
  item.bagIndex = static_cast<int16_t>(ParseNumber(parts[2], "item cell"));
  if (parts.size() >= 4) item.expiry = ParseNumber(parts[3], "item expiry");
  return item;
}

std::vector<uint8_t> Out(int8_t cmd, const DataWriter& body) {
  return ServerFrames::Plain(cmd, body.ToByteArray());
}

// short n, then n item records.
void WriteItems(DataWriter& out, Words& words) {
  // The count precedes the records but is known only after the last word, so the items are parsed
  // first. With no items left the list is just a count of 0.
  std::vector<ServerRecords::BagItem> items;
  while (words.More()) items.push_back(ParseItem(words.Word("item")));
  out.WriteShort(static_cast<int>(items.size()));
  for (const auto& item : items) ServerRecords::WriteBagItem(out, item);
}

// Each argument in turn as a signed byte ('b'), a short ('s'), an int ('i') or a long ('l').
std::vector<uint8_t> Fields(int8_t cmd, Words& words, const std::string& layout) {
  // Takes one word per letter of the layout. "split 4 10 6 1" with layout "sisi" writes a short 4,
  // an int 10, a short 6 and an int 1, 12 bytes in all. The casts keep the low bits without an
  // error, so 200 under 'b' goes out as the byte 0xC8.
  DataWriter body;
  for (const char kind : layout) {
    const int64_t value = words.Number("value");
    if (kind == 'b') body.WriteByte(static_cast<int8_t>(value));
    if (kind == 's') body.WriteShort(static_cast<int16_t>(value));
    if (kind == 'i') body.WriteInt(static_cast<int32_t>(value));
    if (kind == 'l') body.WriteLong(value);
  }
  return Out(cmd, body);
}

}  // namespace

// Expects the event name to have been read from the stream already, so that in starts at the first
// argument.
std::optional<std::vector<uint8_t>> Frame(const std::string& event, std::istringstream& in) {
  // Handled before Words is built: the option text is the rest of the line, spaces included, and
  // Words would split it.
  if (event == "itemoptions") {
    int32_t cell = 0;
    if (!(in >> cell)) throw std::invalid_argument("missing bag cell");
    std::string text;
    std::getline(in >> std::ws, text);
    DataWriter body;
    body.WriteShort(cell);
    body.WriteUTF(Game::TextUtils::FromUtf8(text));
    return Out(-25, body);
  }
  Words words(in);
  // Command and field layout of the events that are nothing but numbers; a new one of that sort
  // needs just an entry here.
  static const std::map<std::string, std::pair<int8_t, std::string>> plain{
      {"split", {118, "sisi"}},  {"sorted", {117, "b"}},        {"tobackup", {36, "s"}},
      {"unequip", {113, "bs"}},  {"petunequip", {-116, "bs"}},  {"frombackup", {37, "bs"}},
      {"unexpand", {112, "bs"}}, {"tochest", {115, "ss"}},      {"fromchest", {114, "ss"}},
      {"money", {-26, "iii"}},   {"moneylocked", {-27, "iii"}}, {"expgain", {-81, "i"}},
      {"hoatluc", {-23, "i"}},
  };
  if (const auto found = plain.find(event); found != plain.end())
    return Fields(found->second.first, words, found->second.second);
  static const std::map<std::string, int8_t> currencies{
      {"bac", 90}, {"backhoa", 91}, {"vang", 92}, {"vangkhoa", 93}};
  if (const auto found = currencies.find(event); found != currencies.end()) {
    DataWriter body;
    body.WriteLong(words.Number("value"));
    // The flag is optional: without it false is written, and More() keeps Number from throwing.
    body.WriteBoolean(words.More() && words.Number("toast flag") != 0);
    return Out(found->second, body);
  }
  DataWriter body;
  if (event == "bagitems" || event == "bagslots") {
    WriteItems(body, words);
    // Both events share the item list as their body and differ in the command alone.
    return Out(event == "bagitems" ? 120 : -29, body);
  }
  if (event == "gearitem") {
    ServerRecords::BagItem item;
    item.worn = true;
    item.templateId = static_cast<int16_t>(words.Number("item template"));
    item.bagIndex = static_cast<int16_t>(words.Number("item cell"));
    // The options are a single word here, so they cannot contain spaces.
    item.options = Game::TextUtils::FromUtf8(words.Word("item options"));
    ServerRecords::WriteBagItem(body, item);
    return Out(109, body);
  }
  if (event == "bagitem") {
    ServerRecords::WriteBagItem(body, ParseItem(words.Word("item")));
    return Out(109, body);
  }
  if (event == "dropped") {
    body.WriteInt(static_cast<int32_t>(words.Number("dropper id")));
    ServerRecords::GroundItem item;
    item.id = static_cast<int16_t>(words.Number("item id"));
    item.itemId = static_cast<int16_t>(words.Number("item template"));
    item.x = static_cast<int16_t>(words.Number("item x"));
    item.y = static_cast<int16_t>(words.Number("item y"));
    // Without an owner word the record keeps its default owner.
    if (words.More()) item.owner = static_cast<int32_t>(words.Number("item owner"));
    ServerRecords::WriteGroundItem(body, item);
    return Out(111, body);
  }
  if (event == "bagremove") {
    // Gathered first because the count byte goes ahead of the cells.
    std::vector<int16_t> cells;
    while (words.More()) cells.push_back(static_cast<int16_t>(words.Number("bag cell")));
    body.WriteByte(static_cast<int8_t>(cells.size()));
    for (const int16_t cell : cells) body.WriteShort(cell);
    return Out(10, body);
  }
  if (event == "used") {
    body.WriteShort(static_cast<int16_t>(words.Number("bag cell")));
    body.WriteBoolean(words.Number("lock flag") != 0);
    // The kind word decides the width of the last field: "used 5 0 amount 3" ends in an int and is
    // 7 bytes long, while "size" ends in a short. Without a kind the frame stops after the flag.
    if (words.More()) {
      const std::string kind = words.Word("value kind");
      if (kind == "amount")
        body.WriteInt(static_cast<int32_t>(words.Number("amount")));
      else if (kind == "size")
        body.WriteShort(static_cast<int16_t>(words.Number("bag size")));
      else
        throw std::invalid_argument("bad value kind '" + kind + "'");
    }
    return Out(116, body);
  }
  if (event == "equipsets") {
    body.WriteByte(0);
    body.WriteByte(0);
    return Out(35, body);
  }
  if (event == "baginfo") {
    // The silver has to be read before WriteItems, which takes the remaining words as items.
    body.WriteLong(words.Number("silver"));
    WriteItems(body, words);
    body.WriteByte(0);
    body.WriteByte(0);
    body.WriteInt(0);
    return Out(-95, body);
  }
  if (event == "exp") {
    body.WriteLong(words.Number("experience"));
    // The id is optional and changes the frame's length: 8 bytes without it, 12 with it.
    if (words.More()) body.WriteInt(static_cast<int32_t>(words.Number("character id")));
    return Out(94, body);
  }
  return std::nullopt;
}

}  // namespace Nuvero::Tools::ItemEvents
