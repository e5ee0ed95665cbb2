/*
 * Fills a disciple's information list with text rows and formats a row again only when the pair of
 * numbers behind it changes. Refresh first asks RowText for the level row and draws nothing if
 * that has no text. RowText compares the pair from RowKey with the one kept in the row's cache
 * slot, and on a mismatch has DiscipleTexts::InfoRow make the text. Build creates the list that
 * Refresh uses, so it must run first.
 */
#include "mods/views/UguiTroThuInfoSubPage.h"

#include "data/DataCenter.h"
#include "data/PhanThan.h"
#include "render/GameFont.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "world/Character.h"

namespace Nuvero::Game {

namespace {

// What a row shows, as the two numbers its text is kept against.
std::pair<int64_t, int64_t> RowKey(const Character& d, int32_t row) {
  // May be null; the rows that read it are then keyed as 0.
  const PhanThan* info = d.infoPhanThan.get();
  switch (row) {
    case UguiTroThuInfoSubPage::LevelRow:
      // The table size belongs to the key, so the row is made again when the table changes length
      // while exp stays the same.
      return {d.exp, static_cast<int64_t>(DataCenter::GetInstance().exps.size())};
    case UguiTroThuInfoSubPage::ClassRow:
      return {d.idClass, d.idhe};
    case UguiTroThuInfoSubPage::HpRow:
      return {d.hp, d.hpFull};
    case UguiTroThuInfoSubPage::MpRow:
      return {d.mp, d.mpFull};
    case UguiTroThuInfoSubPage::WealthRow:
      return {d.taiPhu, 0};
    case UguiTroThuInfoSubPage::TrainingTimeRow:
      // Divided so that small steps keep the cached text: 61500 and 61999 both give 61.
      return {info != nullptr ? info->timeRenLuyen / 1000 : 0, 0};
    case UguiTroThuInfoSubPage::BonusExpRow:
      return {info != nullptr ? info->perBonusExp : 0, 0};
    default:
      return {info != nullptr
                  ? info->pointRen[static_cast<size_t>(row - UguiTroThuInfoSubPage::FirstForgePointRow)]
                  : 0,
              0};
  }
}

}  // namespace

UguiTroThuInfoSubPage::UguiTroThuInfoSubPage() : UguiCharacterSubPage("info", InfoSubTab) {}
UguiTroThuInfoSubPage::~UguiTroThuInfoSubPage() = default;

void UguiTroThuInfoSubPage::Build(Node* root) {
  list = std::make_unique<UguiCharacterTextList>(root, "list", GameFont::regular);
}

const std::optional<std::u16string>& UguiTroThuInfoSubPage::RowText(const Character& disciple, int32_t row) {
  // Outlives the call, as the function returns a reference.
  static const std::optional<std::u16string> none;
  if (row < 0 || row >= Rows) return none;
  const auto [value, detail] = RowKey(disciple, row);
  CachedRow& cached = rows[static_cast<size_t>(row)];
  // A row kept as missing is tried again: it was made while the level was past the table.
  if (cached.set && cached.value == value && cached.detail == detail && (cached.text || row == LevelRow))
    return cached.text;
  ++formatted;
  cached = {true, value, detail, DiscipleTexts::InfoRow(disciple, row)};
  return cached.text;
}

void UguiTroThuInfoSubPage::Refresh(TabTroThu& window) {
  ScrollView* view = window.InfoList().get();
  list->Begin(view);
  // Every row ends with the level: past the experience table none of them can be computed.
  bool complete = view != nullptr && window._char != nullptr && RowText(*window._char, LevelRow).has_value();
  if (complete) {
    // Counts drawn rows, not list rows. With itemSize 20 and rows 3 and 4 visible, the texts go to
    // y 10 and 24.
    int32_t added = 0;
    for (int32_t r = 0; r < Rows; ++r) {
      if (!view->IsPixelVisible(r * view->itemSize)) continue;
      const auto& text = RowText(*window._char, r);
      if (!text) {
        // Rows added so far stay in the list, but the scroll bar is hidden.
        complete = false;
        break;
      }
      list->AddText(*text, TextX, view->itemSize / 2 + DrawnRowSpacing * added, UguiDraw::AlignLeft,
                    TextColor);
      ++added;
    }
  }
  list->End();
  if (complete) {
    list->RefreshScrollBar(view, ScrollBarOffsetX + ScrollBarOriginX,
                           ScrollBarOffsetY + window.GetContentTop() + ScrollBarOriginY);
  } else {
    list->HideScrollBar();
  }
}

}  // namespace Nuvero::Game
