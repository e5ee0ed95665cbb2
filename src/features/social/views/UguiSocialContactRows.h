#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "features/social/ContactListWindow.h"
#include "features/social/views/UguiSocialElements.h"
#include "features/social/views/UguiSocialFormat.h"
#include "features/social/views/UguiSocialRows.h"

namespace Nuvero::Game {

class Character;
class CheckBox;
class Enemy;
class Friend;
class ScrollView;
class UguiScrollBar;

// A friend or enemy row: the selection, the status icon, the name and the row's check box.
class UguiSocialContactRow : public UguiSocialRow {
 public:
  UguiSocialContactRow(Node* parent, const std::string& name);

  UguiSocialIcon& Selection() { return selection; }
  UguiSocialIcon& Status() { return status; }
  UguiSocialText& Name() { return nameText; }
  UguiSocialRowCheckBox& Check() { return check; }
  UguiSocialTextCache& NameText() { return nameCache; }
  void Begin();
  void End();

 private:
  UguiSocialIcon selection;
  UguiSocialIcon status;
  UguiSocialText nameText;
  UguiSocialRowCheckBox check;
  UguiSocialTextCache nameCache;
};

// A player row: the selection, the row frame, the avatar, up to three lines, a text on the right
// and a lock icon.
class UguiSocialPlayerRow : public UguiSocialRow {
 public:
  static constexpr int32_t LineCount = 3;

  UguiSocialPlayerRow(Node* parent, const std::string& name);

  UguiSocialIcon& Selection() { return selection; }
  UguiSocialFrame& Frame() { return frame; }
  UguiSocialIcon& Avatar() { return avatar; }
  UguiSocialText& Side() { return side; }
  UguiSocialIcon& Lock() { return lock; }
  UguiSocialTextCache& SideText() { return sideCache; }
  UguiSocialText& Line(int32_t i) { return lines[static_cast<size_t>(i)]; }
  UguiSocialTextCache& LineText(int32_t i) { return lineCaches[static_cast<size_t>(i)]; }
  void Begin();
  void End();

 private:
  UguiSocialIcon selection;
  UguiSocialFrame frame;
  UguiSocialIcon avatar;
  std::array<UguiSocialText, LineCount> lines;
  std::array<UguiSocialTextCache, LineCount> lineCaches;
  UguiSocialText side;
  UguiSocialIcon lock;
  UguiSocialTextCache sideCache;
};

// How a friend or enemy row repeats the legacy list painting.
class UguiSocialContacts {
 public:
  static constexpr int32_t RowWidthTrim = 1;
  static constexpr int32_t OnlineIconId = 302;
  static constexpr int32_t OfflineIconId = 304;
  static constexpr int32_t PendingIconId = 303;
  static constexpr int32_t AcceptedStatus = 1;
  static constexpr int32_t InvitedStatus = 2;
  static constexpr int32_t StatusIconX = 22;
  static constexpr int32_t StatusIconY = 6;
  static constexpr int32_t NameX = 34;
  static constexpr int32_t NameY = 11;
  static constexpr int32_t PressedNameX = 35;
  static constexpr int32_t PressedNameY = 10;
  static constexpr int32_t TopLeft = 20;

  // Row r of `view`, filled from a friend or an enemy; `box` may be missing.
  static void FillFriend(UguiSocialContactRow& row, const ScrollView& view, int32_t r, const Friend& entry,
                         CheckBox* box);
  static void FillEnemy(UguiSocialContactRow& row, const ScrollView& view, int32_t r, const Enemy& entry,
                        CheckBox* box);
  // The visible rows of the window's friends or enemies in `view`, each with its check box when
  // the list's box array holds one for it.
  static void Rows(UguiSocialRowPool<UguiSocialContactRow>& pool, const ContactListWindow& window,
                   ContactListWindow::Contacts list, const ScrollView& view);
  // "Số lượng: n" of the shown list at (x, content height - 13) and the list's scroll bar, in the
  // footer at the content top.
  static void Footer(UguiSocialText& count, UguiSocialTextCache& cache, UguiScrollBar& scrollBar,
                     ContactListWindow& window, ScrollView* view, int32_t x);
  static constexpr int32_t CountRise = 13;
  static constexpr int32_t ScrollBarOffsetX = -17;
  static constexpr int32_t ScrollBarOffsetY = -40;

 private:
  static void Fill(UguiSocialContactRow& row, const ScrollView& view, int32_t r, int32_t iconId,
                   const std::u16string& name, int32_t color, CheckBox* box);
};

// How a player row repeats the legacy list painting.
class UguiSocialPlayers {
 public:
  static constexpr int32_t RowFillIconId = -13;
  static constexpr int32_t LockIconId = 44;
  static constexpr int32_t SelectionInset = 1;
  static constexpr int32_t SelectionHeightTrim = 3;
  static constexpr int32_t FrameHeightTrim = 2;
  static constexpr int32_t AvatarX = 6;
  static constexpr int32_t AvatarY = 3;
  static constexpr int32_t AvatarPercent = 40;
  static constexpr int32_t SummaryX = 25;
  static constexpr int32_t SummaryY = 9;
  static constexpr int32_t SideInsetFromWindow = 26;
  static constexpr int32_t SideY = 10;
  static constexpr int32_t LockGap = 18;
  static constexpr int32_t LockRise = 4;
  static constexpr int32_t LockInset = SideInsetFromWindow + LockGap;
  static constexpr int32_t TopLeft = 20;

  // The avatar of a nearby character's kind; -1 when the table has none.
  static int32_t AvatarIconOf(const Character& player);
  // Pressed and not the player's own name.
  static bool IsShifted(const ScrollView& view, int32_t r, const std::u16string& name);
  // The selection (trimmed by `selectionTrim`) and the row frame.
  static void Background(UguiSocialPlayerRow& row, const ScrollView& view, int32_t r, int32_t selectionTrim);
  // A missing avatar (-1) shows none.
  static void Avatar(UguiSocialPlayerRow& row, int32_t iconId, int32_t x, int32_t y, int32_t percent);
  // "Tên: name, Cấp: level, Lớp: class" on line 0, `baseY` below the row top.
  static void Summary(UguiSocialPlayerRow& row, const ScrollView& view, int32_t r, const std::u16string& name,
                      int32_t level, int32_t classId, int32_t baseY);
  // The own party's leader mark.
  static void LeaderMark(UguiSocialPlayerRow& row, int32_t windowWidth);
  // The size text of a found party and, when it is locked, the lock left of it.
  static void PartySize(UguiSocialPlayerRow& row, bool full, int32_t memberCount, bool locked, bool shifted,
                        int32_t windowWidth);
};

}  // namespace Nuvero::Game
