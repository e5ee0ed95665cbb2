// Texts of chat, mail, clan, party and friends.
#include "data/Caption.h"

namespace Nuvero::Game::Localization {

void Caption::LoadVNChat() {
  message = u"Tin nhắn";
  chooseGeneralChannelMessageTypes = u"Chọn loại tin sẽ hiển thị trong Kênh Chung:";
  autoScroll = u"Tự động cuộn.";
  disableAutoScroll = u"Bỏ tự động cuộn.";
  reply = u"Trả lời";
  mailbox = u"Hộp thư";
  sendMail = u"Gởi thư";
  privateChat = u"Chat riêng";
  chatSystem = u"Hệ thống";
  chatNotification = u"Thông báo";
  chatReminder = u"Nhắc nhở";
  confirmDeleteMessagesWithPrefix = u"Bạn có muốn xóa tất cả tin nhắn liên quan tới ";
  sendMailMenuItem = u"Gởi thư";
  unmuteChat = u"Bỏ cấm chat";
  muteChat = u"Cấm chat";
  clanSendMail = u"Gởi thư";
  clanAnnouncement = u"Thông báo";
  mailSubjectLabel = u"Chủ đề:";
  senderLabel = u"Người gởi:";
  attachmentLabel = u"Đính kèm:";
  cannotDeleteMailWithAttachment = u"Không thể xóa thư có vật phẩm đính kèm.";
  confirmDeleteMail = u"Thư sau khi xóa sẽ không thể phục hồi, bạn có muốn tiếp tục không?";
  emptySubject = u"Chủ đề rỗng";
  send = u"Gởi";
  recipientLabel = u"Người nhận:";
  enterRecipientName = u"Nhập tên người nhận";
  invalidSubject = u"Chủ đề chưa đúng.";
  invalidRecipientName = u"Tên người nhận chưa đúng.";
  writeMail = u"Viết thư";
  mailRemainingPrefix = u"còn ";
  hasAttachment = u"có đính kèm";
  noMailToDelete = u"Không có thư để xóa.";
  enterSubject = u"Nhập chủ đề";
  mailSentSuccessfully = u"Đã gởi thư thành công.";
  partyChat = u"Chat nhóm";
  enterAnnouncementText = u"Nhập vào câu thông báo:";
  invalidAnnouncementInput = u"Câu thông báo chưa đúng.";
  worldChatCostsTwoGold = u"Sử dụng loa khi chat tin thế giới sẽ bị trừ 2 vàng.";
  mailLimitNote = u"(Tối đa 120 thư, nếu nhiều hơn hệ thống sẽ tự xóa và không đền bù)";
  crossServerChatCostsSevenGold = u"Chat tin liên server sẽ bị trừ 7 vàng.";
  confirmClaimAllMail = u"Bạn có đồng ý nhận tất cả thư không?";
  grantMicrophonePermission = u"Vui lòng cấp quyền sử dụng micro để gởi tin nhắn thoại.";
  microphoneNotReady = u"Thiết bị Mirco chưa sẵn sàng.";
  holdMicrophoneToRecord = u"Cần giữ nút Mirco ít nhất vài giây thì mới có thể ghi âm tin nhắn thoại";
  microphoneNotReadyRestart =
      u"Thiết bị Mirco chưa sẵn sàng, gắn hoặc cấp quyền cho Micro sau đó khởi động lại trò chơi thì mới có "
      u"thể thu âm được.";
  recordingVoiceMessage = u"Đang nhấn giữ nút Micro để ghi âm tin nhắn thoại...";
  recentRecipients = u"Danh sách gửi gần đây";
}

void Caption::LoadVNClan() {
  clan = u"Gia tộc";
  budgetSilver = u"bạc ngân sách";
  clanPrefix = u"Gia tộc: ";
  clanLeader = u"Tộc trưởng";
  clanViceLeader = u"Tộc phó";
  clanElder = u"Trưởng lão";
  positionTitlePrefix = u"Chức vụ: ";
  noClanLabel = u"Chưa có gia tộc";
  clanTitle = u"Gia tộc";
  confirmLeaveClan = u"Bạn có muốn rời khỏi gia tộc không?";
  confirmExpelPrefix = u"Bạn có muốn trục xuất ";
  fromClanQuestionSuffix = u" ra khỏi gia tộc không?";
  dismissFromPosition = u"Bãi chức";
  appointViceLeader = u"Bổ nhiệm tộc phó";
  appointElder = u"Bổ nhiệm trưởng lão";
  expel = u"Trục xuất";
  paySalary = u"Phát lương";
  withdrawFund = u"Rút quỹ";
  contributeFund = u"Góp quỹ";
  leaveClan = u"Rời gia tộc";
  clanNamePrefix = u"Tên gia tộc: ";
  levelProgressPrefix = u"Cấp: ";
  budgetPrefix = u"Ngân sách: ";
  foundedDatePrefix = u"Ngày thành lập: ";
  foundClan = u"Thành lập gia tộc";
  clanNameLabel = u"Tên gia tộc:";
  requestJoinClan = u"Xin vào gia tộc";
  inviteToClan = u"Mời vào gia tộc";
  enterClanName = u"Nhập tên gia tộc:";
  clanList = u"Danh sách gia tộc";
  ofClanInfix = u" của gia tộc ";
  clanInviteSuffix = u", muốn mời bạn gia nhập gia tộc, bạn có đồng ý không?";
  salaryRecipientPrefix = u"Người nhận lương: ";
  enterSalaryPrefix = u"Nhập tiền lương: ";
  invalidSalaryInput = u"Số tiền lương chưa đúng.";
  currentBudgetPrefix = u"Ngân sách đang có: ";
  enterFundSilverLabel = u"Nhập số bạc: ";
  invalidFundInput = u"Số bạc nhập vào chưa đúng.";
  clanColumn = u"Gia tộc";
  clanJoinRequestSuffix = u", muốn xin gia nhập gia tộc, bạn có đồng ý không?";
  unlockClanSkill = u"Khai mở";
  notEnoughBudgetToUnlockSkill = u"Không đủ bạc ngân sách để khai mở chiêu thức này.";
  confirmUnlockClanSkillCost =
      u"Khai mở sẽ tiêu hao # bạc ngân sách. Bạn có đồng ý khai mở chiêu thức này không.";
  clanLevelTooLowToUnlockSkill = u"Cấp bang hội chưa đạt yêu cầu để khai mở chiêu thức này.";
  transferClanLeadership = u"Nhường chức tộc trưởng";
  confirmTransferClanLeadership =
      u"Cấp gia tộc càng cao, khi nhường chức tộc trưởng sẽ bị trừ ngân sách càng lớn. Bạn có muốn nhường "
      u"chức tộc trưởng cho # không?";
  lockClanOption = u"- Khóa gia tộc";
  occupiedByClanFormat = u" : gia tộc # chiếm đóng";
  territoriesFormat = u": # lãnh thổ";
  territoryBonusInfo =
      u"Gia tộc chiếm được lãnh thổ sẽ được tăng thêm kinh nghiệm và bạc khóa khi đánh quái trong lãnh thổ "
      u"đó.";
  territoryBossInfo =
      u"Hoạt động diễn ra 18h-19h, boss lãnh thổ xuất hiện\n tại map quái cấp 42-70. Gia tộc kết liễu boss "
      u"sẽ chiếm lãnh thổ 24h";
}

void Caption::LoadVNParty() {
  relationships = u"Quan hệ";
  friends = u"Hảo hữu";
  party = u"Tổ đội";
  noPartyFoundInArea = u"Không tìm thấy nhóm trong cùng khu vực.";
  enterFriendNameToAdd = u"Nhập tên bạn hữu muốn thêm:";
  leaderboard = u"Bảng xếp hạng";
  addFriend = u"Kết bạn";
  partySupportRangePrefix = u"Phạm vi hỗ trợ đồng đội: ";
  member = u"Thành viên";
  friendsMenuItem = u"Hảo hữu";
  partyMenuItem = u"Tổ đội";
  inviteToParty = u"Mời vào nhóm";
  membersPrefix = u"Thành viên: ";
  inviteFriendSuffix = u" (mời kết bạn)";
  acceptFriendRequest = u"Nhận lời kết bạn";
  removeFriend = u"Xóa kết bạn";
  removeEnemy = u"Xóa thù địch";
  duel = u"Tỷ võ";
  vendetta = u"Cừu sát";
  enterChallengeTargetName = u"Nhập tên nhân vật muốn thách đấu:";
  enterBetAmount = u"Nhập số tiền cược:";
  tradeInviteSuffix = u"' muốn mời bạn giao dịch, bạn có đồng ý không?";
  friendRequestSentSuffix = u" đã gởi lời mời kết bạn.";
  partyInviteSuffix = u" mời bạn vào nhóm, bạn có đồng ý vào nhóm không?";
  duelRequestSuffix = u" muốn tỷ võ với bạn, bạn có đồng ý tỷ võ không?";
  arenaDuelRequestSuffix = u" muốn tỷ võ lôi đài với bạn, bạn có đồng ý tỷ võ ở lôi đài không?";
  duelStartedSuffix = u" và bạn bắt đầu tỷ võ.";
  vendettaEnabledPrefix = u"Bạn đã bật trạng thái cừu sát ";
  startedVendettaSuffix = u" đã bắt đầu cừu sát bạn.";
  vendettaCancelled = u"Cừu sát đã bị hủy.";
  cancelledVendettaSuffix = u" đã hủy cừu sát.";
  duelDrawSuffix = u" đã tỷ võ hòa nhau.";
  duelWonInfix = u" đã tỷ võ thắng ";
  joinPartyRequestSuffix = u" muốn xin vào nhóm, bạn có đồng ý không?";
  partyHeading = u"Nhóm";
  leaveParty = u"Rời nhóm";
  lockParty = u"Khóa nhóm";
  autoAcceptPartyRequests = u"Tự cho vào nhóm";
  createParty = u"Tạo nhóm";
  partyLeader = u"Nhóm trưởng";
  membersSuffix = u" thành viên)";
  transferPartyLeader = u"Nhường trưởng nhóm";
  kickFromParty = u"Đuổi khỏi nhóm";
  requestJoinParty = u"Xin vào nhóm";
  duelOverhead = u"Tỷ Võ";
  vendettaOverhead = u"Cừu Sát";
  deletedFriendInvitesFormat = u"Đã xoá # lời mời kết bạn";
  arena = u"Võ Đài";
  betSilver = u"Bạc cược";
  partyCountFormat = u"Tổ đội (#)";
  partyPrefix = u"Tổ đội: ";
}

}  // namespace Nuvero::Game::Localization
