#include "core/level/script.h"
#include "platform/render/camera.h"

namespace penny {
namespace {

/// A customer shouts her way round the shop without a mask, and then wears it under her nose.
class Sublevel26 final : public SubLevel {
  /// Close on Penny and Karen while the rod pulls the mask up, so that the catch reads on a phone.
  static constexpr float kCatchInView = 8;
  static constexpr float kCatchX = 0.4;
  static constexpr float kCatchY = -1.6;

 public:
  Sublevel26() { NameScenes(&Sublevel26::Scene1StartSequence, &Sublevel26::Scene2StartSequence); }

 private:
  Ref<Character> character{this, "character"};
  Ref<Skeleton> karen{this, "karen"};
  /// The shop's security man, who carries her out with `manager2`.
  Ref<Skeleton> manager{this, "manager"};
  Ref<Skeleton> manager2{this, "manager2"};
  Ref<Node> kidsCarCameraPosition{this, "kidsCarCameraPosition"};
  Ref<Node> karenKidsPosition{this, "karenKidsPosition"};
  Ref<Node> karenBlackManagerPosition{this, "karenBlackManagerPosition"};
  Ref<Node> karenOrangeManagerPosition{this, "karenOrangeManagerPosition"};
  Ref<Node> karenBlackManagerOutPosition{this, "karenBlackManagerOutPosition"};
  Ref<Node> karenOrangeManagerOutPosition{this, "karenOrangeManagerOutPosition"};
  Field<Art> maskSprite{this, "maskSprite"};
  Field<Art> kidsSprite{this, "kidsSprite"};
  Field<Art> securitySprite{this, "securitySprite"};
  Field<Art> fishingSprite{this, "fishingSprite"};
  Field<Art> axeSprite{this, "axeSprite"};
  Ref<Node> door{this, "door"};
  /// The lamps of her car, which blink while its alarm sounds.
  Ref<Node> carAlarm{this, "carAlarm"};
  Ref<Camera> camera{this, "camera"};

  void VideoRewardChoice() override { Start(&Sublevel26::ManagerCor); }

  /// She comes back in at the door, masked, to the spot she was taken from.
  void WalkBackIn(Vec3 spot) {
    PlayLooping(karen, "Grocery/Level 1/1_walk_with_mask", 2);
    Glide(karen, spot, 2s);
  }

  // Scene 1: no mask

  Sequence Scene1StartSequence() {
    PlayClip(Clips::MaleNo);
    co_await 1s;

    PlayClip(Clips::FemaleAngry);
    Say(karen, "GroceryIntro_1_KAREN_1", 1s);
    co_await 1s;

    Say(character, "GroceryIntro_1_MAINGIRL_2", 30s);
    co_await 1s;

    Offer({Picture(maskSprite, &Sublevel26::GiveMaskCor), Picture(kidsSprite, &Sublevel26::KidsCor),
           ForVideo(securitySprite)});
  }

  Sequence KidsCor() {
    // Only the rewarded pick calls the guard's mate in; out of the car shot he would only puzzle.
    Hide(manager2);
    Hush(character);
    PlayOnce(character, "Grocery Level/Level 01/1_point_at_car");
    const int karenOrder = NodeArg(karen)->SortingOrder();
    SetOrder(karen, Layer::Actors + 20);
    Show(carAlarm);
    PlayClip(Clips::HouseAlarm);
    PlayClip(Clips::FemaleAngry);
    Say(karen, "GroceryIntro_1_KAREN_3", 1.5s);
    co_await 1s;

    const Vec3 cameraPosition = PositionOf(MainCamera());
    tween::Move(MainCamera(), kidsCarCameraPosition, 0.5s);
    co_await 2s;

    tween::Move(MainCamera(), cameraPosition, 0.5s);
    co_await 0.5s;

    const Vec3 karenPosition = PositionOf(karen);
    MarkRightAndAdvance();
    HideBar();
    PlayLooping(karen, "Grocery/Level 1/1_angry_walk", 2);
    PlayFootsteps(1.5F);
    Glide(karen, karenKidsPosition, 2s);
    co_await 2s;

    Hide(carAlarm);
    SetOrder(karen, karenOrder);
    Shift(karen, {-20, 0});
    WalkBackIn(karenPosition);
    co_await 2s;

    StopFootsteps();
    Start(&Sublevel26::Scene2StartSequence);
  }

  Sequence GiveMaskCor() {
    Hush(character);
    PlayOnce(character, "Grocery Level/Level 01/1_givesparemask2");
    TurnBack(karen);
    const Seconds taking = PlayOnce(karen, "Grocery/Level 1/1_take_the_mask");
    co_await (taking / 2);

    PlayClip(Clips::Tearing);
    co_await (taking / 2);

    MarkWrong();
    // The security man shakes his head at her bare face again: the spare did no good.
    PlayOnce(manager, "Grocery level/Lv1/1_on_guard");
    co_await 1s;

    HideBar();
    Fail();
  }

  Sequence ManagerCor() {
    Hush(character);
    const Vec3 managerPosition = PositionOf(manager);
    const Vec3 karenPosition = PositionOf(karen);
    tween::ScaleX(door, 0, 0.4s);
    co_await 0.4s;

    PlayLooping(manager, "Grocery level/Lv1/1_walk");
    PlayLooping(manager2, "Grocery level/Lv1/1_walk");
    tween::Move(manager, karenBlackManagerPosition, 2s).Linear();
    tween::Move(manager2, karenOrangeManagerPosition, 2s).Linear();
    co_await 2s;

    PlayLooping(manager, "Grocery level/Lv1/1_liftkaren_2");
    PlayLooping(manager2, "Grocery level/Lv1/1_liftkaren_1");
    TurnBack(karen);
    MarkRightAndAdvance();
    HideBar();
    PlayLooping(karen, "Grocery/Level 1/1_prevent");
    Say(karen, "GroceryIntro_1_KAREN_4", 3s);
    Attach(karen, manager);
    Glide(manager, karenBlackManagerOutPosition, 3s);
    Glide(manager2, karenOrangeManagerOutPosition, 3s);
    co_await 3s;

    Detach(karen);
    TurnAround(manager);
    PlayLooping(manager, "Grocery level/Lv1/1_walk");
    Glide(manager, managerPosition, 3s);
    co_await 1s;

    TurnAround(karen);
    PlaceAt(karen, PositionOf(karenKidsPosition) + Vec3(-20, 0, 0));
    WalkBackIn(karenPosition);
    PlayFootsteps(1.5F);
    co_await 2s;

    StopFootsteps();
    tween::ScaleX(door, 1, 0.4s);
    PlayLooping(manager, "Fire Level/idle");
    TurnBack(manager);
    Start(&Sublevel26::Scene2StartSequence);
  }

  // Scene 2: under her nose

  Sequence Scene2StartSequence() {
    PlayLooping(manager, "Fire Level/idle");
    PlayLooping(character, MAIN_MASKED_IDLE);
    PlayLooping(karen, "Grocery/Level 1/1_idle_with_mask");
    Say(karen, "GroceryIntro_2_KAREN_1", 2s);
    co_await 1s;

    PlayClip(Clips::MaleNo);
    co_await 1s;

    PlayClip(Clips::FemaleAngry);
    Say(karen, "GroceryIntro_2_KAREN_2", 2s);
    Offer({Picture(fishingSprite, &Sublevel26::FishingCor), Picture(axeSprite, &Sublevel26::AxeCor)});
  }

  Sequence FishingCor() {
    SetOrder(karen, Layer::Actors + 9);
    PlayClip(Clips::Woosh);
    PlayOnce(character, "Grocery Level/Level 01/2_throwthefishpole2");
    // In on the two of them as the line goes taut, and held there to the end.
    tween::MoveLocalX(camera, kCatchX, 0.4s).Eased(Ease::InOutQuad).Delay(0.35s);
    tween::MoveLocalY(camera, kCatchY, 0.4s).Eased(Ease::InOutQuad).Delay(0.35s);
    tween::Value(camera, *camera->orthographicSize, kCatchInView, 0.4s).Eased(Ease::InOutQuad).Delay(0.35s);
    co_await PlayOnce(karen, "Grocery/Level 1/2_wearing_mask2");

    co_await RightThenSuccess();
  }

  Sequence AxeCor() {
    PlayClip(Clips::Woosh);
    PlayLooping(character, "Grocery Level/Level 01/2_holdingaxe2");
    PlayLooping(karen, "Grocery/Level 1/2_cry");
    co_await 0.1s;

    PlayLooping(manager, "Grocery level/Lv1/1_idle_angry");
    Say(manager, "GroceryIntro_2_SECURITY_3", 2s);
    co_await 1s;

    MarkWrong();
    co_await 1s;

    HideBar();
    ShowContinue();
  }
};

REGISTER_COMPONENT(Sublevel26);

}  // namespace
}  // namespace penny
