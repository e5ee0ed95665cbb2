/*
 * Fills three settings windows: system settings, image quality and keyboard. Their refresh methods
 * read the window's state and the current captions on each call, so a changed selection or text
 * appears at the next refresh. Index checks come before caption lookups, so a short list leads to
 * an empty text or a hidden label. The first two need their BuildContent to run before
 * RefreshContent, as the labels are dereferenced directly.
 */
#include "views/UguiSystemSettingsView.h"

#include "core/BuildFlags.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "views/UguiDraw.h"
#include "views/UguiLabel.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// Returns a reference, so the fallback is a static string that outlives the call. An index equal
// to the list's size already gets the fallback.
const std::u16string& Entry(const std::vector<std::u16string>& list, size_t index) {
  static const std::u16string none;
  return index < list.size() ? list[index] : none;
}

}  // namespace

void UguiSystemSettingsView::BuildContent(Node* content) {
  tabBar = UguiTabBar::Create(content, "tabs");
  resolutionLabel =
      UguiDraw::PlainText(content, "resolution", u"", ResolutionX, ResolutionY, UguiDraw::AlignLeft, White);
}

void UguiSystemSettingsView::RefreshFrame(SystemSettingsWindow&) {
  SetFrame(Entry(Caption::systemMenuItems, TitleItem), TitleCenter);
}

void UguiSystemSettingsView::RefreshContent(SystemSettingsWindow& window) {
  if (!BuildFlags::IsPC()) {
    tabBar->SetVisible(false);
    UguiDraw::SetVisible(resolutionLabel->Node(), false);
    return;
  }
  tabBar->Refresh(window.tabBar.get());
  const bool onPage =
      window.tabBar && window.tabBar->tabs && window.tabBar->tabs->selectedIndex == ResolutionPage;
  // Here -1 stands for nothing to show: another page, no radio group or no selection. It also
  // keeps a negative value out of the size_t cast below.
  const int32_t selected = onPage && window.resolutionGroup ? window.resolutionGroup->GetSelectedIndex() : -1;
  UguiDraw::SetVisible(resolutionLabel->Node(), selected >= 0);
  if (selected >= 0)
    resolutionLabel->SetText(Entry(Caption::resolutionOptions, static_cast<size_t>(selected)));
}

// The spans refer to static arrays, so they stay valid after the return. A zoom level outside 1 to
// 6 gives an empty span, which hides the option labels.
std::span<const int32_t> UguiImageQualityView::OptionsFor(int32_t zoomLevelScreen) {
  switch (zoomLevelScreen) {
    case 1:
      return SingleQualityOptions;
    case 2:
      return MediumZoomOptions;
    case 3:
      return LargeZoomOptions;
    case 4:
    case 5:
    case 6:
      return HighZoomOptions;
    default:
      return {};
  }
}

void UguiImageQualityView::BuildContent(Node* content) {
  // Drops pointers to labels of an earlier build, so that new ones are made under the new options
  // group.
  optionLabels.clear();
  notes = UguiDraw::Group(content, "notes", 0, 0);
  ramRequiredLabel =
      UguiDraw::PlainText(notes, "ramRequired", u"", 0, RamRequiredY, UguiDraw::AlignLeft, NoteColor);
  appClosesLabel =
      UguiDraw::PlainText(notes, "appCloses", u"", 0, AppClosesY, UguiDraw::AlignLeft, NoteColor);
  options = UguiDraw::Group(content, "options", 0, 0);
}

void UguiImageQualityView::RefreshFrame(ImageQualityWindow&) {
  SetStyledFrame(Caption::imageQuality);
}

void UguiImageQualityView::RefreshContent(ImageQualityWindow& window) {
  const auto& radios = window.qualityRadios;
  // The first radio also supplies the x position of both notes, so without it the notes and
  // options are hidden.
  const bool shown = !radios.empty() && radios[0] != nullptr;
  UguiDraw::SetVisible(notes, shown);
  UguiDraw::SetVisible(options, shown);
  if (!shown) return;
  const int32_t x = radios[0]->cx;
  ramRequiredLabel->SetText(Caption::minimumFreeRamRequired);
  ramRequiredLabel->SetPosition(x, RamRequiredY);
  appClosesLabel->SetText(Caption::appClosesIfNotEnoughRam);
  appClosesLabel->SetPosition(x, AppClosesY);
  const auto indices = OptionsFor(DataCenter::GetInstance().zoomLevelScreen());
  // Labels are added but not removed here; surplus ones are hidden by the loop below.
  while (optionLabels.size() < indices.size()) {
    optionLabels.push_back(UguiDraw::PlainText(options, "option" + std::to_string(optionLabels.size()), u"",
                                               0, 0, UguiDraw::AlignLeft, OptionColor));
  }
  for (size_t k = 0; k < optionLabels.size(); ++k) {
    // The table entry, not k, selects the caption. At zoom level 2 the table is {2, 3, 1}, so the
    // radio at k = 1 shows freeRamOptions[3]. A missing radio or caption hides just that label.
    const bool visible = k < indices.size() && k < radios.size() && radios[k] != nullptr && indices[k] >= 0 &&
                         static_cast<size_t>(indices[k]) < Caption::freeRamOptions.size();
    UguiDraw::SetVisible(optionLabels[k]->Node(), visible);
    if (!visible) continue;
    optionLabels[k]->SetText(Caption::freeRamOptions[static_cast<size_t>(indices[k])]);
    optionLabels[k]->SetPosition(radios[k]->cx + OptionDx, radios[k]->cy + OptionDy);
  }
}

void UguiKeyboardSettingView::RefreshFrame(KeyboardSettingWindow&) {
  SetFrame(Entry(Caption::systemMenuItems, TitleItem), TitleCenter);
}

}  // namespace Nuvero::Game
