/*
 * Plays a dream in three scenes, each offering one right and one wrong picture. Behind a fade to
 * black scene 1 swaps the house for the dream; ScissorsCor and SunCor then lead on to the next
 * scene, and RemoteCor ends in success. HitCor ends in Fail, MopCor and OrderCor in a continue.
 * The ringGirl's scale, place and draw order and the water drops carry over between scenes, so a
 * branch builds on what earlier ones left.
 */
#include "core/level/script.h"
#include "platform/render/particles.h"

namespace penny {
namespace {

/// A bad dream: the television flickers, and a dripping girl with hair over her face climbs out of it into the room.
class Sublevel24 final : public SubLevel {
 public:
  Sublevel24() {
    NameScenes(&Sublevel24::Scene1StartSequence, &Sublevel24::Scene2StartSequence, &Sublevel24::Scene3StartSequence);
  }

 private:
  Ref<Character> character{this, "character"};
  Ref<Skeleton> ringGirl{this, "ringGirl"};
  Ref<Skeleton> fight{this, "fight"};
  Ref<Node> cameraOutPosition{this, "cameraOutPosition"};
  Ref<Node> ringWalkPosition{this, "ringWalkPosition"};
  Ref<Node> insideTVPosition{this, "insideTVPosition"};
  Ref<Node> intro{this, "intro"};
  Ref<Node> scene1{this, "scene1"};
  Ref<Node> tvOn{this, "tvOn"};
  Ref<Node> tvOff{this, "tvOff"};
  Ref<Node> tvCooking{this, "tvCooking"};
  Field<Art> hammerSprite{this, "hammerSprite"};
  Field<Art> scissorsSprite{this, "scissorsSprite"};
  Field<Art> mopSprite{this, "mopSprite"};
  Field<Art> windowSprite{this, "windowSprite"};
  Field<Art> callSprite{this, "callSprite"};
  Field<Art> remoteSprite{this, "remoteSprite"};
  // Scene 1 and SunCor use entries 0 and 1 directly, so the list must hold at least two.
  Refs<Node> waterDrops{this, "waterDrops"};
  Ref<Node> window{this, "window"};
  Ref<Sprite> sunLight{this, "sunLight"};
  Ref<Sprite> sun{this, "sun"};
  Ref<Particles> steam{this, "steam"};
  Ref<Sprite> black{this, "black"};

  // Scene 1: out of the television

  Sequence Scene1StartSequence() {
    co_await 1.5s;

    tween::Fade(black, 1, 1s).Linear();
    co_await 1s;

    // Behind the black, the dream takes over from the house at night.
    Hide(intro);
    Show(scene1);
    PlaceAt(MainCamera(), cameraOutPosition);
    MainCamera().orthographicSize = 12;
    tween::Fade(black, 0, 1s).Linear();
    co_await 1s;

    PlayClip(Clips::WhiteNoise);
    // Flicker switches the screen at once and hands back 0.2s, and awaiting that gives the beat
    // its length. Three beats, dark, lit and dark, take 0.6s before the screen stays on.
    co_await Flicker(true);
    co_await Flicker(false);
    co_await Flicker(true);

    Show(ringGirl);
    Hide(tvOff);
    Show(tvOn);
    co_await PlayOnce(character, "Ring/standup");

    PlayLooping(character, MAIN_CURIOUS_IDLE);
    tween::Scale(ringGirl, 0.9F, 3s).Linear();
    Glide(ringGirl, ringWalkPosition, 3s);
    co_await 3s;

    PlayLooping(character, MAIN_AFRAID);
    // Raised as she comes out into the room; RemoteCor sets it to 0 again before she goes back
    // into the television.
    SetOrder(ringGirl, 9);
    // The 30s keep her line up while the player chooses, which is why both branches begin with
    // StopTalking.
    Say(character, "Dream_1_MAINGIRL_1", 30s);
    tween::Scale(waterDrops[0], 1, 2s).Linear();
    // The delay makes the second puddle start when the first is done, from 2s to 4s. The walk
    // takes 3s, so it is still growing when the pictures are offered.
    tween::Scale(waterDrops[1], 1, 2s).Linear().Delay(2s);
    tween::MoveX(ringGirl, -3.5F, 3s).Relative().Linear();
    co_await 3s;

    PlayLooping(ringGirl, "Ring/idle_hair");
    Offer({Picture(hammerSprite, &Sublevel24::HitCor), Picture(scissorsSprite, &Sublevel24::ScissorsCor)});
  }

  /// One beat of the screen flickering between snow and black.
  Seconds Flicker(bool dark) const {
    if (dark) {
      Show(tvOff);
      Hide(tvOn);
    } else {
      Hide(tvOff);
      Show(tvOn);
    }
    return 0.2s;
  }

  Sequence HitCor() {
    character->StopTalking();
    PlayOnce(character, "Ring/fight");
    PlayOnce(ringGirl, "Ring/fight");
    co_await 0.1s;

    // After 0.1s of their own fight animations both figures give way to the single fight node, and
    // they come back 1s later.
    Hide(character, ringGirl);
    PlayClip(Clips::Fighting);
    Show(fight);
    co_await 1s;

    Show(character, ringGirl);
    StopClips();
    PlayOnce(character, "Ring/fall");
    Hide(fight);
    MarkWrong();
    co_await 1s;

    HideBar();
    Fail();
  }

  Sequence ScissorsCor() {
    character->StopTalking();
    PlayOnce(character, "Ring/cut_hair");
    PlayClip(Clips::Scissor);
    co_await PlayOnce(ringGirl, "Ring/hair_fall");

    PlayLooping(ringGirl, "Ring/idle");
    Say(ringGirl, "Dream_1_RINGGIRL_2", 2s);
    PlayLooping(character, MAIN_HAPPY_IDLE);
    MarkRightAndAdvance();
    HideBar();
    co_await 2.1s;

    Start(&Sublevel24::Scene2StartSequence);
  }

  // Scene 2: the puddles

  Sequence Scene2StartSequence() {
    PlayLooping(ringGirl, "Ring/idle");
    PlayLooping(character, MAIN_CURIOUS_IDLE);
    Say(character, "Dream_2_MAINGIRL_1", 30s);
    co_await 1s;

    Offer({Picture(mopSprite, &Sublevel24::MopCor), Picture(windowSprite, &Sublevel24::SunCor)});
  }

  Sequence MopCor() {
    character->StopTalking();
    // Cuts the mopping off two thirds of the way through: an animation of 3s would be broken off
    // after 2s.
    co_await (PlayOnce(character, "Ring/mob") / 1.5F);

    PlayClip(Clips::WoodHit);
    PlayLooping(character, MAIN_AFRAID);
    PlayOnce(ringGirl, "Ring/break_mob", 2);
    co_await 0.2s;

    PlayOnce(character, "Ring/fall");
    co_await 1s;

    MarkWrong();
    co_await 1s;

    HideBar();
    ShowContinue();
  }

  Sequence SunCor() {
    character->StopTalking();
    tween::ScaleY(window, 0.1F, 1s);
    Show(sun, sunLight);
    tween::Fade(sunLight, 1, 1s);
    co_await 0.4s;

    Show(steam);
    // Both puddles dry up in 2s, the length of the wait below, so the steam stops once they are
    // gone.
    for (int drop = 0; drop < 2; ++drop) tween::Scale(waterDrops[drop], 0, 2s).Linear();
    co_await 2s;

    steam->Stop();
    PlayLooping(character, MAIN_HAPPY_IDLE);
    MarkRightAndAdvance();
    HideBar();
    co_await 1s;

    Start(&Sublevel24::Scene3StartSequence);
  }

  // Scene 3: the angry girl

  Sequence Scene3StartSequence() {
    tween::Scale(ringGirl, 0.9F, 0s);  // undoes the growth of a lost phone call
    PlayLooping(ringGirl, "Ring/idle_angry");
    Say(ringGirl, "Dream_3_RINGGIRL_1", 3s);
    PlayLooping(character, MAIN_AFRAID);
    co_await 0.4s;

    Offer({Picture(callSprite, &Sublevel24::OrderCor), Picture(remoteSprite, &Sublevel24::RemoteCor)});
  }

  Sequence OrderCor() {
    PlayClip(Clips::Phonedial);
    PlayLooping(ringGirl, "Ring/idle");
    Say(character, "Dream_3_MAINGIRL_2", 2s);
    co_await PlayOnce(character, "lv2/call");

    PlayLooping(character, MAIN_HAPPY_IDLE);
    co_await 2s;

    PlayLooping(character, "Ring/waiting");
    PlayLooping(ringGirl, "Ring/idle_angry");
    co_await 2s;

    PlayLooping(character, MAIN_AFRAID);
    PlayLooping(ringGirl, "Ring/talk_angry");
    Say(ringGirl, "Dream_3_RINGGIRL_3", 3s);
    // Relative adds to her current scale, so 0.9 grows towards 1.1. Without the reset at the start
    // of scene 3, a second lost call would take her on to 1.3.
    tween::Scale(ringGirl, 0.2F, 3s).Relative().Linear();
    MarkWrong();
    co_await 2s;

    HideBar();
    ShowContinue();
  }

  Sequence RemoteCor() {
    co_await PlayOnce(character, "Ring/remote_02");

    Hide(tvOn);
    Show(tvCooking);
    PlayLooping(ringGirl, "Ring/idle_r");
    co_await 0.4s;

    PlayLooping(ringGirl, "Ring/walk_r");
    // Takes her back the way she came, first to the mark she passed in scene 1 and then on into
    // the set.
    co_await Glide(ringGirl, ringWalkPosition, 2s);

    // Lowered once she has reached the mark and before the last stretch, so that she no longer
    // stands in front of things with a higher order. The shrinking to 0.8 takes the same 2s as the
    // glide.
    SetOrder(ringGirl, 0);
    tween::Scale(ringGirl, 0.8F, 2s).Linear();
    co_await Glide(ringGirl, insideTVPosition, 2s);

    PlayLooping(ringGirl, "Ring/idle");
    co_await RightThenSuccess();
  }
};

REGISTER_COMPONENT(Sublevel24);

}  // namespace
}  // namespace penny
