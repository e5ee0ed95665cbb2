/*
 * Shows queued dialogs one at a time and turns keys and clicks into answers. Requests enter a
 * locked queue shared by the whole process; Update moves the front one to current_ and redraws it
 * every frame. OnGuiEvent edits or closes the current dialog and leaves its callback in
 * pendingCallback_, which the next Update runs. gOpen mirrors this state so that IsOpen can answer
 * without taking the lock.
 */
#include "core/ModalDialogs.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "core/BuildFlags.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "platform/Host.h"
#include "platform/KeyCode.h"
#include "platform/Log.h"
#include "platform/MessageBoxRenderer.h"

namespace Nuvero::Game {

using Engine::Platform::GuiEvent;
using Engine::Platform::GuiEventType;
namespace KeyCode = Engine::Platform::KeyCode;

// The labels are read at each draw, so a new text also reaches a dialog already on show.
std::u16string MessageBox::ConfirmLabel = u"OK";
std::u16string TextInputDialog::ConfirmLabel = u"OK";
std::u16string TextInputDialog::CancelLabel = u"Cancel";

namespace {
// File-level state lets the static entry points queue a dialog without a ModalDialogs object.
// gOpen is written only with gQueueLock held, though it is read without it.
std::mutex gQueueLock;
std::deque<std::shared_ptr<ModalDialogs::DialogRequest>> gRequests;
std::atomic<bool> gOpen{false};
}  // namespace

ModalDialogs::ModalDialogs(Engine::Platform::Host* host) : host_(host) {
  if (host_ != nullptr) {
    renderer_ = std::make_unique<Engine::Platform::MessageBoxRenderer>();
    host_->AddFrameRenderer(renderer_.get(), RenderOrder);
  }
}

ModalDialogs::~ModalDialogs() {
  // The host was given a raw pointer, so it must let go before the unique_ptr member destroys the
  // renderer.
  if (host_ != nullptr) host_->RemoveFrameRenderer(renderer_.get());
}

void ModalDialogs::Enqueue(std::shared_ptr<DialogRequest> request) {
  std::lock_guard lock(gQueueLock);
  gRequests.push_back(std::move(request));
  // Raised under the same lock as the push, so Update cannot recompute the flag between the two
  // and report closed with a request waiting.
  gOpen.store(true, std::memory_order_release);
}

std::shared_ptr<ModalDialogs::DialogRequest> ModalDialogs::ShowMessage(std::u16string title,
                                                                       std::u16string message,
                                                                       std::function<void()> closed) {
  auto request = std::make_shared<MessageRequest>();
  request->Title = std::move(title);
  request->Message = std::move(message);
  request->Closed = std::move(closed);
  Enqueue(request);
  return request;
}

void ModalDialogs::Withdraw(const std::shared_ptr<DialogRequest>& request) {
  if (!request) return;
  // The flag covers a request that Update has already taken from the queue; erasing covers one
  // still waiting. A shown dialog disappears in the next Update, on the thread that owns current_.
  request->withdrawn.store(true);
  std::lock_guard lock(gQueueLock);
  std::erase(gRequests, request);
}

void ModalDialogs::ShowTextInput(std::shared_ptr<Engine::Platform::ITextInputListener> listener,
                                 std::u16string title, std::u16string text, std::u16string hint,
                                 bool password) {
  auto request = std::make_shared<TextInputRequest>();
  request->IsPassword = password;
  request->Listener = std::move(listener);
  request->Title = std::move(title);
  request->Text = std::move(text);
  request->Hint = std::move(hint);
  Enqueue(std::move(request));
}

bool ModalDialogs::IsOpen() {
  return gOpen.load(std::memory_order_acquire);
}

void ModalDialogs::ResetOnLoad() {
  std::lock_guard lock(gQueueLock);
  gRequests.clear();
  gOpen.store(false, std::memory_order_release);
}

// Density gives the wanted scale and the screen width, less 16 pixels, caps it. A phone at 320 dpi
// asks for 2; with content 464 wide on a 720-pixel screen the fit is 704 / 464, about 1.52, and
// that is returned. On a screen of 16 pixels or less the fit is not positive and the density scale
// stands.
float ModalDialogs::InterfaceScale(float contentWidth, float dotsPerInch, int32_t screenWidth, bool mobile) {
  float s = 1;
  if (dotsPerInch > 0) s = std::clamp(dotsPerInch / (mobile ? 160.0f : 96.0f), 1.0f, 4.0f);
  const float fit = (static_cast<float>(screenWidth) - 16) / std::max(contentWidth, 1.0f);
  return s > fit && fit > 0 ? std::max(fit, 0.5f) : s;
}

int32_t ModalDialogs::ProgressPercent(float fraction) {
  // clamp would let NaN through, and converting NaN to an integer is undefined. For halves, 0.125
  // gives 12.5 and so 12, while 0.375 gives 37.5 and so 38.
  if (std::isnan(fraction)) return 0;
  // nearbyint rounds in the default mode: to nearest, halves to even.
  return static_cast<int32_t>(std::nearbyint(std::clamp(fraction, 0.0f, 1.0f) * 100.0f));
}

std::u16string ModalDialogs::ProgressText(const std::u16string& message, float fraction) {
  std::u16string text = message;
  text += u' ';
  text += TextUtils::FromUtf8(std::to_string(ProgressPercent(fraction)));
  text += u'%';
  return text;
}

void ModalDialogs::DrawProgress(const std::u16string& message, float fraction) {
  // The renderer exists only together with a host, so this check also covers the host_ calls
  // below.
  if (!renderer_) return;
  const float s =
      InterfaceScale(ProgressWidth, host_->ScreenDpi(), host_->ScreenWidth(), BuildFlags::IsMobile());
  // The label is placed in unscaled units: 1280 pixels at scale 2 are 640 units. The 40-unit line
  // starts 20 above the middle, which centres it vertically.
  const float W = static_cast<float>(host_->ScreenWidth()) / s;
  const float H = static_cast<float>(host_->ScreenHeight()) / s;
  renderer_->DrawLabel(TextUtils::ToUtf8(ProgressText(message, fraction)),
                       Engine::Platform::MessageBoxRenderer::Rect{0, H * 0.5f - 20, W, 40}, ProgressFontSize,
                       s);
}

const ModalDialogs::MessageRequest* ModalDialogs::CurrentMessage() const {
  return dynamic_cast<const MessageRequest*>(current_.get());
}

void ModalDialogs::Update() {
  // Taken out and cleared before the call, since a moved-from function has an unspecified state.
  // Running it ahead of the queue step lets a dialog requested by the callback appear in this same
  // frame if nothing waits before it. One slot is enough: the next dialog becomes current only
  // after this point.
  auto callback = std::move(pendingCallback_);
  pendingCallback_ = nullptr;
  if (callback) {
    try {
      callback();
    } catch (const std::exception& e) {
      Utils::Println(e);
    }
  }
  // Checked after the callback, so a withdrawal made there takes effect at once, and before the
  // queue step, so the next request can take the free place in this frame.
  if (current_ && current_->withdrawn.load()) {
    current_.reset();
    if (renderer_) renderer_->Hide();
  }
  if (!current_) {
    std::shared_ptr<DialogRequest> next;
    {
      std::lock_guard lock(gQueueLock);
      if (!gRequests.empty()) {
        next = std::move(gRequests.front());
        gRequests.pop_front();
      }
    }
    if (next) Begin(next);
  }
  ShowCurrent();
  std::lock_guard lock(gQueueLock);
  // Recomputed under the lock: a concurrent Enqueue is either counted in gRequests or sets the
  // flag again afterwards. Between a dialog's closing and this point the flag stays true, which
  // keeps input from the game until the answer has been delivered.
  gOpen.store(current_ != nullptr || !gRequests.empty() || pendingCallback_ != nullptr,
              std::memory_order_release);
}

const ModalDialogs::TextInputRequest* ModalDialogs::CurrentTextInput() const {
  // A dynamic_cast of a null pointer gives null, so no dialog and a dialog of the other kind both
  // end as none.
  return dynamic_cast<const TextInputRequest*>(current_.get());
}

void ModalDialogs::Begin(const std::shared_ptr<DialogRequest>& request) {
  // The platform has no touch-screen keyboard of its own here: phones get the drawn dialog too.
  if (auto* text = dynamic_cast<TextInputRequest*>(request.get())) {
    // Editing works on a copy and leaves the request's own text alone; the caret starts behind the
    // last character.
    editedText_ = text->Text;
    caret_ = editedText_.size();
  }
  current_ = request;
}

void ModalDialogs::FinishTextInput(const DialogRequest* request, const std::u16string* text, bool confirmed) {
  // Only the dialog on show can be finished. The address comparison also makes the static_cast
  // below valid, as callers pass the current text request.
  if (request == nullptr || request != current_.get()) return;
  // Copied first, because resetting current_ may free the request that holds it.
  auto listener = static_cast<const TextInputRequest*>(request)->Listener;
  current_.reset();
  if (renderer_) renderer_->Hide();
  if (!listener) return;
  if (confirmed) {
    std::u16string answer = text != nullptr ? *text : std::u16string();
    // Delivered by the next Update, not from inside the event handling. The lambda owns the
    // listener and a copy of the answer, so neither depends on the closed request or on
    // editedText_, which the next dialog overwrites.
    pendingCallback_ = [listener, answer] { listener->Input(answer); };
  } else {
    pendingCallback_ = [listener] { listener->Canceled(); };
  }
}

// Handles one event for the text field. Once FinishTextInput has run, `request` may refer to a
// destroyed object, so each path that finishes the dialog leaves without touching it again.
void ModalDialogs::HandleTextInputEvent(GuiEvent& event, const TextInputRequest& request) {
  if (event.type == GuiEventType::KeyDown) {
    if (event.keyCode == KeyCode::Return || event.keyCode == KeyCode::KeypadEnter) {
      event.used = true;
      const std::u16string text = editedText_;
      FinishTextInput(&request, &text, true);
      return;
    }
    if (event.keyCode == KeyCode::Escape) {
      event.used = true;
      FinishTextInput(&request, nullptr, false);
      return;
    }
    // Editing at the caret, which the field keeps within the text.
    caret_ = std::min(caret_, editedText_.size());
    switch (event.keyCode) {
      case KeyCode::Backspace:
        event.used = true;
        // The decrement comes first: in "abc" with the caret at 2, index 1 is erased, leaving "ac"
        // and the caret at 1.
        if (caret_ > 0) editedText_.erase(--caret_, 1);
        return;
      case KeyCode::Delete:
        event.used = true;
        // Removes the character after the caret, which therefore stays where it is.
        if (caret_ < editedText_.size()) editedText_.erase(caret_, 1);
        return;
      case KeyCode::LeftArrow:
        event.used = true;
        if (caret_ > 0) --caret_;
        return;
      case KeyCode::RightArrow:
        event.used = true;
        if (caret_ < editedText_.size()) ++caret_;
        return;
      case KeyCode::Home:
        event.used = true;
        caret_ = 0;
        return;
      case KeyCode::End:
        event.used = true;
        caret_ = editedText_.size();
        return;
      default:
        break;
    }
    // The single-line field takes printable characters only.
    if (event.keyCode == 0 && event.character >= 32 && event.character != 127) {
      event.used = true;
      // Inserts at the old caret and then steps past it: typing b into "ac" at 1 gives "abc" with
      // the caret at 2.
      editedText_.insert(caret_++, 1, event.character);
    }
    return;
  }
  if (event.type == GuiEventType::MouseDown && event.button == 0 && renderer_ && host_ != nullptr) {
    // The layout is computed for the current screen size at each click, so hits follow a resized
    // window.
    auto layout = renderer_->TextInputLayoutFor(host_->ScreenWidth(), host_->ScreenHeight());
    if (layout.button.Contains(event.mousePosition)) {
      event.used = true;
      const std::u16string text = editedText_;
      FinishTextInput(&request, &text, true);
    } else if (layout.cancel.Contains(event.mousePosition)) {
      event.used = true;
      FinishTextInput(&request, nullptr, false);
    }
  }
}

// Hands the whole state of the current dialog to the renderer again, or hides it when there is
// none. Update calls it every frame and OnGuiEvent after each text event, so an edit shows without
// waiting for the next Update.
void ModalDialogs::ShowCurrent() {
  if (!renderer_) return;
  if (const TextInputRequest* input = CurrentTextInput()) {
    const float scale = InterfaceScale(TextDialogWidth + 2 * Padding, host_->ScreenDpi(),
                                       host_->ScreenWidth(), BuildFlags::IsMobile());
    shownScale_ = scale;
    // A password is drawn as one star a character: the real text never reaches the picture.
    const std::u16string shown = input->IsPassword ? std::u16string(editedText_.size(), u'*') : editedText_;
    // caret_ counts UTF-16 units, but the renderer gets a byte offset into UTF-8 text. With "né"
    // and the caret at 2 the prefix takes 3 bytes, so 3 is passed. Measuring `shown` keeps the
    // offset right for a password too, where each star is one byte.
    const size_t caret = TextUtils::ToUtf8(std::u16string_view(shown).substr(0, caret_)).size();
    renderer_->ShowTextInput(TextUtils::ToUtf8(input->Title), TextUtils::ToUtf8(shown), caret,
                             TextUtils::ToUtf8(input->Hint), TextUtils::ToUtf8(TextInputDialog::ConfirmLabel),
                             TextUtils::ToUtf8(TextInputDialog::CancelLabel), scale);
    return;
  }
  const MessageRequest* message = CurrentMessage();
  if (message == nullptr) {
    renderer_->Hide();
    return;
  }
  // Padding on both sides counts towards the fit: 440 + 2 * 12 = 464 units.
  const float scale = InterfaceScale(MessageDialogWidth + 2 * Padding, host_->ScreenDpi(),
                                     host_->ScreenWidth(), BuildFlags::IsMobile());
  shownScale_ = scale;
  renderer_->Show(TextUtils::ToUtf8(message->Title), TextUtils::ToUtf8(message->Message),
                  TextUtils::ToUtf8(MessageBox::ConfirmLabel), scale);
}

void ModalDialogs::FinishMessage(const DialogRequest* request) {
  if (request == nullptr || request != current_.get()) return;
  // Copied before the reset, which may free the request. An empty Closed is fine: Update skips an
  // empty callback.
  pendingCallback_ = static_cast<const MessageRequest*>(request)->Closed;
  current_.reset();
  if (renderer_) renderer_->Hide();
}

void ModalDialogs::OnGuiEvent(GuiEvent& event) {
  if (event.used) return;
  if (const TextInputRequest* input = CurrentTextInput()) {
    // The field has the keyboard from the first event on.
    static_cast<TextInputRequest*>(current_.get())->FocusRequested = true;
    HandleTextInputEvent(event, *input);
    // Also runs after the dialog was finished; current_ is then empty and this just hides the
    // renderer.
    ShowCurrent();
    return;
  }
  const MessageRequest* message = CurrentMessage();
  if (message == nullptr) return;
  // A message has one outcome, so Escape closes it exactly as Return does and Closed runs either
  // way.
  if (event.type == GuiEventType::KeyDown &&
      (event.keyCode == KeyCode::Return || event.keyCode == KeyCode::KeypadEnter ||
       event.keyCode == KeyCode::Escape)) {
    event.used = true;
    FinishMessage(message);
    return;
  }
  if (event.type == GuiEventType::MouseDown && event.button == 0 && renderer_ && host_ != nullptr) {
    auto layout = renderer_->LayoutFor(host_->ScreenWidth(), host_->ScreenHeight());
    if (layout.button.Contains(event.mousePosition)) {
      event.used = true;
      FinishMessage(message);
    }
  }
}

}  // namespace Nuvero::Game
