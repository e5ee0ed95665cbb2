#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/social/views/UguiSocialElements.h"
#include "platform/RetainedNode.h"
#include "render/GameFont.h"
#include "views/UguiDraw.h"

namespace Nuvero::Game {

class UguiRichText;

// A list row of the social views: a group that a pool shows, hides and moves.
class UguiSocialRow {
 public:
  using Node = Engine::Platform::RetainedNode;

  UguiSocialRow(Node* parent, const std::string& name);
  virtual ~UguiSocialRow() = default;
  UguiSocialRow(const UguiSocialRow&) = delete;
  UguiSocialRow& operator=(const UguiSocialRow&) = delete;

  Node* Root() const { return root; }
  void SetVisible(bool visible);
  void MoveTo(int32_t x, int32_t y);

 private:
  Node* root;
};

// A row of one label, "text".
class UguiSocialTextRow : public UguiSocialRow {
 public:
  UguiSocialTextRow(Node* parent, const std::string& name, int32_t fontType, int32_t align);
  UguiSocialText& Text() { return text; }

 private:
  UguiSocialText text;
};

// A row of one line of markup, "text".
class UguiSocialRichRow : public UguiSocialRow {
 public:
  UguiSocialRichRow(Node* parent, const std::string& name, const GameFont::Font& font);
  UguiRichText* Text() const { return text; }

 private:
  UguiRichText* text;
};

// The rows of a list, made on demand under one group ("row" + index) and never destroyed: a
// frame calls Begin(), Next(x, y) once per row it shows, then End(), which hides the rows
// left over from a longer list.
template <typename TRow>
class UguiSocialRowPool {
 public:
  using Node = Engine::Platform::RetainedNode;
  using CreateFunction = std::function<std::unique_ptr<TRow>(Node* parent, const std::string& name)>;

  UguiSocialRowPool(Node* parent, const std::string& name, CreateFunction createRow)
      : container(UguiDraw::Group(parent, name, 0, 0)), create(std::move(createRow)) {}

  Node* Container() const { return container; }
  int32_t Count() const { return used; }
  size_t PooledCount() const { return rows.size(); }
  TRow& RowAt(size_t index) const { return *rows[index]; }

  void Begin() { used = 0; }
  TRow& Next() {
    if (static_cast<size_t>(used) == rows.size())
      rows.push_back(create(container, "row" + std::to_string(rows.size())));
    TRow& row = *rows[static_cast<size_t>(used++)];
    row.SetVisible(true);
    return row;
  }
  TRow& Next(int32_t x, int32_t y) {
    TRow& row = Next();
    row.MoveTo(x, y);
    return row;
  }
  void End() {
    for (size_t i = static_cast<size_t>(used); i < rows.size(); ++i) rows[i]->SetVisible(false);
  }
  void Clear() {
    used = 0;
    End();
  }

 private:
  std::vector<std::unique_ptr<TRow>> rows;
  Node* container;
  CreateFunction create;
  int32_t used = 0;
};

}  // namespace Nuvero::Game
