/*
 * Holds one process-wide tally that one function raises and another reads.
 */
#include "platform/RetainedNodesMade.h"

namespace Nuvero::Engine::Platform {

namespace {
uint64_t made = 0;
}  // namespace

uint64_t RetainedNodesMade() {
  return made;
}

void CountNodeMade() {
  ++made;
}

}  // namespace Nuvero::Engine::Platform
