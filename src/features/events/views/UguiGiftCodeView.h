#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "data/Caption.h"
#include "render/GameFont.h"
#include "views/UguiDraw.h"
#include "views/UguiLabel.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game {

// The gift-code form: its frame titled "Quà tặng" and the prompt beside the code box. The box and
// the confirm button are the window's controls, shown by the control mirror. One view kind serves
// both form classes, each registered under its own name.
template <typename TWindow>
class UguiGiftCodeView : public UguiWindowView<TWindow> {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t PromptX = 15;
  static constexpr int32_t PromptY = 55;
  static constexpr int32_t PromptColor = -1;

  explicit UguiGiftCodeView(std::string viewName) : viewName(std::move(viewName)) {}

  std::string ViewName() const override { return viewName; }
  UguiLabel* Prompt() const { return prompt; }

 protected:
  void BuildContent(Node* content) override {
    prompt = UguiDraw::Text(content, "prompt", *GameFont::regular, u"", PromptX, PromptY, UguiDraw::AlignLeft,
                            PromptColor);
  }
  void RefreshFrame(TWindow&) override {
    this->SetFrame(Localization::Caption::gift, UguiWindowView<TWindow>::TitleCenter);
  }
  void RefreshContent(TWindow&) override { prompt->SetText(Localization::Caption::enterGiftCode); }

 private:
  std::string viewName;
  UguiLabel* prompt = nullptr;
};

}  // namespace Nuvero::Game
