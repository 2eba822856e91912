#include "core/level/script.h"
#include "platform/render/camera.h"

namespace penny {
namespace {

/// Out of work and in tears, Penny hears of a job at the pool, and answers the manager's three questions.
class Sublevel45 final : public SubLevel {
 public:
  Sublevel45() {
    NameScenes(&Sublevel45::Scene1StartSequence, &Sublevel45::Scene2StartSequence, &Sublevel45::Scene3StartSequence);
  }

 private:
  // The last question looks at the whole length of the pool, from further back.
  static constexpr float kCameraOnThePoolX = 2.8;
  static constexpr float kCameraOnThePoolY = 5.1;
  static constexpr float kWholePoolInView = 11.5;
  // The throw, as drawn in her "throws_ring".
  static constexpr Seconds kTakesTheRing = 0.15s;
  static constexpr Seconds kThrowsTheRing = 0.4s;
  static constexpr Seconds kRingFlight = 0.9s;
  static inline const Vec3 kRingLeavesHerHand{1.5, 4.7, 0};
  static inline const Vec3 kRingAtHisChest{0, 3.5, 0};
  static constexpr float kRingFliesThisHigh = 1.6;
  static constexpr float kRingHeldScale = 0.68;
  // In her "climbs_the_chair", she is up on its seat and blows the whistle.
  static constexpr Seconds kWhistleBlown = 0.9s;

  Ref<Character> character{this, "character"};
  /// His figure stands mirrored below this node, so that he faces her until the script turns him away.
  Ref<Node> manager{this, "manager"};
  Ref<Skeleton> managerFigure{this, "managerFigure"};
  Field<Art> floatSprite{this, "floatSprite"};
  Field<Art> megaphoneSprite{this, "megaphoneSprite"};
  Ref<Node> intro{this, "intro"};
  Ref<Node> scene{this, "scene"};
  Ref<Node> managerStartPosition{this, "managerStartPosition"};
  Ref<Sprite> fadeIn{this, "fadeIn"};
  Ref<Node> swimmer{this, "swimmer"};
  Ref<Node> splashes{this, "splashes"};
  Ref<Node> rescueRing{this, "rescueRing"};
  Ref<Node> confetti{this, "confetti"};
  /// Rides on her origin; the last question looks at the whole pool.
  Ref<Camera> camera{this, "camera"};

  // Question 1: why her

  Sequence Scene1StartSequence() {
    PlayLooping(character, MAIN_CRYING);
    Say(character, "PoolInterview_1_MAINGIRL_1", 1.5s);
    co_await 1.8s;

    PlayLooping(character, "Kitchen Level/Level 2/4_call_the_pizza");
    co_await 0.6s;
    co_await Say(character, "PoolInterview_1_MAINGIRL_2", 2.5s);
    co_await Say(character, "PoolInterview_1_MAINGIRL_3", 1.5s);

    PlayLooping(character, MAIN_HAPPY_IDLE);
    co_await 0.4s;

    tween::Fade(fadeIn, 1, 0.4s).Linear();
    co_await 0.5s;

    Hide(intro);
    Attach(character, scene);
    co_await 0.2s;

    tween::Fade(fadeIn, 0, 0.2s).Linear();
    co_await 0.2s;
    co_await Say(manager, "PoolInterview_1_MANAGER_1", 1.8s);

    Ask("PoolInterview_1_MANAGER_2", {Answer("PoolInterview_1_MAINGIRL_4", &Sublevel45::WhyCor),
                                      Answer("PoolInterview_1_MAINGIRL_5", &Sublevel45::YoungCor)});
  }

  Sequence YoungCor() {
    co_await RightAnswer("PoolInterview_2_MANAGER_1", 2s);

    Start(&Sublevel45::Scene2StartSequence);
  }

  Sequence WhyCor() {
    co_await WrongAnswer(MAIN_ANGRY_IDLE2, "PoolInterview_1_MANAGER_3");

    Fail();
  }

  // Question 2: what to throw to someone in trouble in the water

  Sequence Scene2StartSequence() {
    co_await NextFrame{};

    PlayLooping(swimmer, "drowning");
    Show(splashes);
    AskAgain("PoolInterview_2_MANAGER_2",
             {Picture(floatSprite, &Sublevel45::FloatCor), Picture(megaphoneSprite, &Sublevel45::MegaphoneCor)});
  }

  Sequence FloatCor() {
    Start(&Sublevel45::ThrowTheRing);
    co_await RightAnswer("PoolInterview_3_MANAGER_1", 2s);

    Start(&Sublevel45::Scene3StartSequence);
  }

  Sequence MegaphoneCor() {
    Start(&Sublevel45::ShoutAtTheSwimmer);
    co_await WrongAnswer(MAIN_HAPPY_IDLE, "PoolInterview_2_MANAGER_3");

    ShowContinue();
  }

  /// She shouts to him through the megaphone, and he goes on floundering.
  Sequence ShoutAtTheSwimmer() {
    co_await NextFrame{};

    PlayOnce(character, "shouts_through_megaphone");
  }

  /// She takes the ring from the lifeguard's chair and throws it to the swimmer, who catches hold of it and floats
  /// on it, safe; the water calms.
  Sequence ThrowTheRing() {
    co_await NextFrame{};

    PlayOnce(character, "throws_ring");
    co_await kTakesTheRing;

    Hide(rescueRing);
    co_await (kThrowsTheRing - kTakesTheRing);

    const Vec3 hisHands = PositionOf(swimmer) + kRingAtHisChest;
    PlaceAt(rescueRing, PositionOf(character->origin) + kRingLeavesHerHand);
    SetOrder(rescueRing, Layer::Front);
    Show(rescueRing);
    tween::Jump(rescueRing, hisHands, kRingFliesThisHigh, 1, kRingFlight);
    tween::RotateZ(rescueRing, -360, kRingFlight).Linear();
    tween::Scale(rescueRing, kRingHeldScale, kRingFlight).Linear();
    co_await kRingFlight;

    Hide(rescueRing, splashes);
    PlayLooping(swimmer, "holds_ring");
  }

  // Question 3: the size of the pool

  Sequence Scene3StartSequence() {
    co_await NextFrame{};

    tween::MoveLocalX(camera, kCameraOnThePoolX, 0.6s).Eased(Ease::InOutQuad);
    tween::MoveLocalY(camera, kCameraOnThePoolY, 0.6s).Eased(Ease::InOutQuad);
    tween::Value(camera, *camera->orthographicSize, kWholePoolInView, 0.6s).Eased(Ease::InOutQuad);
    AskAgain("PoolInterview_3_MANAGER_2", {Answer("PoolInterview_3_MAINGIRL_1", &Sublevel45::WrongSizeCor),
                                           Answer("PoolInterview_3_MAINGIRL_2", &Sublevel45::CorrectSizeCor)});
    PlayLooping(character, "times_the_length");
    Start(&Sublevel45::PointDownThePool);
  }

  /// He points down the pool as he asks, once he stands in his place: after a continue, when he has walked back in.
  Sequence PointDownThePool() {
    co_await NextFrame{};
    co_await NextFrame{};
    if (managerFigure->AnimationName() == "walks_back_in") co_await AnimationOf(managerFigure);

    const std::string_view standing = managerFigure->AnimationName();
    if (standing == "Fire Level/idle" || standing == "at_ease") PlayLooping(manager, "points_down_the_pool");
  }

  Sequence CorrectSizeCor() {
    Start(&Sublevel45::HandOverTheWhistle);
    co_await RightAnswer("PoolInterview_3_MANAGER_3", 1.5s);

    Success();
  }

  Sequence WrongSizeCor() {
    co_await WrongAnswer(MAIN_HAPPY_IDLE, "PoolInterview_2_MANAGER_3");

    ShowContinue();
  }

  /// Once she has cheered, he tosses her the lifeguard's whistle; she climbs the lifeguard's chair with it and blows
  /// it from the seat, and the confetti flies.
  Sequence HandOverTheWhistle() {
    co_await 0.4s;
    co_await NextFrame{};
    co_await AnimationOf(character);

    PlayOnce(manager, "tosses_whistle");
    PlayOnce(character, "climbs_the_chair");
    co_await kWhistleBlown;
    Show(confetti);
  }

  // Asking, and answering

  /// The question stays up while she thinks, and the choices until one is picked.
  void Ask(const std::string& question, std::initializer_list<Choice> answers) {
    Say(manager, question, 30s);
    PlayLooping(character, MAIN_CURIOUS_IDLE);
    Offer(answers);
  }

  /// After a wrong answer he has walked off: a replay finds him back in his place, facing her.
  void AskAgain(const std::string& question, std::initializer_list<Choice> answers) {
    PlayLooping(manager, "Fire Level/idle");
    PlaceAt(manager, managerStartPosition);
    TurnBack(manager);
    Ask(question, answers);
  }

  /// Her answer cuts the question short; she cheers, and he says so. A right one before the last moves on.
  Sequence RightAnswer(const std::string& reaction, Seconds hold) {
    Hush(manager);
    PlayLooping(character, MAIN_HAPPY_IDLE);
    co_await 0.4s;

    currentSublevel + 1 < subLevelCount ? MarkRightAndAdvance() : MarkRight();
    HideBar();
    co_await PlayOnce(character, MAIN_VICTORY);

    PlayLooping(character, MAIN_HAPPY_IDLE);
    co_await Say(manager, reaction, hold);
  }

  /// He frowns, tells her why, and walks off; the bar stays until he goes.
  Sequence WrongAnswer(std::string_view firstPose, const std::string& reaction) {
    Hush(manager);
    PlayLooping(character, firstPose);
    co_await 0.4s;

    PlayLooping(character, MAIN_CURIOUS_IDLE);
    PlayLooping(manager, "Fire Level/idle_angry");
    co_await 1s;

    Say(manager, reaction, 1.5s);
    PlayLooping(character, MAIN_CRYING);
    co_await 1.5s;

    PlayLooping(manager, "Grocery level/Lv1/1_walk", 2);
    TurnAround(manager);
    tween::MoveX(manager, 10, 1s).Relative().Linear();
    MarkWrong();
    HideBar();
    co_await 1s;
  }
};

REGISTER_COMPONENT(Sublevel45);

}  // namespace
}  // namespace penny
