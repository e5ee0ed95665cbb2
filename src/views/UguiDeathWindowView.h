#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/DeathWindow.h"
#include "views/UguiDialogsWindowView.h"

namespace Nuvero::Game {

class UguiDialogsLabel;

// The death window: who wounded the player and the call to choose what next;
// the buttons are the window's own controls.
class UguiDeathWindowView : public UguiDialogsWindowView<DeathWindow> {
 public:
  static constexpr int32_t WoundedY = 44;
  static constexpr int32_t ChooseActionY = 57;
  static constexpr int32_t TextColor = -2560;

  UguiDeathWindowView();
  ~UguiDeathWindowView() override;

  std::string ViewName() const override { return "Nuvero Death Window"; }
  const std::u16string& WoundedText() const;
  UguiDialogsLabel* Wounded() const { return wounded.get(); }

 protected:
  void RefreshChrome(DeathWindow& window) override;
  void BuildContent(Node* content) override;
  void RefreshContent(DeathWindow& window) override;

 private:
  std::unique_ptr<UguiDialogsLabel> wounded;
  std::unique_ptr<UguiDialogsLabel> chooseAction;
  std::u16string appliedKiller;
  std::u16string appliedPrefix;
  std::u16string appliedSuffix;
  std::u16string woundedByText;
};

}  // namespace Nuvero::Game
