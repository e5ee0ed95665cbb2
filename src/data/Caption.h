#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Nuvero::Game::Localization {

// Every interface text of the client: single texts, text lists and the two-level guide list. "#" in a
// text is a placeholder that callers replace; "c#" followed by a colour word is a colour marker of the
// rich-text layer. Filled by LoadVN: during static initialisation (below), so that the table is
// complete on first use, again at scene start and by whoever needs fresh copies; the values never
// change between loads.
class Caption {
 public:
#define CAPTION_TEXT(name) static inline std::u16string name;
#define CAPTION_LIST(name) static inline std::vector<std::u16string> name;
#define CAPTION_NESTED(name) static inline std::vector<std::vector<std::u16string>> name;
// register_ and delete_ stand for the fields "register" and "delete", which are C++ keywords.
#include "data/CaptionFields.inc"
#undef CAPTION_TEXT
#undef CAPTION_LIST
#undef CAPTION_NESTED

  // One entry of the field registry: the field's name and where it lives.
  struct Field {
    std::string_view name;
    std::variant<std::u16string*, std::vector<std::u16string>*, std::vector<std::vector<std::u16string>>*>
        value;
  };

  // Assigns every field its Vietnamese text. Lists get new vectors each time; a list that reuses other
  // fields copies their current values.
  static void LoadVN();

  // The product title.
  static const std::u16string& GetGameName() {
    return gameName;
  }

  // On iOS builds, replaces the first listed character name found in the text (every occurrence of it)
  // by its replacement name; elsewhere the text comes back unchanged.
  static std::u16string Check(const std::u16string& text);

  // The replacement itself, independent of the platform.
  static std::u16string CensorName(const std::u16string& text);

  // Every field in declaration order.
  static const std::vector<Field>& Fields();

  Caption() = delete;

 private:
  // The build flag Main::IsIOS.
  static bool IsIOSBuild();

  static void LoadVNLogin();
  static void LoadVNSettings();
  static void LoadVNChat();
  static void LoadVNClan();
  static void LoadVNParty();
  static void LoadVNShops();
  static void LoadVNCrafting();
  static void LoadVNItems();
  static void LoadVNQuests();
  static void LoadVNEvents();
  static void LoadVNTime();
  static void LoadVNGeneral();
  static void LoadVNLists();
  static void LoadVNNames();
  static void LoadVNGuides();
};

// Runs LoadVN once, during the static initialisation of the first translation unit that includes
// this header, so that no caller ever sees the table empty.
inline const bool captionsLoadedOnFirstUse = (Caption::LoadVN(), true);

}  // namespace Nuvero::Game::Localization
