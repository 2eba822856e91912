/*
 * Plays a two-scene level whose choices are exposed by name and highlighted, not offered as
 * pictures. Choosing the keys runs Keys, then KeysCor, whose walk calls Scene2 on arrival; that
 * swaps the two sets and starts the flood. There the cabinet leads to success and the wood to a
 * broken window. Actors animate side by side, and the sequences wait on whichever clip sets the
 * pace.
 */
#include "core/level/script.h"

namespace penny {
namespace {

/// The flat next door is flooded: let yourself in, and drain it before the neighbour floats away.
class Sublevel2 final : public SubLevel {
 public:
  Sublevel2() {
    NameScenes(&Sublevel2::StartSequenceScene1, &Sublevel2::StartSequence);
    ExposeChoice("Keys", &Sublevel2::Keys);
    // The names given here differ from the methods: "Cabinet" runs CabinetScene and "Wood" runs
    // WoodScene. Whatever refers to a choice by name needs the string.
    ExposeChoice("Cabinet", &Sublevel2::CabinetScene);
    ExposeChoice("Wood", &Sublevel2::WoodScene);
  }

 private:
  Ref<Character> character{this, "character"};
  Ref<Skeleton> pregnantGirl{this, "pregnantGirl"};
  Ref<Skeleton> window{this, "window"};
  Ref<Skeleton> wood{this, "wood"};
  Ref<Skeleton> cabinet{this, "cabinet"};
  Ref<Skeleton> scene{this, "scene"};
  Ref<Node> keys{this, "keys"};
  Ref<Node> scene1{this, "scene1"};
  Ref<Node> scene2{this, "scene2"};
  Ref<Node> scene1StartPosition{this, "scene1StartPosition"};
  Ref<Node> scene1EndPosition{this, "scene1EndPosition"};
  Ref<Node> scene2StartPosition{this, "scene2StartPosition"};

  // Scene 1: the landing

  Sequence StartSequenceScene1() {
    // She is put in place before the set is shown, so she is not seen jumping there.
    PlaceAt(character, scene1StartPosition);
    Show(scene1);
    co_await 0.1s;
    co_await Say(character, "Intro_1_MAINGIRL_1", 2s);

    // Not awaited and 20s long, so the hint stays up while the player looks for the keys. Keys
    // cuts it short.
    Say(character, "Intro_1_MAINGIRL_2", 20s);
    HighlightChoices(0);
  }

  void Keys() {
    // An ordinary function, not a coroutine, so the line stops and the keys vanish at once, before
    // the walk is started.
    Hush(character);
    Hide(keys);
    Start(&Sublevel2::KeysCor);
  }

  Sequence KeysCor() {
    PlayClip(Clips::Keys);
    PlayLooping(character, MAIN_WALK);
    // The scene change hangs on her arrival, not on this sequence, which goes on to mark the
    // answer 0.2s into the walk.
    character->MoveTo(scene1EndPosition, Call(&Sublevel2::Scene2));
    co_await 0.2s;

    MarkRightAndAdvance();
  }

  // Scene 2: the flooded flat

  void Scene2() {
    // She is moved over to the second set before the first is hidden; if she still belonged to the
    // first, she would disappear with it.
    Attach(character, scene2);
    PlaceAt(character, scene2StartPosition);
    Hide(scene1);
    Show(scene2);
    Start(&Sublevel2::StartSequence);
  }

  Sequence StartSequence() {
    // CabinetScene and WoodScene both leave another drawing order behind, so it is set again at
    // the start.
    SetOrder(pregnantGirl, Layer::Actors + 1);
    PlayLooping(window, "idle_01");
    PlayLooping(pregnantGirl, "idle_afraid");
    PlayLooping(wood, "idle_floating");
    PlayLooping(character, MAIN_AFRAID);
    co_await 1s;

    PlayClip(Clips::FemaleShocked);
    co_await Say(character, "Intro_2_MAINGIRL_1", 1.5s);

    HighlightChoices(1);
  }

  Sequence CabinetScene() {
    SetOrder(pregnantGirl, Layer::Actors + 9);
    PlayOnce(cabinet, "idle_opened");
    PlayClip(Clips::CabinetOpen);
    // Asked for after PlayOnce, so the wait is for the clip just started.
    co_await AnimationOf(cabinet);

    PlayOnce(character, "Sc01/taking_plngr2");
    PlayOnce(cabinet, "idle_opened_plngr_taken");
    // Her clip and the cabinet's start together, and hers sets the pace: nothing waits for the
    // cabinet.
    co_await AnimationOf(character);

    PlayOnce(cabinet, "idle_opened2");
    PlayLooping(character, "Sc01/Plngr_idle2");
    PlayOnce(scene, "water_disappear");
    StopScreams();
    PlayOnce(pregnantGirl, "water_dspr2");
    PlayOnce(wood, "idle_disappeared");
    // Four things change at once as the water drains, and the scene's own clip decides when the
    // floor counts as dry.
    co_await AnimationOf(scene);

    PlayOnce(scene, "idle_without_water");
    PlayOnce(character, "Sc01/plngr_to_idle");
    PlayLooping(pregnantGirl, "Victory");
    co_await AnimationOf(character);

    PlayOnce(cabinet, "idle_opened_plngr_floor");
    PlayOnce(character, "Sc01/Victory_pre2");
    // The clip is waited out in two halves so that the knock falls in the middle: with 2s, it
    // sounds at 1s.
    co_await (AnimationOf(character) / 2);

    PlayClip(Clips::WoodHit);
    co_await (AnimationOf(character) / 2);

    PlayLooping(character, "Sc01/Victory_idle2");
    PlayClip(Clips::FemaleHappy);
    co_await RightThenSuccess();
  }

  Sequence WoodScene() {
    PlayOnce(character, "Sc01/Push_wood");
    PlayOnce(wood, "to_g02");
    PlayOnce(pregnantGirl, "idle_afraid_wood");
    co_await AnimationOf(character);

    co_await PlayOnce(character, "Sc01/Push_looking");
    co_await PlayOnce(pregnantGirl, "Afraid_to_wood");

    PlayLooping(pregnantGirl, "got_wood");
    StopScreams();
    co_await 1s;

    PlayLooping(character, "Sc01/push_afraid_ooh");
    PlayOnce(pregnantGirl, "falling");
    // The screams come back 0.4s into the fall and the glass goes 0.6s later, one second after the
    // fall began.
    co_await 0.4s;

    PlayScreams();
    co_await 0.6s;

    PlayClip(Clips::GlassBreaking);
    PlayOnce(window, "brokn");
    co_await 0.1s;

    // Down from one above the actors' layer to the layer itself, 0.1s after the window breaks.
    SetOrder(pregnantGirl, Layer::Actors);
    MarkWrong();
    co_await 1s;

    // The loop and the screams are ended before ShowContinue, which is why the ending is spelled
    // out here.
    StopLoop();
    StopScreams();
    ShowContinue();
  }
};

REGISTER_COMPONENT(Sublevel2);

}  // namespace
}  // namespace penny
