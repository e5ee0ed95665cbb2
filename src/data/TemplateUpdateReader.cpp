// The template update message: the server replaces the option, status effect and item templates,
// and the client adds the entries newer servers rely on.
#include <memory>
#include <string>
#include <string_view>

#include "core/Errors.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "core/DecimalParser.h"
#include "data/ItemOption.h"
#include "data/ItemTemplate.h"
#include "core/DataReader.h"
#include "core/Message.h"
#include "platform/Log.h"
#include "data/EffectTemplate.h"

namespace Nuvero::Game {

namespace {

constexpr size_t kAddedOptions = 21;
constexpr size_t kAddedEffects = 10;
constexpr int kExtendedSteps = 15;

struct BuiltInOption {
  const char16_t* name;
  int8_t type;
  int8_t level;
};

// Options 374 to 394.
constexpr size_t kFirstBuiltInOption = 374;
// A row's position is its index: row i goes to option 374 + i, so inserting or removing a row in
// the middle moves every later option.
constexpr BuiltInOption kBuiltInOptions[] = {
    {u"(+20) Tỉ lệ hút Hp đối phương: +#%", 16, 50},
    {u"(+21) Tỉ lệ hút Mp đối phương: +#%", 16, 50},
    {u"(+22) Tỉ lệ xuất hiện trạng thái kháng hiệu ứng cơ bản: +#%", 16, 60},
    {u"(+26) Xác suất tăng tấn công theo tỉ lệ +#% Hp của đối phương", 16, 60},
    {u"(+28) Xác suất tăng Hp khi đánh chí mạng: +#%", 16, 60},
    {u"Trang bị thiên đạo (+#% Hp cơ bản)", 9, 0},
    {u"Trang bị vô cực (+#% Chakra cơ bản)", 9, 0},
    {u"(+20) Tăng Chakra: +#", 16, 50},
    {u"(+21) Bỏ qua né tránh: +#", 16, 50},
    {u"(+22) Tăng tương khắc: +#", 16, 60},
    {u"(+26) Bỏ qua kháng tính: +#%", 16, 60},
    {u"(+28) Kháng tất cả: +#", 16, 60},
    {u"(+30) Hồi MP mỗi giây: +#", 16, 60},
    {u"(+32) Hồi HP mỗi giây: +#", 16, 60},
    {u"(+34) Miễn giảm sát thương: +#%", 16, 60},
    {u"(+36) Đủ bộ Trang Bị Thần Long +#% chỉ số nhân vật", 9, 60},
    {u"(+38) Đủ bộ Trang Bị Linh Hồn +#% chỉ số nhân vật", 9, 60},
    {u"(+40) Đủ bộ Trang Bị Thiên Thần +#% chỉ số nhân vật", 9, 60},
    {u"(+30) Giảm +#% thời gian hồi kĩ năng", 16, 60},
    {u"(+32) Tốc độ đánh của kĩ năng: +#%", 16, 60},
    {u"(+34) Tăng công kích kĩ năng: +#%", 16, 60},
};

struct BuiltInEffect {
  const char16_t* name;
  const char16_t* detail;
  int16_t type;
  int16_t idIcon;
};

// Status effects 108 to 115.
constexpr size_t kFirstBuiltInEffect = 108;
// Row i goes to effect 108 + i, so the eighth row is effect 115; kAddedEffects leaves room for two
// more when the server sends exactly 108.
constexpr BuiltInEffect kBuiltInEffects[] = {
    {u"Hút HP đối phương", u"Tăng #% tỉ lệ hút HP đối phương", 99, 30000},
    {u"Hút MP đối phương", u"Tăng #% tỉ lệ hút MP đối phương", 100, 30001},
    {u"Kháng hiệu ứng cơ bản", u"Tăng #% tỉ lệ kháng hiệu ứng cơ bản", 101, 30002},
    {u"Tăng tấn công theo phần trăm HP", u"Tăng #% tỉ lệ tăng tấn công bằng 10% HP của đối phương", 102,
     30003},
    {u"Tăng HP khi đánh chí mạng", u"Tăng #% tỉ lệ tăng 10% HP của bản thân khi đánh chí mạng", 103, 30004},
    {u"Giảm hồi kĩ năng", u"Giảm #% thời gian hồi kĩ năng", 104, 30005},
    {u"Tăng tốc độ đánh hồi kĩ năng", u"Tăng #% tốc độ đánh của kĩ năng", 105, 30006},
    {u"Tăng công kích kĩ năng", u"Tăng #% công kích của kĩ năng", 106, 30007},
};

// Entries placed by fixed index: a table that reaches the first but not the last is refused.
template <typename T>
T& EntryAt(std::vector<std::shared_ptr<T>>& table, size_t index) {
  // Throws while the table is still a local of ReadArrDataGame2, so the table already in use stays
  // in place.
  if (index >= table.size()) {
    throw IndexOutOfRangeException("[Nuvero-GameData] built-in entry " + std::to_string(index) +
                                   " outside the table of " + std::to_string(table.size()));
  }
  return *table[index];
}

// Grows a value by a tenth and drops the fraction: 20 becomes 22 and 22 becomes 24. Values 0 to 9
// come back unchanged, since 9 gives 9.9 and then 9.
int64_t NextStep(int64_t value) {
  return static_cast<int64_t>(static_cast<double>(value) * 1.1);
}

void ExtendOptions(std::vector<std::shared_ptr<ItemOptionTemplate>>& options) {
  for (auto& option : options) {
    if (option->strOption.empty()) continue;
    try {
      // A throw comes before the assignment, so an option whose text cannot be extended keeps its
      // text as read and the loop goes on.
      option->strOption = DataCenter::ExtendOptionText(option->strOption);
    } catch (const std::exception& error) {
      Engine::Platform::Log::Warning(error.what());
    }
  }
  const size_t read = options.size();
  // The id is the index the option gets. The placeholder name and type last only at indexes the
  // built-in rows below do not overwrite; with 400 options read, 400 to 420 keep them.
  for (size_t k = read; k < read + kAddedOptions; ++k) {
    auto option = std::make_shared<ItemOptionTemplate>(static_cast<int32_t>(k));
    option->name = u"(+20) Tăng Chakra: +#";
    option->type = 16;
    options.push_back(option);
  }
  // A table that ends before index 374 gets no built-in rows. Otherwise they are written over
  // server entries too, and a table that ends inside 374 to 393 makes EntryAt throw.
  if (options.size() < kFirstBuiltInOption + 1) return;
  for (size_t i = 0; i < std::size(kBuiltInOptions); ++i) {
    ItemOptionTemplate& option = EntryAt(options, kFirstBuiltInOption + i);
    option.name = kBuiltInOptions[i].name;
    option.type = kBuiltInOptions[i].type;
    option.level = kBuiltInOptions[i].level;
    option.strOption = u"";
  }
}

void ExtendEffects(std::vector<std::shared_ptr<EffectTemplate>>& effects) {
  const size_t read = effects.size();
  for (size_t k = read; k < read + kAddedEffects; ++k) {
    effects.push_back(std::make_shared<EffectTemplate>(static_cast<int32_t>(k)));
  }
  if (effects.size() >= 8) {
    effects[6]->idIcon = 537;
    effects[7]->idIcon = 544;
  }
  if (effects.size() < kFirstBuiltInEffect) return;
  for (size_t i = 0; i < std::size(kBuiltInEffects); ++i) {
    EffectTemplate& effect = EntryAt(effects, kFirstBuiltInEffect + i);
    effect.name = kBuiltInEffects[i].name;
    effect.detail = kBuiltInEffects[i].detail;
    effect.type = kBuiltInEffects[i].type;
    effect.idIcon = kBuiltInEffects[i].idIcon;
    effect.idMob = 0;
  }
}

}  // namespace

// Continues a semicolon list of values by fifteen more steps. "10;20;0" has a last value of 0, so
// that is first replaced by 22, the step after 20, and the list goes on with 24, 26 and 28.
std::u16string DataCenter::ExtendOptionText(const std::u16string& text) {
  std::vector<std::u16string> pieces;
  size_t start = 0;
  for (;;) {
    const size_t semicolon = text.find(u';', start);
    pieces.push_back(
        text.substr(start, semicolon == std::u16string::npos ? std::u16string::npos : semicolon - start));
    if (semicolon == std::u16string::npos) break;
    start = semicolon + 1;
  }
  // Trailing empty pieces come from closing semicolons and would otherwise be parsed as the last
  // value. Text made up of semicolons alone loses every piece and is returned unchanged below.
  if (pieces.size() > 1) {
    while (!pieces.empty() && pieces.back().empty()) pieces.pop_back();
  }
  if (pieces.empty()) return text;
  // Held in 64 bits because fifteen steps multiply the value by about four, which can pass the
  // 32-bit range.
  int64_t value = DecimalParser::ParseInt32(pieces.back());
  if (value == 0 && pieces.size() >= 2) {
    value = NextStep(DecimalParser::ParseInt32(pieces[pieces.size() - 2]));
    pieces.back() = DecimalParser::ToText(value);
  }
  std::u16string extended;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) extended += u';';
    extended += pieces[i];
  }
  for (int step = 0; step < kExtendedSteps; ++step) {
    value = NextStep(value);
    extended += u';';
    extended += DecimalParser::ToText(value);
  }
  return extended;
}

void DataCenter::ReadArrDataGame2(Message& msg) {
  // Closes the message on every way out, including the throw for a null reader and errors from the
  // reads.
  struct Closer {
    Message& msg;
    ~Closer() { msg.Close(); }
  } closer{msg};
  if (!msg.reader) throw ArgumentNullException("msg");
  DataReader& reader = *msg.reader;

  // The reads share one reader, so their order has to match the message. Each table is replaced
  // only after its own read and extension succeed; a failure in the effects leaves the new options
  // already installed.
  auto options = ReadItemOptionTemplates(reader);
  ExtendOptions(options);
  itemOptionTemplates = std::move(options);

  auto effects = ReadEffectTemplates(reader);
  ExtendEffects(effects);
  effectTemplates = std::move(effects);

  itemTemplates = ReadItemTemplates(reader);

  ReadEffectBlocks(reader);
}

}  // namespace Nuvero::Game
