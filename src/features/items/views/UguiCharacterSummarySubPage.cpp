/*
 * Fills the summary section by running one branch per refresh, chosen by the selected sub tab.
 * Refresh first clears the flags and the notice pointer and opens the shared creature pools; the
 * branch then records what it drew, and Refresh closes the pools and sets visibility from those
 * records. A branch can therefore return early without hiding things itself. The pet and aura
 * branches share the creature slots and the preview, while the beast branch has its own slots and
 * icons. PaintIslands relies on the state the last Refresh left.
 */
#include "features/items/views/UguiCharacterSummarySubPage.h"

#include <algorithm>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DanhHieu.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/SkillClan.h"
#include "render/GameFont.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "views/UguiDraw.h"
#include "views/UguiLabel.h"
#include "views/UguiRichText.h"
#include "views/UguiScrollArea.h"
#include "views/UguiTabBar.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

// Static storage matters here: RefreshPet stores the address of this text in noticeText, which is
// read after the branch returns and stays readable through NoticeText().
const std::u16string UguiCharacterSummarySubPage::NoPetText = u"Bạn chưa có pet";
const std::array<std::u16string, 3> UguiCharacterSummarySubPage::AuraSlotLabels = {u"Aura", u"Hiệu Ứng",
                                                                                   u"Hồn Hoàn"};

namespace {

using Items = std::vector<std::shared_ptr<Item>>;

// Turns a negative or too large index into an empty pointer, so callers can ask for slot 10 of a
// shorter list and test the result. The static empty pointer keeps the returned reference valid
// after the call.
const std::shared_ptr<Item>& ItemAt(const Items& items, int32_t index) {
  static const std::shared_ptr<Item> none;
  if (index < 0 || static_cast<size_t>(index) >= items.size()) return none;
  return items[static_cast<size_t>(index)];
}

// Gives null for an index outside the list. The pointer goes into the list itself, so it must not
// be kept across a change to that list.
template <typename T>
const T* EntryAt(const std::vector<T>& list, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
  return &list[static_cast<size_t>(index)];
}

// A slot with the caption's empty label when the caption list has one.
void AddSlot(UguiCharacterSlotList& slots, int32_t x, int32_t y, const std::shared_ptr<Item>& item,
             bool selected, const std::u16string* emptyLabel) {
  // A null label selects the overload without one, so a caption list shorter than the row of slots
  // leaves the later slots unlabelled.
  if (emptyLabel != nullptr) {
    slots.Add(x, y, item, selected, *emptyLabel);
  } else {
    slots.Add(x, y, item, selected);
  }
}

// first + (tick / ticks) mod (last - first + 1), in 64 bits so that no frame range overflows.
int32_t AnimationFrame(int32_t first, int32_t last, int32_t ticks) {
  // Needs last >= first, or count could be 0 and the remainder below undefined; RefreshPet raises
  // last to meet this and RefreshAura tests it. With frames 10 to 13, 5 ticks a frame and gameTick
  // 37, count is 4, step is 7 and offset is 3, which gives frame 13.
  const int64_t count = static_cast<int64_t>(last) - first + 1;
  const int64_t step = static_cast<int64_t>(DataCenter::GetInstance().gameTick) / std::max(ticks, 1);
  int64_t offset = step % count;
  // The remainder takes the sign of step, so a negative tick would land before first. With count
  // 4, a step of -1 gives -1, which becomes 3, the last frame.
  if (offset < 0) offset += count;
  return static_cast<int32_t>(first + offset);
}

}  // namespace

// ---- Title row ----------------------------------------------------------------------------------

UguiCharacterSummarySubPage::TitleRow::TitleRow(Node* parent, const std::string& rowName)
    : group(UguiDraw::Group(parent, rowName, 0, 0)),
      radio(group, "radio"),
      mark(group, "mark"),
      name(UguiDraw::Text(group, "name", *GameFont::regular, u"", TextX, 0, UguiDraw::AlignLeft, NameColor)),
      expiry(UguiDraw::Text(group, "expiry", *GameFont::regular, u"", TextX, 0, UguiDraw::AlignLeft,
                            ExpiryColor)) {}

void UguiCharacterSummarySubPage::TitleRow::SetVisible(bool visible) {
  UguiDraw::SetVisible(group, visible);
}

// Places the radio, mark and name on one line and the expiry one itemSize lower, which is why a
// title takes two rows of the list. Pooled rows serve different titles over time, so each call
// sets all of it except an expiry text that is still current.
void UguiCharacterSummarySubPage::TitleRow::Show(int32_t centerY, int32_t itemSize, const DanhHieu& title,
                                                 bool selected) {
  radio.Natural(RadioIconId, 0, MarkX, centerY, UguiDraw::AnchorCenter);
  mark.Natural(RadioMarkIconId, 0, MarkX, centerY, UguiDraw::AnchorCenter);
  mark.SetVisible(selected);
  name->SetText(title.name);
  name->SetPosition(TextX, centerY);
  // Formatting the date is skipped while the time and both captions match the last ones used. The
  // flag forces the first write, and the captions are compared so that changed wording replaces
  // the old text.
  if (!hasExpiryTexts || appliedExpiry != title.expireTime || appliedPrefix != Caption::expiryPrefix ||
      appliedPermanent != Caption::permanent) {
    hasExpiryTexts = true;
    appliedExpiry = title.expireTime;
    appliedPrefix = Caption::expiryPrefix;
    appliedPermanent = Caption::permanent;
    // The seconds are widened before they are multiplied: 1700000000 seconds is 1700000000000
    // milliseconds, far beyond 32 bits. The value -1 bypasses the date and shows the permanent
    // caption.
    expiry->SetText(
        Caption::expiryPrefix +
        (title.expireTime == Permanent
             ? Caption::permanent
             : Utils::FormatDateHourMinute(static_cast<int64_t>(title.expireTime) * MillisPerSecond)));
  }
  expiry->SetPosition(TextX, centerY + itemSize);
}

// ---- Sub-page -----------------------------------------------------------------------------------

UguiCharacterSummarySubPage::UguiCharacterSummarySubPage() : UguiCharacterSubPage("summary", SummaryTab) {}
UguiCharacterSummarySubPage::~UguiCharacterSummarySubPage() = default;

void UguiCharacterSummarySubPage::Build(Node* root) {
  // The factory refers to the member pointer itself and reads it when an icon is made, not when
  // the pool is. That keeps it valid after Build returns, but it ties the pool to this page object
  // and needs the group to be set before the first icon is taken.
  const auto iconPool = [](Node*& group) {
    return std::make_unique<IconPool>(
        [&group](int32_t index) {
          return std::make_unique<UguiCharacterIcon>(group, "icon" + std::to_string(index));
        },
        [](std::unique_ptr<UguiCharacterIcon>& icon, bool visible) { icon->SetVisible(visible); });
  };
  subTabs = UguiTabBar::Create(root, "subTabs");
  titles = UguiDraw::Group(root, "titles", 0, 0);
  titleArea = UguiScrollArea::Create(titles, "list");
  titleRows = std::make_unique<UguiCharacterPool<std::unique_ptr<TitleRow>>>(
      [this](int32_t index) {
        return std::make_unique<TitleRow>(titleArea->Content(), "title" + std::to_string(index));
      },
      [](std::unique_ptr<TitleRow>& row, bool visible) { row->SetVisible(visible); });
  beast = UguiDraw::Group(root, "beast", 0, 0);
  infoArea = UguiScrollArea::Create(beast, "info");
  beastSlots = std::make_unique<UguiCharacterSlotList>(beast, "slots");
  beastIconGroup = UguiDraw::Group(beast, "skillIcons", 0, 0);
  beastIcons = iconPool(beastIconGroup);
  preview = std::make_unique<UguiCharacterFrameSprite>(root, "preview");
  preview->SetVisible(false);
  creatureSlots = std::make_unique<UguiCharacterSlotList>(root, "creatureSlots");
  creatureIconGroup = UguiDraw::Group(root, "creatureIcons", 0, 0);
  creatureIcons = iconPool(creatureIconGroup);
  notice = std::make_unique<UguiCharacterShineText>(root, "notice");
  // Nothing has been refreshed yet, so the groups that depend on the sub tab start hidden, as the
  // preview above does.
  UguiDraw::SetVisible(titles, false);
  UguiDraw::SetVisible(beast, false);
  notice->SetVisible(false);
}

void UguiCharacterSummarySubPage::Refresh(CharacterWindow& window) {
  const auto bar = window.GetSubTabBar(SummarySubTabBar);
  subTabs->Refresh(bar.get());
  // A missing bar or tab list becomes -1, which matches none of the cases below, so no branch
  // runs.
  const int32_t subTab = bar && bar->tabs ? bar->tabs->selectedIndex : -1;
  // These three are the results of a single refresh. If they were not cleared, a beast, preview or
  // notice from the sub tab shown before would remain.
  noticeText = nullptr;
  beastShown = false;
  previewShown = false;
  // The pools are opened and closed around the switch even if no branch uses them; that is how End
  // hides the pet's slots and icons after a change to titles or beast.
  creatureSlots->Begin();
  creatureIcons->Begin();
  // The four branches dereference window.character without a test of their own, so they may be
  // called only from inside this check.
  if (window.character) {
    switch (subTab) {
      case TitlesSubTab:
        RefreshTitles(window);
        break;
      case BeastSubTab:
        RefreshBeast(window);
        break;
      case PetSubTab:
        RefreshPet(window);
        break;
      case AuraSubTab:
        RefreshAura(window);
        break;
      default:
        break;
    }
  }
  creatureSlots->End();
  creatureIcons->End();
  UguiDraw::SetVisible(titles, subTab == TitlesSubTab);
  UguiDraw::SetVisible(beast, beastShown);
  // ShowPreview has already placed the sprite when the flag is set, so only the other case needs
  // work here.
  if (!previewShown) preview->SetVisible(false);
  notice->SetVisible(noticeText != nullptr);
  if (noticeText != nullptr) {
    // The text is placed from the middle of the window, shifted right by the offset: a width of
    // 308 gives (308 - 8) / 2 + 49 = 199.
    notice->Set(GameFont::large, *noticeText, (window.width - 8) / 2 + ShineCenterOffset,
                window.GetContentTop() + window.GetContentHeight() / 2);
  }
}

void UguiCharacterSummarySubPage::PaintIslands(CharacterWindow&) {
  // RefreshBeast reopens the beast slots only when there is a beast, so their used count can be
  // left from an earlier refresh. The flag keeps those old slots from painting; the creature slots
  // are counted anew every refresh and need no such test.
  if (beastShown) beastSlots->PaintIslands();
  creatureSlots->PaintIslands();
}

void UguiCharacterSummarySubPage::RefreshTitles(CharacterWindow& window) {
  const auto& lists = window.GetListViews(SummaryTab);
  const ScrollView* list =
      TitlesListIndex < static_cast<int32_t>(lists.size()) ? lists[TitlesListIndex].get() : nullptr;
  titleArea->Refresh(list);
  titleRows->Begin();
  if (list != nullptr) {
    const Character& shown = *window.character;
    const auto count = static_cast<int32_t>(shown.danhHieuList.size());
    const int32_t size = list->itemSize;
    // A title takes two list rows, so i steps by 2 and i / 2 is its index. With an itemSize of 20,
    // i = 4 is title 2: its name is centred at 4 * 20 + 10 = 90 and its expiry at 110. Both the
    // row count and the number of titles bound the loop, since the two come from different
    // objects.
    for (int32_t i = 0; i < list->itemCount && i / 2 < count; i += 2) {
      if (!list->IsItemVisible(i)) continue;
      const auto& title = shown.danhHieuList[static_cast<size_t>(i / 2)];
      // An empty entry takes no pooled row, but its place stays free because positions follow i
      // and not the number of rows used.
      if (!title) continue;
      titleRows->Next()->Show(i * size + size / 2, size, *title, i / 2 == shown.selectDanhHieu);
    }
  }
  titleRows->End();
}

void UguiCharacterSummarySubPage::RefreshBeast(CharacterWindow& window) {
  const Character& shown = *window.character;
  const auto& beastItem = ItemAt(shown.arrItemBody, TailedBeastSlot);
  // Leaving here keeps beastShown false, so Refresh hides the whole beast group, and the notice
  // takes its place.
  if (!beastItem || !beastItem->IsTailedBeast()) {
    noticeText = &Caption::noTailedBeast;
    return;
  }
  beastShown = true;
  RefreshBeastInfo(window);
  const auto& grids = window.GetSlotGrids(SummaryTab);
  const int32_t k = window.slotSize;
  beastSlots->Begin();
  beastIcons->Begin();
  if (const GridView* g =
          BeastSkillGrid < static_cast<int32_t>(grids.size()) ? grids[BeastSkillGrid].get() : nullptr) {
    // Slots run to the right from the grid's corner, one slot size apart: with cx 10 and slots of
    // 28, slot 3 is at x 94. The selected index counts only while selectedViThuRow is 0, since the
    // second grid has a selection of its own for row 1.
    for (int32_t i = 0; i < BeastSkillSlots; ++i) {
      const int32_t x = g->cx + i * k;
      AddSlot(*beastSlots, x, g->cy, ItemAt(shown.arrItemSkillViThu, i),
              i == g->selectedIndex && window.selectedViThuRow == 0,
              EntryAt(Caption::lockedSkillSlotHints, i));
      // Two tests are needed: EntryAt gives null past the end of the list, and the entry it finds
      // may itself be an empty pointer.
      if (const auto* skill = EntryAt(window.viThuSkills, i); skill != nullptr && *skill) {
        beastIcons->Next()->Natural((*skill)->idIcon, 0, x + SkillIconInset, g->cy + SkillIconInset,
                                    UguiDraw::AnchorTopLeft);
      }
    }
  }
  const GridView* h =
      SpecialSkillGrid < static_cast<int32_t>(grids.size()) ? grids[SpecialSkillGrid].get() : nullptr;
  if (window.specialViThuSkill && h != nullptr) {
    for (int32_t c = 0; c < h->columns; ++c) {
      const int32_t x = h->cx + c * k;
      AddSlot(*beastSlots, x, h->cy, ItemAt(shown.arrItemSkillViThu, c),
              c == h->selectedIndex && window.selectedViThuRow == 1,
              EntryAt(Caption::lockedSkillSlotHints, c));
      // One skill fills the row, so the same icon is drawn in each column.
      beastIcons->Next()->Natural(window.specialViThuSkill->idIcon, 0, x + SkillIconInset,
                                  h->cy + SkillIconInset, UguiDraw::AnchorTopLeft);
    }
  }
  beastSlots->End();
  beastIcons->End();
}

void UguiCharacterSummarySubPage::RefreshBeastInfo(CharacterWindow& window) {
  const auto& lines = window.viThuSkillInfoLines;
  if (lines.empty()) {
    infoArea->SetVisible(false);
    return;
  }
  const auto& lists = window.GetListViews(SummaryTab);
  const ScrollView* list =
      BeastInfoListIndex < static_cast<int32_t>(lists.size()) ? lists[BeastInfoListIndex].get() : nullptr;
  infoArea->SetVisible(true);
  infoArea->Refresh(list);
  const int32_t size = list != nullptr ? list->itemSize : 0;
  // Line elements are added as longer texts arrive and are then kept; the loop below hides those
  // the current text does not reach.
  while (infoLines.size() < lines.size()) {
    infoLines.push_back(UguiRichText::Create(infoArea->Content(), "line" + std::to_string(infoLines.size()),
                                             GameFont::regular));
  }
  // A colour a line leaves open goes on into the next line, as in the window's own painting.
  int32_t color = InfoLineColor;
  for (size_t i = 0; i < infoLines.size(); ++i) {
    const bool visible = i < lines.size();
    infoLines[i]->SetVisible(visible);
    if (visible) {
      // Line i starts at i * size + 5, so with rows of 12 the third line is at 29. EndColor is
      // read after Set because it depends on the text just given.
      infoLines[i]->Set(lines[i], InfoLineX, static_cast<int32_t>(i) * size + InfoLineOffsetY,
                        UguiDraw::AlignLeft, color);
      color = infoLines[i]->EndColor();
    }
  }
}

void UguiCharacterSummarySubPage::RefreshPet(CharacterWindow& window) {
  const Character& shown = *window.character;
  if (!ItemAt(shown.arrItemPet, 0)) {
    noticeText = &NoPetText;
    return;
  }
  if (window.frameStart != NoFrame && window.frameEnd != NoFrame) {
    // An end before the start is raised to the start, which shows that single frame and keeps the
    // range valid for AnimationFrame.
    const int32_t last = std::max(window.frameEnd, window.frameStart);
    ShowPreview(window, AnimationFrame(window.frameStart, last, std::max(1, window.tickSpeed)), window.dxPet,
                window.dyPet);
  }
  const auto& grids = window.GetSlotGrids(SummaryTab);
  const GridView* p = PetEquipGrid < static_cast<int32_t>(grids.size()) ? grids[PetEquipGrid].get() : nullptr;
  const GridView* q = PetSkillGrid < static_cast<int32_t>(grids.size()) ? grids[PetSkillGrid].get() : nullptr;
  // The preview above needs neither grid and stays; the slots are drawn only when both columns can
  // be.
  if (p == nullptr || q == nullptr) return;
  const int32_t k = window.slotSize;
  const bool firstRow = window.selectedViThuRow == 0;
  for (int32_t i = 0; i < PetSlots; ++i) {
    AddSlot(*creatureSlots, p->cx, p->cy + i * k, ItemAt(shown.arrItemPet, i),
            i == p->selectedIndex && firstRow, EntryAt(Caption::petEquipSlotNames, i));
    // The second column passes no item, so its slots hold only the hint, and a skill shows through
    // the separate icon below.
    AddSlot(*creatureSlots, q->cx, q->cy + i * k, nullptr, i == q->selectedIndex && firstRow,
            EntryAt(Caption::lockedSkillSlotHints, i));
    const int32_t icon = window.skillIcon[static_cast<size_t>(i)];
    // An icon number of 0 or less means nothing to draw; skipping Next also leaves no blank icon
    // in the pool.
    if (icon > 0) {
      creatureIcons->Next()->Natural(icon, 0, q->cx + SkillIconInset, q->cy + i * k + SkillIconInset,
                                     UguiDraw::AnchorTopLeft);
    }
  }
}

void UguiCharacterSummarySubPage::RefreshAura(CharacterWindow& window) {
  const Character& shown = *window.character;
  if (const auto& aura = ItemAt(shown.arrItemHoaQuang, AuraItemSlot)) {
    const auto itemTemplate = aura->GetItemTemplate();
    bool animated = true;
    int32_t first = 0, last = 0, ticks = AuraFrameTicks, offsetX = 0, offsetY = 0;
    // The item's own frame range wins when it is valid, for example 100 to 107, and it plays at
    // the fixed aura speed with no offset. Otherwise the window's range is used with its speed and
    // offsets, and a negative start there means no animation.
    if (itemTemplate && itemTemplate->idMob >= 0 && itemTemplate->idChar >= itemTemplate->idMob) {
      first = itemTemplate->idMob;
      last = itemTemplate->idChar;
    } else if (window.frameStart < 0) {
      animated = false;
    } else {
      first = window.frameStart;
      last = window.frameEnd;
      ticks = window.tickSpeed < 1 ? AuraFallbackTicks : window.tickSpeed;
      offsetX = window.dxPet;
      offsetY = window.dyPet;
    }
    // Unlike the pet's range, a reversed one is not raised but dropped, so no preview appears.
    if (animated && last >= first) ShowPreview(window, AnimationFrame(first, last, ticks), offsetX, offsetY);
  }
  const auto& grids = window.GetSlotGrids(SummaryTab);
  const GridView* p = PetEquipGrid < static_cast<int32_t>(grids.size()) ? grids[PetEquipGrid].get() : nullptr;
  if (p == nullptr) return;
  const int32_t k = window.slotSize;
  // This runs without an aura item too, so empty slots still show their labels.
  for (int32_t i = 0; i < AuraSlots; ++i) {
    AddSlot(*creatureSlots, p->cx, p->cy + i * k, ItemAt(shown.arrItemHoaQuang, i),
            i == p->selectedIndex && window.selectedViThuRow == 0, &AuraSlotLabels[static_cast<size_t>(i)]);
  }
}

void UguiCharacterSummarySubPage::ShowPreview(CharacterWindow& window, int32_t frame, int32_t offsetX,
                                              int32_t offsetY) {
  const auto& grids = window.GetSlotGrids(SummaryTab);
  const GridView* g =
      BeastSkillGrid < static_cast<int32_t>(grids.size()) ? grids[BeastSkillGrid].get() : nullptr;
  // Without the grid there is no place to anchor the sprite. The flag stays false, and Refresh
  // then hides a preview left from before.
  if (g == nullptr) return;
  const int32_t k = window.slotSize;
  // With slots of 28, a grid at x 10 and no offset, x is 0 + 28 + 10 + 65 = 103.
  preview->Show(frame, offsetX + k + g->cx + PreviewOffsetX, offsetY + k + g->cy + PreviewOffsetY);
  previewShown = true;
}

}  // namespace Nuvero::Game
