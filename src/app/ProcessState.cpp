#include "app/ProcessState.h"

#include "screens/ServerListLoadTask.h"

#include "app/AppListener.h"
#include "app/ClientDialogActions.h"
#include "app/ClientSeams.h"
#include "app/InputHandler.h"
#include "app/Main.h"
#include "app/ScaleGUI.h"
#include "app/VoiceRecorder.h"
#include "audio/AudioService.h"
#include "audio/SoundManager.h"
#include "core/Clipboard.h"
#include "core/GamePaths.h"
#include "core/MainThread.h"
#include "core/OnceLog.h"
#include "core/StoredPreferences.h"
#include "core/Utils.h"
#include "core/WebGLBridge.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "features/quests/MapWindow.h"
#include "game/GameScreen.h"
#include "game/GeneralMessages.h"
#include "mods/HopTheFx.h"
#include "mods/HopTheInfo.h"
#include "net/Session.h"
#include "net/WebGLNetworkRunner.h"
#include "platform/ByteSockets.h"
#include "platform/RetainedCanvas.h"
#include "platform/RetainedEventSystem.h"
#include "platform/RetainedRenderer.h"
#include "render/GameFont.h"
#include "render/GlyphMetricsTable.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/ImageArrivals.h"
#include "render/ImageTasks.h"
#include "render/LoginBackground.h"
#include "render/ResourceUtils.h"
#include "render/SizedEntity.h"
#include "render/UguiImmediate.h"
#include "render/UguiMaterials.h"
#include "render/UguiPanel.h"
#include "screens/CheckVersionScreen.h"
#include "screens/SettingsTab.h"
#include "ui/ScreenNotices.h"
#include "ui/StartupLoadingBar.h"
#include "ui/VirtualKeyboard.h"
#include "views/UguiHudPanel.h"
#include "views/UguiLayout.h"
#include "views/UguiLoadingProgressBarView.h"
#include "views/UguiPendingElements.h"
#include "views/UguiViewRegistry.h"
#include "views/UguiViews.h"
#include "world/Character.h"
#include "world/Mob.h"
#include "world/MoveSmart.h"
#include "world/Npc.h"
#include "world/PositionSender.h"

namespace Nuvero::Game {

void ProcessState::Reset() {
  // First the picture threads, which read the state cleared below and post to the main thread.
  SizedEntity::ResetImageLoaderForTests();
  LoadImagesTask::StopAllForTests();
  // app: the root object (build flags, client flow, soft keyboard) and what it owns.
  ::Main::ResetForTests();
  // The dialogs' actions are plain client behaviour, there from the start as after load.
  DialogActions::Install(&ClientDialogActions::GetInstance());
  AppListener::ResetForTests();
  ServerListLoadTask::ResetForTests();
  InputHandler::ResetForTests();
  OnceLog::Reset();
  ScaleGUI::ResetForTests();
  VoiceRecorder::ResetForTests();
  // views: the registry with its pools, the pending queue, the screen geometry.
  UguiViews::ResetForTests();
  UguiViewRegistry::ResetForTests();
  UguiPendingElements::ResetForTests();
  UguiLayout::source = nullptr;
  UguiLayout::versionSource = nullptr;
  UguiHudPanel::ResetForTests();
  UguiLoadingProgressBarView::HideInPlace();
  // automation: the cached login background.
  LoginBackground::ResetForTests();
  // game, screens, ui, net, data.
  CheckVersionScreen::logoutRequested = false;
  CheckVersionScreen::reachedCharSelect = false;
  StartupLoadingBar::isReload = false;
  ResourceUtils::virtualKeyboard.reset();
  ImageArrivals::ResetForTests();
  // The map window's pictures.
  MapWindow::ResetForTests();
  GameScreen::ResetForTests();
  // The fusion state and the fusion form's sheets.
  HopTheInfo::ResetForTests();
  HopTheFx::ResetForTests();
  // Every screen notice, shown or waiting.
  TopNotice::GetInstance().Clear();
  ToastMessage::GetInstance().Clear();
  WorldChatBanner::GetInstance().Clear();
  MapNameBanner::GetInstance().Clear();
  PositionSender::ResetForTests();
  Character::ResetForTests();
  MoveSmart::Reset();
  Mob::loggedMissingMobTemplates.clear();
  Npc::ResetForTests();
  SettingsTab::ResetForTests();
  GeneralMessages::ResetForTests();
  WebGLNetworkRunner::ResetForTests();
  Engine::Platform::WebGLBridge::ResetForTests();
  Engine::Platform::ByteSockets::SetCurrent(nullptr);
  Session::ResetForTests();
  DataCenter::ResetForTests();
  GameSettings::ResetForTests();
  // render, audio.
  IconManager::ResetForTests();
  UguiImmediate::ResetForTests();
  UguiPanel::ResetForTests();
  UguiMaterials::ResetForTests();
  GameFont::ResetForTests();
  Graphics::ResetFontsForTests();
  Graphics::renderingDisabled = false;
  Graphics::hudZoomPercent.reset();
  Graphics::hudZoomSource = nullptr;
  Engine::Rendering::GlyphMetricsTable::ResetForTests();
  SoundManager::ResetForTests();
  Engine::Platform::AudioService::ResetForTests();
  // core, platform.
  Utils::ResetForTests();
  Engine::Platform::Clipboard::ResetForTests();
  Engine::Platform::GamePaths::ResetForTests();
  Engine::Platform::StoredPreferences::ResetForTests();
  Engine::Platform::MainThread::ResetForTests();
  Engine::Platform::RetainedEventSystem::ResetForTests();
  Engine::Platform::RetainedScene::ResetForTests();
  Engine::Platform::RetainedRenderer::ResetForTests();
  // Last, so no reset above clears a seam the client installs at load.
  ClientSeams::Install();
}

}  // namespace Nuvero::Game
