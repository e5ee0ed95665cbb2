#include "data/DataCenter.h"

namespace Nuvero::Game {

namespace {
std::unique_ptr<DataCenter>& Slot() {
  static std::unique_ptr<DataCenter> instance;
  return instance;
}
}  // namespace

DataCenter& DataCenter::GetInstance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new DataCenter());
  return *slot;
}

void DataCenter::ResetForTests() { Slot().reset(); }

}  // namespace Nuvero::Game
