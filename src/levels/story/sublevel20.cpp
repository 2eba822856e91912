/*
 * Plays a three-scene level in which start sequences set up a short exchange and offer two
 * pictures, and the chosen one's sequence plays the answer. StickCor and TVCor mark the right
 * choice, walk the actors to their next marks and start the following scene; FlowerCor ends the
 * level in success. Most moves and lines are started without being awaited, and separate waits are
 * added up to match their lengths, so changing one duration usually means changing its partner.
 * Wrong choices move actors and shut the door, which Scene2StartSequence undoes.
 */
#include "core/level/script.h"

namespace penny {
namespace {

/// Penny comes to tell a newly-wed that her husband cheats: past the dog, then the husband, then her doubts.
class Sublevel20 final : public SubLevel {
 public:
  Sublevel20() {
    NameScenes(&Sublevel20::Scene1StartSequence, &Sublevel20::Scene2StartSequence, &Sublevel20::Scene3StartSequence);
  }

 private:
  Ref<Character> character{this, "character"};
  Ref<Skeleton> wife{this, "wife"};
  Ref<Skeleton> husband{this, "husband"};
  Ref<Skeleton> dog{this, "dog"};
  Ref<Node> wifeEnterPosition{this, "wifeEnterPosition"};
  Ref<Node> dogEnterPosition{this, "dogEnterPosition"};
  Ref<Node> girlWalkPosition{this, "girlWalkPosition"};
  Ref<Node> girlScene2WalkPosition{this, "girlScene2WalkPosition"};
  Ref<Node> husbandWalkPosition{this, "husbandWalkPosition"};
  Ref<Node> insidePosition{this, "insidePosition"};
  Field<Art> steakSprite{this, "steakSprite"};
  Field<Art> stickSprite{this, "stickSprite"};
  Field<Art> womanSprite{this, "womanSprite"};
  Field<Art> tvSprite{this, "tvSprite"};
  Field<Art> photoSprite{this, "photoSprite"};
  Field<Art> flowersSprite{this, "flowersSprite"};
  Ref<Sprite> doorRenderer{this, "doorRenderer"};
  Field<Art> doorOpen{this, "doorOpen"};
  Field<Art> doorClosed{this, "doorClosed"};
  Ref<Node> steak{this, "steak"};
  Ref<Node> stick{this, "stick"};

  /// Far over her shoulder, up the lane behind her.
  Seconds ThrowForTheDog(Ref<Node>& treat) {
    // Taken off its parent first, so that it flies on its own and does not follow her movements.
    Detach(treat);
    // Subtracting (15, -2, 0) means 15 to the left and 2 up: from (3, 1, 0) the treat lands at
    // (-12, 3, 0). The time returned lets the caller choose how much of the throw to wait for.
    return character->Throw(treat, PositionOf(character->origin) - Vec3(15, -2, 0), 4, 1, 0.5s);
  }

  // Scene 1: the dog

  Sequence Scene1StartSequence() {
    // The bride's walk takes 3s, and the waits of 2s and 1s add up to it, so she changes to her
    // idle as she arrives.
    Glide(wife, wifeEnterPosition, 3s);
    co_await 2s;

    PlayLooping(character, "Cheating Girl Level/Level_02/2_idleangry");
    Say(character, "Cheating3_1_MAINGIRL_1", 3s);
    co_await 1s;

    PlayLooping(wife, "Cheating Girl Level/Level_02/1_wife_idle");
    co_await 0.5s;

    Glide(dog, dogEnterPosition, 1.5s);
    co_await 1.5s;

    Say(wife, "Cheating3_1_NEWWIFE_2", 1.5s);
    PlayLooping(dog, "Cheating_Level/Level_02/1_licking");
    PlayLooping(character, "Cheating Girl Level/Level_02/1_licking");
    co_await 2s;

    Say(character, "Cheating3_1_MAINGIRL_3", 2s);
    co_await 2s;

    Offer({Picture(steakSprite, &Sublevel20::SteakCor), Picture(stickSprite, &Sublevel20::StickCor)});
  }

  Sequence StickCor() {
    // The dog sets off half a second before the throw is over: with 1.2s returned, it starts at
    // 0.7s. The time returned therefore has to be more than 0.5s.
    co_await (ThrowForTheDog(stick) - 0.5s);

    TurnAround(dog);
    // The same 15 units to the left as the throw, though counted from where the dog is.
    tween::MoveX(dog, -15, 1s).Relative().Linear();
    PlayLooping(dog, "Cheating_Level/Level_02/1_run");
    co_await 0.4s;

    MarkRightAndAdvance();
    co_await 1s;

    HideBar();
    PlayLooping(character, MAIN_HAPPY_IDLE);
    co_await 1.5s;

    PlayLooping(character, MAIN_WALK);
    // Her walk takes 1.5s, and the waits of 1s and 0.5s bring her to the photograph pose just as
    // she arrives.
    Glide(character, girlWalkPosition, 1.5s);
    co_await 1s;

    doorRenderer->sprite = doorOpen;
    // The husband comes out for 1s, overlapping the end of her walk. The two half-second waits
    // cover it, so he starts talking once he stands still.
    Glide(husband, husbandWalkPosition, 1s);
    co_await 0.5s;

    PlayLooping(character, "Cheating Girl Level/Level_02/1_idlewithphotograph");
    co_await 0.5s;

    PlayLooping(husband, "Cheating_Level/Level_01/1_talking");
    Say(husband, "Cheating3_2_NEWHUSBAND_1", 1.5s);
    co_await 2s;

    Start(&Sublevel20::Scene2StartSequence);
  }

  Sequence SteakCor() {
    // Here the whole throw is waited for, unlike with the stick, because the dog does not run
    // after it.
    co_await ThrowForTheDog(steak);

    PlayLooping(character, "Cheating Girl Level/Level_02/1_licking");
    Say(dog, "Cheating3_1_DOG_4", 1.5s);
    co_await 1.5s;

    MarkWrong();
    co_await 1s;

    HideBar();
    Fail();
  }

  // Scene 2: the husband

  Sequence Scene2StartSequence() {
    doorRenderer->sprite = doorOpen;  // a replay finds it shut behind the two of them
    // WifeCor sends the couple indoors and turns the husband round, so both are put back on their
    // marks before the question is asked again.
    PlaceAt(wife, wifeEnterPosition);
    PlayLooping(wife, "Cheating Girl Level/Level_02/1_wife_idle");
    TurnAround(husband);
    PlaceAt(husband, husbandWalkPosition);
    PlayLooping(husband, "Cheating_Level/Level_01/1_talking");
    Say(character, "Cheating3_2_MAINGIRL_2", 2s);
    co_await 2s;

    Offer({Picture(womanSprite, &Sublevel20::WifeCor), Picture(tvSprite, &Sublevel20::TVCor)});
  }

  Sequence TVCor() {
    Say(husband, "Cheating3_2_NEWHUSBAND_6", 2s);
    co_await 2s;

    PlayLooping(husband, "Cheating_Level/Level_01/1_walking_normal");
    TurnBack(husband);
    // He and Penny walk for 1s, the same as the wait, so both have arrived when the next scene
    // starts. The bride is not moved and stays outside for it.
    Glide(husband, insidePosition, 1s);
    Glide(character, girlScene2WalkPosition, 1s);
    PlayLooping(character, MAIN_WALK);
    MarkRightAndAdvance();
    HideBar();
    co_await 1s;

    Start(&Sublevel20::Scene3StartSequence);
  }

  Sequence WifeCor() {
    Say(character, "Cheating3_2_MAINGIRL_3", 1.5s);
    PlayLooping(character, "Cheating Girl Level/Level_02/2_idleangry");
    co_await 1.5s;

    PlayLooping(husband, "Cheating_Level/Level_02/2_handsup");
    Say(husband, "Cheating3_2_NEWHUSBAND_4", 2s);
    PlayLooping(character, "Cheating Girl Level/Level_02/1_idlewithphotograph");
    // Half a second longer than his line, which leaves a pause before he speaks again.
    co_await 2.5s;

    Say(husband, "Cheating3_2_NEWHUSBAND_5", 2s);
    PlayLooping(wife, "Cheating Girl Level/Level_02/1_wife_walk");
    // She goes in first: the wait matches her 2s walk, and he does not turn to follow until it is
    // over.
    Glide(wife, insidePosition, 2s);
    co_await 2s;

    PlayLooping(husband, "Cheating_Level/Level_01/1_walking_normal");
    TurnBack(husband);
    Glide(husband, insidePosition, 2s);
    // Half a second shorter than his walk, so the door closes while he covers the last stretch.
    co_await 1.5s;

    doorRenderer->sprite = doorClosed;  // he is in, and shuts it on her
    MarkWrong();
    co_await 1s;

    HideBar();
    ShowContinue();
  }

  // Scene 3: the wife

  Sequence Scene3StartSequence() {
    // If StickCor and TVCor led here, she has been idling since the first scene; setting the loop
    // again also replaces the refusal that PhotoCor leaves running.
    PlayLooping(wife, "Cheating Girl Level/Level_02/1_wife_idle");
    Say(character, "Cheating3_3_MAINGIRL_1", 1.5s);
    PlayLooping(character, "Cheating Girl Level/Level_02/2_idleangry");
    co_await 2s;

    Say(wife, "Cheating3_3_NEWWIFE_2", 1.5s);
    PlayLooping(character, "Cheating Girl Level/Level_02/1_idlewithphotograph");
    co_await 1.5s;

    Offer({Picture(photoSprite, &Sublevel20::PhotoCor), Picture(flowersSprite, &Sublevel20::FlowerCor)});
  }

  Sequence FlowerCor() {
    Say(character, "Cheating3_3_MAINGIRL_5", 1.5s);
    PlayOnce(character, "Cheating Girl Level/Level_02/3_givetheflower");
    // Her giving clip is not awaited; the bride reaches for the flowers 0.2s into it, so the two
    // movements overlap.
    co_await 0.2s;

    // One length drives three things: the clip, the line spoken over it and the wait. A clip of
    // another length needs no other change here.
    const Seconds taking = PlayOnce(wife, "Cheating Girl Level/Level_02/3_wife_taketheflower");
    Say(wife, "Cheating3_3_NEWWIFE_6", taking);
    co_await taking;

    // A lead-in played once to its end, so that the angry loop that follows picks up from its last
    // pose.
    co_await PlayOnce(wife, "Cheating Girl Level/Level_02/3_wife_angryprepare");

    Say(wife, "Cheating3_3_NEWWIFE_7", 2s);
    PlayLooping(wife, "Cheating Girl Level/Level_02/2_wife_idleangry");
    co_await 2s;

    MarkRight();
    co_await 1s;

    HideBar();
    Success();
  }

  Sequence PhotoCor() {
    Say(character, "Cheating3_3_MAINGIRL_3", 1s);
    PlayOnce(character, "Cheating Girl Level/Level_02/3_givethephoto");
    // As long as her line, so the bride refuses just when Penny has finished speaking.
    co_await 1s;

    // Loops on through the verdict, since nothing in this sequence replaces it.
    PlayLooping(wife, "Cheating Girl Level/Level_02/3_wife_refuse");
    Say(wife, "Cheating3_3_NEWWIFE_4", 2s);
    co_await 2s;

    PlayLooping(character, MAIN_ANGRY_IDLE);
    MarkWrong();
    co_await 1s;

    HideBar();
    ShowContinue();
  }
};

REGISTER_COMPONENT(Sublevel20);

}  // namespace
}  // namespace penny
