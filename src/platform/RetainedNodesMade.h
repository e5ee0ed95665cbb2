#pragma once

#include <cstdint>

namespace Nuvero::Engine::Platform {

// Nodes made by RetainedNode::Create since the process started. With
// RetainedNode::Writes it tells a caller that kept an answer about nodes whether
// the layer changed since, a node made at a destroyed one's address included.
uint64_t RetainedNodesMade();
void CountNodeMade();

}  // namespace Nuvero::Engine::Platform
