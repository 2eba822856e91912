/*
 * Builds the made-up series that the flow tests play and the helpers that move through it. The
 * scene files are written to a temporary folder and handed to the harness as fixtures; their
 * levels run FlowLevel, whose two answers lead to the win, restart or continue screens. Observe
 * puts recorders in place of the device and analytics services and counts scene changes, and
 * RunThroughLoad relies on that count.
 */
#include "game/flow/flow_fixture.h"

#include "core/level/sub_level.h"
#include "platform/render/text.h"
#include "platform/scene/registry.h"
#include "platform/scene/scenes.h"
#include "support/temp_folder.h"

namespace penny {
namespace {

class FlowLevel final : public SubLevel {
 public:
  // Both scenes run the same sequence; `currentSublevel`, counted from 0, tells the answers which
  // one is up.
  FlowLevel() { NameScenes(&FlowLevel::Ask, &FlowLevel::Ask); }

 private:
  void CheckOutVIPLevel() override { OfferPremiumStory(0); }

  Sequence Ask() {
    co_await 0.5s;
    Offer({Answer("NEXT", &FlowLevel::Right), Answer("RETRY", &FlowLevel::Wrong)});
  }

  // In scene 0 a right answer advances and asks again; in scene 1 it wins the level.
  void Right() {
    HideBar();
    if (currentSublevel == 1) return Success();
    MarkRightAndAdvance();
    Start(&FlowLevel::Ask);
  }

  void Wrong() {
    HideBar();
    MarkWrong();
    // A loss in the first scene fails at once, as there is no progress to save; in the second the
    // player is offered to continue.
    currentSublevel == 0 ? Fail() : ShowContinue();
  }
};

REGISTER_COMPONENT(FlowLevel);

const TempFolder& Series() {
  // Static, so the folder is written once, on first use, and its path stays valid for later games
  // and relaunches. A level's number is its place in `levelOrder`: the fourth entry is Teaser, the
  // tenth and nineteenth are Finale.
  static const TempFolder folder({
      {"scenes/Plain.yaml", "level: {FlowLevel: {subLevelCount: 2}}\nwall: {tag: BG, Sprite: ui/icons#home}"},
      {"scenes/Teaser.yaml", "level: {FlowLevel: {subLevelCount: 2, vipAtEnd: true}}"},
      {"scenes/Finale.yaml", "level: {FlowLevel: {subLevelCount: 2, isEndOfChapter: true}}"},
      {"scenes/StoryStart.yaml", "level: {FlowLevel: {subLevelCount: 2, isVipLevel: true}}"},
      {"scenes/StoryEnd.yaml", "level: {FlowLevel: {subLevelCount: 2, isVipLevel: true, isEndOfVipStory: true}}"},
      {"scenes/Standalone.yaml", R"(
ui:
  Canvas: ~
  UiController: {spriteRight: ui/icons#check, spriteWrong: ui/icons#cross}
  children:
    imgChoiceResult: {Image: ~, active: false}
    wrong: {use: plate_button, at: [0, 400], Button: {onClick: {ShowCoiceResult: false}}}
    more: {use: plate_button, at: [0, 200], Button: ShowButtons}
    buttons: {scale: 0, children: {again: {use: plate_button, Button: Retry}}}
)"},
      {"scenes/pieces/game_manager.yaml", R"(
GameManager:
  levelOrder: [Plain, Plain, Plain, Teaser, Plain, Plain, Plain, Plain, Plain, Finale,
               Plain, Plain, Plain, Plain, Plain, Plain, Plain, Plain, Finale, Plain]
  vipLevels: [{id: 1, title: NEXT, coverImage: ui/icons#crown, scenes: [StoryStart, StoryEnd]}]
  unlockableSkins: [Sporty, Pirate]
  unlockableContent: [{id: sofa2, item: ui/icons#sofa, rewardType: sofa_reward_level}]
children:
  globalUI: {use: global_ui}
  debugPanel: {use: debug/panel}
)"},
  });
  return folder;
}

}  // namespace

FlowGame::FlowGame(const std::string& settings)
    : Harness({.fixtures = {Series().Path()}, .settings = "ads.interstitial.noFill: true\n" + settings}) {
  Observe();
}

// Relaunch calls this again between Restart and Launch. The events start afresh there, while the
// opened links go on adding up.
void FlowGame::Observe() {
  events_.sent.clear();
  Services::Current()->Provide<DeviceBackEnd>(device_);
  Service<Scenes>().activeSceneChanged.Subscribe(&listener_, [this] {
    ++loadCount_;
    // Only now, since a launch provides the offline SDKs.
    Services::Current()->Provide<SocialEvents>(events_);
  });
}

void FlowGame::EventRecorder::Send(const std::string& event, const EventParameters& parameters) {
  // Keeps just the first parameter: an int 4 sent with "Level Started" is stored as "Level
  // Started: 4", and an event without parameters as its bare name.
  if (parameters.empty()) return sent.push_back(event);
  const EventValue& value = parameters.front().second;
  const int* number = std::get_if<int>(&value);
  sent.push_back(event + ": " + (number != nullptr ? std::to_string(*number) : std::get<std::string>(value)));
}

void FlowGame::Relaunch(Seconds later) {
  Restart(later);
  Observe();
  Launch();
  RunUntilScene("Lobby");
}

void FlowGame::StartLevel(int level, int unlocked) {
  GameManager::SetMaxUnlockedLevel(unlocked);
  LaunchInto("Lobby");
  GameManager::Instance->LoadLevel(level);
  RunThroughLoad();
}

void FlowGame::RunThroughLoad() {
  // `before` is taken when this is called, so call it before the scene changes; a load already
  // over is not counted, and the wait ends in an error after 10 s.
  if (!RunUntil([this, before = loadCount_] { return loadCount_ > before; }, 10s))
    throw HarnessError("no scene was loaded");
  RunUntilScene(SceneName());
}

void FlowGame::Win() {
  Pick("0");
  Pick("0");
}

void FlowGame::LoseSecondScene() {
  Pick("0");
  Pick("1");
}

std::string FlowGame::TextOf(const std::string& name) { return Get<Text>(name).text; }

bool FlowGame::IsCrossPromotionShown() { return IsShown("promotion"); }

}  // namespace penny
