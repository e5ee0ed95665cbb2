#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/events/FirstTopUpWindow.h"
#include "features/events/views/UguiWelfarePool.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game {

class UguiItemSlot;
class UguiWelfareIcon;

// The first top-up gift: its whole picture (no window frame) and one reward slot on each of the
// window's slot views.
class UguiFirstTopUpView : public UguiWindowView<FirstTopUpWindow> {
 public:
  static constexpr int32_t BackgroundIconId = FirstTopUpWindow::BackgroundIcon;
  static constexpr int32_t AnchorTopLeft = 20;

  UguiFirstTopUpView();
  ~UguiFirstTopUpView() override;

  std::string ViewName() const override { return "Nuvero First Top Up"; }

  UguiWelfareIcon& Background() const { return *background; }
  UguiWelfarePool<std::unique_ptr<UguiItemSlot>>& Slots() { return *slots; }

 protected:
  void BuildContent(Node* content) override;
  void RefreshContent(FirstTopUpWindow& window) override;
  void PaintContentIslands(FirstTopUpWindow& window) override;

 private:
  std::unique_ptr<UguiWelfareIcon> background;
  std::unique_ptr<UguiWelfarePool<std::unique_ptr<UguiItemSlot>>> slots;
};

}  // namespace Nuvero::Game
