#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "features/items/views/UguiCharacterFramedDialogView.h"
#include "render/GameFont.h"
#include "views/UguiDraw.h"
#include "views/UguiLabel.h"

namespace Nuvero::Game {

// A framed dialog with one line of text, read from the window at every refresh (the label is
// rewritten only when the text changed).
template <typename TWindow>
class UguiCharacterMessageDialogView : public UguiCharacterFramedDialogView<TWindow> {
 public:
  using Node = Engine::Platform::RetainedNode;
  // The text is one of the captions: a reference, so that a refresh copies nothing.
  using MessageOf = std::function<const std::u16string&(TWindow&)>;
  static constexpr int32_t MessageX = 15;
  static constexpr int32_t MessageY = 30;
  static constexpr int32_t MessageColor = -1;

  UguiCharacterMessageDialogView(std::string name, MessageOf message)
      : viewName(std::move(name)), messageOf(std::move(message)) {}

  std::string ViewName() const override { return viewName; }
  UguiLabel* Message() const { return message; }

 protected:
  void BuildDialog(Node* content) override {
    message = UguiDraw::Text(content, "message", *GameFont::regular, u"", MessageX, MessageY,
                             UguiDraw::AlignLeft, MessageColor);
  }
  void RefreshDialog(TWindow& window) override { message->SetText(messageOf(window)); }

 private:
  std::string viewName;
  MessageOf messageOf;
  UguiLabel* message = nullptr;
};

}  // namespace Nuvero::Game
