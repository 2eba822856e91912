/*
 * Plays three scenes as coroutines: each start sequence sets the stage, speaks a line and lights
 * up its two choices, and the handler of the chosen prop hides that prop and acts out the result.
 * In the first two scenes a right answer marks progress and walks her on, and her arrival starts
 * the next scene; in the third it ends in Success. A wrong answer ends in Fail or a continue
 * prompt. Scenes 2 and 3 first put back the props that their handlers hid or moved, so they can be
 * entered again.
 */
#include "core/level/script.h"

namespace penny {
namespace {

/// A stroll across town, past a dangling kid, the last guest of a party and an old man who never looks up.
class Sublevel8 final : public SubLevel {
 public:
  Sublevel8() {
    NameScenes(&Sublevel8::StartSequenceScene1, &Sublevel8::StartSequenceScene2, &Sublevel8::StartSequenceScene3);
    ExposeChoice("Ladder", &Sublevel8::LadderCor);
    ExposeChoice("Honk", &Sublevel8::HonkCor);
    ExposeChoice("TrashCan", &Sublevel8::TrashCanCor);
    ExposeChoice("Pants", &Sublevel8::PantsCor);
    ExposeChoice("Wood", &Sublevel8::WoodCor);
    ExposeChoice("Shovel", &Sublevel8::ShovelCor);
  }

 private:
  // Draw orders, low to high: the plank leans at 4 and lies at 2, while the old man starts at 2
  // and is raised to 5 for his stroll past her.
  static constexpr int kUnderfoot = 2;
  static constexpr int kInFront = 4;
  static constexpr int kPassingBy = 5;
  static constexpr int kShovelfuls = 5;
  /// How far down the pavement he drifts on his stroll past her.
  static constexpr float kNearSide = 1.6F;

  Ref<Character> character{this, "character"};
  Ref<Skeleton> kid{this, "kid"};
  Ref<Skeleton> drunk{this, "drunk"};
  Ref<Skeleton> ladder_s{this, "ladder_s"};
  Ref<Skeleton> old{this, "old"};
  Ref<Node> ladder{this, "ladder"};
  Ref<Node> honk{this, "honk"};
  /// Dad's, until the horn wakes him.
  Ref<Node> snores{this, "snores"};
  Ref<Node> trashCan{this, "trashCan"};
  Ref<Node> pants{this, "pants"};
  Ref<Node> wood{this, "wood"};
  Ref<Node> shovel{this, "shovel"};
  Ref<Sprite> crackFill{this, "crackFill"};
  /// Stars where she lets go of the shovel.
  Ref<Node> puff{this, "puff"};
  Ref<Node> girlLadderPosition{this, "girlLadderPosition"};
  Ref<Node> girlScene2WalkPosition{this, "girlScene2WalkPosition"};
  Ref<Node> girlScene3WalkPosition{this, "girlScene3WalkPosition"};
  Ref<Node> woodDropPosition{this, "woodDropPosition"};
  Ref<Node> oldFallPosition{this, "oldFallPosition"};
  Vec3 woodStartPosition{};
  Vec3 oldStartPosition{};
  /// The plank leans on a wall until it is laid flat.
  Vec3 woodStartRotation{};

  // The poses are recorded ahead of the base call, so that anything it sets going already finds
  // them filled. Scene 3 restores the plank and the old man from them.
  void OnFirstFrame() override {
    woodStartPosition = PositionOf(wood);
    woodStartRotation = NodeArg(wood)->Rotation();
    oldStartPosition = PositionOf(old);
    SubLevel::OnFirstFrame();
  }

  // Scene 1: the kid on the sill

  Sequence StartSequenceScene1() {
    PlayLoop(Clips::FemaleAfraidLoop);
    co_await 1s;
    co_await Say(character, "FallingKid_1_MAINGIRL_1", 3s);

    HighlightChoices(0);
  }

  Sequence LadderCor() {
    StopLoop();
    Hide(ladder);
    PlayLooping(character, "Lv_05/walk_Ladder");
    character->MoveTo(girlLadderPosition, Call(&Sublevel8::LadderFailCor));
    co_return;
  }

  Sequence LadderFailCor() {
    co_await PlayLooping(character, "Lv_05/Ladder_release");

    Show(ladder_s);
    PlayOnce(kid, "Lv_05/SC02/Kid_fail");
    PlayLooping(character, MAIN_HAPPY_IDLE);
    co_await (AnimationOf(kid) / 2);

    PlayClip(Clips::CartoonWhistleDown);
    tween::MoveY(kid, -6, 0.4s).Relative();
    PlayLoop(Clips::FemaleAfraidLoop);
    PlayLooping(character, MAIN_AFRAID);
    MarkWrong();
    co_await 1s;

    StopLoop();
    Fail();
  }

  Sequence HonkCor() {
    StopLoop();
    Hide(honk);
    // The clip is cut by quarters: with 8 s of animation the horn sounds at 2 s and the kid is
    // saved at 6 s, where the idle replaces the last quarter.
    co_await (PlayOnce(character, "Lv_05/Honk") / 4);

    PlayClip(Clips::Horn);
    Hide(snores);
    co_await (AnimationOf(character) / 2);

    PlayOnce(kid, "Lv_05/SC02/Kid_saved");
    PlayLooping(character, MAIN_HAPPY_IDLE);
    co_await 1s;

    MarkRightAndAdvance();
    PlayLooping(character, MAIN_WALK);
    character->MoveTo(girlScene2WalkPosition, Call(&Sublevel8::StartSequenceScene2));
  }

  // Scene 2: the reveller

  Sequence StartSequenceScene2() {
    Show(trashCan, pants);
    PlayLooping(drunk, "Lv_06/Drunk_idle");
    PlayLooping(character, MAIN_ANGRY_IDLE);
    PlayLoop(Clips::MaleMumbling);
    co_await 1s;
    co_await Say(character, "FallingKid_2_MAINGIRL_1", 3s);

    HighlightChoices(1);
  }

  /// What she threw has landed on him.
  Seconds Crown(std::string_view reaction) {
    // The mumbling runs on until the hit, since the handlers leave it to this call to stop the
    // loop. The reaction's length is returned so that they can wait for all or part of it.
    PlayLooping(character, MAIN_HAPPY_IDLE);
    StopLoop();
    PlayClip(Clips::CartoonBoing);
    return PlayOnce(drunk, reaction);
  }

  Sequence TrashCanCor() {
    Hide(trashCan);
    co_await (PlayOnce(character, "Lv_06/Girl_Trash") * 2 / 3);
    co_await Crown("Lv_06/Drunk_Trash");

    MarkRightAndAdvance();
    PlayLooping(character, MAIN_WALK);
    character->MoveTo(girlScene3WalkPosition, Call(&Sublevel8::StartSequenceScene3));
  }

  Sequence PantsCor() {
    Hide(pants);
    co_await (PlayOnce(character, "Lv_06/Girl_pants") * 2 / 3);
    // One third here and two thirds below make up the whole reaction: of 3 s, his cheer comes at 1
    // s.
    co_await (Crown("Lv_06/Drunk_pants") / 3);

    PlayClip(Clips::MaleHappy);
    PlayLooping(character, MAIN_ANGRY_IDLE);
    co_await (AnimationOf(drunk) * 2 / 3);

    co_await WrongThenContinue();
  }

  // Scene 3: the old man and the crack

  Sequence StartSequenceScene3() {
    Show(shovel, wood);
    Hide(puff);
    // WoodCor leaves the plank flat at order 2 and the old man far below the road, so position,
    // rotation and order are set again here.
    PlaceAt(wood, woodStartPosition);
    SetRotation(wood, woodStartRotation);
    SetOrder(wood, kInFront);
    PlaceAt(old, oldStartPosition);
    SetOrder(old, kUnderfoot);
    PlayLooping(old, "idle");
    PlayLooping(character, MAIN_CURIOUS_IDLE);
    co_await 1s;
    co_await Say(character, "FallingKid_3_MAINGIRL_1", 2s);

    HighlightChoices(2);
  }

  Sequence WoodCor() {
    Hide(wood);
    SetOrder(wood, kUnderfoot);
    co_await (PlayOnce(character, "lv2_2/wood") * 2 / 3);

    PlaceAt(wood, woodDropPosition);
    SetRotation(wood, Vec3(0));
    Show(wood);
    PlayClip(Clips::WoodHit2);
    co_await (AnimationOf(character) / 3);

    PlayLooping(character, MAIN_HAPPY_IDLE);
    // Glide and wait are both 2 s, so he has reached the drop when the fall begins; that fall is
    // relative and starts from wherever he stands.
    Glide(old, oldFallPosition, 2s);
    PlayLooping(old, "walk");
    co_await 2s;

    PlayClip(Clips::CartoonWhistleDown);
    PlayClip(Clips::LowPitchScream);
    PlayLooping(old, "falling");
    tween::MoveY(old, -15, 1.5s).Relative().Linear();
    PlayLoop(Clips::FemaleAfraidLoop);
    PlayLooping(character, MAIN_AFRAID);
    MarkWrong();
    co_await 1s;

    StopLoop();
    ShowContinue();
  }

  Sequence ShovelCor() {
    Hide(shovel);
    PlayLooping(character, "lv2_2/shovel2");
    co_await 1s;

    // Three things run side by side for 5 s: the fade, the five clips of ShowelLoop one second
    // apart, and the wait. Change kShovelfuls and the two times together.
    tween::Fade(crackFill, 1, 5s);
    Start(&Sublevel8::ShowelLoop);
    co_await 5s;

    PlayLooping(character, MAIN_HAPPY_IDLE);
    Show(puff);  // the shovel goes from her hands
    // He strolls over the sand and past her on the near side of the pavement.
    SetOrder(old, kPassingBy);
    tween::MoveY(old, -kNearSide, 3s).Relative().Linear();
    // The x goal is absolute and the y step relative, in two tweens that run at once: with the
    // fall position at x 4 he heads for -5 while moving 1.6 down.
    tween::MoveX(old, PositionOf(oldFallPosition).x - 9, 3s).Linear();
    PlayLooping(old, "walk");
    co_await 2s;

    MarkRight();
    Success();
  }

  Sequence ShowelLoop() {
    for (int i = 0; i < kShovelfuls; ++i) {
      PlayClip(Clips::ShovelSand);
      co_await 1s;
    }
  }
};

REGISTER_COMPONENT(Sublevel8);

}  // namespace
}  // namespace penny
