/*
 * Declares the login view, which owns its label objects and reaches its islands and menu layer
 * through plain pointers. BuildView fills them all in, and Refresh and PaintIslands use them
 * without a check, so it has to run first.
 */
#pragma once

#include <memory>
#include <string>

#include "screens/LoginPCScreen.h"
#include "views/UguiMenuLabels.h"
#include "views/UguiScreenElements.h"
#include "views/UguiView.h"

namespace Nuvero::Game {

// The login screen: the shared login background, the drifting scenery, the
// form's labels, the brand and version, the mirrored controls and the
// fold-out menu's texts above them.
class UguiLoginView : public UguiView<LoginPCScreen> {
 public:
  static constexpr int32_t LabelColor = static_cast<int32_t>(0xFFFFE6A8u);
  static constexpr int32_t WhiteColor = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t EdgeMargin = 8;
  static constexpr int32_t FormRowHeight = 25;
  // Distance between the right end of the form's labels and the left edge of the user name field.
  static constexpr int32_t LabelGapFromField = 10;
  static constexpr const char16_t* BrandText = u"Nuvé Rô Hồi Ức";

  std::string ViewName() const override { return "Nuvero Login"; }
  void BuildView() override;
  void Refresh() override;
  void PaintIslands() override;
  // Refreshing on binding gives the labels the new screen's texts and positions at once.
  void OnBind() override { Refresh(); }

  // These accessors return null until BuildView has run, and the view keeps ownership of what they
  // return.
  UguiScreenLabel* ServerLabel() const { return serverLabel.get(); }
  UguiScreenLabel* AccountLabel() const { return accountLabel.get(); }
  UguiScreenLabel* PasswordLabel() const { return passwordLabel.get(); }
  UguiScreenLabel* BrandLabel() const { return brandLabel.get(); }
  UguiScreenLabel* VersionLabel() const { return versionLabel.get(); }
  UguiMenuLabels* MenuLabels() const { return menuLabels.get(); }

 private:
  std::unique_ptr<UguiMenuLabels> menuLabels;
  UguiIsland* scenery = nullptr;
  UguiIsland* notice = nullptr;
  // Handed to menuLabels, which creates further labels under it as buttons appear, so it must
  // outlive them.
  Node* menuLayer = nullptr;
  std::unique_ptr<UguiScreenLabel> serverLabel;
  std::unique_ptr<UguiScreenLabel> accountLabel;
  std::unique_ptr<UguiScreenLabel> passwordLabel;
  std::unique_ptr<UguiScreenLabel> brandLabel;
  std::unique_ptr<UguiScreenLabel> versionLabel;
};

}  // namespace Nuvero::Game
