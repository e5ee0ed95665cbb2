// The sample village with the test server's shop counter answering: it starts from the sample
// character's money and bag, and answers page requests and purchases.
#pragma once

#include "features/SampleVillageFixture.h"
#include "testserver/AccountWorld.h"
#include "testserver/ShopCounter.h"

namespace Nuvero::Testing {

class ShopVillageFixture : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    shops.SetStart(Tools::AccountWorld::SampleMoney, Tools::AccountWorld::SampleBagItems(),
                   Tools::AccountWorld::SampleBagSize);
    server.AddResponder([this](const ClientFrame& frame) { return shops.Answer(frame); });
  }

  Tools::ShopCounter shops;
};

}  // namespace Nuvero::Testing
