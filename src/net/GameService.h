#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Nuvero::Game {

class Message;

// The request builders: each creates its message with the command (and the
// sub-command of a command family first in the payload), writes its fields in
// order and sends it. A request sent while not connected is dropped silently;
// the login requests connect first.
class GameService {
 public:
  static std::shared_ptr<Message> Create(int command);
  static std::shared_ptr<Message> Create(int command, int action);
  static void Send(int command, int action);
  static void Send(int command);
  // Sends when the session is connected; otherwise drops the message unsent.
  static void Send(std::shared_ptr<Message> message);
  static void SendOnNewSession(std::shared_ptr<Message> message);

  // Returned to the connect thread, which writes them first.
  static std::shared_ptr<Message> BuildHandshake(std::string_view keyApp,
                                                 std::u16string_view deviceIdentifier);
  // The zoom level argument is not written: that field always carries 4.
  static std::shared_ptr<Message> BuildClientInfo(int idleModeIndex, int osType, int screenWidth,
                                                  int screenHeight, int zoomLevel, int imageConfig,
                                                  int version1, int version2, int dataArrayType,
                                                  int32_t dataVersion1, int32_t dataVersion2,
                                                  int32_t dataVersion4, int32_t dataVersion3);

  static void Login(std::u16string_view username, std::u16string_view password, int32_t version1,
                    int32_t version2, bool isRelogin);
  static void Login(std::u16string_view username, std::u16string_view password, std::u16string_view serverKey,
                    int32_t version1, int32_t version2, bool isRelogin);
  static void LoginWithSdkToken(std::u16string_view token, int32_t version1, int32_t version2);
  static void Logout();
  static void CreateCharacter(int look, std::u16string_view name);
  static void SelectCharacter(int slotIndex);
  static void SelectCharacter(int slotIndex, int32_t serverCode);
  static void NotifyAutoRestart();
  static void RequestAllResourceFiles(int resourceAction);
  static void RequestResourceFile(int resourceAction, int fileId);
  static void SendResourceLoadStep(int loadStep);
  static void SubmitSecurityCode(int action, std::u16string_view code);
  static void AcceptConfirmDialog(int dialogType);
  static void DeclineClanInvitation();
  static void SubmitCaptchaInput(int captchaAction, std::u16string_view text);
  static void AnswerCurseCaptcha(int answerCommand, std::u16string_view code);
  static void ChangePassword(std::u16string_view username, std::u16string_view oldPassword,
                             std::u16string_view newPassword, int32_t version1, int32_t version2);
  static void OpenFeature(int featureId);
  static void OpenFeatureFromIcon(int featureId);
  static void AnswerServerConfirm(int confirmId, bool accepted);
  // Handed to the session directly, connected or not.
  static void SendRaw(int command, std::u16string_view utfText, std::span<const uint8_t> payload);
  static void RequestPlayTime();
  static void FinishIntroStory();
  static void AcknowledgeOfflineExp();
  // Command -123, sub-command -34: asks for a voice upload token.
  static void RequestVoiceUploadToken(bool toClan);
  // Command -123, sub-command -33: announces an uploaded voice message.
  static void SendVoiceMessage(bool toClan);
  static void ReportBug(int reportType, std::u16string_view title, std::u16string_view content);
};

}  // namespace Nuvero::Game
