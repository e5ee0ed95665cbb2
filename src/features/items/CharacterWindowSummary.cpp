#include "features/items/CharacterWindow.h"

#include "data/SkillClan.h"
#include "ui/Button.h"
#include "ui/TabBar.h"
#include "world/Character.h"

namespace Nuvero::Game {

namespace {

constexpr int32_t SpecialViThuSkillId = 19;

}  // namespace

void CharacterWindow::RefreshSummarySubTab() {
  if (subTabBars[1]) subTabBars[1]->SelectTab(subTabBars[1]->tabs->selectedIndex);
}

void CharacterWindow::LoadViThuSkills() {
  viThuSkills.clear();
  if (!character) return;
  for (const auto& skill : character->clanSkills) {
    if (!skill) continue;
    if (skill->id == SpecialViThuSkillId) {
      specialViThuSkill = skill;
    } else {
      viThuSkills.push_back(skill);
    }
  }
}

bool CharacterWindow::UpdateViThuSkillSelection() {
  return false;
}

int32_t CharacterWindow::GetSelectedViThuSkillIndex() const {
  return selectedViThuSlot;
}

void CharacterWindow::RefreshViThuSkillInfo() {}

std::u16string CharacterWindow::BuildViThuSkillInfoText(int32_t) const {
  return {};
}

void CharacterWindow::AddViThuSkillOptions(std::vector<std::u16string>&, const SkillClan&) {}

void CharacterWindow::UpdateViThuButtons() {
  if (subTabBars[1]) subTabBars[1]->Update();
}

void CharacterWindow::PaintSummaryTab(Graphics&) {}

bool CharacterWindow::OnSummaryClick(const TouchRegion&, int32_t) {
  return false;
}

}  // namespace Nuvero::Game
