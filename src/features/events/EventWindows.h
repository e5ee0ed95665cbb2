#pragma once

// The event windows that the server opens with their pages.
#include "data/Caption.h"
#include "features/events/ActivityWindow.h"
#include "features/events/ArenaListWindow.h"
#include "features/events/BlessingWheelWindow.h"
#include "features/events/LuckyDrawWindow.h"
#include "features/events/ModUpdateWindow.h"
#include "features/TitledFeatureWindow.h"
