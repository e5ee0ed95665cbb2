#include "ui/ChatMarkup.h"

#include <string_view>
#include <vector>

#include "core/TextUtils.h"
#include "render/TextRenderer.h"
#include "render/TextTag.h"
#include "ui/ChatMessage.h"

namespace Nuvero::Game {

namespace {

constexpr std::u16string_view ItemCode = u"c#item";

// Codes grouped by their last unit, so that each copied unit is checked only against the codes
// it can end.
class CodeSet {
 public:
  explicit CodeSet(const std::vector<std::u16string>& codes) {
    for (const std::u16string& code : codes) {
      if (!code.empty()) byLast[code.back() % Buckets].push_back(code);
    }
  }
  const std::vector<std::u16string>& EndingWith(char16_t unit) const { return byLast[unit % Buckets]; }

 private:
  static constexpr size_t Buckets = 64;
  std::vector<std::u16string> byLast[Buckets];
};

// Removes every occurrence of the (lower-case) codes in any letter case, and every occurrence
// that a removal joins up: the text is copied one unit at a time and a code that now ends the
// copy is taken off again, so the copy never holds a code.
std::u16string RemoveCodes(const std::u16string& text, const CodeSet& codes) {
  const std::u16string lower = TextRenderer::LowerInvariant(text);
  std::u16string out, outLower;
  out.reserve(text.size());
  outLower.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    out.push_back(text[i]);
    outLower.push_back(lower[i]);
    for (const std::u16string& code : codes.EndingWith(lower[i])) {
      if (outLower.ends_with(code)) {
        out.resize(out.size() - code.size());
        outLower.resize(outLower.size() - code.size());
        break;
      }
    }
  }
  return out;
}

const CodeSet& AllCodes() {
  static const CodeSet codes = [] {
    std::vector<std::u16string> all;
    for (const TextTag& tag : TextTag::allTags()) all.push_back(TextRenderer::LowerInvariant(tag.code));
    return CodeSet(all);
  }();
  return codes;
}

// The codes the log builds its own lines with; `withItem` adds the item link.
std::vector<std::u16string> StructuralCodes(bool withItem) {
  std::vector<std::u16string> codes = {u"c#select", u"c#me"};
  if (withItem) codes.emplace_back(ItemCode);
  for (int32_t channel = 0; channel < ChatChannel::Count; ++channel) {
    codes.push_back(TextRenderer::LowerInvariant(ChatChannel::Badge(channel)));
    codes.push_back(TextRenderer::LowerInvariant(ChatChannel::ColorTag(channel)));
  }
  return codes;
}

}  // namespace

std::u16string ChatMarkup::PlainName(const std::u16string& name) {
  return RemoveCodes(name, AllCodes());
}

std::u16string ChatMarkup::ShownText(const ChatMessage& message) {
  if (message.channel == ChatChannel::System) return message.text;
  static const CodeSet withItem(StructuralCodes(true));
  static const CodeSet withoutItem(StructuralCodes(false));
  const bool linksListing = message.channel == ChatChannel::World && message.itemLink;
  std::u16string text = RemoveCodes(message.text, linksListing ? withoutItem : withItem);
  // Line breaks would start a display line that looks like a line of its own.
  text = TextUtils::ReplaceAll(std::move(text), u"\\n", u" ");
  return TextUtils::ReplaceAll(std::move(text), u"\n", u" ");
}

}  // namespace Nuvero::Game
