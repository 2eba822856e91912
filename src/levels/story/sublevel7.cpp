/*
 * Runs three bathroom scenes in which the choices are props in the room, not pictures in a bar. An
 * opening sequence sets the mishap going, starts a looping cry and highlights the props; a tap
 * silences all that and the exposed handler plays out. Flush and Phone start the next scene and
 * EnergyDrink ends in Success, while Scrubber fails and Shovel and Hose lead to a continue. As a
 * continue can replay a scene, the second and third openings first reset what a wrong choice left
 * behind.
 */
#include "core/level/script.h"

namespace penny {
namespace {

/// The bathroom fights back: first the toilet, then the shower, and then the floor takes out the plumber.
class Sublevel7 final : public SubLevel {
 public:
  Sublevel7() {
    NameScenes(&Sublevel7::StartSequenceScene1, &Sublevel7::StartSequenceScene2, &Sublevel7::StartSequenceScene3);
    // No sequence here passes its handlers to Offer, so each is exposed under a name instead.
    ExposeChoice("Scrubber", &Sublevel7::ScrubberCor);
    ExposeChoice("Flush", &Sublevel7::FlushCor);
    ExposeChoice("Shovel", &Sublevel7::ShovelCor);
    ExposeChoice("Phone", &Sublevel7::PhoneCor);
    ExposeChoice("Hose", &Sublevel7::HoseCor);
    ExposeChoice("EnergyDrink", &Sublevel7::EnergyDrinkCor);
  }

 private:
  Ref<Character> character{this, "character"};
  Ref<Skeleton> plumper{this, "plumper"};
  Ref<Skeleton> hose{this, "hose"};
  Ref<Node> girlEndPosition{this, "girlEndPosition"};
  Ref<Node> smallSplashAnimation{this, "smallSplashAnimation"};
  Ref<Node> bigSplashAnimation{this, "bigSplashAnimation"};
  Ref<Node> screenSplashAnimation{this, "screenSplashAnimation"};
  Ref<Node> toiletFrontLayer{this, "toiletFrontLayer"};
  Ref<Sprite> dirtOnGroundBigSplash{this, "dirtOnGroundBigSplash"};
  Ref<Sprite> dirtOnGroundSmallSplash{this, "dirtOnGroundSmallSplash"};
  Ref<Node> showerSplashAnimation{this, "showerSplashAnimation"};
  Ref<Node> showerExplosionAnimation{this, "showerExplosionAnimation"};
  Ref<Sprite> dirtOnGroundSmallShowerSplash{this, "dirtOnGroundSmallShowerSplash"};
  Ref<Sprite> dirtOnGroundBigShowerSplash{this, "dirtOnGroundBigShowerSplash"};
  Ref<Node> scrubber{this, "scrubber"};
  Ref<Node> shovel{this, "shovel"};
  Ref<Node> phone{this, "phone"};
  Ref<Node> energyDrink{this, "energyDrink"};
  Ref<Sprite> water{this, "water"};
  Ref<Sprite> plumperHeadPart{this, "plumperHeadPart"};

  // Clears what the openings leave running for an undecided player: the cry, the highlights and
  // her long line. A handler that wants the cry has to start it again, as HoseCor does.
  void OnChoiceTapped() override {
    StopLoop();
    StopHighlights(-1);
    Hush(character);
  }

  // Scene 1: the toilet

  Sequence StartSequenceScene1() {
    co_await 0.3s;
    co_await PlayOnce(character, "lv2/click");

    PlayClip(Clips::Flush);
    Show(smallSplashAnimation);
    PlayLooping(character, MAIN_CURIOUS_IDLE);
    // Not awaited, and at 2 s longer than the wait below, so the stain is still spreading when she
    // takes fright.
    tween::Fade(dirtOnGroundSmallSplash, 1, 2s);
    co_await 1.5s;

    PlayLooping(character, MAIN_AFRAID);
    StopClips();
    PlayLoop(Clips::FemaleAfraidLoop);
    Say(character, "Bathroom_1_MAINGIRL_1", 30s);
    HighlightChoices(0);
  }

  Sequence ScrubberCor() {
    Show(toiletFrontLayer);
    Hide(scrubber);
    PlayLooping(character, "lv2/scrubber");
    co_await 3s;

    PlayClip(Clips::WaterSplash);
    tween::Fade(dirtOnGroundBigSplash, 1, 0.5s);
    Show(bigSplashAnimation, screenSplashAnimation);
    PlayLooping(character, "lv2/upset2");
    co_await WrongThenFail();
  }

  Sequence FlushCor() {
    co_await PlayOnce(character, "lv2/click");

    PlayClip(Clips::Flush);
    PlayLooping(character, MAIN_HAPPY_IDLE);
    tween::Fade(dirtOnGroundSmallSplash, 0, 1s);
    // The big splash and its stain come from ScrubberCor; clearing them here as well leaves the
    // floor clean however it looked before.
    tween::Fade(dirtOnGroundBigSplash, 0, 1s);
    Hide(screenSplashAnimation, bigSplashAnimation, smallSplashAnimation);
    co_await 1s;

    MarkRightAndAdvance();
    PlayLooping(character, MAIN_VICTORY);
    co_await 1.2s;

    TurnAround(character);
    // Attached so that the view travels with her to the shower during the 1 s glide; the next
    // scene detaches it.
    Attach(MainCamera(), character);
    Glide(character, girlEndPosition, 1s);
    PlayLooping(character, MAIN_WALK);
    co_await 1s;

    Start(&Sublevel7::StartSequenceScene2);
  }

  // Scene 2: the shower

  Sequence StartSequenceScene2() {
    // The handlers hide the prop they use, and ShovelCor leaves the explosion and the big stain
    // showing, so a replay needs all of them reset.
    Show(shovel, phone);
    Hide(showerExplosionAnimation, dirtOnGroundBigShowerSplash);
    // A zero-length fade sets the transparency at once. Hiding alone would not do: ShovelCor shows
    // the stain again and fades it to 1, which needs a start from 0.
    tween::Fade(dirtOnGroundBigShowerSplash, 0, 0s);
    // Let go before she turns, since an attached camera would turn with her.
    Detach(MainCamera());
    TurnBack(character);
    PlayLoop(Clips::FemaleAfraidLoop);
    PlayLooping(character, MAIN_AFRAID);
    Show(showerSplashAnimation, dirtOnGroundSmallShowerSplash);
    tween::Fade(dirtOnGroundSmallShowerSplash, 1, 1s);
    co_await Say(character, "Bathroom_2_MAINGIRL_1", 2s);

    HighlightChoices(1);
  }

  Sequence ShovelCor() {
    Hide(shovel);
    PlayLooping(character, "lv2/shovel");
    co_await 4s;

    PlayClip(Clips::WaterSplash);
    PlayLooping(character, "lv2/upset");
    Show(showerExplosionAnimation, dirtOnGroundBigShowerSplash);
    tween::Fade(dirtOnGroundBigShowerSplash, 1, 1s);
    co_await 1s;

    co_await WrongThenContinue(0.4s);
  }

  Sequence PhoneCor() {
    Hide(phone);
    PlayOnce(character, "lv2/call");
    co_await 0.2s;

    PlayClip(Clips::Woosh);
    Show(plumper);
    // Waits for the clip he appears with, which the fixing loop then replaces.
    co_await AnimationOf(plumper);

    PlayLooping(plumper, "fix");
    PlayLooping(character, MAIN_HAPPY_IDLE);
    Hide(showerSplashAnimation);
    tween::Fade(dirtOnGroundSmallShowerSplash, 0, 2s);
    MarkRightAndAdvance();
    // Long enough for the 2 s fade of the stain to finish before he slips in the next scene.
    co_await 3s;

    Start(&Sublevel7::StartSequenceScene3);
  }

  // Scene 3: the wet floor

  Sequence StartSequenceScene3() {
    // Undoes HoseCor, which shows both sprites and fades them in; they go back to hidden and fully
    // clear, so the next flood can rise from nothing.
    Hide(water, plumperHeadPart);
    tween::Fade(water, 0, 0s);
    tween::Fade(plumperHeadPart, 0, 0s);
    PlayLooping(hose, "idle");
    PlayOnce(plumper, "slips");
    PlayClip(Clips::CartoonBoing);
    Say(character, "Bathroom_3_MAINGIRL_1", 3s);
    PlayLoop(Clips::FemaleAfraidLoop);
    PlayLooping(character, MAIN_AFRAID);
    // Read after the slip has started, so it gives that clip's length; he then lies in the idle
    // loop for 2 s before the props light up.
    co_await AnimationOf(plumper);

    PlayLooping(plumper, "slips_idle");
    co_await 2s;

    HighlightChoices(2);
  }

  Sequence HoseCor() {
    PlayClip(Clips::WaterHose);
    PlayLooping(character, "lv2/hose");
    PlayLooping(hose, "using");
    co_await 2s;

    PlayLooping(hose, "wrong");
    // The tap stopped the cry from the opening, so it is started again here, and this branch must
    // stop it itself before the continue.
    PlayLoop(Clips::FemaleAfraidLoop);
    PlayLooping(character, MAIN_AFRAID);
    Show(water, plumperHeadPart);
    tween::Fade(water, 1, 2s);
    tween::Fade(plumperHeadPart, 1, 2s);
    // Matches the 2 s fades, so the verdict comes once the water has fully risen.
    co_await 2s;

    MarkWrong(2);
    co_await 0.4s;

    StopLoop();
    StopClips();
    ShowContinue();
  }

  Sequence EnergyDrinkCor() {
    Hide(energyDrink);
    PlayLooping(character, "lv2/redbull");
    co_await 2s;

    PlayOnce(plumper, "slip_fly");
    // Cut short after 1 s, when the take-off clip replaces it. The right mark lands at that
    // moment, and the full take-off is awaited before the flying loops begin.
    PlayOnce(character, "lv2/drink");
    co_await 1s;

    MarkRight(2);
    co_await PlayOnce(character, "lv2/to_fly");

    PlayLooping(character, "lv2/victory3");
    PlayLooping(plumper, "fly");
    co_await 2s;

    Success();
  }
};

REGISTER_COMPONENT(Sublevel7);

}  // namespace
}  // namespace penny
