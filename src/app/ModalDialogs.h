#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "app/Listeners.h"
#include "platform/GuiEvent.h"

namespace Nuvero::Engine::Platform {
class Host;
class MessageBoxRenderer;
}  // namespace Nuvero::Engine::Platform

namespace Nuvero::Game {

// Modal dialogs over everything the client draws. Requests come from any thread
// and are shown one at a time in order; while one is shown, queued or its answer
// is still to be delivered, IsOpen is true and the game gets no input. Answers
// run on the main thread in the frame step after the dialog closed.
//
// Messages are drawn by the platform's message box. Text input has no drawn
// form yet: a text request is answered as cancelled.
class ModalDialogs {
 public:
  static constexpr int32_t MessageDialogWidth = 440;
  static constexpr int32_t TextDialogWidth = 420;
  static constexpr int32_t Padding = 12;
  // Drawn after every other frame renderer.
  static constexpr int32_t RenderOrder = 1000;

  struct DialogRequest {
    virtual ~DialogRequest() = default;
  };
  struct MessageRequest : DialogRequest {
    std::u16string Title;
    std::u16string Message;
    std::function<void()> Closed;
  };
  struct TextInputRequest : DialogRequest {
    std::shared_ptr<Engine::Platform::ITextInputListener> Listener;
    std::u16string Title;
    std::u16string Text;
    std::u16string Hint;
  };

  // `host` draws the dialogs; none: nothing is drawn (the queue still works).
  explicit ModalDialogs(Engine::Platform::Host* host);
  ~ModalDialogs();
  ModalDialogs(const ModalDialogs&) = delete;
  ModalDialogs& operator=(const ModalDialogs&) = delete;

  static void ShowMessage(std::u16string title, std::u16string message, std::function<void()> closed);
  static void ShowTextInput(std::shared_ptr<Engine::Platform::ITextInputListener> listener, std::u16string title,
                            std::u16string text, std::u16string hint);
  static bool IsOpen();
  // At application load: empties the queue.
  static void ResetOnLoad();
  // The dialog scale for a screen: the density's (1 when unknown), lowered to
  // fit the width but not below 0.5.
  static float InterfaceScale(float contentWidth, float dotsPerInch, int32_t screenWidth, bool mobile);

  // Once per rendered frame.
  void Update();
  // Once per GUI event, after the game's own handling.
  void OnGuiEvent(Engine::Platform::GuiEvent& event);
  // The message now shown, or none.
  const MessageRequest* CurrentMessage() const;

 private:
  static void Enqueue(std::shared_ptr<DialogRequest> request);
  void Begin(const std::shared_ptr<DialogRequest>& request);
  void FinishMessage(const DialogRequest* request);
  void ShowCurrent();

  Engine::Platform::Host* host_;
  std::unique_ptr<Engine::Platform::MessageBoxRenderer> renderer_;
  std::shared_ptr<DialogRequest> current_;
  std::function<void()> pendingCallback_;
};

// The front for messages.
class MessageBox {
 public:
  static std::u16string ConfirmLabel;
  static void Show(std::u16string title, std::u16string message, std::function<void()> onClosed) {
    ModalDialogs::ShowMessage(std::move(title), std::move(message), std::move(onClosed));
  }
  static bool IsOpen() { return ModalDialogs::IsOpen(); }
};

}  // namespace Nuvero::Game
