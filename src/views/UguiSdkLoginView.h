#pragma once

#include <memory>
#include <string>

#include "screens/SdkLoginScreen.h"
#include "views/UguiMenuLabels.h"
#include "views/UguiScreenElements.h"
#include "views/UguiView.h"

namespace Nuvero::Game {

// The token login screen: the login background and scenery while the
// backdrop is shown, the logo, the server caption, the fold-out menu's texts,
// the loading notice and, above them, the mirrored controls.
class UguiSdkLoginView : public UguiView<SdkLoginScreen> {
 public:
  static constexpr int32_t CaptionColor = static_cast<int32_t>(0xFFFFF600u);
  static constexpr int32_t WhiteColor = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t LogoIconId = 37;
  static constexpr int32_t LogoRise = 25;
  static constexpr int32_t AnchorBottomCenter = 33;
  static constexpr int32_t OpenMenuState = UguiMenuLabels::OpenMenuState;

  std::string ViewName() const override { return "Nuvero Sdk Login"; }
  void BuildView() override;
  void Refresh() override;
  void PaintIslands() override;
  void OnBind() override { Refresh(); }

  UguiScreenIcon* Logo() const { return logo.get(); }
  UguiScreenLabel* ServerCaption() const { return serverCaption.get(); }

 private:
  std::unique_ptr<UguiMenuLabels> menuLabels;
  Node* backdrop = nullptr;
  UguiIsland* scenery = nullptr;
  UguiIsland* notice = nullptr;
  Node* menuLayer = nullptr;
  std::unique_ptr<UguiScreenIcon> logo;
  std::unique_ptr<UguiScreenLabel> serverCaption;
};

}  // namespace Nuvero::Game
