/*
 * Declares the view of a timed action's progress bar, which keeps its pieces together with the
 * values last applied to them. Those values let a refresh skip pieces that would come out the
 * same.
 */
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "game/ActionProgressWindow.h"
#include "views/UguiDialogsWindowView.h"

namespace Nuvero::Game {

class UguiDialogsLabel;
class UguiIcon;

// The bar of a timed action: a black track, the fill of the part done, the
// action's name with the percentage, and a frame of corner and edge pieces.
class UguiActionProgressWindowView : public UguiDialogsWindowView<ActionProgressWindow> {
 public:
  static constexpr int32_t OpaqueBlack = -16777216;
  // Taken once from each dimension, so the track and a full fill run from 2 to the window's right
  // and bottom edges.
  static constexpr int32_t BarInset = 2;
  static constexpr int32_t FillIconId = 93;
  static constexpr int32_t CornerIconId = 376;
  static constexpr int32_t EdgeIconId = 375;
  static constexpr int32_t EdgeThickness = 2;
  static constexpr int32_t LabelColor = -7079423;
  static constexpr int32_t FullPercent = 100;

  UguiActionProgressWindowView();
  // Defined in the .cpp because UguiDialogsLabel is incomplete here.
  ~UguiActionProgressWindowView() override;

  std::string ViewName() const override { return "Nuvero Action Progress Window"; }

  Node* Bar() const { return bar; }
  UguiIcon* Fill() const { return fill; }
  UguiIcon* Track() const { return track; }
  UguiDialogsLabel* Label() const { return label.get(); }
  const std::u16string& LabelText() const { return labelText; }
  // The fill's width, height and zoom last placed.
  const std::array<int32_t, 3>& AppliedFill() const { return appliedFill; }

 protected:
  void BuildContent(Node* content) override;
  void RefreshContent(ActionProgressWindow& window) override;

 private:
  void PlaceFrame(int32_t w, int32_t h, int32_t zoom);

  // No real width or percentage takes this value, so a comparison against it fails and forces a
  // first placement.
  static constexpr int32_t Unset = std::numeric_limits<int32_t>::min();

  // Null until BuildContent runs. The raw pointers are not deleted by this class; only the label
  // is owned here.
  Node* bar = nullptr;
  UguiIcon* track = nullptr;
  UguiIcon* fill = nullptr;
  std::unique_ptr<UguiDialogsLabel> label;
  UguiIcon* cornerBottomRight = nullptr;
  UguiIcon* cornerTopRight = nullptr;
  UguiIcon* cornerBottomLeft = nullptr;
  UguiIcon* cornerTopLeft = nullptr;
  UguiIcon* edgeBottom = nullptr;
  UguiIcon* edgeTop = nullptr;
  UguiIcon* edgeRight = nullptr;
  UguiIcon* edgeLeft = nullptr;
  std::array<int32_t, 3> appliedSize{Unset, 0, 0};
  std::array<int32_t, 3> appliedFill{Unset, 0, 0};
  // The window's label without the percentage, kept apart from labelText so that it can be
  // compared directly.
  std::u16string appliedLabelSource;
  int32_t appliedPercent = Unset;
  std::u16string labelText;
};

}  // namespace Nuvero::Game
