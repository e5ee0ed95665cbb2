#pragma once

#include <cstdint>
#include <string>

#include "views/UguiRichText.h"

namespace Nuvero::Game {

// A line of marked-up text laid out by one font and drawn with a face of its own (the tables'
// TrueType face at a percentage): colour runs, inline icons with the animated one, underlined
// link colours. It lays out again only when the text, alignment, colour, face or zoom changed,
// and otherwise follows its position and the animated icon.
class UguiRankingScaledText : public UguiRichText {
 public:
  static UguiRankingScaledText* Create(Node* parent, const std::string& name, GameFont::Font layoutFont,
                                       FontSource font);
  // A missing value shows nothing.
  void Set(const std::u16string* value, int32_t textX, int32_t textY, int32_t textAlign, int32_t argb) {
    UguiRichText::Set(value, textX, textY, textAlign, argb);
  }
  void Set(const std::u16string& value, int32_t textX, int32_t textY, int32_t textAlign, int32_t argb) {
    UguiRichText::Set(&value, textX, textY, textAlign, argb);
  }
  // Shown exactly when the value is not empty.
  void ShowIf(const std::u16string& value, int32_t textX, int32_t textY, int32_t textAlign, int32_t argb) {
    SetVisible(!value.empty());
    if (!value.empty()) Set(value, textX, textY, textAlign, argb);
  }
};

// The tables' texts: laid out with the large font and drawn with the TrueType face at
// `fontPercent` per cent.
class UguiRankingTableText {
 public:
  static UguiRankingScaledText* Create(UguiRichText::Node* parent, const std::string& name,
                                       int32_t fontPercent);
};

}  // namespace Nuvero::Game
