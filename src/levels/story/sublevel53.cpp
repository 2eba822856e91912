/*
 * Plays two scenes in which a picked picture decides how the date goes on. Scissors end in Fail,
 * while the wig starts the dinner scene directly; there the bat soup ends in ShowContinue and the
 * spaghetti in Success. Two helpers set the pair's shared moods, and neither waits, so the calling
 * sequence decides how long a mood lasts. SheLeaves also moves the blonde out of place, which the
 * dinner's opening has to undo.
 */
#include "core/level/script.h"

namespace penny {
namespace {

/// The second date, by the sea: first her singed hair needs saving, and then dinner needs ordering.
class Sublevel53 final : public SubLevel {
 public:
  Sublevel53() { NameScenes(&Sublevel53::Scene1StartSequence, &Sublevel53::Scene2StartSequence); }

 private:
  Ref<Skeleton> fat{this, "fat"};
  Ref<Skeleton> blonde{this, "blonde"};
  Ref<Node> fatFixHairPosition{this, "fatFixHairPosition"};
  Ref<Node> girlSittingPosition{this, "girlSittingPosition"};
  Ref<Node> batsoup{this, "batsoup"};
  Ref<Node> spagetti{this, "spagetti"};
  Field<Art> scissorsSprite{this, "scissorsSprite"};
  Field<Art> wigSprite{this, "wigSprite"};
  Field<Art> batsoupSprite{this, "batsoupSprite"};
  Field<Art> spagettiSprite{this, "spagettiSprite"};
  Ref<Particles> appear{this, "appear"};

  void BothAreHappy() {
    PlayLooping(fat, "Dating_Level/4_sitting_happy");
    PlayLooping(blonde, "Dating Level/[s04][bat_soup]_happy");
  }

  // Starts her walk and returns at once, so the caller must wait. ScissorsCor gives it the full 2
  // s; BatSoupCor waits 1 s and shows the continue with her about 5 of the 10 units along, still
  // moving.
  void SheLeaves(std::string_view walk) {
    TurnBack(blonde);
    PlayLooping(fat, "Dating_Level/3_standing_cry");
    PlayLooping(blonde, walk);
    tween::MoveX(blonde, 10, 2s).Relative().Linear();
  }

  // Scene 1: her hair

  Sequence Scene1StartSequence() {
    co_await 1s;

    Offer({Picture(scissorsSprite, &Sublevel53::ScissorsCor), Picture(wigSprite, &Sublevel53::FishRodCor)});
  }

  Sequence ScissorsCor() {
    PlayOnce(fat, "Dating_Level/3_standup_shock");
    co_await AnimationOf(blonde);

    PlayLooping(fat, "Dating_Level/2_walkwithscissor");
    // The glide, the footsteps and the wait share the same 2 s, so the sound stops as he arrives.
    Glide(fat, fatFixHairPosition, 2s);
    PlayFootsteps();
    co_await 2s;

    StopFootsteps();
    co_await PlayOnce(fat, "Dating_Level/2_fix_hair");

    PlayLooping(fat, "Dating_Level/idle");
    PlayLooping(blonde, "Dating Level/[s03][fish_rod]_sad2");
    co_await 1.5s;

    SetOrder(fat, Layer::Actors + 3);
    SetOrder(blonde, Layer::Front);
    co_await PlayOnce(blonde, "Dating Level/[s03][scissor_and_comb]_ bring_mirror");

    PlayOnce(fat, "Dating_Level/be_slapped");
    // His slap and her throw start together, but the wait is on hers, so the verdict falls when
    // the mirror has been thrown.
    co_await PlayOnce(blonde, "Dating Level/[s03][scissor_and_comb]_ throw_the_mirror");

    MarkWrong();
    HideBar();
    SheLeaves("Dating Level/[s03][scissor_and_comb]_ walk_with_messy_hair");
    PlayFootsteps();
    co_await 2s;

    StopFootsteps();
    Fail();
  }

  Sequence FishRodCor() {
    co_await PlayOnce(fat, "Dating_Level/[s03][fishrod]_using_fishrod");

    PlayOnce(blonde, "Dating Level/[s03][fish_rod]_take_the_wig");
    PlayOnce(fat, "Dating_Level/[s03][fishrod]_girl_take_the_wig");
    co_await 0.7s;

    MarkRightAndAdvance();
    HideBar();
    BothAreHappy();
    co_await 1.5s;

    // Started by hand after 1.5 s of both being happy; the dinner opens on the same two loops, so
    // their mood carries over.
    Start(&Sublevel53::Scene2StartSequence);
  }

  // Scene 2: dinner

  Sequence Scene2StartSequence() {
    tween::Kill(blonde);  // on a replay she may still be walking off
    // Has to follow the kill, or a walk still in progress would pull her away from the seat again.
    // Her facing is set anew as well, since SheLeaves turned her.
    PlaceAt(blonde, girlSittingPosition);
    TurnAround(blonde);
    // A failed try leaves the soup on the table.
    Hide(batsoup);
    BothAreHappy();
    // The line lasts 1.5 s but the wait is 1 s, so the pictures come up while she is still
    // speaking.
    Say(blonde, "Dating2_2_BLONDE_1", 1.5s);
    co_await 1s;

    Offer({Picture(spagettiSprite, &Sublevel53::SpagettiCor), Picture(batsoupSprite, &Sublevel53::BatSoupCor)});
  }

  Sequence BatSoupCor() {
    appear->Play();
    Show(batsoup);
    co_await 1.5s;

    PlayLooping(fat, "Dating_Level/4_sitting_shock");
    PlayLooping(blonde, "Dating Level/[s04][bat_soup]_shocked");
    co_await 2s;

    MarkWrong();
    HideBar();
    // Awaited in full, because SheLeaves replaces this clip with the walking loop.
    co_await PlayOnce(blonde, "Dating Level/[s04][bat_soup]_stand_up");
    co_await 0.2s;

    SheLeaves("Dating Level/[s04][bat_soup]_walking_angry");
    co_await 1s;

    ShowContinue();
  }

  Sequence SpagettiCor() {
    appear->Play();
    Show(spagetti);
    co_await 1.5s;

    PlayOnce(blonde, "Dating Level/[s04][spagetti]_eating_spagetti");
    PlayOnce(fat, "Dating_Level/4_eat_spagetti");
    // Just these parts of his skeleton are raised, the hand one step above the strand so that it
    // covers the strand where they cross.
    SetPartOrder(fat, {"forearmFar"}, Layer::Front + 2);  // his hand and fork over the plate
    SetPartOrder(fat, {"extra"}, Layer::Front + 1);       // the strand, from under the spaghetti
    co_await AnimationOf(fat);

    PlayOnce(fat, "Dating_Level/4_kiss");
    PlayOnce(blonde, "Dating Level/[s04][spagetti]_kiss");
    co_await AnimationOf(fat);

    MarkRight();
    HideBar();
    co_await 0.4s;

    BothAreHappy();
    co_await 0.8s;

    Success();
  }
};

REGISTER_COMPONENT(Sublevel53);

}  // namespace
}  // namespace penny
