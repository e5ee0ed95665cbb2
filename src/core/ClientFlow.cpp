/*
 * Holds one process-wide atomic pointer to the installed flow; Install replaces it without taking
 * ownership.
 */
#include "core/ClientFlow.h"

#include <atomic>

namespace Nuvero::Game {

namespace {
std::atomic<ClientFlow*> gFlow{nullptr};
}  // namespace

ClientFlow* ClientFlow::Installed() {
  return gFlow.load();
}

void ClientFlow::Install(ClientFlow* flow) {
  gFlow = flow;
}

}  // namespace Nuvero::Game
