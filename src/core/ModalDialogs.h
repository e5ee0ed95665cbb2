#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "core/Listeners.h"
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
// Both kinds are drawn by our own renderer on the platform's screen; on phones
// a text request is answered by the platform's text input instead.
class ModalDialogs {
 public:
  static constexpr int32_t MessageDialogWidth = 440;
  static constexpr int32_t TextDialogWidth = 420;
  static constexpr int32_t TextDialogHeight = 140;
  static constexpr int32_t Padding = 12;
  static constexpr int32_t ButtonWidth = 110;
  static constexpr int32_t ButtonHeight = 32;
  static constexpr int32_t TitleHeight = 24;
  static constexpr int32_t ProgressWidth = 360;
  static constexpr int32_t ProgressFontSize = 16;
  static constexpr int32_t WindowId = ('N' << 24) | ('V' << 16) | ('D' << 8) | 'G';
  static constexpr const char* TextFieldControlName = "NuveroTextInputField";
  // Drawn after every other frame renderer.
  static constexpr int32_t RenderOrder = 1000;

  struct DialogRequest {
    virtual ~DialogRequest() = default;
    // Set by Withdraw: the dialog goes without its callback.
    std::atomic<bool> withdrawn{false};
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
    bool FocusRequested = false;
    // A password: the field shows a star for each character; the listener gets the real text.
    bool IsPassword = false;
  };

  // `host` draws the dialogs; none: nothing is drawn (the queue still works).
  explicit ModalDialogs(Engine::Platform::Host* host);
  ~ModalDialogs();
  ModalDialogs(const ModalDialogs&) = delete;
  ModalDialogs& operator=(const ModalDialogs&) = delete;

  // The request, for Withdraw.
  static std::shared_ptr<DialogRequest> ShowMessage(std::u16string title, std::u16string message,
                                                    std::function<void()> closed);
  // Takes back a dialog that is shown or waiting, when what it asked about has settled by
  // itself; its callback does not run. Any thread.
  static void Withdraw(const std::shared_ptr<DialogRequest>& request);
  static void ShowTextInput(std::shared_ptr<Engine::Platform::ITextInputListener> listener,
                            std::u16string title, std::u16string text, std::u16string hint,
                            bool password = false);
  static bool IsOpen();
  // At application load: empties the queue.
  static void ResetOnLoad();
  // The dialog scale for a screen: the density's (1 when unknown), lowered to
  // fit the width but not below 0.5.
  static float InterfaceScale(float contentWidth, float dotsPerInch, int32_t screenWidth, bool mobile);

  // The progress line's percent: the fraction within 0..1 (none counts 0), in
  // hundredths, to the nearest whole number (halves to the even one).
  static int32_t ProgressPercent(float fraction);
  // "<message> <percent>%".
  static std::u16string ProgressText(const std::u16string& message, float fraction);
  // Main thread, during a GUI event: the progress line centred across the middle
  // of the screen, drawn at the end of this frame.
  void DrawProgress(const std::u16string& message, float fraction);

  // Once per rendered frame.
  void Update();
  // Once per GUI event, after the game's own handling.
  void OnGuiEvent(Engine::Platform::GuiEvent& event);
  // The message now shown, or none.
  const MessageRequest* CurrentMessage() const;
  // The text request now shown, or none, and its field's content.
  const TextInputRequest* CurrentTextInput() const;
  const std::u16string& EditedText() const { return editedText_; }
  // The scale the dialog on show was last drawn at.
  float ShownScale() const { return shownScale_; }
  // Where typing goes in the field: 0 before the first character.
  size_t Caret() const { return caret_; }
  // What draws the dialogs; none without a host.
  Engine::Platform::MessageBoxRenderer* Renderer() const { return renderer_.get(); }

 private:
  static void Enqueue(std::shared_ptr<DialogRequest> request);
  void Begin(const std::shared_ptr<DialogRequest>& request);
  void FinishMessage(const DialogRequest* request);
  void FinishTextInput(const DialogRequest* request, const std::u16string* text, bool confirmed);
  void HandleTextInputEvent(Engine::Platform::GuiEvent& event, const TextInputRequest& request);
  void ShowCurrent();

  Engine::Platform::Host* host_;
  std::unique_ptr<Engine::Platform::MessageBoxRenderer> renderer_;
  float shownScale_ = 1;
  size_t caret_ = 0;
  std::shared_ptr<DialogRequest> current_;
  std::function<void()> pendingCallback_;
  std::u16string editedText_;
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

// The front for text input.
class TextInputDialog {
 public:
  // Calls the given actions; either may be empty.
  class CallbackListener : public Engine::Platform::ITextInputListener {
   public:
    CallbackListener(std::function<void(const std::u16string&)> input, std::function<void()> canceled)
        : onInput(std::move(input)), onCanceled(std::move(canceled)) {}
    void Input(const std::u16string& text) override {
      if (onInput) onInput(text);
    }
    void Canceled() override {
      if (onCanceled) onCanceled();
    }
    std::function<void(const std::u16string&)> onInput;
    std::function<void()> onCanceled;
  };

  static std::u16string ConfirmLabel;
  static std::u16string CancelLabel;
  static void Show(std::shared_ptr<Engine::Platform::ITextInputListener> listener, std::u16string title,
                   std::u16string text, std::u16string hint, bool password = false) {
    ModalDialogs::ShowTextInput(std::move(listener), std::move(title), std::move(text), std::move(hint),
                                password);
  }
  static void Show(std::u16string title, std::u16string text, std::u16string hint,
                   std::function<void(const std::u16string&)> onInput, std::function<void()> onCanceled) {
    Show(std::make_shared<CallbackListener>(std::move(onInput), std::move(onCanceled)), std::move(title),
         std::move(text), std::move(hint));
  }
  static bool IsOpen() { return ModalDialogs::IsOpen(); }
};

}  // namespace Nuvero::Game
