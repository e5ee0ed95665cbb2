#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/crafting/ListExchangeWindow.h"

namespace Nuvero::Game {

class ComboBox;
class Item;

// Trades pieces of equipment back to the server, in the mode of the function id that opened it:
// marked gear for tokens (60-63), a marked piece's element (68-71, one piece at a time) or gear
// for locked crystals (78). Tabs: the exchange page, the worn sets, the bag.
class EquipExchangeWindow : public ListExchangeWindow<EquipBagTabWindow> {
 public:
  static constexpr int8_t ForCrystals = 78;
  static constexpr int32_t ElementListAction = 5003;
  static constexpr int8_t LockedCrystalCurrency = 5;

  enum class Kind { Tokens, Element, Crystals };
  enum class Accepted { HienNhan, Sharingan, Byakugan, Rinnegan, CrystalValue };
  // One function id: what it trades, the gear it takes, its header and the gold an element
  // change costs (0: no gold line).
  struct ModeRow {
    int8_t functionId;
    Kind kind;
    Accepted accepted;
    const std::u16string* header;
    int32_t gold;
  };
  static const std::array<ModeRow, 9>& Modes();
  // The row of a function id; null for another id.
  static const ModeRow* FindMode(int8_t functionId);
  static bool IsAccepted(Accepted accepted, const Item& item);

  // The token total lines of the page: locked crystals, then one token kind each.
  struct Totals {
    int64_t crystals = 0;
    // Weapon, Sharingan-type, Byakugan-type, Rinnegan-type pieces.
    std::array<int64_t, 4> tokens{};
  };
  static constexpr std::array<int32_t, 4> TokenTemplateIds = {353, 565, 563, 567};
  static Totals Sum(const std::vector<std::shared_ptr<Item>>& items);
  // The tokens a marked piece is worth; 0 without the marker.
  static int64_t TokenValue(const Item& item);
  // The lines under "Quy đổi: ": the crystal amount (its icon follows), then each non-zero token
  // total; empty when the pieces are worth no crystal.
  static std::vector<std::u16string> TotalLines(const Totals& totals);

  EquipExchangeWindow(MainScreen* screen, const std::u16string& title, int8_t function);
  void Init() override;

  std::vector<std::shared_ptr<Item>>& Slots() override { return exchangeItems; }
  bool Accepts(const Item& item) const override;
  SlotMode Mode() const override;
  void SendRequest() override;
  void PaintInfo(Graphics& g) override;
  // The element sent: the combo's selected index, 0 "Lôi" to 4 "Phong".
  int32_t SelectedElement() const;

  // 60 to 63 exchange for tokens, 68 to 71 change the element, 78 exchange for crystals.
  int8_t functionId = 0;
  std::vector<std::shared_ptr<Item>> exchangeItems = std::vector<std::shared_ptr<Item>>(SlotCount);
  std::shared_ptr<ComboBox> elementCombo;

 protected:
  const char* LogName() const override { return "EquipExchangeWindow"; }
};

}  // namespace Nuvero::Game
