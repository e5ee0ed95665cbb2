#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <utility>

#include "app/LoginFlowFixture.h"

namespace Nuvero::Testing {

// The login road's client with the bridge on a free port. Its answers are JSON documents: a test
// that reads them includes <nlohmann/json.hpp>.
class BridgedLoginFixture : public LoginFlowFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
  nlohmann::json Get(const std::string& target);
  // The same for a request answered by one job on the main thread (/state, /click): the frames
  // run only while it waits, so that what it did and what the frame after it would do are never
  // mixed, however long the request and its answer take on a busy machine.
  nlohmann::json GetInOneFrame(const std::string& target);
  // The centre of the first touch region with this action in a /state answer, on any window or part.
  static std::optional<std::pair<int, int>> RegionOf(const nlohmann::json& state, int action);
};

}  // namespace Nuvero::Testing
