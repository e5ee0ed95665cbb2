/*
 * Keeps dialog text on retained labels and avoids needless reconfiguration. UguiDialogsLabel
 * remembers what it last showed and skips an identical Set. UguiDialogsTextLines reuses lines from
 * a pool: Begin resets the count, Add takes the next slot, and End hides the slots left over.
 */
#include "views/UguiDialogsLabel.h"

#include "views/UguiDraw.h"
#include "views/UguiLabel.h"
#include "views/UguiRichText.h"

namespace Nuvero::Game {

// A null font falls back to font type 0.
UguiDialogsLabel::UguiDialogsLabel(Node* parent, const std::string& name, const GameFont::Font& font,
                                   int32_t labelAlign, int32_t argb)
    : label(nullptr), fontType(font ? font->fontType : 0), align(labelAlign), color(argb) {
  label = UguiDraw::Text(parent, name, fontType, u"", 0, 0, align, color);
}

void UguiDialogsLabel::Set(const std::u16string* value, int32_t labelX, int32_t labelY) {
  Set(value, labelX, labelY, align, color);
}

// A null value shows as empty text. The alignment and colour given here are stored, so later calls
// of the shorter Set keep using them.
void UguiDialogsLabel::Set(const std::u16string* value, int32_t labelX, int32_t labelY, int32_t labelAlign,
                           int32_t argb) {
  static const std::u16string empty;
  const std::u16string& shown = value != nullptr ? *value : empty;
  // The configured flag lets the first Set through even when it matches the initial empty text at
  // (0, 0).
  if (configured && shown == text && labelX == x && labelY == y && labelAlign == align && argb == color)
    return;
  text = shown;
  x = labelX;
  y = labelY;
  align = labelAlign;
  color = argb;
  configured = true;
  ++configurations;
  label->Configure(fontType, text, x, y, align, color);
}

void UguiDialogsLabel::SetVisible(bool visible) {
  label->Show(visible);
}

UguiDialogsTextLines::UguiDialogsTextLines(Node* parent, const std::string& name, bool richLines)
    : root(UguiDraw::Group(parent, name, 0, 0)), rich(richLines) {}

UguiDialogsTextLines UguiDialogsTextLines::Rich(Node* parent, const std::string& name) {
  return UguiDialogsTextLines(parent, name, true);
}

UguiDialogsTextLines UguiDialogsTextLines::Plain(Node* parent, const std::string& name) {
  return UguiDialogsTextLines(parent, name, false);
}

// The pool grows by one line when the slot equals its size. Growing plainLines can move its
// elements, so a reference from PlainLine must not be kept across an Add.
void UguiDialogsTextLines::Add(const std::u16string& text, int32_t x, int32_t y, int32_t align,
                               int32_t argb) {
  const size_t slot = static_cast<size_t>(used++);
  if (rich) {
    if (slot == richLines.size())
      richLines.push_back(UguiRichText::Create(root, LineName + std::to_string(slot), GameFont::regular));
    UguiRichText* line = richLines[slot];
    // An earlier End may have hidden this line, so it is shown again before use.
    line->SetVisible(true);
    line->Set(text, x, y, align, argb);
    return;
  }
  if (slot == plainLines.size())
    plainLines.emplace_back(root, LineName + std::to_string(slot), GameFont::regular, align, argb);
  UguiDialogsLabel& line = plainLines[slot];
  line.SetVisible(true);
  line.Set(text, x, y, align, argb);
}

void UguiDialogsTextLines::ShowBlock(const std::vector<std::u16string>* texts, int32_t x, int32_t middleY,
                                     int32_t align, int32_t argb) {
  Begin();
  if (texts != nullptr) {
    // Three lines around middleY 100 start at 100 - 6 * 3 = 82 and follow at 94 and 106.
    const int32_t top = middleY - LineHeight / 2 * static_cast<int32_t>(texts->size());
    for (size_t i = 0; i < texts->size(); ++i)
      Add((*texts)[i], x, top + LineHeight * static_cast<int32_t>(i), align, argb);
  }
  End();
}

// Add fills only the vector that matches rich, so the other loop finds nothing to hide.
void UguiDialogsTextLines::End() {
  for (size_t i = static_cast<size_t>(used); i < richLines.size(); ++i) richLines[i]->SetVisible(false);
  for (size_t i = static_cast<size_t>(used); i < plainLines.size(); ++i) plainLines[i].SetVisible(false);
}

}  // namespace Nuvero::Game
