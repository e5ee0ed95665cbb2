/*
 * Builds strings for the social views and answers small questions about numbers, id lists and
 * visible rows. A formatter first asks the caller's cache whether the inputs are unchanged; if
 * not, it composes the text in one shared scratch string and stores it. The returned reference is
 * to the cache's own text, so its content changes when that cache stores again.
 */
#include "features/social/views/UguiSocialFormat.h"

#include <limits>

#include "core/TextUtils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/DataNameChar.h"
#include "ui/ScrollView.h"
#include "ui/TextBox.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

const std::u16string Empty;

// A scratch text reused by the formatters, so that a format allocates only when it grows.
std::u16string& Scratch() {
  // One string serves all the formatters and is cleared on each call, so a text must be stored
  // before the scratch is asked for again.
  static std::u16string scratch;
  scratch.clear();
  return scratch;
}

}  // namespace

bool UguiSocialTextCache::Matches(const std::u16string& first, int64_t number, const std::u16string& second,
                                  const void* third) const {
  // hasText keeps a new cache, whose keys are empty and zero, from matching empty input.
  return hasText && number == numberKey && third == thirdKey && first == firstKey && second == secondKey;
}

const std::u16string& UguiSocialTextCache::Store(const std::u16string& first, int64_t number,
                                                 const std::u16string& second, const void* third,
                                                 const std::u16string& value) {
  firstKey = first;
  numberKey = number;
  secondKey = second;
  thirdKey = third;
  text = value;
  hasText = true;
  ++stores;
  return text;
}

const std::u16string& UguiSocialFormat::Prefixed(UguiSocialTextCache& cache, const std::u16string& prefix,
                                                 int64_t value) {
  if (cache.Matches(prefix, value, Empty, nullptr)) return cache.Text();
  std::u16string& text = Scratch();
  text += prefix;
  TextUtils::AppendDecimal(text, value);
  return cache.Store(prefix, value, Empty, nullptr, text);
}

const std::u16string& UguiSocialFormat::Labelled(UguiSocialTextCache& cache, const std::u16string& label,
                                                 const std::u16string& value) {
  if (cache.Matches(label, 0, value, nullptr)) return cache.Text();
  std::u16string& text = Scratch();
  text += label;
  text += u' ';
  text += value;
  return cache.Store(label, 0, value, nullptr, text);
}

const std::u16string& UguiSocialFormat::Labelled(UguiSocialTextCache& cache, const std::u16string& label,
                                                 int64_t value) {
  if (cache.Matches(label, value, Empty, nullptr)) return cache.Text();
  std::u16string& text = Scratch();
  text += label;
  text += u' ';
  TextUtils::AppendDecimal(text, value);
  return cache.Store(label, value, Empty, nullptr, text);
}

const std::u16string& UguiSocialFormat::PlayerSummary(UguiSocialTextCache& cache, const std::u16string& name,
                                                      int32_t level, const std::u16string& className) {
  const auto& labels = Caption::partyPanelLabels;
  if (cache.Matches(name, level, className, &labels)) return cache.Text();
  auto label = [](size_t i) -> const std::u16string& {
    const auto& all = Caption::partyPanelLabels;
    // A label missing from a shorter list becomes empty text; the spaces and commas around it
    // remain.
    return i < all.size() ? all[i] : Empty;
  };
  std::u16string& text = Scratch();
  text += label(3);
  text += u' ';
  text += name;
  text += u", ";
  text += label(5);
  text += u' ';
  TextUtils::AppendDecimal(text, level);
  text += u", ";
  text += label(4);
  text += u' ';
  text += className;
  return cache.Store(name, level, className, &labels, text);
}

const std::u16string& UguiSocialFormat::ClassName(int32_t classId) {
  const auto& names = DataCenter::GetInstance().charClassNames;
  if (classId < 0 || static_cast<size_t>(classId) >= names.size() || !names[static_cast<size_t>(classId)])
    return Empty;
  return names[static_cast<size_t>(classId)]->name;
}

int32_t UguiSocialFormat::IntValue(const TextBox* box) {
  return box == nullptr ? 0 : IntValue(box->GetText());
}

int32_t UguiSocialFormat::IntValue(const std::u16string& text) {
  auto isSpace = [](char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && isSpace(text[begin])) ++begin;
  while (end > begin && isSpace(text[end - 1])) --end;
  bool negative = false;
  // Steps past one sign. A sign with nothing after it then gives 0 at the empty check below, as
  // blank text does.
  if (begin < end && (text[begin] == u'-' || text[begin] == u'+')) negative = text[begin++] == u'-';
  if (begin == end) return 0;
  int64_t value = 0;
  for (size_t i = begin; i < end; ++i) {
    const char16_t c = text[i];
    if (c < u'0' || c > u'9') return 0;
    value = value * 10 + (c - u'0');
    // Checking after each digit keeps the value small enough that the next multiplication cannot
    // overflow, however long the text is. The limit is one above the int32 maximum so that
    // "-2147483648" gets through; "2147483648" passes here too and becomes 0 once the sign has
    // been handled.
    if (value > static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1) return 0;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max()) return 0;
  return static_cast<int32_t>(value);
}

bool UguiSocialFormat::ContainsId(const std::vector<std::any>* list, int32_t id) {
  if (list == nullptr) return false;
  for (const auto& entry : *list) {
    // The pointer form of any_cast yields null for an entry of another type instead of throwing,
    // so such entries are skipped.
    if (const auto* value = std::any_cast<int32_t>(&entry); value != nullptr && *value == id) return true;
  }
  return false;
}

bool UguiSocialFormat::IsPixelRowVisible(const ScrollView* view, int32_t index, int32_t margin) {
  if (view == nullptr || view->itemSize <= 0) return false;
  const int64_t size = view->itemSize;
  const int64_t offset = view->scrollOffset;
  // With item size 20, offset 50, height 100 and margin 0, row 2 is visible (50 < 60 and 40 < 150)
  // and row 1 is not, as 50 < 40 fails. A margin of 1 lets row 1 in, since 50 < 60.
  return offset < size * (int64_t{index} + margin + 1) &&
         size * (int64_t{index} - margin) < offset + view->height;
}

}  // namespace Nuvero::Game
