#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Nuvero::Game {

class Character;
class Skill;

// One line of a page of the disciple window and its colour.
struct DiscipleLine {
  std::u16string text;
  int32_t color = static_cast<int32_t>(0xFFFFFFFFu);
};

// The texts of the disciple window's pages: the information rows, the skill panel and the fusion
// page. The window paints them and its retained view shows them; both format through here.
class DiscipleTexts {
 public:
  static constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t Yellow = static_cast<int32_t>(0xFFFFF600u);
  static constexpr int32_t Red = static_cast<int32_t>(0xFFFF0000u);
  static constexpr int32_t Green = static_cast<int32_t>(0xFF00FF00u);
  static constexpr int32_t SkillGreen = static_cast<int32_t>(0xFF01BC54u);
  static constexpr int32_t SupportGreen = static_cast<int32_t>(0xFF88CC22u);
  static constexpr int32_t Grey = static_cast<int32_t>(0xFFC0C0C0u);
  static constexpr int32_t InfoRows = 17;

  // "L + P%" of an experience: the table's entries taken off while they fit; none when the
  // experience passes the end of the table.
  static std::optional<std::u16string> LevelValue(int64_t exp, const std::vector<int64_t>& exps);
  // Information row `row` (label, ": ", value); none at the end of the experience table.
  static std::optional<std::u16string> InfoRow(const Character& disciple, int32_t row);
  // Forgets which missing class and element names were logged.
  static void ResetForTests();
  // The class name and, in brackets, the element name; a missing name reads empty.
  static std::u16string ClassAndElement(const Character& disciple);
  // The detail lines of a skill for the disciple.
  static std::vector<std::u16string> SkillDetails(const Skill& skill, const Character& disciple);
  // The whole detail panel of a skill the disciple has.
  static std::vector<DiscipleLine> SkillPanel(const Skill& skill, const Character& disciple);
  // The fusion page's lines from the fusion state, the guide included; `guideTop` receives the y
  // where the guide starts. Only the loading line before the first state.
  static std::vector<DiscipleLine> FusionLines(int32_t* guideTop = nullptr);
  // The question asked before the fusion upgrade.
  static std::u16string FusionUpgradeQuestion();
};

}  // namespace Nuvero::Game
