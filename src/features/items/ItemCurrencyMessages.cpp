// The server's money, activity-point and experience values: stored on the character, with a chat
// notice, a toast and a floating number for what changed. A message cut short applies its zeros
// and says so in one log line.
#include <cstdint>
#include <memory>
#include <string>

#include "audio/SoundManager.h"
#include "core/Message.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "features/events/BachBaoRuongWindow.h"
#include "features/items/ItemMessageHandlers.h"
#include "features/shops/ExchangeWindows.h"
#include "features/shops/ShopWindows.h"
#include "features/social/MailboxWindow.h"
#include "game/GameScreen.h"
#include "game/QuestTracker.h"
#include "world/Character.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t NoticeChannel = 7;
constexpr int32_t ExperienceStyle = 6;
constexpr int32_t ActivityPointStyle = 12;
// Experience gains up to this much float without a chat line.
constexpr int64_t QuietExperienceGain = 1'000'000;
constexpr int32_t LevelUpEffectId = 84;
constexpr int32_t LevelUpSoundSlot = 23;

// Only logs: the handlers call it after their last fixed read and carry on, so missing fields are
// applied as zeros and not rejected.
void NoteIfCutShort(int32_t cmd, const Message& msg) {
  if (msg.RanPastEnd())
    Utils::Println("[Nuvero-Money] short message " + std::to_string(cmd) + ": its missing values read as 0");
}

// Plain digits without grouping; a negative value brings its own minus sign, so callers add only
// the "+".
std::u16string Decimal(int64_t value) {
  return TextUtils::FromUtf8(std::to_string(value));
}

// `to` - `from`, wrapping as 64-bit values do.
int64_t Difference(int64_t to, int64_t from) {
  // The subtraction is done unsigned because signed overflow is undefined in C++. For example, 100
  // to 40 gives -60.
  return static_cast<int64_t>(static_cast<uint64_t>(to) - static_cast<uint64_t>(from));
}

// The size of a difference, wrapping for the one value that has no positive twin.
int64_t Magnitude(int64_t delta) {
  // Negating as unsigned avoids the overflow of -delta: -5 becomes 5, while the lowest int64_t
  // comes back unchanged and still negative.
  return delta >= 0 ? delta : static_cast<int64_t>(0 - static_cast<uint64_t>(delta));
}

void AddChatNotice(const std::u16string& text) {
  const auto& notices = Character::currencyNotices;
  // The hook may be unset; the notice is then dropped.
  if (notices.addChatLog) notices.addChatLog(NoticeChannel, Caption::notification, text);
}

// Does nothing for a null character or an unset hook. The text is raised by the character's own
// floatingTextOffset.
void FloatOver(const std::shared_ptr<Character>& character, const std::u16string& text, int32_t style) {
  const auto& notices = Character::currencyNotices;
  if (character && notices.addFloatingText)
    notices.addFloatingText(text, character, character->floatingTextOffset, style);
}

// Commands -26 and -27: gold, silver and locked silver, without toasts; only one of the silvers floats.
void UpdateThreeCurrencies(int32_t cmd, Message& msg, bool silverFloats) {
  // These three amounts are 32-bit and come in this order, unlike the 64-bit value that
  // UpdateOneCurrency reads.
  const int32_t gold = msg.ReadInt();
  const int32_t silver = msg.ReadInt();
  const int32_t lockedSilver = msg.ReadInt();
  NoteIfCutShort(cmd, msg);
  const auto me = Character::GetInstance();
  me->UpdateVang(gold, false, false);
  // The second argument asks for a toast, the third for a floating number. Passing silverFloats
  // here and its negation below lets exactly one of the two silvers float.
  me->UpdateBac(silver, false, silverFloats);
  me->UpdateBacKhoa(lockedSilver, false, !silverFloats);
}

// Commands 90 to 93: one currency and whether to show a toast.
template <typename Update>
void UpdateOneCurrency(int32_t cmd, Message& msg, Update update) {
  // The value precedes the toast flag on the wire. The update callable only picks the setter, so
  // the four handlers share this reading order.
  const int64_t value = msg.ReadLong();
  const bool showToast = msg.ReadBoolean();
  NoteIfCutShort(cmd, msg);
  update(*Character::GetInstance(), value, showToast);
}

}  // namespace

// With no game screen or no window on top, the pointer is null, each dynamic_cast yields null and
// the answer is false.
bool ItemMessageHandlers::IsCurrencyLogHiddenByTopWindow() {
  const auto game = GameScreen::GetInstanceOrNull();
  const UiContainer* top = game ? game->GetTopWindow() : nullptr;
  return dynamic_cast<const MailboxWindow*>(top) != nullptr ||
         dynamic_cast<const TopUpPointsWindow*>(top) != nullptr ||
         dynamic_cast<const BachBaoRuongWindow*>(top) != nullptr ||
         dynamic_cast<const GoldShopWindow*>(top) != nullptr;
}

void ItemMessageHandlers::OnReceiveMoneyUpdateShowBac(Message& msg) {
  UpdateThreeCurrencies(-26, msg, true);
}

void ItemMessageHandlers::OnReceiveMoneyUpdateShowBacKhoa(Message& msg) {
  UpdateThreeCurrencies(-27, msg, false);
}

void ItemMessageHandlers::OnReceiveBacUpdate(Message& msg) {
  UpdateOneCurrency(90, msg, [](Character& me, int64_t v, bool toast) { me.UpdateBac(v, toast, true); });
}

void ItemMessageHandlers::OnReceiveBacKhoaUpdate(Message& msg) {
  UpdateOneCurrency(91, msg, [](Character& me, int64_t v, bool toast) { me.UpdateBacKhoa(v, toast, true); });
}

void ItemMessageHandlers::OnReceiveVangUpdate(Message& msg) {
  UpdateOneCurrency(92, msg, [](Character& me, int64_t v, bool toast) { me.UpdateVang(v, toast, true); });
}

// UpdateVangKhoa is called without a floating-number flag, unlike the other three setters.
void ItemMessageHandlers::OnReceiveVangKhoaUpdate(Message& msg) {
  UpdateOneCurrency(93, msg, [](Character& me, int64_t v, bool toast) { me.UpdateVangKhoa(v, toast); });
}

// Display only: the stored experience is left alone here and is replaced in OnReceiveExpUpdate.
void ItemMessageHandlers::OnReceiveExpGainText(Message& msg) {
  const int32_t amount = msg.ReadInt();
  NoteIfCutShort(-81, msg);
  FloatOver(Character::GetInstance(), u"+" + Decimal(amount), ExperienceStyle);
}

// The message carries the new total, not the gain, so the change is worked out against the stored
// exp before that is overwritten.
void ItemMessageHandlers::OnReceiveExpUpdate(Message& msg) {
  const int64_t value = msg.ReadLong();
  NoteIfCutShort(94, msg);
  const auto me = Character::GetInstance();
  std::shared_ptr<Character> target = me;
  const auto game = GameScreen::GetInstanceOrNull();
  // The character id is there only for experience that is not the player's own.
  if (msg.Available() >= 4) {
    const int32_t id = msg.ReadInt();
    // An id that finds no character ends the handler before anything is stored or the quest
    // tracker is refreshed.
    target = game ? game->GetCharById(id) : nullptr;
    if (!target) return;
  }
  // Must be read before exp is replaced below, or the level comparison would have no old value to
  // compare with.
  const int32_t oldLevel = target->Level();
  // The player's deTu, matched by idEntity, counts as the player's own. For other characters exp
  // is stored without notices or a level effect.
  const bool playersOwn = target->IsMe() || (me->deTu && me->deTu->idEntity == target->idEntity);
  if (playersOwn) {
    const int64_t delta = Difference(value, target->exp);
    const std::u16string amount = Utils::NumberFormat(Magnitude(delta));
    if (delta > 0) {
      // A gain of exactly 1,000,000 only floats; 1,000,001 also gets a chat line, provided the
      // currency log is allowed.
      if (Character::IsCurrencyLogAllowed() && delta > QuietExperienceGain)
        AddChatNotice(std::u16string(Caption::youReceived) + u" " + amount + u" " + Caption::experience);
      FloatOver(target, u"+" + Decimal(delta), ExperienceStyle);
    } else if (delta < 0) {
      // Losses have no quiet threshold: even -1 is written to the chat when the log is allowed.
      if (Character::IsCurrencyLogAllowed())
        AddChatNotice(std::u16string(Caption::youWereDeducted) + u" " + amount + u" " + Caption::experience);
      // No sign is added, since Decimal already writes the minus: a change from 500 to 450 floats
      // as "-50".
      FloatOver(target, Decimal(delta), ExperienceStyle);
    }
  }
  // Stored only after the difference is taken; an earlier assignment would make every delta 0.
  target->exp = value;
  if (playersOwn && target->Level() != oldLevel) {
    target->attachedEffects.push_back(
        std::make_shared<CompositeEffect>(LevelUpEffectId, target->cx, target->cy));
    // Nothing plays while the sound manager is paused.
    SoundManager::GetInstance().PlayBankSound(LevelUpSoundSlot);
  }
  // Runs whichever character's experience changed, and after the new value is in place.
  if (game && game->questTracker) game->questTracker->Refresh();
}

void ItemMessageHandlers::OnReceiveHoatLucUpdate(Message& msg) {
  const int32_t value = msg.ReadInt();
  NoteIfCutShort(-23, msg);
  const auto me = Character::GetInstance();
  // Widening to 64 bits first keeps the subtraction from overflowing an int. A change from 30 to
  // 50 gives a gain of 20.
  const int64_t gain = static_cast<int64_t>(value) - me->hoatLuc;
  me->hoatLuc = value;
  // The new value is already stored, so a decrease or an unchanged value is applied silently.
  if (gain <= 0) return;
  const std::u16string amount = Utils::NumberFormat(gain);
  const std::u16string text =
      std::u16string(Caption::youReceived) + u" " + amount + u" " + Caption::staminaWithDot;
  AddChatNotice(text);
  if (const auto& show = Character::currencyNotices.showMessage) show(text, -1);
  FloatOver(me, u"+" + amount, ActivityPointStyle);
}

}  // namespace Nuvero::Game
