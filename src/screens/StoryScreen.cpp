/*
 * Plays a story as pages of conversation and hands over to the game screen once the conversation
 * is closed. Init turns the title and text into pages and opens the dialog; Update then watches
 * for the dialog to leave the top of the windows and waits one tick before the handover. Paint
 * reads the same countdown and drops the background while it runs, so both depend on how
 * exitCountdown moves between 0 and 1.
 */
#include "screens/StoryScreen.h"

#include <exception>

#include "core/ClientFlow.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/DataNameChar.h"
#include "data/PlayerRecords.h"
#include "net/GameService.h"
#include "render/GameImage.h"
#include "render/ResourceUtils.h"
#include "screens/PreGameScreen.h"
#include "ui/TutorialPointer.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// The search resumes behind the inserted text, so a replacement that contains the searched symbol
// is not expanded again and the loop ends.
void ReplaceAll(std::u16string& text, std::u16string_view from, const std::u16string& to) {
  for (size_t at = text.find(from); at != std::u16string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// Gender 1 takes entry 1 and every other value entry 0. A table too short gives empty text, which
// simply removes the placeholder.
std::u16string ByGender(const std::vector<std::u16string>& table, int32_t playerGender) {
  const size_t gender = playerGender == 1 ? 1 : 0;
  return gender < table.size() ? table[gender] : std::u16string();
}

}  // namespace

StoryScreen::StoryScreen(int32_t id, std::u16string storyTitle, std::u16string storyText)
    : storyId(id), title(std::move(storyTitle)), text(std::move(storyText)) {}

// The # step has to come first: the colour codes inserted for $ contain # themselves and would
// otherwise be replaced by the name.
std::u16string StoryScreen::ReplacePlaceholders(std::u16string page) {
  const std::u16string name = PlayerRecords::CurrentPlayerName();
  const int32_t classId = PlayerRecords::CurrentPlayerClassId();
  const int32_t gender = PlayerRecords::CurrentPlayerGender();
  const auto& classes = DataCenter::GetInstance().charClassNames;
  std::u16string className;
  if (classId >= 0 && static_cast<size_t>(classId) < classes.size() && classes[classId])
    className = classes[classId]->name;
  ReplaceAll(page, u"#", u"c#green" + name + u"c#white");
  ReplaceAll(page, u"$", u"c#blue" + className + u"c#white");
  ReplaceAll(page, u"*", ByGender(Caption::youPronounCapByGender, gender));
  ReplaceAll(page, u"&", ByGender(Caption::youPronounByGender, gender));
  ReplaceAll(page, u"^", ByGender(Caption::elderTitleCapByGender, gender));
  ReplaceAll(page, u"%", ByGender(Caption::elderTitleByGender, gender));
  ReplaceAll(page, u"~", ByGender(Caption::siblingPronounByGender, gender));
  ReplaceAll(page, u"_", ByGender(Caption::teacherPronounByGender, gender));
  return page;
}

std::vector<ConversationPage> StoryScreen::BuildPages(const std::u16string& storyTitle,
                                                      const std::u16string& storyText) {
  std::vector<ConversationPage> pages;
  // The title skips ReplacePlaceholders, which would take the # in these colour codes for the
  // player's name.
  pages.push_back({u"c#yellow" + storyTitle + u"\nc#white", 2});
  size_t start = 0;
  while (true) {
    // The separator is the two characters backslash and n, hence the step of 2 below. For example,
    // "5@Hi\n-1@Yes" gives "Hi" on side 0 and "Yes" on side 1. An empty text still gives one empty
    // page.
    const size_t end = storyText.find(u"\\n", start);
    std::u16string page =
        storyText.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start);
    ConversationPage built{u"", 2};
    const size_t at = page.find(u'@');
    if (at != std::u16string::npos) {
      const int32_t speaker = std::stoi(TextUtils::ToUtf8(page.substr(0, at)));
      built.side = static_cast<int8_t>(speaker < 0 ? 1 : 0);
      page = page.substr(at + 1);
    }
    built.text = ReplacePlaceholders(std::move(page));
    pages.push_back(std::move(built));
    if (end == std::u16string::npos) break;
    start = end + 2;
  }
  return pages;
}

void StoryScreen::Init() {
  MainScreen::Init();
  backgroundImage = ResourceUtils::LoadResourceImage("a", this);
  OpenWindow(std::make_shared<ConversationDialog>(this, BuildPages(title, text)));
}

void StoryScreen::Update() {
  auto* flow = ClientFlow::Installed();
  if (flow != nullptr) flow->UpdateGameScreen();
  // The tick that finds the dialog gone only sets the countdown to 1; the next tick changes the
  // screen.
  if (exitCountdown < 1) {
    if (!dynamic_cast<ConversationDialog*>(GetTopWindow())) exitCountdown = 1;
  } else if (exitCountdown-- == 1) {
    if (flow != nullptr) flow->ShowGameScreen();
    if (storyId == 0) {
      try {
        // The game screen has already been requested, so a failed report is logged and does not
        // hold the player here.
        GameService::FinishIntroStory();
      } catch (const std::exception& error) {
        Utils::Println(error);
      }
    }
  }
  if (auto& pointer = DataCenter::GetInstance().tutorialPointer) pointer->isVisible = false;
}

bool StoryScreen::RunFrameLogic() {
  return PreGameScreen::TickLogoutCountdown();
}

void StoryScreen::Paint(Graphics& g) {
  if (!RunFrameLogic()) return;
  PreGameScreen::PaintCover(g, backgroundImage);
  ReleaseBackgroundWhenLeaving();
}

void StoryScreen::ReleaseBackgroundWhenLeaving() {
  // Runs after the cover is painted, so the image is still there for this frame; later frames hand
  // PaintCover an empty pointer.
  if (exitCountdown < 1 || !backgroundImage) return;
  backgroundImage->Dispose();
  backgroundImage.reset();
}

}  // namespace Nuvero::Game
