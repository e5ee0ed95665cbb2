#include "features/items/CharacterWindow.h"

#include "data/Skill.h"

namespace Nuvero::Game {

std::u16string CharacterWindow::BuildSkillInfoText(int32_t skillIndex) {
  selectedSkillIndex = skillIndex;
  return {};
}

std::u16string CharacterWindow::SkillPet(int32_t) {
  return {};
}

void CharacterWindow::AddSkillDetails(std::vector<std::u16string>&, const Skill&) {}

std::shared_ptr<Skill> CharacterWindow::FindSkill(int32_t, int32_t) {
  return nullptr;
}

void CharacterWindow::UpdateSkillButtons() {}

void CharacterWindow::ChooseSelectedSkill() {}

void CharacterWindow::AddPointToSelectedSkill() {}

void CharacterWindow::SendChooseSkill(int32_t) {}

void CharacterWindow::SendAddSkillPoint(int32_t) {}

void CharacterWindow::PaintSkillTab(Graphics&) {}

bool CharacterWindow::OnSkillClick(const TouchRegion&, int32_t) {
  return false;
}

}  // namespace Nuvero::Game
