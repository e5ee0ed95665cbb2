/*
 * Creates, hands out and tears down the one in-game screen, and closes its windows from code or
 * the back key. GetInstance fills a shared slot on first use and then installs the screen as the
 * world; GetInstanceOrNull only looks into that slot. The constructor gives the map queries and
 * the tutorial pointer functions that look up the screen on each call, so they hold no pointer to
 * it. ResetForTests waits for the picture thread first, then empties the slot and puts static
 * fields back.
 */
#include "game/GameScreen.h"

#include <exception>

#include "core/BackgroundThread.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/Party.h"
#include "data/Task.h"
#include "game/DeathWindow.h"
#include "game/GameImageArrivals.h"
#include "game/MiniMap.h"
#include "game/QuestTracker.h"
#include "game/ShellGameState.h"
#include "net/GameService.h"
#include "render/GameMapQueries.h"
#include "render/Graphics.h"
#include "render/ImageTasks.h"
#include "ui/DialogActionId.h"
#include "ui/TextBox.h"
#include "ui/TutorialPointer.h"
#include "ui/UiWindow.h"
#include "world/AnimEffect.h"
#include "world/EntityComparators.h"
#include "world/Mob.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// Returned by reference so that GetInstance can fill the slot and ResetForTests can empty it.
std::shared_ptr<GameScreen>& Slot() {
  static std::shared_ptr<GameScreen> instance;
  return instance;
}

// Where a put-away chat box waits.
constexpr int16_t ParkedChatX = -200;
constexpr int16_t ParkedChatY = -200;

}  // namespace

const std::vector<int32_t>& GameScreen::AlwaysPickupItemIds() {
  static const std::vector<int32_t> ids = {223, 177, 189, 276, 156, 157, 158, 166, 168, 185,
                                           186, 162, 169, 170, 301, 159, 281, 182, 183, 184,
                                           300, 161, 277, 285, 265, 274, 267, 266, 307};
  return ids;
}

GameScreen::GameScreen()
    : alwaysPickupItemIds(AlwaysPickupItemIds()),
      targetMarkerEffect(std::make_shared<AnimEffect>(208, 0, 0, -1)),
      placeholderEffect(std::make_shared<AnimEffect>(0, 0, 0, -1)),
      miniMapButtons(5),
      pkFlagButtons(3),
      party(std::make_shared<Party>()),
      shellGameState(std::make_shared<ShellGameState>()) {
  // One reading serves all three stamps, so time since the last warning counts from creation, not
  // from zero.
  const int64_t now = Utils::Time();
  lastNoHpPotionWarning = now;
  lastNoMpPotionWarning = now;
  lastNoFoodWarning = now;
  GameMapQueries::isCurrent = [] {
    // Asked for every text drawn: the answer is kept for the screen it was found
    // for, while that screen lives (an object's class does not change).
    static const MainScreen* checked = nullptr;
    static std::weak_ptr<MainScreen> checkedAlive;
    static bool isGame = false;
    const auto& current = DataCenter::GetInstance().currentScreen;
    // The address alone is not enough: a new screen may be allocated where a destroyed one stood,
    // and the expired weak pointer exposes that. With no current screen the weak pointer is empty,
    // so the cast is repeated and gives false.
    if (current.get() != checked || checkedAlive.expired()) {
      checked = current.get();
      checkedAlive = current;
      isGame = dynamic_cast<GameScreen*>(current.get()) != nullptr;
    }
    return isGame;
  };
  TutorialPointer::currentQuestStep = [] {
    // Looks without creating: a pointer query must not bring the game screen into being. A step id
    // of -1 means no step is in progress.
    const auto game = GameScreen::GetInstanceOrNull();
    if (!game) return TutorialPointer::QuestStep{};
    const auto step = game->GetCurrentStep();
    return TutorialPointer::QuestStep{game->taskId, game->idStep, game->idRequire, step ? step->id : -1};
  };
  GameMapQueries::isShowing = [] {
    auto* screen = dynamic_cast<GameScreen*>(DataCenter::GetInstance().currentScreen.get());
    return screen != nullptr && screen->loadingBar == nullptr && !GameScreen::isWaitingForMap;
  };
}

GameScreen::~GameScreen() {
  // Uninstalls only itself; a different screen installed meanwhile stays the world.
  if (&WorldState::Current() == this) WorldState::Install(nullptr);
}

std::shared_ptr<GameScreen> GameScreen::GetInstance() {
  auto& slot = Slot();
  if (!slot) {
    // The slot is filled before Init runs, so a GetInstance call made during Init gets this same
    // screen instead of building a second one.
    slot = std::make_shared<GameScreen>();
    slot->Init();
    WorldState::Install(slot.get());
    GameImageArrivals::Install();
  }
  return slot;
}

std::shared_ptr<GameScreen> GameScreen::GetInstanceOrNull() {
  return Slot();
}

void GameScreen::ResetForTests() {
  // A picture still being read would land in the next test's world.
  if (loadingImageThread) loadingImageThread->Join(std::chrono::seconds(10));
  loadingImageThread.reset();
  Slot().reset();
  // Needed besides the destructor: if someone still holds the screen, emptying the slot does not
  // destroy it.
  WorldState::Install(nullptr);
  isWaitingForMap = false;
  isWaitingChangeMap = false;
  mapShownHandled = false;
  lastTimeChangeMap = 0;
  requesterName.clear();
  killerName.clear();
  DeathWindow::ResetRepeatedRequests();
  privateChatTarget.clear();
  lastRouteLinkIndex = 0;
  settingsTabIndex = 0;
  purgeMapImagesPending = false;
  oldTreeIcons.clear();
  loadingScreenImage.reset();
  hudBackgroundReady = false;
  QuestTracker::prioritySideQuest = 0;
  // The picture holds a texture: it must not outlive the main-thread queue.
  MiniMap::ResetForTests();
  missingAvatarLogged = false;
  autoRestartStartTime = 0;
  CompareMobDistanceForAutoTrain = &GameScreen::CompareMobDistanceStatic;
  secondsSinceStart = nullptr;
  tickHooks = TickHooks();
  paintHooks = PaintHooks();
  onHideLoadingBarView = nullptr;
  UiContainer::hideControls = false;
}

void GameScreen::PreloadLoadingScreenImage() {
  if (Graphics::IsRenderingDisabled()) return;
  auto task = std::make_shared<LoadingImageTask>(loadingImageIndex);
  // The lambda shares ownership of the task, which therefore outlives this call. The handle
  // replaces the previous one, so only the latest thread can be joined later.
  loadingImageThread =
      Engine::Platform::BackgroundThread::Start([task] { task->Run(); }, "Nuvero loading image");
}

void GameScreen::AddToDrawList(std::shared_ptr<Entity> entity) {
  drawList.push_back(std::move(entity));
}

void GameScreen::ForceCloseAllWindows() {
  try {
    // Closing a window may take others of its layer with it: walk a copy and skip what already left.
    const std::vector<std::shared_ptr<UiContainer>> stack = windowStack;
    // With a stack of screen, A, B, window B closes first; if that also removes A, A is skipped,
    // and the screen stays. The copy keeps each entry alive during its own close.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
      const std::shared_ptr<UiContainer>& entry = *it;
      if (!entry || !HasWindow(entry.get())) continue;
      if (auto* window = dynamic_cast<UiWindow*>(entry.get())) {
        window->Close();
      } else if (dynamic_cast<MainScreen*>(entry.get()) == nullptr) {
        CloseWindow(entry.get());
      }
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "GameScreen.ForceCloseAllWindows");
  }
}

void GameScreen::CloseTopFeatureWindow() {
  try {
    // Holding a shared pointer keeps the window alive while it closes. A feature window beneath
    // another window is left open.
    const std::shared_ptr<UiContainer> top = GetTopWindowShared();
    if (auto* window = dynamic_cast<FeatureWindow*>(top.get())) window->Close();
  } catch (const std::exception& error) {
    Utils::Println(error, "GameScreen.CloseTopFeatureWindow");
  }
}

void GameScreen::OnBackPressed() {
  // Calling an empty std::function throws, so the hook is tested first; unset counts as not
  // desktop.
  const bool desktop = isDesktopBuild && isDesktopBuild();
  // Both coordinates must match the parking place: a visible box at (-200, 50) still counts as
  // open.
  if (desktop && chatTextBox && !chatTextBox->isHidden &&
      !(chatTextBox->cx == ParkedChatX && chatTextBox->cy == ParkedChatY)) {
    chatTextBox->SetXY(ParkedChatX, ParkedChatY);
    chatTextBox->SetHidden(true);
    // The press is used up here; the next one finds the box hidden and reaches the dialog.
    return;
  }
  ShowConfirmDialog(Caption::confirmSwitchAccount, DialogActionId::SwitchAccount, this);
}

}  // namespace Nuvero::Game
