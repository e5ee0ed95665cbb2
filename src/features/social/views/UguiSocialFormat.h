#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

namespace Nuvero::Game {

class ScrollView;
class TextBox;

// The last text a view formatted and the inputs it was made from, so that a text is formatted
// again only when an input changed. Texts are compared by value, the third key by identity.
class UguiSocialTextCache {
 public:
  bool Matches(const std::u16string& first, int64_t number, const std::u16string& second,
               const void* third) const;
  const std::u16string& Store(const std::u16string& first, int64_t number, const std::u16string& second,
                              const void* third, const std::u16string& value);
  const std::u16string& Text() const { return text; }
  bool HasText() const { return hasText; }
  // How often a text was stored (for the views' own checks).
  int32_t Stores() const { return stores; }

 private:
  std::u16string firstKey;
  int64_t numberKey = 0;
  std::u16string secondKey;
  const void* thirdKey = nullptr;
  std::u16string text;
  bool hasText = false;
  int32_t stores = 0;
};

// Colours and formatters shared by the social views. Each formatter returns the cache's text
// when its inputs match, else formats, stores and returns.
class UguiSocialFormat {
 public:
  static constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t Yellow = static_cast<int32_t>(0xFFFFF600u);
  static constexpr int32_t Pale = static_cast<int32_t>(0xFFD0D9DEu);
  static constexpr int32_t Label = static_cast<int32_t>(0xFFFFE6A8u);
  static constexpr int32_t Grey = static_cast<int32_t>(0xFF555555u);
  static constexpr int32_t Red = static_cast<int32_t>(0xFFFF0000u);
  static constexpr int32_t Green = static_cast<int32_t>(0xFF88CC22u);
  static constexpr int32_t SelectedRowRgb = static_cast<int32_t>(0xFFC8722Au);
  // The selected-row colour with a zero alpha byte: solid fills make it opaque, so both paint alike.
  static constexpr int32_t HighlightRowRgb = 0x00C8722A;

  // prefix + value in decimal.
  static const std::u16string& Prefixed(UguiSocialTextCache& cache, const std::u16string& prefix,
                                        int64_t value);
  // label + " " + value.
  static const std::u16string& Labelled(UguiSocialTextCache& cache, const std::u16string& label,
                                        const std::u16string& value);
  static const std::u16string& Labelled(UguiSocialTextCache& cache, const std::u16string& label,
                                        int64_t value);
  // "Tên: name, Cấp: level, Lớp: className" from the party panel's labels.
  static const std::u16string& PlayerSummary(UguiSocialTextCache& cache, const std::u16string& name,
                                             int32_t level, const std::u16string& className);
  // The name of a character class, or "" for an unknown class.
  static const std::u16string& ClassName(int32_t classId);
  // The box's text as a decimal integer; 0 for a missing box or a text that is not one.
  static int32_t IntValue(const TextBox* box);
  static int32_t IntValue(const std::u16string& text);
  // True when the list holds an int equal to id; false for a missing list.
  static bool ContainsId(const std::vector<std::any>* list, int32_t id);
  // Whether a row of the view, with `margin` rows either side, lies in its visible range;
  // false for a view without item size.
  static bool IsPixelRowVisible(const ScrollView* view, int32_t index, int32_t margin);
};

}  // namespace Nuvero::Game
