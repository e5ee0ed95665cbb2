/*
 * Queues short texts, shows them one at a time for a counted number of ticks and paints them.
 * AddMessage merges a text into a waiting entry or appends it; Update picks the head through
 * ShowNext and LayOut, then Step counts ticks until EndCurrent removes the entry. The entry on
 * show stays in the queue meanwhile, so later texts can still merge into it. Paint reads the
 * lines, width and height that LayOut left behind, so a changed text needs a new layout first.
 * Derived channels vary width, place, timing and drawing through the virtual hooks.
 */
#include "ui/ScreenNotice.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/MainScreen.h"
#include "ui/ScreenNotices.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

bool StartsWith(const std::u16string& text, const std::u16string& prefix) {
  return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// A whole decimal integer with an optional sign; false when it does not parse
// or does not fit in 64 bits.
bool ParseInt64(const std::u16string& text, int64_t& value) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  if (i == text.size()) return false;
  uint64_t magnitude = 0;
  // A negative number may reach 2^63, one more than the largest positive value, so the smallest
  // int64_t parses too.
  const uint64_t limit =
      negative ? uint64_t{1} << 63 : static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  for (; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c < u'0' || c > u'9') return false;
    const auto digit = static_cast<uint64_t>(c - u'0');
    // Checked before multiplying, so magnitude never wraps. With a limit of 9223372036854775807
    // and digit 8 the bound is 922337203685477579, so a magnitude of 922337203685477580 is
    // refused.
    if (magnitude > (limit - digit) / 10) return false;
    magnitude = magnitude * 10 + digit;
  }
  value = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
  return true;
}

// The count and the name of a received-quantity text ("Bạn nhận được 1.500 Bạc"):
// the count runs from one unit after the caption to the first blank, read one
// prefix at a time without its thousands dots (a prefix that does not parse
// keeps the value before it); the name is the rest, trimmed. Below 2 counts as 1.
struct ReceivedQuantity {
  int64_t count = 0;
  std::u16string name;
};

// For "1.500" after the caption the prefixes give 1, 1, 15, 150 and 1500, and the last one stands.
ReceivedQuantity ParseReceived(const std::u16string& text) {
  // The added blank ends a count that is the last word, which then gets an empty name.
  const std::u16string padded = text + u" ";
  const size_t start = Caption::youReceived.size() + 1;
  ReceivedQuantity result;
  if (start >= padded.size()) return {1, {}};
  size_t blank = padded.find(u' ', start);
  if (blank == std::u16string::npos) blank = padded.size();
  std::u16string digits;
  for (size_t i = start; i < blank; ++i) {
    digits += padded[i];
    int64_t value = 0;
    if (ParseInt64(TextUtils::Trim(TextUtils::ReplaceAll(digits, u".", u"")), value)) result.count = value;
  }
  if (result.count < 2) result.count = 1;
  if (blank < padded.size()) result.name = TextUtils::Trim(std::u16string_view(padded).substr(blank + 1));
  return result;
}

// Both counts come from ParseReceived and are at least 1, so a sum can overflow upwards only.
int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) return std::numeric_limits<int64_t>::max();
  return sum;
}

}  // namespace

int32_t ScreenNoticeChannel::LineHeightOf(const Entry& entry) {
  return GameFont::GetLineHeight(entry.font);
}

ScreenNoticeEntry::ScreenNoticeEntry(ScreenNoticeChannel* entryOwner, std::u16string messageText,
                                     std::shared_ptr<GameFont> textFont, int32_t textColor)
    : text(std::move(messageText)), font(std::move(textFont)), color(textColor), owner(entryOwner) {}

std::u16string ScreenNoticeChannel::ReplaceAll(const std::u16string& text, std::u16string_view target,
                                               std::u16string_view replacement) {
  return TextUtils::ReplaceAll(text, target, replacement);
}

// ---- Queueing ---------------------------------------------------------------------

void ScreenNoticeChannel::AddMessage(const std::u16string& text, std::shared_ptr<GameFont> font,
                                     int32_t color) {
  // The entry on show keeps its font and colour; nothing is queued, and the new text gets a full
  // duration from its own layout.
  if (ReplacesTryAgainLater() && current) {
    const std::u16string key = TextUtils::ToLower(Caption::tryAgainLater);
    if (TextUtils::ToLower(text).find(key) != std::u16string::npos &&
        TextUtils::ToLower(current->text).find(key) != std::u16string::npos) {
      current->text = text;
      timer = 0;
      LayOut(*current);
      return;
    }
  }
  // Settled before the walk: fonts are compared by pointer, and a null one would not match entries
  // queued with the regular font.
  if (!font) font = GameFont::regular;
  if (queue.empty()) OnAddToEmptyQueue();
  for (size_t i = 0; i < queue.size(); ++i) {
    Entry& e = *queue[i];
    // The length is tested before the merge, so an entry of 79 units can still grow past the limit
    // once and is closed after that.
    if (e.font != font || e.color != color || e.text.size() > MaxMergedLength) continue;
    if (!MergeInto(e, text)) continue;
    // A text merged into, or repeating, the head keeps it up for a full duration again.
    if (i == 0) ShowNext();
    return;
  }
  // The dropped head may be the entry on show; current shares ownership and keeps it alive until
  // its time is up.
  if (queue.size() >= MaxQueued) queue.pop_front();
  queue.push_back(std::make_shared<Entry>(this, text, std::move(font), color));
}

// The received-quantity rule comes first, because two such texts share their opening and could
// otherwise be joined by the prefix rule. Counts of 5 and 7 for one name become 12.
bool ScreenNoticeChannel::MergeInto(Entry& e, const std::u16string& text) {
  const std::u16string& received = Caption::youReceived;
  if (StartsWith(e.text, received) && StartsWith(text, received)) {
    const ReceivedQuantity old = ParseReceived(e.text);
    const ReceivedQuantity added = ParseReceived(text);
    // The name is all that follows the first count. Once another item has been appended, that
    // longer tail is the name, so a further count of the first item alone is appended, not summed.
    if (old.name == added.name) {
      e.text = received + u" " + Utils::NumberFormat(SaturatingAdd(old.count, added.count)) + u" " + old.name;
    } else {
      e.text += u", " + Utils::NumberFormat(added.count) + u" " + added.name;
    }
    return true;
  }
  // An empty text is found in every entry, so it is dropped here too.
  if (e.text.find(text) != std::u16string::npos) return true;
  if (e.text.size() >= JoinPrefixLength && text.size() >= JoinPrefixLength &&
      e.text.compare(0, JoinPrefixLength, text, 0, JoinPrefixLength) == 0) {
    const size_t shorter = std::min(e.text.size(), text.size());
    // For "Level up 5" and "Level up 7" the first 8 units agree, k stops at 9, and the entry
    // becomes "Level up 5, 7".
    size_t k = JoinPrefixLength;
    while (k < shorter && e.text[k] == text[k]) ++k;
    e.text += u", " + text.substr(k);
    return true;
  }
  return false;
}

// ---- Showing ----------------------------------------------------------------------

void ScreenNoticeChannel::ShowNext() {
  timer = 0;
  OnShowNext();
  if (queue.empty()) {
    current.reset();
    return;
  }
  current = queue.front();
  LayOut(*current);
}

// The order matters: Wrap breaks lines at the width set first, the duration needs the line count,
// and Place needs both width and lines.
void ScreenNoticeChannel::LayOut(Entry& entry) {
  const auto& data = DataCenter::GetInstance();
  // At least 1, as a narrow screen can make the layout width zero or negative.
  SetSize(std::max(1, LayoutWidth(entry, data.widthScreen)), height);
  lines = Wrap(entry);
  const auto count = static_cast<int32_t>(lines.size());
  // At 50 ticks a line, one line is raised to the minimum of 80 and three lines give 150.
  entry.duration = std::max(MinDuration, DurationPerLine() * count);
  Place(LineHeightOf(entry), data.widthScreen, data.heightScreen);
}

int32_t ScreenNoticeChannel::LayoutWidth(const Entry& entry, int32_t screenWidth) const {
  return std::min(GameFont::GetWidth(entry.font, entry.text), screenWidth - 200);
}

std::vector<std::u16string> ScreenNoticeChannel::Wrap(const Entry& entry) const {
  return GameFont::WrapTextToArray(entry.font, entry.text, width);
}

void ScreenNoticeChannel::Place(int32_t lineHeight, int32_t screenWidth, int32_t) {
  SetSize(width, lineHeight * static_cast<int32_t>(lines.size()));
  SetXY((screenWidth - width) / 2, cy);
}

// ---- Ticking ----------------------------------------------------------------------

void ScreenNoticeChannel::Update() {
  try {
    if (TakeClearRequest()) return;
    if (!current) {
      if (queue.empty()) {
        OnIdleTick();
        return;
      }
      ShowNext();
    }
    Step();
  } catch (const std::exception&) {
    // The next tick goes on.
  }
}

void ScreenNoticeChannel::Step() {
  ++timer;
  if (timer >= current->duration) EndCurrent();
}

void ScreenNoticeChannel::EndCurrent() {
  const auto shown = std::find(queue.begin(), queue.end(), current);
  if (shown != queue.end()) queue.erase(shown);
  current.reset();
}

void ScreenNoticeChannel::Clear() {
  current.reset();
  queue.clear();
  lines.clear();
  timer = 0;
}

void ScrollingNoticeChannel::Clear() {
  ScreenNoticeChannel::Clear();
  scrollY = 0;
}

void ScrollingNoticeChannel::Step() {
  ++timer;
  const auto count = static_cast<int32_t>(lines.size());
  const int32_t hold = count == 0 ? 1 : std::max(1, current->duration / count);
  const int32_t step = LineHeightOf(*current) + 2;
  if (timer % hold == 0) {
    ++scrollY;
  } else if (step != 0 && scrollY % step != 0) {
    ++scrollY;
  }
  // Stops at the last line: in the same case the push on tick 150 is cut back to 40.
  scrollY = std::min(scrollY, std::max(0, step * (count - 1)));
  if (timer >= current->duration) EndCurrent();
}

// ---- Painting ---------------------------------------------------------------------

const UiContainer* ScreenNoticeChannel::GameScreenTopWindow(const MainScreen** screen) {
  const MainScreen* game = gameScreen ? gameScreen() : nullptr;
  if (screen != nullptr) *screen = game;
  return game != nullptr ? game->topWindow : nullptr;
}

void ScreenNoticeChannel::Paint(Graphics& g) {
  if (!current && !PaintsWhenIdle()) return;
  const int32_t oldX = g.translateX;
  const int32_t oldY = g.translateY;
  try {
    TranslateTo(g, cx, cy + PaintShiftY());
    PaintEntry(g);
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
  // Outside the try, so the translation is restored after a failed paint too.
  TranslateTo(g, oldX, oldY);
}

void ScreenNoticeChannel::PaintEntry(Graphics& g) {
  PaintCentredLines(g);
}

void ScreenNoticeChannel::PaintCentredLines(Graphics& g) {
  if (!current) return;
  const int32_t h = LineHeightOf(*current);
  const auto n = static_cast<int32_t>(lines.size());
  for (int32_t i = 0; i < n; ++i) {
    GameFont::DrawString(current->font, g, lines[static_cast<size_t>(i)], width / 2,
                         CentredLineY(h, n, i, height), 2, current->color);
  }
}

// Needs an entry on show: current is read without a test, so callers must make sure of it.
void ScrollingNoticeChannel::PaintScrolledLines(Graphics& g, int32_t clipWidth, bool rich) {
  const int32_t h = LineHeightOf(*current);
  constexpr auto border = static_cast<int32_t>(0xFF000000u);
  g.SetClip(0, 0, clipWidth, height);
  for (size_t i = 0; i < lines.size(); ++i) {
    const int32_t y = ScrolledLineY(h, static_cast<int32_t>(i), scrollY);
    if (!ShowsScrolledLine(y, height)) continue;
    if (rich) {
      GameFont::DrawRichString(current->font, g, lines[i], width / 2, y, 2, current->color, border);
    } else {
      GameFont::DrawString(current->font, g, lines[i], width / 2, y, 2, current->color, border);
    }
  }
  // The whole screen again, reset at the origin: reset from the channel's corner, the clip would
  // still cut off everything above and left of it (the channels painted after this one among them).
  const int32_t x = g.translateX;
  const int32_t y = g.translateY;
  TranslateTo(g, 0, 0);
  g.ResetClip();
  TranslateTo(g, x, y);
}

}  // namespace Nuvero::Game
