#pragma once

#include <array>
#include <cstddef>

namespace Nuvero::Game {

// The retained views of the welfare, event and quest windows, registered by exact type in the
// order of the rows below, in the view registry's welfare area (after the social views, before
// the rankings). A row stays empty while its view does not exist.
class UguiWelfareViewsRegistration {
 public:
  enum class Row : size_t {
    QuestWindow,
    GiftCode,
    GiftCodeAlt,
    TopUpPoints,
    BlessingWheel,
    Count
  };
  using RegisterFunction = void (*)();
  static constexpr size_t RowCount = static_cast<size_t>(Row::Count);

  // Puts Register in the view registry's welfare area (at start-up, before the registry runs).
  static void Install();
  // Runs every filled row in order; each factory makes a new view per call.
  static void Register();
  static void Fill(Row row, RegisterFunction registration);
  // The registration of a row, or nullptr while its view does not exist.
  static RegisterFunction RowRegistration(Row row);
  // The rows as at start.
  static void ResetForTests();

  static void RegisterQuestWindow();
  static void RegisterGiftCode();
  static void RegisterGiftCodeAlt();
  static void RegisterTopUpPoints();
  static void RegisterBlessingWheel();

 private:
  static std::array<RegisterFunction, RowCount> BuiltInRows();
  inline static std::array<RegisterFunction, RowCount> rows = BuiltInRows();
};

}  // namespace Nuvero::Game
