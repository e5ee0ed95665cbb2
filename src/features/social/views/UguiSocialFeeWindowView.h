/*
 * Lays out three text rows in two columns and keeps their texts current. BuildContent creates the
 * labels and the currency icon, and RefreshContent then asks the derived class for its strings and
 * hands them to those labels. The labels are null until BuildContent has run, so it must come
 * before the first refresh.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/Caption.h"
#include "features/social/views/UguiSocialFormat.h"
#include "features/social/views/UguiSocialPanelWindowView.h"
#include "views/UguiCurrencyIcon.h"

namespace Nuvero::Game {

// A small paid dialog on a panel: a subject line, the fee of 1% in silver and a prompt, in a
// right-aligned label column with the values to its right.
template <typename TWindow>
class UguiSocialFeeWindowView : public UguiSocialPanelWindowView<TWindow> {
 public:
  using Node = Engine::Platform::RetainedNode;
  using Base = UguiSocialPanelWindowView<TWindow>;
  static constexpr int32_t ColumnGap = 5;
  static constexpr int32_t SubjectY = 20;
  static constexpr int32_t FeeY = 38;
  static constexpr int32_t PromptY = 56;
  static constexpr int32_t SilverCurrency = 0;
  static constexpr const char16_t* FeeValue = u"1%";

 protected:
  // The right edge of the label column.
  virtual int32_t LabelRight() = 0;
  virtual const std::u16string& SubjectLabel() = 0;
  virtual const std::u16string& PromptLabel() = 0;
  virtual const std::u16string& SubjectValue(TWindow& window) = 0;

  void BuildContent(Node* content) override {
    // The label positions are fixed from this one reading, while the icon reads LabelRight again
    // on each refresh, so an override has to return the same value throughout. With 60, the labels
    // end at x 60 and the values start at 65.
    const int32_t r = LabelRight();
    subjectLabel = Base::WhiteText(content, "subjectLabel", r, SubjectY, UguiDraw::AlignRight);
    subjectValue = Base::WhiteText(content, "subjectValue", r + ColumnGap, SubjectY, UguiDraw::AlignLeft);
    feeLabel = Base::WhiteText(content, "feeLabel", r, FeeY, UguiDraw::AlignRight);
    feeValue = UguiDraw::Text(content, "feeValue", Base::RegularFont, FeeValue, r + ColumnGap, FeeY,
                              UguiDraw::AlignLeft, UguiSocialFormat::Pale);
    feeIcon = UguiCurrencyIcon::Create(content, "feeIcon");
    promptLabel = Base::WhiteText(content, "promptLabel", r, PromptY, UguiDraw::AlignRight);
  }
  void RefreshContent(TWindow& window) override {
    subjectLabel->SetText(SubjectLabel());
    subjectValue->SetText(SubjectValue(window));
    feeLabel->SetText(Localization::Caption::feeLabel);
    feeIcon->Set(LabelRight() + ColumnGap, FeeY, feeText, SilverCurrency);
    promptLabel->SetText(PromptLabel());
  }

 private:
  // Made from the same constant as the fee label, so that the icon is given exactly the text the
  // label shows.
  const std::u16string feeText = FeeValue;
  UguiLabel* subjectLabel = nullptr;
  UguiLabel* subjectValue = nullptr;
  UguiLabel* feeLabel = nullptr;
  UguiLabel* feeValue = nullptr;
  std::unique_ptr<UguiCurrencyIcon> feeIcon;
  UguiLabel* promptLabel = nullptr;
};

}  // namespace Nuvero::Game
