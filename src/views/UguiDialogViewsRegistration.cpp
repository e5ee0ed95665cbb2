/*
 * Ties dialog and window types to the view classes that show them. Register names some views
 * directly and reaches others through functions stored by Install, one slot for each FeatureDialog
 * value.
 */
#include "views/UguiActionProgressWindowView.h"
#include "views/UguiBugReportWindowView.h"
#include "views/UguiConversationDialogView.h"
#include "views/UguiCurseCaptchaDialogView.h"
#include "views/UguiDeathWindowView.h"
#include "views/UguiDisconnectDialogView.h"
#include "views/UguiListDialogView.h"
#include "views/UguiLoadingDialogView.h"
#include "views/UguiMessageDialogView.h"
#include "views/UguiNoticeDialogView.h"
#include "views/UguiViewRegistry.h"
#include "views/UguiViews.h"

namespace Nuvero::Game {

// Install has to come before this call, because Run reads the slots at once; a function installed
// later takes effect only at the next Register.
void UguiDialogViewsRegistration::Register() {
  using F = FeatureDialog;
  UguiViews::RegisterView<MessageDialog, UguiMessageDialogView>();
  UguiViews::RegisterView<CurseCaptchaDialog, UguiCurseCaptchaDialogView>();
  UguiViews::RegisterView<NoticeDialog, UguiNoticeDialogView>();
  UguiViews::RegisterView<LoadingDialog, UguiLoadingDialogView>();
  UguiViews::RegisterView<ConversationDialog, UguiConversationDialogView>();
  UguiViews::RegisterView<DeathWindow, UguiDeathWindowView>();
  // The Run calls sit between the direct registrations, so an installed function runs at that
  // point in the sequence.
  Run(F::InputPrompt);
  Run(F::BuyItem);
  Run(F::UseItemQuantity);
  Run(F::SplitItem);
  UguiViews::RegisterView<ActionProgressWindow, UguiActionProgressWindowView>();
  Run(F::Reminder);
  Run(F::OfflineExp);
  UguiViews::RegisterView<DisconnectDialog, UguiDisconnectDialogView>();
  UguiViews::RegisterView<ListDialog, UguiListDialogView>();
  UguiViews::RegisterView<BugReportWindow, UguiBugReportWindowView>();
}

// A second Install for the same dialog replaces the first; Count and values above it are ignored.
void UguiDialogViewsRegistration::Install(FeatureDialog dialog, RegisterFunction registration) {
  if (dialog < FeatureDialog::Count) installed[static_cast<size_t>(dialog)] = registration;
}

// An empty slot is skipped, leaving that dialog without a registration from here.
void UguiDialogViewsRegistration::Run(FeatureDialog dialog) {
  if (RegisterFunction f = installed[static_cast<size_t>(dialog)]) f();
}

void UguiDialogViewsRegistration::ResetForTests() {
  installed.fill(nullptr);
}

}  // namespace Nuvero::Game
