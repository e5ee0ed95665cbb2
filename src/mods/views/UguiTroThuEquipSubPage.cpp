/*
 * Shows a disciple's worn items around a live preview of its body. Refresh lays out the pedestal,
 * the worn slots and the book slot from the window's content top and slot size, and PaintIslands
 * draws the slots' islands and then the body. Both shift page coordinates by OriginX and OriginY,
 * so slots and preview stay aligned.
 */
#include "mods/views/UguiTroThuEquipSubPage.h"

#include <exception>

#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/PartLayer.h"
#include "mods/ModTexts.h"
#include "render/Graphics.h"
#include "ui/ScrollView.h"

namespace Nuvero::Game {

const std::u16string UguiTroThuEquipSubPage::BookLabel = u"Sách";

namespace {

// Indexes past the end of the name table give an empty label, so the slot count may exceed the
// number of names.
const std::u16string& SlotName(size_t index) {
  static const std::u16string none;
  return index < ModTexts::equipSlotNames.size() ? ModTexts::equipSlotNames[index] : none;
}

}  // namespace

UguiTroThuEquipSubPage::UguiTroThuEquipSubPage() : UguiCharacterSubPage("equipment", EquipSubTab) {}
UguiTroThuEquipSubPage::~UguiTroThuEquipSubPage() = default;

void UguiTroThuEquipSubPage::Build(Node* root) {
  pedestal = std::make_unique<UguiCharacterIcon>(root, "pedestal");
  slots = std::make_unique<UguiCharacterSlotList>(root, "slots");
  preview = Island(root, "preview");
}

// Even indexes below ten go left and odd ones right, a row per pair: index 3 with s = 28 lands at
// x 242, y 10 + 28 = 38.
std::pair<int32_t, int32_t> UguiTroThuEquipSubPage::SlotPosition(int32_t index, int32_t s) {
  if (index < PairedSlotCount) {
    return index % 2 == 0 ? std::pair{LeftColumnX, FirstRowY + s * (index / 2)}
                          : std::pair{RightColumnX, FirstRowY + s * ((index - 1) / 2)};
  }
  // Indexes 10 to 15 fill the fifth row from column 1 to column 6, since SpecialRowStart - 1 is
  // subtracted; column 0 of that row belongs to index 8.
  if (index < FashionSlot) return {LeftColumnX + s * (index - (SpecialRowStart - 1)), FirstRowY + 4 * s};
  if (index == FashionSlot) return {LeftColumnX + 6 * s, FirstRowY + 3 * s};
  if (index == EyeSlot) return {LeftColumnX + s, FirstRowY + 2 * s};
  return {LeftColumnX + 6 * s, FirstRowY + 2 * s};
}

void UguiTroThuEquipSubPage::Refresh(TabTroThu& window) {
  const int32_t top = window.GetContentTop();
  const int32_t s = window.SlotSize();
  pedestal->Natural(PedestalIconId, 0, PreviewCenterX + OriginX, top + PedestalY + OriginY, PedestalAnchor);
  const Character* disciple = window._char.get();
  slots->Begin();
  for (int32_t i = 0; i < EquipSlotCount; ++i) {
    const auto index = static_cast<size_t>(i);
    // Gives the reference an empty item to bind to when there is no disciple or its item list is
    // shorter than the slot count.
    static const std::shared_ptr<Item> none;
    const auto& item =
        disciple != nullptr && index < disciple->arrItemBody.size() ? disciple->arrItemBody[index] : none;
    const auto& cell = window.GetEquipCell(i);
    const auto [x, y] = SlotPosition(i, s);
    slots->Add(x + OriginX, top + y + OriginY, item, cell && cell->selectedIndex == 0, SlotName(index));
  }
  const auto& book = window.BookCell();
  // 37 is OriginX + LeftColumnX and 32 is OriginY + FirstRowY, which puts the book in column 1,
  // row 3, directly under EyeSlot.
  slots->Add(s + 37, top + 3 * s + 32, window.BookItem(), book && book->selectedIndex == 0, BookLabel);
  slots->End();
}

void UguiTroThuEquipSubPage::PaintIslands(TabTroThu& window) {
  slots->PaintIslands();
  if (!preview) return;
  Graphics& g = preview->Begin(window);
  if (Character* disciple = window._char.get()) {
    try {
      g.Translate(OriginX, window.GetContentTop() + OriginY);
      // The pose switches every 8 ticks: ticks 0 to 7 give frame 0, 8 to 15 give frame 1, and 16
      // returns to frame 0.
      poseFrame = (DataCenter::GetInstance().gameTick / BodyFrameTicks) % BodyFrames;
      // The layers must be rebuilt from the worn items before PaintBody uses them, or the body
      // would show the previous paint's equipment.
      disciple->BuildPartLayers(layers, disciple->arrItemBody, false);
      disciple->PaintBody(g, PreviewCenterX, BodyY, layers, poseFrame, disciple->movePose, false);
      disciple->PaintNameplate(g, PreviewCenterX, NameplateY);
    } catch (const std::exception& error) {
      Utils::Println(error, "UguiTroThuEquipSubPage.PaintIslands");
    }
  }
  preview->End();
}

}  // namespace Nuvero::Game
