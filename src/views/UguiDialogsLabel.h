#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/RetainedNode.h"
#include "render/GameFont.h"

namespace Nuvero::Game {

class UguiLabel;
class UguiRichText;

// One plain text line of a dialog view in a game font, configured again only
// when its text, position, alignment or colour changed.
class UguiDialogsLabel {
 public:
  using Node = Engine::Platform::RetainedNode;

  UguiDialogsLabel(Node* parent, const std::string& name, const GameFont::Font& font, int32_t labelAlign,
                   int32_t argb);

  void Set(const std::u16string* value, int32_t labelX, int32_t labelY);
  void Set(const std::u16string* value, int32_t labelX, int32_t labelY, int32_t labelAlign, int32_t argb);
  void Set(const std::u16string& value, int32_t labelX, int32_t labelY) { Set(&value, labelX, labelY); }
  void Set(const std::u16string& value, int32_t labelX, int32_t labelY, int32_t labelAlign, int32_t argb) {
    Set(&value, labelX, labelY, labelAlign, argb);
  }
  void SetVisible(bool visible);

  UguiLabel* Label() const { return label; }
  const std::u16string& Text() const { return text; }
  int32_t X() const { return x; }
  int32_t Y() const { return y; }
  int32_t Align() const { return align; }
  int32_t Argb() const { return color; }
  int32_t FontType() const { return fontType; }
  int32_t Configurations() const { return configurations; }

 private:
  UguiLabel* label;
  int32_t fontType;
  std::u16string text;
  int32_t x = 0;
  int32_t y = 0;
  int32_t align;
  int32_t color;
  bool configured = false;
  int32_t configurations = 0;
};

// A pool of text lines under one group, rich or plain. Each refresh shows the
// lines it adds between Begin and End and hides the rest; the pool never shrinks.
class UguiDialogsTextLines {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr const char* LineName = "line";

  static UguiDialogsTextLines Rich(Node* parent, const std::string& name);
  static UguiDialogsTextLines Plain(Node* parent, const std::string& name);

  static constexpr int32_t LineHeight = 12;

  // The texts as the only lines, 12 apart, the block shifted up by 6 a line
  // from middleY (none when texts is null).
  void ShowBlock(const std::vector<std::u16string>* texts, int32_t x, int32_t middleY, int32_t align,
                 int32_t argb);
  void Begin() { used = 0; }
  void Add(const std::u16string& text, int32_t x, int32_t y, int32_t align, int32_t argb);
  void End();

  Node* Root() const { return root; }
  size_t PoolSize() const { return rich ? richLines.size() : plainLines.size(); }
  int32_t Used() const { return used; }
  UguiRichText* RichLine(size_t index) const { return richLines[index]; }
  UguiDialogsLabel& PlainLine(size_t index) { return plainLines[index]; }

 private:
  UguiDialogsTextLines(Node* parent, const std::string& name, bool richLines);

  Node* root;
  bool rich;
  std::vector<UguiRichText*> richLines;
  std::vector<UguiDialogsLabel> plainLines;
  int32_t used = 0;
};

}  // namespace Nuvero::Game
