#pragma once

#include <cstdint>

namespace Nuvero::Game {

// The click ids that message and notice dialogs understand.
namespace DialogActionId {
// 2000 to 3000: close, then the asking window receives the click.
constexpr int32_t FirstCallback = 2000;
constexpr int32_t LastCallback = 3000;
constexpr int32_t Close = 10000;
constexpr int32_t CloseAlso = 10001;
constexpr int32_t AcceptConfirm = 10002;
// Close; a feature window under the dialog receives the refusal.
constexpr int32_t Refuse = 10003;
constexpr int32_t SubmitCaptcha = 10004;
constexpr int32_t SubmitCaptchaAlt = 10005;
constexpr int32_t DeclineClanInvitation = 10006;
constexpr int32_t LoginAgain = 10007;
constexpr int32_t Logout = 10008;
constexpr int32_t DownloadFullImages = 10009;
constexpr int32_t StopAutoLogin = 10010;
constexpr int32_t SwitchAccount = 20000;

constexpr int8_t CaptchaCommand = -128;
constexpr int8_t CaptchaCommandAlt = -127;
}  // namespace DialogActionId

}  // namespace Nuvero::Game
