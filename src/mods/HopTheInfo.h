#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Nuvero::Game {

class Character;
class Item;
class Message;

// The player's fusion with the disciple: the last state record the server sent,
// the remaining times derived from it and the three fusion requests.
class HopTheInfo {
 public:
  // Sub-commands of the disciple message: the own state record, and another
  // character's level and state.
  static constexpr int32_t SUB_TRANG_THAI = 9;
  static constexpr int32_t SUB_PHAT_ZONE = 20;
  // Shown in the fusion slot while fusion is locked, and once it is unlocked.
  static constexpr int32_t ITEM_CAM_THUAT = 1456;
  static constexpr int32_t ITEM_MANH_DE_TU = 1457;

  // Reads a state record and applies it to the player.
  static void Doc(Message& m);

  // Fusion time left in total, of the free allowance and of the bought extra time,
  // in milliseconds. Time runs only while fused.
  static int64_t ConLaiMs();
  static int64_t MienPhiConLaiMs();
  static int64_t ThemConLaiMs();

  // What is missing for the next level, or none when nothing is.
  static std::optional<std::u16string> MoTaThieu();

  // The requests; each does nothing without a disciple.
  static void GuiXin();
  static void GuiBatTat(bool batMoi);
  static void GuiNangCap();

  // The display item of the character window's fusion slot for `nv`.
  static std::shared_ptr<Item> ItemOHopThe(const Character& nv);
  // Its item id.
  static int32_t ItemIdOHopThe(const Character& nv);

  // Back to the state at start.
  static void ResetForTests();

  static inline bool daNhan = false;
  // The own fusion is unlocked.
  static inline bool moKhoa = false;
  static inline bool bat = false;
  static inline int32_t cap = 0;
  static inline int32_t capToiDa = 10;
  static inline int32_t phanTram = 0;
  static inline int32_t phanTramSau = 0;
  static inline int32_t manhCan = 0;
  static inline int32_t manhCo = 0;
  static inline int64_t vangCan = 0;
  static inline int64_t vangCo = 0;
  static inline int64_t mienPhiMs = 0;
  static inline int64_t themMs = 0;
  static inline int64_t lucNhan = 0;

  // A disciple id as the disciple's requests carry it: made non-negative; none (logged) when its
  // absolute value does not fit.
  static std::optional<int32_t> RequestId(int32_t discipleId);

 private:
  // The disciple id the requests carry; none (logged) without a disciple or when
  // its absolute value does not fit.
  static std::optional<int32_t> DiscipleId();
  static int64_t DaQuaMs();
};

}  // namespace Nuvero::Game
