#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "features/crafting/CombineWindows.h"
#include "features/crafting/SplitWindows.h"
#include "features/crafting/views/UguiCraftingBViews.h"
#include "features/crafting/views/UguiCraftingBViewsRegistration.h"

namespace Nuvero::Game {

// A window's view named by its row of the registration table, reading the window into the
// page's record with the row's texts.
template <size_t RowNumber, typename TWindow, template <typename> class TBase, typename TState>
class UguiCraftingBRowView : public TBase<TWindow> {
 public:
  using Window = TWindow;
  using Table = UguiCraftingBViewsRegistration;
  std::string ViewName() const override { return Table::ViewName(RowNumber); }
  TState ReadState(TWindow& window) override {
    return TState::Of(window, Table::Text(RowNumber, 0), Table::Text(RowNumber, 1),
                      Table::Text(RowNumber, 2));
  }
};
template <size_t RowNumber, typename TWindow>
using UguiCraftingBRowCombineView =
    UguiCraftingBRowView<RowNumber, TWindow, UguiCraftingBCombineView, UguiCraftingBCombineState>;
template <size_t RowNumber, typename TWindow>
using UguiCraftingBRowSplitView =
    UguiCraftingBRowView<RowNumber, TWindow, UguiCraftingBSplitView, UguiCraftingBSplitState>;

// A text built from an aura-family type name ("Chon " + name + ...), kept while it is asked for
// the same type: a pooled view may serve windows of different types.
class UguiCraftingBTypeText {
 public:
  const std::u16string& For(int32_t targetType, const std::u16string& prefix, const std::u16string& suffix);
  // How often the text was built.
  int32_t Builds() const { return builds; }

 private:
  std::optional<std::u16string> text;
  int32_t textTargetType = 0;
  int32_t builds = 0;
};

using UguiCraftingBRows = UguiCraftingBViewsRegistration;

class UguiGhepCanhView final
    : public UguiCraftingBRowCombineView<UguiCraftingBRows::GhepCanh, GhepCanhWindow> {};
class UguiTachCanhView final : public UguiCraftingBRowSplitView<UguiCraftingBRows::TachCanh, TachCanhWindow> {
};
class UguiGhepMatView final : public UguiCraftingBRowCombineView<UguiCraftingBRows::GhepMat, GhepMatWindow> {
};
class UguiTachMatView final : public UguiCraftingBRowSplitView<UguiCraftingBRows::TachMat, TachMatWindow> {};
class UguiGhepPetView final : public UguiCraftingBRowCombineView<UguiCraftingBRows::GhepPet, GhepPetWindow> {
};
class UguiTachPetView final : public UguiCraftingBRowSplitView<UguiCraftingBRows::TachPet, TachPetWindow> {};
class UguiGhepTantoView final
    : public UguiCraftingBRowCombineView<UguiCraftingBRows::GhepTanto, GhepTantoWindow> {};
class UguiTachTantoView final
    : public UguiCraftingBRowSplitView<UguiCraftingBRows::TachTanto, TachTantoWindow> {};
class UguiGhepThoiTrangView final
    : public UguiCraftingBRowCombineView<UguiCraftingBRows::GhepThoiTrang, GhepThoiTrangWindow> {};
class UguiTachThoiTrangView final
    : public UguiCraftingBRowSplitView<UguiCraftingBRows::TachThoiTrang, TachThoiTrangWindow> {};

// The aura family's combine view: its window's title, and a choose hint built from the window's
// target type, kept while the pooled view serves windows of the same type.
class UguiGhepHaoQuangView final : public UguiCraftingBCombineView<GhepHaoQuangWindow> {
 public:
  using Window = GhepHaoQuangWindow;
  static inline const std::u16string ChooseHintPrefix = u"Chon ";
  static inline const std::u16string ChooseHintSuffix = u" cung loai";
  static inline const std::u16string ButtonHint = u"de cong chi so";

  std::string ViewName() const override;
  UguiCraftingBCombineState ReadState(GhepHaoQuangWindow& window) override;
  const std::u16string& ChooseHintFor(int32_t targetType);
  int32_t ChooseHintBuilds() const { return chooseHint.Builds(); }

 private:
  UguiCraftingBTypeText chooseHint;
};

// The aura family's split view: its window's title, "Dang tach..." once split, and a
// requirement built from the window's target type, kept like the combine view's hint.
class UguiTachHaoQuangView final : public UguiCraftingBSplitView<TachHaoQuangWindow> {
 public:
  using Window = TachHaoQuangWindow;
  static inline const std::u16string SplittingText = u"Dang tach...";
  static inline const std::u16string RequirementPrefix = u"Chon ";
  static inline const std::u16string RequirementSuffix = u" da ghep";

  std::string ViewName() const override;
  UguiCraftingBSplitState ReadState(TachHaoQuangWindow& window) override;
  const std::u16string& RequirementFor(int32_t targetType);
  int32_t RequirementBuilds() const { return requirement.Builds(); }

 private:
  UguiCraftingBTypeText requirement;
};

}  // namespace Nuvero::Game
