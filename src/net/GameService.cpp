/*
 * Builds the client's requests as binary messages and hands them to the session. Create starts a
 * message, the Write calls append its fields, and the order and width of those calls are the wire
 * format, so changing either changes what the server reads. Finished messages leave by one of
 * three routes: Send drops them while disconnected, SendOnNewSession passes them on for a new
 * session, and SendRaw skips the connection check. The placed-list helpers at the end are shared
 * building blocks for requests that carry items.
 */
#include "net/GameService.h"

#include "core/Message.h"
#include "core/TextUtils.h"
#include "data/Item.h"
#include "net/Session.h"

namespace Nuvero::Game {

std::shared_ptr<Message> GameService::Create(int command) {
  return std::make_shared<Message>(command);
}

// The action becomes the first payload byte, ahead of any field the caller adds.
std::shared_ptr<Message> GameService::Create(int command, int action) {
  auto message = Create(command);
  message->WriteByte(action);
  return message;
}

void GameService::Send(int command, int action) {
  Send(Create(command, action));
}

void GameService::Send(int command) {
  Send(Create(command));
}

// A null message is ignored. After the hand-over the message is closed, so a caller that kept its
// pointer must not write to it again.
void GameService::Send(std::shared_ptr<Message> message) {
  Session& session = Session::GetInstance();
  if (!message || !session.IsConnected()) return;
  session.SendMessage(message);
  message->Close();
}

// Has no connection check, because these requests are made while there may be no connection yet.
// Unlike Send, it doesn't close the message here.
void GameService::SendOnNewSession(std::shared_ptr<Message> message) {
  Session::GetInstance().SendOnNewSession(std::move(message));
}

std::shared_ptr<Message> GameService::BuildHandshake(std::string_view keyApp,
                                                     std::u16string_view deviceIdentifier) {
  auto message = Create(-127);
  message->WriteUTF(TextUtils::FromUtf8(keyApp));
  // Kept in a local because the span below points into its buffer. The length is counted in UTF-8
  // bytes, not characters, so a two-byte letter such as é counts as 2.
  std::string device = TextUtils::ToUtf8(deviceIdentifier);
  message->WriteByteArray(std::span(reinterpret_cast<const uint8_t*>(device.data()), device.size()));
  return message;
}

// The payload has a fixed size of 30 bytes: six single bytes, four shorts and four ints (6 + 8 +
// 16).
std::shared_ptr<Message> GameService::BuildClientInfo(int idleModeIndex, int osType, int screenWidth,
                                                      int screenHeight, int zoomLevel, int imageConfig,
                                                      int version1, int version2, int dataArrayType,
                                                      int32_t dataVersion1, int32_t dataVersion2,
                                                      int32_t dataVersion4, int32_t dataVersion3) {
  (void)zoomLevel;
  auto message = Create(-113);
  message->WriteByte(idleModeIndex);
  message->WriteByte(osType);
  message->WriteShort(screenWidth);
  message->WriteShort(screenHeight);
  message->WriteByte(4);
  message->WriteByte(imageConfig);
  message->WriteShort(version1);
  message->WriteShort(version2);
  message->WriteByte(dataArrayType);
  message->WriteInt(dataVersion1);
  message->WriteInt(dataVersion2);
  // Version 4 goes out before version 3, matching the parameter order. Both are 32-bit integers,
  // so swapping them would still compile and send the wrong values.
  message->WriteInt(dataVersion4);
  message->WriteInt(dataVersion3);
  message->WriteByte(2);
  return message;
}

void GameService::Login(std::u16string_view username, std::u16string_view password, int32_t version1,
                        int32_t version2, bool isRelogin) {
  auto message = Create(-123, -127);
  message->WriteUTF(username);
  message->WriteUTF(password);
  message->WriteInt(version1);
  message->WriteInt(version2);
  message->WriteBoolean(isRelogin);
  SendOnNewSession(message);
}

// Uses the same command and sub-command as the login without a key; the extra string between the
// password and the versions is the only difference in the payload.
void GameService::Login(std::u16string_view username, std::u16string_view password,
                        std::u16string_view serverKey, int32_t version1, int32_t version2, bool isRelogin) {
  auto message = Create(-123, -127);
  message->WriteUTF(username);
  message->WriteUTF(password);
  message->WriteUTF(serverKey);
  message->WriteInt(version1);
  message->WriteInt(version2);
  message->WriteBoolean(isRelogin);
  SendOnNewSession(message);
}

// Has its own sub-command, and the token takes the place of name and password. No relogin flag is
// written.
void GameService::LoginWithSdkToken(std::u16string_view token, int32_t version1, int32_t version2) {
  auto message = Create(-123, -76);
  message->WriteUTF(token);
  message->WriteInt(version1);
  message->WriteInt(version2);
  SendOnNewSession(message);
}

void GameService::Logout() {
  Send(-123, -126);
}

void GameService::CreateCharacter(int look, std::u16string_view name) {
  auto message = Create(-124, -128);
  message->WriteByte(look);
  message->WriteUTF(name);
  Send(message);
}

void GameService::SelectCharacter(int slotIndex) {
  auto message = Create(-122, -127);
  message->WriteByte(slotIndex);
  Send(message);
}

// Shares its command pair with the overload above, so the two differ only in length: 2 payload
// bytes there, 6 here with the server code.
void GameService::SelectCharacter(int slotIndex, int32_t serverCode) {
  auto message = Create(-122, -127);
  message->WriteByte(slotIndex);
  message->WriteInt(serverCode);
  Send(message);
}

void GameService::NotifyAutoRestart() {
  Send(-123, -23);
}

void GameService::RequestAllResourceFiles(int resourceAction) {
  Send(-112, resourceAction);
}

// The same action without a file id is the request for all files, so the short written here is
// what narrows it to one.
void GameService::RequestResourceFile(int resourceAction, int fileId) {
  auto message = Create(-112, resourceAction);
  message->WriteShort(fileId);
  Send(message);
}

void GameService::SendResourceLoadStep(int loadStep) {
  Send(-111, loadStep);
}

void GameService::SubmitSecurityCode(int action, std::u16string_view code) {
  auto message = Create(-123, -47);
  message->WriteByte(action);
  message->WriteUTF(code);
  Send(message);
}

// The dialog type is itself the sub-command, so its value decides which request of this family
// goes out. Passing -122, for instance, sends exactly what DeclineClanInvitation sends.
void GameService::AcceptConfirmDialog(int dialogType) {
  Send(-122, dialogType);
}

void GameService::DeclineClanInvitation() {
  Send(-122, -122);
}

void GameService::SubmitCaptchaInput(int captchaAction, std::u16string_view text) {
  auto message = Create(-125, captchaAction);
  message->WriteUTF(text);
  Send(message);
}

// The answer command fills the sub-command position of family -123, which logout, security code
// and bug report requests also use, so a wrong value becomes a different request.
void GameService::AnswerCurseCaptcha(int answerCommand, std::u16string_view code) {
  auto message = Create(-123, answerCommand);
  message->WriteUTF(code);
  Send(message);
}

// Goes out through a new session like the logins, so being disconnected doesn't drop it as Send
// would.
void GameService::ChangePassword(std::u16string_view username, std::u16string_view oldPassword,
                                 std::u16string_view newPassword, int32_t version1, int32_t version2) {
  auto message = Create(-123, -124);
  message->WriteUTF(username);
  message->WriteUTF(oldPassword);
  message->WriteUTF(newPassword);
  message->WriteInt(version1);
  message->WriteInt(version2);
  SendOnNewSession(message);
}

void GameService::OpenFeature(int featureId) {
  Send(122, featureId);
}

// Sends the same feature id as OpenFeature, followed by a zero byte and a zero int: 6 payload
// bytes instead of 1.
void GameService::OpenFeatureFromIcon(int featureId) {
  auto message = Create(122, featureId);
  message->WriteByte(0);
  message->WriteInt(0);
  Send(message);
}

// Sub-command 42 shares its number space with the feature ids of command 122. The confirm id is
// written as a short, so it has to fit in 16 bits.
void GameService::AnswerServerConfirm(int confirmId, bool accepted) {
  auto message = Create(122, 42);
  message->WriteShort(confirmId);
  message->WriteBoolean(accepted);
  Send(message);
}

void GameService::SendRaw(int command, std::u16string_view utfText, std::span<const uint8_t> payload) {
  auto message = Create(command);
  // An empty text writes nothing, not even a length, so the payload bytes then follow the command
  // directly.
  if (!utfText.empty()) message->WriteUTF(utfText);
  // The bytes go out without a count in front; a caller whose format needs one must include it in
  // the payload.
  for (uint8_t byte : payload) message->WriteByte(byte);
  Session::GetInstance().SendMessage(message);
}

void GameService::RequestPlayTime() {
  Send(-87);
}

void GameService::FinishIntroStory() {
  Send(-123, -123);
}

void GameService::AcknowledgeOfflineExp() {
  Send(-89);
}

void GameService::ReportBug(int reportType, std::u16string_view title, std::u16string_view content) {
  auto message = Create(-123, -111);
  message->WriteShort(reportType);
  message->WriteUTF(title);
  message->WriteUTF(content);
  Send(message);
}

// ---- Shared shapes -----------------------------------------------------------------

void GameService::SendWithByte(std::shared_ptr<Message> message, int value) {
  message->WriteByte(value);
  Send(std::move(message));
}

void GameService::SendWithBool(std::shared_ptr<Message> message, bool value) {
  message->WriteBoolean(value);
  Send(std::move(message));
}

void GameService::SendWithShort(std::shared_ptr<Message> message, int value) {
  message->WriteShort(value);
  Send(std::move(message));
}

void GameService::SendWithInt(std::shared_ptr<Message> message, int32_t value) {
  message->WriteInt(value);
  Send(std::move(message));
}

void GameService::SendWithLong(std::shared_ptr<Message> message, int64_t value) {
  message->WriteLong(value);
  Send(std::move(message));
}

void GameService::SendWithText(std::shared_ptr<Message> message, std::u16string_view text) {
  message->WriteUTF(text);
  Send(std::move(message));
}

// ---- Placed item lists -----------------------------------------------------------

int GameService::CountPlacedItems(ItemSlots items) {
  int count = 0;
  // The comparison adds 1 for a filled slot and 0 for an empty one.
  for (const auto& item : items) count += item != nullptr;
  return count;
}

// Writes no count, so the reader needs to learn the number of items some other way;
// WritePlacedItemIndexList adds it.
void GameService::WritePlacedItemIndexes(Message& message, ItemSlots items) {
  for (const auto& item : items) {
    if (item) message.WriteShort(item->index);
  }
}

void GameService::WritePlacedItemSlots(Message& message, ItemSlots items) {
  for (const auto& item : items) {
    if (item) WriteItemSlot(message, item->containerType, item->index);
  }
}

// The index is relative to its container, so the type goes first to say which one is meant.
void GameService::WriteItemSlot(Message& message, int containerType, int index) {
  message.WriteByte(containerType);
  message.WriteShort(index);
}

// The count and the loop skip the same empty slots, which keeps them in agreement. Slots holding
// index 4, nothing and index 9 give the byte 2, then the shorts 4 and 9, 5 bytes in total. The
// count is a single byte, which limits how long a list can be.
void GameService::WritePlacedItemIndexList(Message& message, ItemSlots items) {
  message.WriteByte(CountPlacedItems(items));
  WritePlacedItemIndexes(message, items);
}

// Each item takes 3 bytes here, so two placed items make 1 + 2 * 3 = 7 bytes. It suits lists whose
// items may come from different containers.
void GameService::WritePlacedItemSlotList(Message& message, ItemSlots items) {
  message.WriteByte(CountPlacedItems(items));
  WritePlacedItemSlots(message, items);
}

// The list is appended after whatever the message already holds, so leading fields must be written
// before this call. Nothing can follow the list, as the message is sent at once.
void GameService::SendWithIndexList(std::shared_ptr<Message> message, ItemSlots items) {
  WritePlacedItemIndexList(*message, items);
  Send(std::move(message));
}

void GameService::SendWithSlotList(std::shared_ptr<Message> message, ItemSlots items) {
  WritePlacedItemSlotList(*message, items);
  Send(std::move(message));
}

}  // namespace Nuvero::Game
