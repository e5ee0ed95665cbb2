// Texts of login, accounts, servers, downloads and settings.
#include "data/Caption.h"

namespace Nuvero::Game::Localization {

// LoadVN runs this before the list loaders, which copy some single texts. Each assignment is a
// plain literal, so the order inside does not matter and a second run restores the same values. A
// text that ends in a space is meant to be followed directly by a value, so the space has to stay.
// Where "#" is a placeholder it must not come right after a "c", because "c#" starts a colour
// marker.
void Caption::LoadVNLogin() {
  lostConnectionToServer = u"Mất kết nối với máy chủ.";
  server = u"Máy chủ";
  // The line breaks are part of the text and fix where the message wraps: three lines, the last
  // about maintenance.
  cannotConnectToServer =
      u"Không thể kết nối đến máy chủ.\nĐường truyền Internet có vấn đề hoặc\nmáy chủ đang bảo trì.";
  createCharacter = u"Tạo nhân vật";
  // Pre-wrapped for the registration window: every line ends with CR LF.
  termsOfServiceText =
      u"ĐIỀU KHOẢN SỬ DỤNG DỊCH VỤ\r\n"
      u"1. Khi đăng ký tài khoản, người chơi phải cung cấp\r\n"
      u"thông tin đúng sự thật và chịu trách nhiệm về những\r\n"
      u"thông tin đã khai báo. Tài khoản khai báo sai sẽ không\r\n"
      u"được hỗ trợ khi có tranh chấp.\r\n"
      u"2. Người chơi tự bảo quản tài khoản và mật khẩu của\r\n"
      u"mình, không tiết lộ cho bất kỳ ai. Mọi thiệt hại do\r\n"
      u"làm lộ mật khẩu người chơi tự chịu trách nhiệm.\r\n"
      u"3. Nghiêm cấm sử dụng phần mềm gian lận, phần mềm tăng\r\n"
      u"tốc, lợi dụng lỗi của trò chơi hoặc can thiệp vào dữ\r\n"
      u"liệu của trò chơi dưới mọi hình thức.\r\n"
      u"4. Nghiêm cấm mọi hành vi tấn công, phá hoại máy chủ,\r\n"
      u"làm gián đoạn dịch vụ hoặc gây ảnh hưởng xấu đến trải\r\n"
      u"nghiệm của những người chơi khác.\r\n"
      u"5. Không được dùng lời lẽ thô tục, xúc phạm, lăng mạ\r\n"
      u"người khác; không được mạo danh ban quản trị, nhân\r\n"
      u"viên hỗ trợ hay người chơi khác để lừa đảo.\r\n"
      u"6. Không mua bán tài khoản, vật phẩm trong trò chơi\r\n"
      u"bằng tiền thật bên ngoài hệ thống. Ban quản trị không\r\n"
      u"chịu trách nhiệm với các giao dịch này.\r\n"
      u"7. Ban quản trị có quyền tạm khóa hoặc khóa vĩnh viễn\r\n"
      u"tài khoản vi phạm mà không cần báo trước, đồng thời\r\n"
      u"thu hồi vật phẩm có được do vi phạm.\r\n"
      u"8. Ban quản trị có quyền thay đổi, bổ sung nội dung\r\n"
      u"trò chơi và các điều khoản này; thay đổi có hiệu lực\r\n"
      u"kể từ khi được thông báo trong trò chơi.\r\n"
      u"9. Vàng đã nạp vào trò chơi không được quy đổi ngược\r\n"
      u"lại thành tiền mặt. Người chơi nên kiểm tra kỹ thông\r\n"
      u"tin trước khi nạp, ban quản trị không hoàn trả khi nạp\r\n"
      u"nhầm tài khoản.\r\n"
      u"10. Ban quản trị cam kết bảo mật thông tin cá nhân của\r\n"
      u"người chơi, chỉ dùng thông tin đó để hỗ trợ và xác\r\n"
      u"minh chủ sở hữu tài khoản khi cần thiết.\r\n"
      u"11. Mọi khiếu nại được tiếp nhận qua chức năng báo lỗi\r\n"
      u"trong trò chơi; ban quản trị sẽ xem xét và trả lời\r\n"
      u"trong thời gian sớm nhất có thể.\r\n"
      u"12. Người chơi nên sắp xếp thời gian chơi hợp lý, chơi\r\n"
      u"quá 180 phút mỗi ngày sẽ ảnh hưởng xấu đến sức khỏe,\r\n"
      u"học tập và công việc của bản thân.\r\n"
      u"13. Việc đăng ký tài khoản đồng nghĩa với việc người\r\n"
      u"chơi đã đọc, hiểu rõ và đồng ý tuân thủ toàn bộ điều\r\n"
      u"khoản kể trên.\r\n"
      u"Ban quản trị xin cảm ơn và chúc bạn chơi game vui vẻ!\r\n";
  enterGame = u"Vào Game";
  register_ = u"Đăng ký";
  registerAccount = u"Đăng ký tài khoản";
  recoverPassword = u"Lấy lại mật khẩu";
  emailLabel = u"Email:";
  terms = u"Điều khoản";
  createNew = u"Tạo mới";
  characterName = u"Tên nhân vật";
  changeServerAddress = u"Đổi địa chỉ máy chủ";
  mustAgreeToTermsToRegister = u"Bạn phải đồng ý với điều khoản mới được đăng ký tài khoản.";
  verificationCodeLabel = u"Mã xác nhận:";
  anotherCode = u"Đổi mã khác";
  changePassword = u"Thay đổi mật khẩu";
  oldPasswordLabel = u"Mật khẩu cũ:";
  newPasswordLabel = u"Mật khẩu mới:";
  // The 4 is fixed text, so it does not follow a change of the actual limit.
  maxFourCharactersPerAccount = u"Mỗi tài khoản chỉ được tạo tối đa 4 nhân vật.";
  downloadPrefix = u"Tải về: ";
  // Differs from clientVersionPrefix only in the capital "B"; they are separate fields, and
  // editing one leaves the other as it is.
  versionPrefix = u"Phiên Bản: ";
  accountPrefix = u"Tài khoản: ";
  clientVersionPrefix = u"Phiên bản: ";
  // GetGameName hands out a reference to this field, so a holder of that reference sees whatever
  // is assigned here.
  gameName = u"Nuvé Rô Hồi Ức";
  recommendedServers = u"Đề cử";
  chooseServerCaps = u"CHỌN MÁY CHỦ";
  confirmSwitchAccount = u"Bạn có đồng ý đổi tài khoản không?";
  serverStatusMaintenance = u"Bảo trì";
  serverStatusGood = u"Tốt";
  account = u"Tài khoản";
  // The accent sits on the "a" here but on the "o" in deleteCode, so a search for one spelling
  // does not find the other.
  deleteSavedAccount = u"Xoá";
  registerAccountLabel = u"Tài khoản đăng ký:";
  // "#" takes the seconds: 5 gives "Tự kết nối sau 5 giây".
  autoReconnectFormat = u"Tự kết nối sau # giây";
  securityCodeLabel = u"Mã bảo mật:";
  forgotCode = u"Quên mã";
  activate = u"Kích hoạt";
  unlock = u"Mở khóa";
  securityUnlocked = u"Đã mở";
  deleteCode = u"Xóa mã";
  saveAndAutoUnlockOnDevice = u"Lưu và tự mở khóa trên thiết bị này";
  // The sentence is unfinished on its own; the remaining time goes behind the final space.
  codeAutoDeletesAfterPrefix = u"Nếu không mở khóa, mã sẽ tự xóa sau ";
  lockCharacterAndBackupOption = u"- Khóa nhân vật, dự phòng";
  // The waiting time of 3 days is written into the question rather than filled in through a
  // placeholder.
  confirmForgotSecurityCode =
      u"Mã bảo mật sẽ tự hủy sau 3 ngày, bạn có thật sự đã quên mã bảo mật hay không?";
  // The quotation marks around "#" belong to the text, so the value put in should not bring its
  // own.
  confirmCreateSecurityCode =
      u"Bạn có đồng ý tạo mã bảo bảo vệ \"#\" để nhân vật được đảm bảo an toàn hay không?";
  confirmDeleteSecurityCode = u"Bạn có đồng ý xóa bỏ mã bảo vệ nhân vật hay không?";
  security = u"Bảo mật";
  // "#" takes the number of wrong entries still allowed: with 3 the text ends in "Còn 3 lần nhập
  // sai."
  curseSealedEnterCodeFormat =
      u"Nhân vật đang bị phong ấn, hãy nhập mã bảo vệ để mở khóa. Còn # lần nhập sai.";
  cancelAutoReconnect = u"Hủy tự kết nối";
  loadingHdImages = u"Đang tải hình đẹp, vui lòng chờ trong ít phút";
}

// Holds no placeholders: every text here is shown as it stands. Like the login texts, these are
// plain literals that do not depend on one another or on their order.
void Caption::LoadVNSettings() {
  settings = u"Cài đặt";
  backgroundMusic = u"Âm thanh nhạc nền";
  soundEffects = u"Âm thanh hiệu ứng";
  // Phrased as a yes-or-no question that names the consequence, the reloading of all data from the
  // start, so the warning has to survive any rewording.
  confirmClearDataAndReload = u"Xóa dữ liệu để tải lại dữ liệu từ đầu. Bạn có muốn thực hiện không ?";
  virtualKeyboard = u"Bàn phím ảo";
  systemKeyboard = u"Bàn phím hệ thống";
  hideOtherPlayers = u"Ẩn người chơi khác";
  hideEffects = u"Ẩn hiệu ứng";
  keyboardSend = u"GỞI";
  keyboardDone = u"XONG";
  // This and the next three fields name four quality levels, from high to very low, in the same
  // wording except for the last words; keep them parallel.
  highImageQuality = u"Hình ảnh chất lượng cao";
  mediumImageQuality = u"Hình ảnh chất lượng vừa";
  lowImageQuality = u"Hình ảnh chất lượng thấp";
  veryLowImageQuality = u"Hình ảnh chất lượng rất thấp";
  dontShowAgain = u"Không tự hiện giao diện này lần sau";
  // Tells the player that a new quality level means loading the data again, and asks before going
  // on.
  confirmChangeQualityReload =
      u"Thay đổi chất lượng hình ảnh cần phải tải lại dữ liệu, bạn có muốn tiếp tục không?";
  imageQuality = u"Chất lượng hình ảnh";
  minimumFreeRamRequired = u"Yêu cầu RAM trống tổi thiểu để chơi game";
  // Continues minimumFreeRamRequired as a remark in parentheses, so the two should be reworded
  // together.
  appClosesIfNotEnoughRam = u"(nếu không đủ RAM sẽ bị đóng ứng dụng)";
  fixedMovement = u"Di chuyển cố định";
  customMovement = u"Di chuyển tùy biến";
  optimalSettingsLabel = u"Tùy chỉnh tối ưu:";
  // The permitted range A-Z is spelled out in the message and has to match what the key check
  // accepts.
  invalidHotkeyLettersOnly = u"Phím gắn không hợp lệ! Chỉ sử dụng các ký tự A-Z.";
  typeKeysDirectly = u"Gõ phím trực tiếp";
  idleAssist = u"Hổ trợ treo máy";
}

}  // namespace Nuvero::Game::Localization
