// Texts of events, welfare, top-up and rankings.
#include "data/Caption.h"

namespace Nuvero::Game::Localization {

// Plain literals that can be assigned in any order. The spaces at the edges matter: prefixes end
// with one and suffixes begin with one, and that is the only gap between the text and its value.
// Dots inside numbers separate thousands, so "3.000" means three thousand.
void Caption::LoadVNEvents() {
  // The one-, two- and three-star variants are complete sentences that differ only in the number,
  // so a change of wording has to be made in all three.
  sameTypeBonusOneStar = u"Khi quay trúng cùng loại sẽ tăng thêm 1 sao phần thưởng";
  rankDealPackagePrefix = u"Gói Ưu Đãi Rank ";
  sameTypeBonusTwoStars = u"Khi quay trúng cùng loại sẽ tăng thêm 2 sao phần thưởng";
  sameTypeBonusThreeStars = u"Khi quay trúng cùng loại sẽ tăng thêm 3 sao phần thưởng";
  events = u"Sự kiện";
  topUpGold = u"Nạp vàng";
  topUpExchangeRateTable = u"Bảng tỉ lệ quy đổi nạp vàng";
  rankHeader = u"Hạng";
  accumulatedHeader = u"Tích lũy";
  staminaSuffix = u" hoạt lực";
  shellsSuffix = u" vỏ sò";
  unlucky = u"Bạn đã không may mắn";
  spinAgain = u"Quay tiếp";
  blessingSpinCountPrefix = u"Số lần chúc phúc: ";
  blessingAccumulatedPrefix = u"Tích lũy chúc phúc: ";
  blessingAccumulatedLevelPrefix = u"Cấp tích lũy: ";
  weeklyContributionPrefix = u"Cống hiến tuần: ";
  tryLuck = u"Thử vận may";
  accumulatedPointsPrefix = u"Tích lũy: ";
  featsPrefix = u"Chiến tích: ";
  showOnlineOnly = u"Chỉ hiện online";
  // Has a closing dot and no leading space, unlike staminaSuffix, so the two cannot be swapped.
  staminaWithDot = u"hoạt lực.";
  featsColumn = u"Chiến tích";
  diligenceColumn = u"Chuyên cần";
  match = u"Trận đấu";
  winsColumn = u"thắng";
  lossesColumn = u"thua";
  // Ends in a space without a colon, unlike most prefixes here.
  matchTimePrefix = u"Thời gian thi đấu ";
  chooseTopUpAmount = u"Chọn mệnh giá nạp";
  accumulatedTopUp = u"Tích lũy nạp";
  // Only "#", the player's points, is filled in. The reward steps are fixed text, from 200.000
  // points for 20 locked gold up to 10.000.000 for 2.200, so they must be edited here when the
  // rewards change.
  accumulatedTopUpRewardsInfo =
      u"Bạn đã tích lũy # điểm nạp, qua ngày đầu tiên của tháng điểm tích lũy sẽ trở về 0. Sau khi nhận "
      u"thưởng điểm tích lũy cũng sẽ bị giảm đi\n- 200.000: 20 vàng khóa\n- 500.000: 60 vàng khóa\n"
      u"- 1.000.000: 150 vàng khóa\n- 2.000.000: 350 vàng khóa\n- 5.000.000: 1.000 vàng khóa\n"
      u"- 10.000.000: 2.200 vàng khóa";
  topUpPriceTable = u"Bảng Giá Nạp";
  welfare = u"Phúc lợi";
  claimWelfare = u"Nhận";
  onlineTimeTodayPrefix = u"Thời gian trực tuyến hôm nay: ";
  consecutiveOnlinePrefix = u"Số ngày trực tuyến liên tục: ";
  onlineStreakResetNote = u"(Nếu một ngày không trực tuyến, số ngày liên tục sẽ tính lại từ đầu)";
  welfareCurrentLevelPrefix = u"Cấp hiện tại: ";
  accumulatedTopUpPrefix = u"Đã nạp tích lũy: ";
  totalRanksOnServerPrefix = u"Tổng số Rank trên máy chủ: ";
  rankGoalRewardNote = u"Khi tổng số Rank trên máy chủ đạt mốc, mọi người chơi đều nhận được phần thưởng.";
  topRaceNotOpen = u"Sự kiện đua top này chưa mở";
  // "#" stands in the middle: rank 5 gives "Rank 5 trở lên mới được sử dụng tính năng này".
  requiresRankFormat = u"Rank # trở lên mới được sử dụng tính năng này";
  topUpGift = u"Quà nạp";
  rankGift = u"Quà Rank";
  monthlyCard = u"Thẻ tháng";
  invest = u"Đầu tư";
  consecutiveTopUpDaysFormat = u"Đã nạp liên tục # ngày";
  eventEnded = u"Hiện tại sự kiện này đã kết thúc";
  // The first half of a sentence that singleTopUpRuleLine2 completes; the Alt pair below is split
  // in the same way. Each half makes sense only with its partner.
  singleTopUpRuleLine1 = u"- Mỗi lần nạp đạt mệnh giá sẽ nhận được";
  singleTopUpRuleLine2 = u"phần thưởng tương ứng với mệnh giá đó.";
  singleTopUpRuleAltLine1 = u"- Mỗi mệnh giá chỉ nhận thưởng một lần";
  singleTopUpRuleAltLine2 = u"trong suốt thời gian sự kiện.";
  highestServerRankPrefix = u"Rank cao nhất máy chủ: ";
  topUpSpinCountPrefix = u"Số lần quay: ";
  topUpSpinRewardPrefix = u"Phần thưởng: ";
  // Begins with " * " to follow an amount, as in "200 * tỉ lệ quay được". This matches
  // topUpSpinRulesInfo, where the reward is the gold topped up times the rate spun.
  spinRateSuffix = u" * tỉ lệ quay được";
  // The card's figures are spread over several texts and have to agree: 300 gold buys 300 locked
  // gold at once and 100 a day for 30 days, 300 + 30 × 100 = 3.300 in all.
  monthlyCardPrice = u"Giá: 300 vàng";
  monthlyCardRewardsLabel = u"Phần thưởng thẻ tháng:";
  monthlyCardInstantReward = u"- Nhận ngay 300 vàng khóa";
  monthlyCardDailyReward = u"- Mỗi ngày nhận 100 vàng khóa";
  monthlyCardDuration = u"- Thời hạn: 30 ngày";
  monthlyCardExpiryPrefix = u"Thẻ tháng còn hạn đến: ";
  permanentCardPrice = u"Giá: 3.000 vàng";
  permanentCardRewardsLabel = u"Phần thưởng thẻ vĩnh viễn:";
  permanentCardInstantReward = u"- Nhận ngay 3.000 vàng khóa";
  permanentCardDailyReward = u"- Mỗi ngày nhận 100 vàng khóa";
  permanentCardDuration = u"- Thời hạn: vĩnh viễn";
  // The same words as monthlyCardDailyReward and permanentCardDailyReward without the "- "; a new
  // daily amount has to be entered in all three.
  dailyHundredLockedGold = u"Mỗi ngày nhận 100 vàng khóa";
  totalMonthlyCardsOnServerPrefix = u"Tổng số thẻ tháng trên máy chủ: ";
  monthlyCardGoalRewardNote =
      u"Khi tổng số thẻ tháng trên máy chủ đạt mốc, mọi người chơi đều nhận được phần thưởng.";
  investPrice = u"Giá: 1.000 vàng";
  investForRewards = u"Đầu tư để nhận vàng khóa khi lên cấp";
  totalInvestmentsOnServerPrefix = u"Tổng số lượt đầu tư trên máy chủ: ";
  investGoalRewardNote =
      u"Khi tổng số lượt đầu tư trên máy chủ đạt mốc, mọi người chơi đều nhận được phần thưởng.";
  rankRewardRulesInfo =
      u"Đạt Rank càng cao, phần thưởng nhận được càng lớn. Mỗi mốc Rank chỉ nhận thưởng một lần.";
  topUpSpinRulesInfo =
      u"Mỗi lần nạp vàng sẽ nhận được lượt quay, phần thưởng nhận được bằng số vàng nạp nhân tỉ lệ quay "
      u"được.";
  rankDealFastUnlock = u"Ưu đãi Rank mở nhanh chức năng";
  noDiscountEvent = u"Hiện tại chưa có sự kiện khuyến mãi giảm giá vật phẩm";
  staminaPrefix = u"Hoạt lực ";
  luck = u"Vận may";
  // One sentence cut into three fields by width; the breaks fall in mid-phrase, so the lines need
  // to appear together and in order.
  pillsWeeklyNoteLine1 = u"- Đan dược ở máy chủ Ver Evur chỉ";
  pillsWeeklyNoteLine2 = u"được sử dụng trong tuần, đừng chuyển";
  pillsWeeklyNoteLine3 = u"quá nhiều sẽ bị lãng phí.";
  milestonesOncePerEvent = u"Mỗi mốc chỉ nhận được một lần trong mỗi đợt sự kiện.";
  newYearGreeting = u"Chúc tết";
  luckyMoney = u"Mừng tuổi";
  accumulatedSpinPointsFormat = u"Tích lũy: # điểm vòng quay";
  // The leading space and the parentheses let it be attached to another text: 2 gives " (lượt thu
  // nạp trong ngày còn 2)".
  dailyRecruitRemainingFormat = u" (lượt thu nạp trong ngày còn #)";
  doubleWelfareUntilPrefix = u"Nhân đôi phúc lợi đến: ";
}

}  // namespace Nuvero::Game::Localization
