#pragma once

#include <array>
#include <cstddef>

namespace Nuvero::Game {

// Fills the view registry once from the registration classes of every area,
// in a fixed order (a later registration of a type replaces an earlier one).
// Areas above the view framework install their registration through Install.
class UguiViewRegistry {
 public:
  enum class Area : size_t { Base, CraftingB, Shop, CraftingA, Social, Welfare, Ranking, Character, Count };
  using RegisterFunction = void (*)();

  static void RegisterAll();
  static void Install(Area area, RegisterFunction registration);
  static void ResetForTests();

 private:
  static void Run(Area area);
  inline static std::array<RegisterFunction, static_cast<size_t>(Area::Count)> installed{};
};

// The registrations of the screens, dialogs, popups and account windows, whose
// views belong to the view framework itself. Each registers the window types
// whose views exist.
class UguiScreenViewsRegistration {
 public:
  static void RegisterLogin();
  static void Register();
};

// The dialogs and small prompt windows. The windows of the feature areas sit
// above the view framework: each area installs the registration of its
// dialog's view, which runs at the dialog's place in the table.
class UguiDialogViewsRegistration {
 public:
  enum class FeatureDialog : size_t {
    InputPrompt,
    BuyItem,
    UseItemQuantity,
    SplitItem,
    Reminder,
    OfflineExp,
    Count
  };
  using RegisterFunction = void (*)();

  static void Register();
  static void Install(FeatureDialog dialog, RegisterFunction registration);
  static void ResetForTests();

 private:
  static void Run(FeatureDialog dialog);
  inline static std::array<RegisterFunction, static_cast<size_t>(FeatureDialog::Count)> installed{};
};

class UguiPopupViewsRegistration {
 public:
  static void Register();
};

// The game menu, the account windows, the on-screen keyboard
// and the information popups. The game menu's window lives above the view
// framework, which installs its registration here (it runs first).
class UguiAccountViewsRegistration {
 public:
  enum class Part : size_t { GameMenu, Count };
  using RegisterFunction = void (*)();

  static void Register();
  static void Install(Part part, RegisterFunction registration);
  static void ResetForTests();

 private:
  static void Run(Part part);
  inline static std::array<RegisterFunction, static_cast<size_t>(Part::Count)> installed{};
};

}  // namespace Nuvero::Game
