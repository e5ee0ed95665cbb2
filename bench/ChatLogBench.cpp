// A chat line arriving while every log of the chat store is full (101 lines each): the line is
// stored, the HUD log is rebuilt from its log (every line wrapped again) and scrolled to its end,
// and the open chat window rebuilds the log of its shown tab, as the game does after each new
// line. Lines are 40 to 90 characters of Vietnamese chat with badges, colours and emoticons,
// wrapped with the shipped fonts. There is no library doing the same work: the figure is the CPU
// time per line on this scene (goal: at most 1 ms in a Release build).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GamePaths.h"
#include "core/MainThread.h"
#include "core/TextUtils.h"
#include "game/GameScreen.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/ChatLogView.h"
#include "ui/ChatTabWindow.h"
#include "world/Character.h"

using namespace Nuvero::Game;

namespace {

// The chat window's refresh of its shown tab: the general tab's log again.
class BenchChatWindow : public ChatTabWindow {
 public:
  using ChatTabWindow::ChatTabWindow;
  void RefreshCurrentChannel() override {
    log->RebuildLines();
    log->ScrollToBottom();
  }
  std::shared_ptr<ChatLogView> log;
};

const std::vector<std::u16string>& Texts() {
  static const std::vector<std::u16string> texts = {
      u"Ai đi săn sói ở Làng Lá không? Cần thêm hai người nữa :)",
      u"c#yellowBán c#whitekiếm cấp 20 giá rẻ, ai cần thì nhắn riêng cho mình nhé",
      u"Bạn nhận được 1.500 Bạc",
      u"Tối nay 8 giờ đánh boss thế giới, nhớ mang đủ bình máu và thức ăn",
      u"ok :D",
      u"Gia tộc tuyển thành viên trên cấp 30, hoạt động đều đặn mỗi ngày, ưu tiên người chơi lâu năm",
  };
  return texts;
}

void Fill() {
  const std::u16string senders[] = {u"Lan", u"Minh", u"Tuấn", u"Hinata", u"Thông báo"};
  for (int i = 0; i < 101; ++i) {
    const auto& text = Texts()[static_cast<size_t>(i) % Texts().size()];
    const auto& sender = senders[static_cast<size_t>(i) % std::size(senders)];
    const auto number = TextUtils::FromUtf8(std::to_string(i));
    ChatLogView::AddMessage(i % 3 == 0 ? 7 : i % 3, sender, text + u" " + number);
    ChatLogView::AddMessage(4, sender, text + u" g" + number);
    ChatLogView::AddMessage(5, sender, text + u" n" + number);
    ChatLogView::AddMessage(3, sender, text + u" l" + number);
    ChatLogView::AddPrivateMessage(6, sender, text + u" r" + number, u"Hiro");
  }
}

void BM_LineIntoFullLogs(benchmark::State& state) {
  namespace fs = std::filesystem;
  using Nuvero::Engine::Platform::GamePaths;
  Nuvero::Engine::Platform::MainThread::InitializeOnLoad();
  const fs::path root = fs::temp_directory_path() / "nuvero-chat-bench";
  fs::create_directories(root);
  GamePaths::SetRootOverride(root.string());
  GamePaths::SetAssetsRootOverride(NUVERO_ASSETS_DIR);
  GamePaths::Initialize();
  Graphics::CreateFont();
  GameFont::InitRenderers();
  Character::GetInstance()->name = u"Hiro";

  const auto game = GameScreen::GetInstance();
  game->chatLogView =
      std::make_shared<ChatLogView>(205, 508, 220, 24, game.get(), ChatLogView::GeneralTab, 1048, 12);
  auto window = std::make_shared<BenchChatWindow>(game.get());
  window->SetWindowSize(400, 240);
  window->log = std::make_shared<ChatLogView>(4, 35, window->width - 8, 128, window.get(),
                                              ChatLogView::GeneralTab, 5006, 16);
  game->openChatWindow = window.get();
  Fill();

  int64_t i = 0;
  for (auto _ : state) {
    ChatLogView::AddMessage(
        0, u"Lan",
        Texts()[static_cast<size_t>(i) % Texts().size()] + u" #" + TextUtils::FromUtf8(std::to_string(i)));
    ++i;
  }
  benchmark::DoNotOptimize(game->chatLogView->lines.data());
  state.counters["hudLines"] = static_cast<double>(game->chatLogView->lines.size());
  state.counters["windowLines"] = static_cast<double>(window->log->lines.size());

  game->openChatWindow = nullptr;
  game->chatLogView.reset();
  ChatLogView::ResetStoreForTests();
  GameScreen::ResetForTests();
  GamePaths::SetRootOverride("");
  GamePaths::ResetForTests();
  std::error_code ignored;
  fs::remove_all(root, ignored);
}
BENCHMARK(BM_LineIntoFullLogs)->Unit(benchmark::kMicrosecond);

}  // namespace
