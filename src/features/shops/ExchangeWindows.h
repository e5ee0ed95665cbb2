#pragma once

// The windows the open-function handler opens for the exchange counters and the top-up points.
#include "features/shops/Npc77ExchangeWindow.h"
#include "features/shops/TopUpPointsWindow.h"
