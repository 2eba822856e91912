#include "core/level/script.h"

namespace penny {
namespace {

/// A day at the shop: a kid who throws the stock about, a manager who proposes, and oil all over the floor.
class Sublevel27 final : public SubLevel {
 public:
  Sublevel27() {
    kidThrowAnimations = {"1_throw1_pack", "1_throw2_pack"};
    NameScenes(&Sublevel27::Scene1StartSequence, &Sublevel27::Scene2StartSequence, &Sublevel27::Scene3StartSequence);
  }

 private:
  Ref<Character> character{this, "character"};
  Ref<Skeleton> kid{this, "kid"};
  Ref<Skeleton> karen{this, "karen"};
  Ref<Skeleton> manager{this, "manager"};
  /// The shop hand.
  Ref<Skeleton> staff{this, "staff"};
  Ref<Skeleton> wife{this, "wife"};
  Field<Art> toiletSprite{this, "toiletSprite"};
  Field<Art> bananSprite{this, "bananSprite"};
  Field<Art> ringSprite{this, "ringSprite"};
  /// The ball's picture.
  Field<Art> garlicSprite{this, "garlicSprite"};
  Field<Art> staffSprite{this, "staffSprite"};
  Field<Art> lightSprite{this, "lightSprite"};
  Field<Art> mopSprite{this, "mopSprite"};
  Ref<Node> banana{this, "banana"};
  Ref<Node> ball{this, "ball"};
  /// The ball that drops from the phone it hit.
  Ref<Node> ballDropped{this, "ballDropped"};
  Ref<Node> bananaThrowPosition{this, "bananaThrowPosition"};
  Ref<Node> ballThrowPosition{this, "ballThrowPosition"};
  Ref<Node> karenWalkPosition{this, "karenWalkPosition"};
  Ref<Node> managerProposePosition{this, "managerProposePosition"};
  Ref<Node> wifeStartPosition{this, "wifeStartPosition"};
  Ref<Node> wifeRunPosition{this, "wifeRunPosition"};
  Ref<Node> staffRunPosition{this, "staffRunPosition"};
  Ref<Node> staffStartPosition{this, "staffStartPosition"};
  Ref<Node> girlOilWalkPosition{this, "girlOilWalkPosition"};
  Ref<Sprite> oil{this, "oil"};
  Ref<Node> steam{this, "steam"};
  Ref<Node> ray{this, "ray"};
  Ref<Node> karenCall{this, "karenCall"};
  Ref<Node> karenCallSpeechBubble{this, "karenCallSpeechBubble"};
  Ref<Node> premiumIntro{this, "premiumIntro"};
  Ref<Node> girlPremiumIntroPosition{this, "girlPremiumIntroPosition"};
  /// Toilet paper flying as the heroine wraps herself up, and as she tears it off.
  Ref<Node> mummyWrap{this, "mummyWrap"};
  Ref<Node> mummyUnwrap{this, "mummyUnwrap"};
  /// Where the torn-off paper lies once it has come down.
  Ref<Node> paperHeap{this, "paperHeap"};
  /// The dust that the kid kicks up as he bolts.
  Ref<Node> kidDust{this, "kidDust"};
  /// The mirror in her back pocket, once she has done with it.
  Ref<Node> pocketMirror{this, "pocketMirror"};
  /// The crate of oil whose corner bottle the manager knocks off on his way out, which spills the oil.
  Ref<Skeleton> oilCrate{this, "oilCrate"};
  /// The packs on the floor where his throws land them, in the numbering of the throws.
  Refs<Node> landedPacks{this, "landedPacks"};
  /// The stems of the kid's throws; each comes with four packs, numbered from 1.
  std::vector<std::string> kidThrowAnimations;
  /// The number of the pack that the kid's throw now under way lands.
  int packInFlight = 1;

  void OnFirstFrame() override {
    SubLevel::OnFirstFrame();
    Start(&Sublevel27::KidThrowLoop);
  }

  void VideoRewardChoice() override { Start(&Sublevel27::MopCor); }

  void CheckOutVIPLevel() override { Start(&Sublevel27::VIPStartSequence); }

  /// One throw of a pack off the shelves, and then the next.
  Sequence KidThrowLoop() {
    const std::string& stem = kidThrowAnimations.at(Random::Range(0, 2));
    packInFlight = Random::Range(1, 5);
    co_await PlayOnce(kid, "Grocery Level/Level 3/" + stem + std::to_string(packInFlight));
    Show(landedPacks[packInFlight - 1]);

    Start(&Sublevel27::KidThrowLoop);
  }

  /// Ends the throws; a pack that is still in the air lands on its spot all the same.
  void StopThrowing() {
    Stop(&Sublevel27::KidThrowLoop);
    Show(landedPacks[packInFlight - 1]);
  }

  // Scene 1: the kid who throws the stock about

  Sequence Scene1StartSequence() {
    co_await 1s;

    Say(character, "Grocery2_1_MAINGIRL_1", 30s);
    co_await 1s;

    Offer({Picture(bananSprite, &Sublevel27::BananaCor), Picture(toiletSprite, &Sublevel27::ToiletCor)});
  }

  Sequence ToiletCor() {
    Hush(character);
    Show(mummyWrap);
    Wear(character, "Mummy");
    co_await 0.1s;

    PlayClip(Clips::FemaleZombie1);
    PlayLooping(character, "Grocery Level/Level 03/1_mummywalk");
    co_await 0.1s;

    StopThrowing();
    TurnAround(kid);
    PlayLooping(kid, "Grocery Level/Level 3/1_afraid");
    co_await 1s;

    MarkRightAndAdvance();
    HideBar();
    PlayLooping(kid, "Grocery Level/Level 3/1_escape");
    Show(kidDust);
    tween::MoveX(kid, 20, 2s).Relative().OnComplete([this] { Hide(kid); });
    co_await 1s;

    // Her own outfit again: the one she has chosen, or her everyday clothes if she has chosen none.
    Show(mummyUnwrap, paperHeap);
    tween::ScaleY(paperHeap, 1, 0.8s).Delay(0.3s);
    Wear(character, "Normal");
    character->ResetSkin();
    PlayLooping(character, MAIN_MASKED_IDLE);
    Show(manager);
    PlayLooping(manager, "Fire Level/walk", 2);
    Glide(manager, managerProposePosition, 2s);
    PlayFootsteps(2);
    co_await 2s;

    StopFootsteps();
    PlayLooping(manager, "Fire Level/idle");
    co_await 1s;

    Start(&Sublevel27::Scene2StartSequence);
  }

  Sequence BananaCor() {
    Hush(character);
    co_await character->Throw(banana, bananaThrowPosition, 3, 1, 0.3s, true);

    Hide(banana);
    StopThrowing();
    PlayClip(Clips::CartoonBoing);
    PlayOnce(kid, "Grocery Level/Level 3/1_fall_down");
    Show(karen);
    PlayLooping(karen, "Grocery/Level 1/1_angry_walk", 2);
    Glide(karen, karenWalkPosition, 2s);
    co_await 2s;

    MarkWrong();
    HideBar();
    PlayLooping(karen, "scenario02/Idle_angry");
    PlayClip(Clips::FemaleAngry);
    Say(karen, "Grocery2_1_KAREN_2", 2s);
    co_await 2s;

    Fail();
  }

  // Scene 2: the proposal

  Sequence Scene2StartSequence() {
    TurnBack(manager);
    PlayLooping(character, MAIN_MASKED_IDLE);
    PlaceAt(wife, wifeStartPosition);
    Hide(wife);
    PlayClip(Clips::CartoonBoing);
    PlayOnce(manager, "Grocery level/lv3/2_proposal");
    Say(manager, "Grocery2_2_MANAGER_1", 5s);
    co_await 1s;

    Say(character, "Grocery2_2_MAINGIRL_2", 1s);
    co_await 1s;

    Offer({Picture(garlicSprite, &Sublevel27::BallCor), Picture(ringSprite, &Sublevel27::RingCor)});
  }

  Sequence BallCor() {
    Hush(character);
    co_await (PlayOnce(character, "scenario01/Throw_maskedEmpty") / 2);

    Show(ball);
    tween::Jump(ball, ballThrowPosition, 3, 1, 0.3s).Linear();
    PlayClip(Clips::Woosh);
    co_await 0.3s;

    PlayClip(Clips::CartoonBoing);
    Hide(ball);
    Show(ballDropped);
    tween::MoveY(ballDropped, -5.3F, 0.9s).Eased(Ease::OutBounce);
    Show(karenCall);
    tween::Scale(karenCallSpeechBubble, 1, 0.3s).Eased(Ease::OutBack);
    const Vec3 staffPosition = PositionOf(staff);
    Show(staff);
    PlayLooping(staff, "Fire Level/walk", 2);
    Glide(staff, staffRunPosition, 2s);
    co_await 2s;

    Hide(karenCall);
    PlayLooping(staff, "Fire Level/idle");
    Say(staff, "Grocery2_2_GUARD_7", 3s);
    co_await 3s;

    MarkRightAndAdvance();
    HideBar();
    TurnAround(manager);
    PlayLooping(staff, "Fire Level/walk", 2);
    TurnAround(staff);
    tween::Move(staff, staffPosition, 2s).Linear().OnComplete([this] { Hide(staff); });
    PlayClip(Clips::MaleAngry);
    PlayLooping(manager, "Grocery level/Lv1/1_walk");
    tween::Move(manager, staffPosition, 2s).Linear().OnComplete([this] { Hide(manager); });
    SpillTheOil();
    co_await 1s;

    PlayFootsteps();
    PlayLooping(character, MASKED_WALK);
    Glide(character, girlOilWalkPosition, 2s);
    co_await 2s;

    StopFootsteps();
    Start(&Sublevel27::Scene3StartSequence);
  }

  /// The bottle falls as the manager storms past the crate, and the puddle spreads from its neck.
  void SpillTheOil() {
    constexpr Seconds kNeckDown = 1.2s;  // into "knocked_over", where the neck hits the floor and the oil glugs out
    PlayOnce(oilCrate, "knocked_over");
    tween::Fade(oil, 1, 0.3s).Delay(kNeckDown);
    tween::Scale(oil, Vec3(0.9F, 0.8F, 1), 1.2s).Delay(kNeckDown).Eased(Ease::OutQuad);
  }

  Sequence RingCor() {
    PlayLooping(character, "Grocery Level/Level 03/2_shy");
    Show(wife);
    PlayFootsteps(2);
    Glide(wife, wifeRunPosition, 2s);
    co_await 1s;

    Say(character, "Grocery2_2_MAINGIRL_3", 2s);
    co_await 1s;

    PlayClip(Clips::CartoonBoing);
    StopFootsteps();
    Say(wife, "Grocery2_2_PREGNANT_4", 1.5s);
    Hush(character);
    PlayLooping(wife, "tk2", 2);
    PlayLooping(character, MAIN_AFRAID);
    TurnAround(manager);
    PlayClip(Clips::MaleScream);
    co_await PlayOnce(manager, "DMV Level/10-2_blackguy_scream");

    PlayLooping(manager, "DMV Level/10-2_blackguy_scream_idle");
    Say(manager, "Grocery2_2_MANAGER_5", 5s);
    co_await 1s;

    co_await WrongThenContinue();
  }

  // Scene 3: the oil

  Sequence Scene3StartSequence() {
    PlaceAt(staff, staffStartPosition);
    Hide(staff);
    PlayLooping(character, MAIN_MASKED_IDLE);
    Say(character, "Grocery2_3_MAINGIRL_1", 2s);
    co_await 1s;

    Offer({Picture(staffSprite, &Sublevel27::StaffCor), Picture(lightSprite, &Sublevel27::LightCor),
           ForVideo(mopSprite)});
  }

  Sequence LightCor() {
    PlayOnce(character, "Grocery Level/Level 03/3_mirror");
    co_await 0.2s;

    SkeletonOf(character).timeScale = 0;
    Show(steam, ray);
    tween::Fade(oil, 0, 2s);
    // It dries from the edges in, under the bounced sunlight.
    tween::Scale(oil, Vec3(0.25F, 0.2F, 1), 2s);
    co_await 2s;

    Hide(ray);
    Show(pocketMirror);
    PlayLooping(character, MAIN_MASKED_IDLE);
    MarkRight();
    HideBar();
    co_await 1s;

    Hide(steam);
    Success();
  }

  Sequence MopCor() {
    PlayLooping(character, "Grocery Level/Level 03/3_cleaning_ground");
    tween::Fade(oil, 0, 2s);
    co_await 2s;

    co_await RightThenSuccess();
  }

  Sequence StaffCor() {
    TurnBack(staff);
    Show(staff);
    Glide(staff, oil, 1s);
    co_await 1s;

    PlayClip(Clips::CartoonBoing);
    PlayOnce(staff, "Grocery level/lv3/3_fall_down");
    co_await WrongThenContinue();
  }

  // The teaser: a winter's night where the freezers should be

  Sequence VIPStartSequence() {
    tween::MoveX(MainCamera(), PositionOf(girlPremiumIntroPosition).x, 0s);
    PlaceAt(character, girlPremiumIntroPosition);
    Show(premiumIntro);
    PlayLooping(character, "Kitchen Level/Level 2/4_call_the_pizza");
    Say(character, "Grocery2P_INTRO_MAINGIRL_1", 3s);
    co_await 3s;

    OfferPremiumStory(2);
  }
};

REGISTER_COMPONENT(Sublevel27);

}  // namespace
}  // namespace penny
