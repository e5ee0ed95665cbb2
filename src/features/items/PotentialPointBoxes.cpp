/*
 * Keeps the boxes and the caller's unspent count in balance: Step and Cancel change both together,
 * so a point leaving one side appears on the other. SentTotals only reads the boxes and checks
 * them before a request is built.
 */
#include "features/items/PotentialPointBoxes.h"

#include <string>

#include "core/Utils.h"
#include "ui/TextBox.h"

namespace Nuvero::Game {

namespace {
// What a 16-bit field of the request carries.
constexpr int32_t MaxSentTotal = 32767;

int32_t BoxValue(const std::shared_ptr<TextBox>& box) {
  return box ? box->GetIntValue() : 0;
}
}  // namespace

void PotentialPointBoxes::Step(const Boxes& boxes, size_t row, int32_t step, int32_t& unspent) {
  if (row >= boxes.size() || !boxes[row]) return;
  TextBox& field = *boxes[row];
  const int32_t value = field.GetIntValue();
  if (step < 0) {
    if (value - 1 < field.minValue) return;
    // A negative step takes exactly one point, whatever its size.
    field.SetText(value - 1);
    unspent += 1;
    return;
  }
  if (unspent < 1) return;
  // +10 takes what is left when fewer than eleven points remain.
  const int32_t added = step == 1 || unspent > 10 ? step : unspent;
  field.SetText(value + added);
  unspent -= added;
}

void PotentialPointBoxes::Cancel(const Boxes& boxes, const Totals& received, int32_t& unspent) {
  int32_t placed = 0;
  // Summed before the boxes are overwritten below. Boxes 8, 5, 6, 5 over received 5, 5, 5, 5 give
  // back 4 points.
  for (size_t k = 0; k < boxes.size(); ++k) placed += BoxValue(boxes[k]) - received[k];
  unspent += placed;
  for (size_t k = 0; k < boxes.size(); ++k) {
    if (boxes[k]) boxes[k]->SetText(received[k]);
  }
}

std::optional<PotentialPointBoxes::Totals> PotentialPointBoxes::SentTotals(const Boxes& boxes) {
  Totals totals{};
  for (size_t k = 0; k < boxes.size(); ++k) {
    totals[k] = BoxValue(boxes[k]);
    if (totals[k] < 0 || totals[k] > MaxSentTotal) {
      Utils::Println("[Nuvero-Character] Điểm tiềm năng ngoài phạm vi: " + std::to_string(totals[k]));
      return std::nullopt;
    }
  }
  return totals;
}

}  // namespace Nuvero::Game
