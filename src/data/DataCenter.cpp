#include "data/DataCenter.h"

#include "net/Session.h"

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

int32_t DataCenter::connectAttempts = 0;

void DataCenter::CreateSession() { Session::GetInstance().Connect(ipServer, portServer); }

}  // namespace Nuvero::Game
