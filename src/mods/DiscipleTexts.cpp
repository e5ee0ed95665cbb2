/*
 * Turns the disciple's state into finished text lines, most of them paired with a colour. The
 * information rows and skill pages read the Character and Skill passed in together with the
 * game-data tables, while the fusion texts read the static HopTheInfo state at the time of the
 * call. SkillPanel builds on SkillDetails, which it runs for the current level and, if there is
 * one, the next. Missing names and labels come out empty, but a missing skill template throws. The
 * only state kept here is the pair of flags that limit logging.
 */
#include "mods/DiscipleTexts.h"

#include <algorithm>
#include <stdexcept>

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/DataNameChar.h"
#include "data/DataNameClass.h"
#include "data/ItemOption.h"
#include "data/PhanThan.h"
#include "data/Skill.h"
#include "data/SkillTemplate.h"
#include "mods/HopTheInfo.h"
#include "mods/ModTexts.h"
#include "mods/TabTroThu.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// Skill templates whose range is the party support range.
constexpr int32_t PartySupportTemplates[] = {15, 16, 17};
// The passive template that keeps one blank line in place of the cast lines.
constexpr int32_t BlankLineTemplate = 29;
// Template types up to this one get the mana and cool-down lines; higher types are labelled as
// automatic support in the panel.
constexpr int32_t LastCastType = 4;

std::u16string Number(int64_t value) {
  return TextUtils::FromUtf8(std::to_string(value));
}

// The result refers either into `list` or to the static empty string, so it stays valid only as
// long as the list is neither destroyed nor changed.
const std::u16string& Entry(const std::vector<std::u16string>& list, size_t index) {
  static const std::u16string empty;
  return index < list.size() ? list[index] : empty;
}

// A name of a game-data table, empty (logged once per table) when the entry is missing.
template <typename Table>
std::u16string NameAt(const Table& table, int32_t index, bool& logged, const char* what) {
  // An index outside the table and a null entry inside it are treated alike, as a missing name.
  if (index >= 0 && static_cast<size_t>(index) < table.size() && table[static_cast<size_t>(index)])
    return table[static_cast<size_t>(index)]->name;
  // The flag belongs to the table and not to the index, so only the first missing index reaches
  // the log.
  if (!logged) {
    logged = true;
    Utils::Println(std::string("DiscipleTexts: no ") + what + " name " + std::to_string(index));
  }
  return {};
}

// Drops the fraction of a second, so 59,999 ms counts as 59 s, and a negative time counts as 0.
// The clamp works on 64 bits before the cast, which keeps a very long time from wrapping.
std::u16string Duration(int64_t milliseconds) {
  const int64_t seconds = std::clamp<int64_t>(milliseconds / 1000, 0, INT32_MAX);
  return Utils::FormatDurationWords(static_cast<int32_t>(seconds));
}

// A class or element name the game data lacks is logged once in a run.
bool classLogged = false;
bool elementLogged = false;

}  // namespace

void DiscipleTexts::ResetForTests() {
  classLogged = false;
  elementLogged = false;
}

// With entries {100, 200}, an experience of 150 pays off the first entry and leaves 50 of 200:
// level 1 and 25%. Exactly 100 is level 1 and 0%, because an entry that is just reached is taken
// off too.
std::optional<std::u16string> DiscipleTexts::LevelValue(int64_t exp, const std::vector<int64_t>& exps) {
  int64_t rest = exp;
  size_t level = 0;
  while (level < exps.size() && rest >= exps[level]) rest -= exps[level++];
  // The loop steps over zero entries while the rest is not negative, so it can stop on one only
  // with a negative experience. The test keeps that case from dividing by zero.
  if (level >= exps.size() || exps[level] == 0) return std::nullopt;
  const auto percent =
      static_cast<float>(static_cast<double>(rest) * 100.0 / static_cast<double>(exps[level]));
  return Number(static_cast<int64_t>(level)) + u" + " + Utils::FormatTwoDecimals(percent) + u"%";
}

std::u16string DiscipleTexts::ClassAndElement(const Character& disciple) {
  const auto& data = DataCenter::GetInstance();
  return NameAt(data.charClassNames, disciple.idClass, classLogged, "class") + u" (" +
         NameAt(data.elementNames, disciple.idhe, elementLogged, "element") + u")";
}

std::optional<std::u16string> DiscipleTexts::InfoRow(const Character& disciple, int32_t row) {
  if (row < 0 || row >= InfoRows) return std::nullopt;
  // Worked out for each row and not just row 0, so an experience beyond the table leaves the whole
  // page without rows.
  const auto level = LevelValue(disciple.exp, DataCenter::GetInstance().exps);
  if (!level) return std::nullopt;
  // May be null; the rows that need it, 5 and up, then show zero.
  const auto* info = disciple.infoPhanThan.get();
  std::u16string value;
  switch (row) {
    case 0:
      value = *level;
      break;
    case 1:
      value = ClassAndElement(disciple);
      break;
    case 2:
      value = Utils::NumberFormat(static_cast<int64_t>(disciple.hp)) + u"/" +
              Utils::NumberFormat(static_cast<int64_t>(disciple.hpFull));
      break;
    case 3:
      value = Utils::NumberFormat(static_cast<int64_t>(disciple.mp)) + u"/" +
              Utils::NumberFormat(static_cast<int64_t>(disciple.mpFull));
      break;
    case 4:
      value = Utils::NumberFormat(static_cast<int64_t>(disciple.taiPhu));
      break;
    case 5:
      value = Duration(info ? info->timeRenLuyen : 0);
      break;
    case 6:
      value = Number(info ? info->perBonusExp : 0) + u"%";
      break;
    default:
      // Rows 7 to 16 show pointRen[0] to pointRen[9]. The InfoRows test at the top keeps the index
      // in that range, so raising InfoRows needs a longer pointRen or new cases.
      value =
          Utils::NumberFormat(static_cast<int64_t>(info ? info->pointRen[static_cast<size_t>(row - 7)] : 0));
      break;
  }
  return Entry(ModTexts::troThuInfoLabels, static_cast<size_t>(row)) + u": " + value;
}

std::vector<std::u16string> DiscipleTexts::SkillDetails(const Skill& skill, const Character& disciple) {
  std::vector<std::u16string> lines;
  // Includes the disciple's own bonus, so a skill of range 60 with a bonus of 20 shows 80, in the
  // party support line as well as in the range line.
  const int32_t range = skill.rangeNgang + disciple.attackRangeBonus;
  if (std::ranges::find(PartySupportTemplates, skill.idTemplate) != std::end(PartySupportTemplates))
    lines.push_back(Caption::partySupportRangePrefix + Number(range));
  const auto templ = skill.GetSkillTemplate();
  if (!templ) throw std::runtime_error("skill template " + std::to_string(skill.idTemplate) + " is missing");
  if (templ->type <= LastCastType) {
    lines.push_back(Entry(Caption::skillInfoLabels, 7) + Number(skill.mpUse));
    lines.push_back(Entry(Caption::skillInfoLabels, 8) + Utils::FormatThousandths(skill.coolDown) +
                    Caption::secondsSuffix);
    // Support skills of a cast type stop after mana and cool-down; they show no range or target
    // count here.
    if (!skill.IsSupportSkill()) {
      lines.push_back(Entry(Caption::skillInfoLabels, 9) + Number(range));
      lines.push_back(Entry(Caption::skillInfoLabels, 10) + Number(skill.maxTarget));
    }
  } else if (skill.idTemplate == BlankLineTemplate) {
    lines.emplace_back();
  }
  for (const auto& option : skill.GetOptions()) {
    auto text = option.GetTextForClass(disciple.idClass);
    // An option may have no text for the disciple's class; skipping it avoids a blank row.
    if (text && !text->empty()) lines.push_back(std::move(*text));
  }
  return lines;
}

std::vector<DiscipleLine> DiscipleTexts::SkillPanel(const Skill& skill, const Character& disciple) {
  const auto templ = skill.GetSkillTemplate();
  if (!templ) throw std::runtime_error("skill template " + std::to_string(skill.idTemplate) + " is missing");
  // May be empty, so both uses below test it first. For a skill at level 0 this asks for level 1.
  const auto next = TabTroThu::GetNextSkill(skill.idTemplate, skill.level + 1);
  std::vector<DiscipleLine> lines;
  lines.push_back({templ->name, SkillGreen});
  lines.push_back({Entry(Caption::skillInfoLabels, 4) + Number(templ->levelMax), White});
  if (!templ->detail.empty()) lines.push_back({templ->detail, White});
  if (templ->type > LastCastType) {
    lines.push_back({Caption::autoSupport, SupportGreen});
  } else if (skill.IsSupportSkill()) {
    lines.push_back({Caption::useSupport, SupportGreen});
  }
  // The needed level turns red while the disciple is below it; being exactly at that level is
  // enough for white.
  if (next)
    lines.push_back({Caption::requiredLevelPrefix + Number(next->levelNeed),
                     disciple.Level() < next->levelNeed ? Red : White});
  const auto addDetails = [&lines, &disciple](const Skill& of) {
    for (auto& text : SkillDetails(of, disciple)) lines.push_back({std::move(text), White});
  };
  // A skill not yet learned shows a note in place of its numbers. At the top level only the
  // current details appear; in between, the next level's details follow when that skill exists.
  if (skill.level == 0) {
    lines.push_back({Caption::skillLevelPrefix + u"1" + Caption::notLearnedSuffix, Red});
    lines.push_back({ModTexts::skillStatsShownAfterLearning, White});
  } else if (skill.level == templ->levelMax) {
    lines.push_back({Caption::maxLevelReached, Yellow});
    addDetails(skill);
  } else {
    lines.push_back({Caption::currentLevelPrefix + Number(skill.level), Yellow});
    addDetails(skill);
    if (next) {
      lines.push_back({Caption::nextLevelPrefix + Number(next->level), Red});
      addDetails(*next);
    }
  }
  return lines;
}

std::vector<DiscipleLine> DiscipleTexts::FusionLines(int32_t* guideTop) {
  using H = HopTheInfo;
  // Before the first state arrives the other fields mean nothing yet. `guideTop` is not written on
  // this path, so the caller's value stays.
  if (!H::daNhan) return {{ModTexts::hopTheLoading, White}};
  std::vector<DiscipleLine> lines;
  if (H::moKhoa) {
    lines.push_back({u"Cấm thuật hợp thể: cấp " + Number(H::cap) + u"/" + Number(H::capToiDa) + u" - nhận " +
                         Number(H::phanTram) + u"% chỉ số đệ tử",
                     Yellow});
  } else {
    lines.push_back({ModTexts::hopTheLocked, Red});
  }
  lines.push_back(H::bat ? DiscipleLine{ModTexts::hopTheActive, Green}
                         : DiscipleLine{ModTexts::hopTheInactive, White});
  lines.push_back({u"Thời gian còn: " + Duration(H::ConLaiMs()) + u" (miễn phí " +
                       Duration(H::MienPhiConLaiMs()) + u", cộng thêm " + Duration(H::ThemConLaiMs()) + u")",
                   White});
  int32_t top = 0;
  if (H::cap < H::capToiDa) {
    lines.push_back({ModTexts::hopTheUpgrade + u" lên cấp " + Number(H::cap + 1) + u" (nhận " +
                         Number(H::phanTramSau) + u"%):",
                     White});
    // Red only while the disciple has less than needed; an equal amount is already enough and
    // shows green. The gold line follows the same rule.
    lines.push_back({u"  Mảnh đệ tử: " + Utils::NumberFormat(static_cast<int64_t>(H::manhCan)) + u" (có " +
                         Utils::NumberFormat(static_cast<int64_t>(H::manhCo)) + u")",
                     H::manhCo < H::manhCan ? Red : Green});
    lines.push_back(
        {u"  Vàng: " + Utils::NumberFormat(H::vangCan) + u" (có " + Utils::NumberFormat(H::vangCo) + u")",
         H::vangCo < H::vangCan ? Red : Green});
    // Six lines stand above the guide here and four at the highest level. The two tops differ by
    // 102 - 74 = 28, or 14 for each of the two extra lines, so adding or removing a line above the
    // guide means changing these numbers as well.
    top = 102;
  } else {
    lines.push_back({ModTexts::hopTheUpgrade + u": " + ModTexts::hopTheMaxLevel, White});
    top = 74;
  }
  for (const auto& guide : ModTexts::hopTheGuideLines) lines.push_back({guide, Grey});
  if (guideTop) *guideTop = top;
  return lines;
}

// Fills in the next level, the pieces and the gold one after another, each pass running over the
// result of the one before. It doesn't test for the highest level itself; FusionLines lists the
// costs only while cap is below capToiDa.
std::u16string DiscipleTexts::FusionUpgradeQuestion() {
  std::u16string text =
      TextUtils::ReplaceAll(ModTexts::hopTheConfirmUpgrade, u"#", Number(HopTheInfo::cap + 1));
  text = TextUtils::ReplaceAll(text, u"&", Utils::NumberFormat(static_cast<int64_t>(HopTheInfo::manhCan)));
  return TextUtils::ReplaceAll(text, u"$", Utils::NumberFormat(HopTheInfo::vangCan));
}

}  // namespace Nuvero::Game
