/*
 * Plays two scenes by the pool, each a coroutine that sets up its actors, speaks its lines and
 * offers two pictures. In scene 1 ShampooCor is the right answer and walks the heroine to the
 * sunbed before it starts scene 2, while KarenCor ends in Fail. In scene 2 SunReflectorCor ends in
 * success and ManagerCor in a continue. Both scenes use the karen node, so scene 2 places her
 * afresh instead of relying on where scene 1 left her.
 */
#include "core/level/script.h"

namespace penny {
namespace {

/// A day at the pool: a peeper over the fence, and then Karen, who wants Penny's spot in the sun.
class Sublevel22 final : public SubLevel {
 public:
  Sublevel22() { NameScenes(&Sublevel22::Scene1StartSequence, &Sublevel22::Scene2StartSequence); }

 private:
  Ref<Character> character{this, "character"};
  /// Her figure stands mirrored below this node, so that she faces left unless the script turns her.
  Ref<Node> karen{this, "karen"};
  Ref<Skeleton> blonde{this, "blonde"};
  Ref<Skeleton> peeper{this, "peeper"};
  Ref<Skeleton> manager{this, "manager"};
  Ref<Node> girlScene1Position{this, "girlScene1Position"};
  Ref<Node> girlShezlongPosition{this, "girlShezlongPosition"};
  Ref<Node> karenScene1Position{this, "karenScene1Position"};
  Ref<Node> karenScene2StartPosition{this, "karenScene2StartPosition"};
  Ref<Node> karenScene2Position{this, "karenScene2Position"};
  Ref<Node> managerScene2StartPosition{this, "managerScene2StartPosition"};
  Ref<Node> managerScene2Position{this, "managerScene2Position"};
  Field<Art> shampooSprite{this, "shampooSprite"};
  Field<Art> karenSprite{this, "karenSprite"};
  Field<Art> sunLotionSprite{this, "sunLotionSprite"};
  Field<Art> sunReflectorSprite{this, "sunReflectorSprite"};
  Ref<Node> waterUnderFeet{this, "waterUnderFeet"};
  Ref<Node> ray{this, "ray"};

  /// The camera rides on her origin, but keeps its own way round.
  void TurnHeroineTo(float degrees) {
    // A child turns with its parent, so the camera is unhooked before the rotation and hooked on
    // again after it. Left attached, it would swing round with her at 180 degrees.
    Detach(MainCamera());
    SetRotation(character, {0, degrees, 0});
    Attach(MainCamera(), character);
  }

  // Scene 1: the peeper over the fence

  Sequence Scene1StartSequence() {
    // The target comes from the scale at this moment: a start of 1 swells to 1.1 in 2s and shrinks
    // back in another 2s, over and over beside the script.
    tween::Scale(waterUnderFeet, waterUnderFeet->localScale.x + 0.1F, 2s).Linear().Forever(Loop::Yoyo);
    Glide(character, girlScene1Position, 2s);
    co_await 2s;

    PlayLooping(character, MAIN_ANGRY_IDLE);
    co_await Say(character, "Pool2_1_MAINGIRL_1", 2s);

    Offer({Picture(shampooSprite, &Sublevel22::ShampooCor), Picture(karenSprite, &Sublevel22::KarenCor)});
  }

  Sequence ShampooCor() {
    // The half-second waits stagger the reactions: the bubbles start at 0.5s, the peeper turns
    // angry at 1s and she cheers up at 1.5s.
    co_await 0.5s;

    PlayLooping(blonde, "Pool_Level/Shampo_bubbles");
    co_await 0.5s;

    PlayLooping(peeper, "angry_idle");
    co_await 0.5s;

    PlayLooping(character, MAIN_HAPPY_IDLE);
    co_await 1s;
    co_await Say(character, "Pool2_1_MAINGIRL_4", 2s);

    PlayClip(Clips::MaleAngry);
    // InBack first pulls a little the opposite way, so he bobs up before he drops 5 units from
    // where he was.
    tween::MoveY(peeper, -5, 0.4s).Relative().Eased(Ease::InBack);
    MarkRightAndAdvance();
    HideBar();
    co_await 2s;

    PlayLooping(character, MAIN_CURIOUS_IDLE);
    co_await Say(character, "Pool2_2_MAINGIRL_1", 2s);

    TurnHeroineTo(180);
    PlayLooping(character, MAIN_WALK);
    co_await Glide(character, girlShezlongPosition, 3.5s);

    PlayLooping(character, MAIN_HAPPY_IDLE);
    TurnHeroineTo(0);
    co_await Say(character, "Pool2_2_MAINGIRL_2", 2s);

    // Not awaited, so this 1s shift of the camera runs on under the opening of scene 2.
    tween::MoveX(MainCamera(), -1, 1s).Relative();
    Start(&Sublevel22::Scene2StartSequence);
  }

  Sequence KarenCor() {
    co_await Glide(karen, karenScene1Position, 2s);

    PlayLooping(karen, "scenario02/Idle_angry");
    PlayLooping(character, "sc02/talking_idle");
    Say(character, "Pool2_1_MAINGIRL_2", 1.5s);
    // Each wait in this exchange lasts at least as long as the line before it, so that no line
    // cuts off another: 1.6s for 1.5s here, then 3s for 2.5s and 3.1s for 3s.
    co_await 1.6s;

    Say(character, "Pool2_1_MAINGIRL_3", 2.5s);
    co_await 3s;

    PlayLooping(character, MAIN_CURIOUS_IDLE);
    Say(karen, "Pool2_1_KAREN_1", 3s);
    PlayLooping(karen, "Pool_level_1/talk_angry");
    co_await 3.1s;

    PlayClip(Clips::FemaleAngry);
    Say(karen, "Pool2_1_KAREN_2", 2s);
    PlayLooping(character, MAIN_ANGRY_IDLE2);
    co_await 2s;

    PlayLooping(karen, "scenario02/idle_angry");
    MarkWrong();
    co_await 1s;

    HideBar();
    Fail();
  }

  // Scene 2: the sunbed

  Sequence Scene2StartSequence() {
    // ManagerCor leaves him standing at his end mark, so he goes back to the start mark before the
    // scene plays.
    PlaceAt(manager, managerScene2StartPosition);
    PlaceAt(karen, karenScene2StartPosition);
    PlayLooping(karen, "scenario01/Walk");
    Glide(karen, karenScene2Position, 3s);
    PlayOnce(character, "Pool_Level_Assets/Set_sunbed");
    co_await 3s;

    PlayClip(Clips::FemaleAngry);
    Say(karen, "Pool2_2_KAREN_1", 2s);
    PlayLooping(karen, "Pool_level_1/talk_angry");
    co_await 2s;
    co_await Say(character, "Pool2_2_MAINGIRL_3", 2s);

    Offer(
        {Picture(sunLotionSprite, &Sublevel22::ManagerCor), Picture(sunReflectorSprite, &Sublevel22::SunReflectorCor)});
  }

  Sequence ManagerCor() {
    PlaceAt(manager, managerScene2StartPosition);
    PlayLooping(manager, "scenario1/walk");
    co_await Glide(manager, managerScene2Position, 3s);

    PlayLooping(manager, "scenario1/idle");
    PlayClip(Clips::CartoonBoing);
    Say(manager, "Pool2_2_MANAGER_1", 2s);
    PlayLooping(character, MAIN_AFRAID);
    co_await 2s;

    MarkWrong();
    co_await 1s;

    HideBar();
    ShowContinue();
  }

  Sequence SunReflectorCor() {
    co_await (PlayOnce(character, "Pool_Level_Assets/Sun_reflector") / 2);

    Show(ray);
    PlayLooping(karen, "Pool_level_1/Hands_on_face");
    co_await Say(karen, "Pool2_2_KAREN_2", 2s);

    TurnAround(karen);
    PlayLooping(karen, "scenario01/Walk");
    // There is no Relative here: the end point is reckoned from her mark, not from where she
    // stands. A mark at x = 3 sends her to x = 23 within 1s, while the success sequence already
    // runs.
    tween::MoveX(karen, PositionOf(karenScene2Position).x + 20, 1s).Linear();
    co_await RightThenSuccess();
  }
};

REGISTER_COMPONENT(Sublevel22);

}  // namespace
}  // namespace penny
