/*
 * Plays a single-scene story in which Intro stages the stakeout, StartSequence the stand-off and
 * its choices, and one outcome coroutine the ending. StartSequence is reached from the end of
 * Intro or early through Skip, so it sets up the thief, camera, bush and poses itself and relies
 * on nothing Intro has finished. An outcome starts from a picture, from a tap on an object in the
 * scene or from the video reward, and ends the frightened sound loop first. GunCor loses; the
 * other outcomes share ThiefFlees and then Celebrate, and win.
 */
#include "core/level/script.h"
#include "core/level/sirens.h"

namespace penny {
namespace {

/// A stakeout from a bush catches a burglar red-handed. Now all that's missing is a plan.
class Sublevel3 final : public SubLevel {
 public:
  Sublevel3() {
    NameScenes(&Sublevel3::Intro);
    Expose("Gun", &Sublevel3::Gun);
    Expose("SinkLid", &Sublevel3::SinkLid);
    Expose("Phone", &Sublevel3::Phone);
    Expose("GunObject", &Sublevel3::TapObject<&Sublevel3::GunCor>);
    Expose("SinkLidObject", &Sublevel3::TapObject<&Sublevel3::SinkLidCor>);
  }

 private:
  Ref<Character> girl{this, "girl"};
  Ref<Node> bush{this, "bush"};
  Ref<Node> thief{this, "thief"};
  Ref<Node> gun{this, "gun"};
  Ref<Node> sink_top{this, "sink_top"};
  Refs<Node> rats{this, "rats"};
  Ref<Node> cheese{this, "cheese"};
  Ref<Node> box{this, "box"};
  Ref<Node> cheeseThrowStartPosition{this, "cheeseThrowStartPosition"};
  Ref<Node> cheeseThrowEndPosition{this, "cheeseThrowEndPosition"};
  Ref<Node> boxDropPosition{this, "boxDropPosition"};
  Ref<Node> binocularScene{this, "binocularScene"};
  Field<Art> gunSprite{this, "gunSprite"};
  Field<Art> cheeseSprite{this, "cheeseSprite"};
  Field<Art> phoneSprite{this, "phoneSprite"};
  Ref<Sirens> sirens{this, "sirens"};
  Ref<Particles> fireBreath{this, "fireBreath"};
  Handle<Camera> cam;

  // The stakeout

  Sequence Intro() {
    // Must be set before the skip button appears, because Skip leads to FollowThief, which uses
    // it.
    cam = &MainCamera();
    PlayLooping(girl, MAIN_CURIOUS_IDLE);
    co_await 1s;

    PlayClip(Clips::FemaleQuestion);
    Say(girl, "Thief1_1_MAINGIRL_1", 1s);
    ShowSkip(Call(&Sublevel3::Skip));
    Detach(cam);
    co_await 1s;

    co_await (PlayOnce(girl, "sc02/jump_to_p2") / 2);

    PlayClip(Clips::BushSound);
    // Halfway through her jump the bush is raised one above the actors, so it covers her as she
    // lands behind it.
    SetOrder(bush, Layer::Actors + 1);
    co_await (AnimationOf(girl) / 2);

    co_await PlayOnce(girl, "sc02/Jump_to_p_02");

    PlayLooping(girl, "idles/Hiding2");
    co_await 0.2s;

    Say(girl, "Thief1_1_MAINGIRL_2", 2s);
    PlayClip(Clips::FemaleShocked);
    co_await 2s;

    PlaceAtX(cam, PositionOf(thief).x + 12);
    Show(binocularScene);
    PlayOnce(thief, "02/Walk Cycle2");
    // AnimationOf is read after PlayOnce, so the step lasts exactly as long as the clip just
    // started.
    tween::MoveX(thief, -1, AnimationOf(thief)).Relative().Linear();
    co_await AnimationOf(thief);

    co_await PlayOnce(thief, "02/carrying");

    PlayLooping(thief, "03/idle");
    co_await 0.25s;

    PlayLooping(thief, "02/Walk Cycle");
    PlayFootsteps();
    tween::MoveX(thief, AmbushX(), 3.1s).Linear();
    co_await 0.05s;

    FollowThief();
    // With the 0.05s above this makes 2.95s of the 3.1s walk, so she leaps out just before he
    // reaches the ambush spot.
    co_await 2.9s;

    PlayOnce(girl, "sc02/Jump_from_p2");
    PlayClip(Clips::FemaleStrongScream);
    co_await (AnimationOf(girl) / 2);

    StopFootsteps();
    PlayLooping(thief, "03/idle");
    PlayClip(Clips::BushSound);
    SetOrder(bush, Layer::Actors);
    co_await (AnimationOf(girl) / 2);

    Start(&Sublevel3::StartSequence);
  }

  void Skip() {
    StopClips();
    StopLoop();
    StopFootsteps();
    // Intro has to stop before StartSequence starts, or its remaining steps would run alongside
    // and start the stand-off a second time.
    Stop(&Sublevel3::Intro);
    Start(&Sublevel3::StartSequence);
  }

  // Shared by the walk in Intro and the placing in StartSequence, so both ways in leave the thief
  // one unit left of the bush.
  float AmbushX() const { return PositionOf(bush).x - 1; }

  void FollowThief() {
    Hide(binocularScene);
    PlaceAtX(cam, PositionOf(thief).x + 4.5F);
    Attach(cam, thief);
  }

  // The stand-off

  Sequence StartSequence() {
    // A walk begun in Intro can still be running after a skip and would pull against the placing
    // below. That placing comes before FollowThief, which takes the camera's x from the thief.
    tween::Kill(thief);
    SetOrder(bush, Layer::Actors);
    HideSkip();
    tween::MoveX(thief, AmbushX(), 0s);
    FollowThief();
    PlayLooping(thief, "03/idle");
    PlayLooping(girl, MAIN_ANGRY_IDLE);
    Hush(girl);
    Say(girl, "Thief1_1_MAINGIRL_3", 3s);
    co_await 1.5s;

    PlayOnce(thief, "04/knife_pre");
    PlayClip(Clips::Woosh);
    co_await AnimationOf(thief);

    PlayLooping(thief, "04/knife_idle");
    PlayLoop(Clips::FemaleAfraidLoop);
    PlayLooping(girl, MAIN_AFRAID);
    HighlightChoices(-1);
    Offer({Picture(gunSprite, &Sublevel3::Gun), Picture(cheeseSprite, &Sublevel3::SinkLid), ForVideo(phoneSprite)});
  }

  void Gun() { Pick(&Sublevel3::GunCor); }
  void SinkLid() { Pick(&Sublevel3::SinkLidCor); }
  void Phone() { Pick(&Sublevel3::PhoneCor); }
  // Starts the outcome without Pick, which is why FireBreathCor stops the sound loop itself.
  void VideoRewardChoice() override { Start(&Sublevel3::FireBreathCor); }

  void Pick(Sequence (Sublevel3::*outcome)()) {
    StopLoop();
    StopHighlights(-1);
    Start(outcome);
  }

  template <auto Outcome>
  void TapObject(const Handle<Node>& /*tapped*/) {
    PlayClip(Clips::TapPop);
    StopLoop();
    Start(Outcome);
  }

  Sequence GunCor() {
    co_await 0.5s;

    Hide(gun);
    co_await PlayOnce(girl, "sc02/gun_pre");

    PlayClip(Clips::WaterGun);
    co_await PlayOnce(girl, "sc02/gun_idle");

    PlayClip(Clips::FemaleQuestion);
    co_await 0.5s;

    Detach(cam);
    PlayLooping(thief, "04/knife_walk");
    PlayFootsteps();
    // Her position is read before she runs. If she stands at 20, he heads for 5, and her own run
    // of -15 ends at 5 too, but she gets there in 1s while he needs 3s.
    tween::MoveX(thief, PositionOf(girl).x - 15, 3s).Linear();
    co_await 0.2s;

    PlayLooping(girl, "idles/afraid_walk");
    PlayClip(Clips::FemaleHardScream);
    tween::MoveX(girl, -15, 1s).Relative().Linear();
    co_await 1s;

    StopFootsteps();
    co_await WrongThenFail();
  }

  Sequence SinkLidCor() {
    PlayOnce(girl, "sc02/chs_thrw");
    co_await 0.6s;

    const Vec3 end = PositionOf(cheeseThrowEndPosition);
    PlaceAt(cheese, cheeseThrowStartPosition);
    Show(cheese);
    PlayLooping(girl, MAIN_ANGRY_IDLE);
    tween::MoveX(cheese, end.x, 0.3s);
    tween::MoveY(cheese, end.y, 0.3s);
    PlayClip(Clips::Woosh);
    co_await 0.2s;

    tween::MoveX(sink_top, -1, 1s).Relative();
    co_await 0.7s;

    PlayClip(Clips::MouseLoop);
    // Rats set off 0.1s apart and scatter around the cheese: with end.x at 10 they stop between 8
    // and 10. The last one has run 0.8s of its 1s when the thief flees.
    for (const auto& rat : rats) {
      tween::MoveX(rat, end.x + Random::Range(-1.F, 1.F) - 1, 1s);
      tween::MoveY(rat, end.y + Random::Range(-1.F, 1.F), 1s);
      co_await 0.1s;
    }
    co_await 0.7s;

    ThiefFlees();
    co_await 0.5s;

    Celebrate();
    co_await 0.5s;

    co_await RightThenSuccess();
  }

  Sequence FireBreathCor() {
    StopLoop();
    co_await (PlayOnce(girl, "Kitchen Level/Level 2/2_eat_pepper2") * 0.75F);

    // Fire starts at three quarters of the clip and burns for the last quarter, which the next
    // wait covers.
    fireBreath->Play();
    ThiefFlees();
    co_await (AnimationOf(girl) / 4);

    fireBreath->Stop();
    MarkRight();
    HideBar();
    PlayLooping(girl, MAIN_HAPPY_IDLE);
    co_await 1s;

    Celebrate();
    Success();
  }

  Sequence PhoneCor() {
    co_await PlayOnce(girl, "lv2/call");

    sirens->Play(2s);
    PlayLooping(girl, MAIN_ANGRY_IDLE);
    co_await 2s;

    ThiefFlees();
    co_await 0.5s;

    Celebrate();
    co_await 0.5s;

    // The lights go out first; the sound carries on for another second under the result.
    sirens->StopLights();
    MarkRight();
    HideBar();
    co_await 1s;

    sirens->StopSound();
    Success();
  }

  // Detaches the camera first so that he runs out of view instead of taking it along. The
  // footsteps are left running, so a caller must go on to Celebrate, which stops them.
  void ThiefFlees() {
    Detach(cam);
    PlaceAt(box, boxDropPosition);
    Show(box);
    PlayFootsteps(2);
    tween::MoveX(thief, 10, 1s).Relative();
    PlayClip(Clips::MaleScream);
    PlayLooping(thief, "04/afraid_walk");
  }

  void Celebrate() {
    StopFootsteps();
    PlayClip(Clips::FemaleHappy);
    PlayLooping(girl, MAIN_VICTORY);
  }
};

REGISTER_COMPONENT(Sublevel3);

}  // namespace
}  // namespace penny
