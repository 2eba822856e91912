/*
 * Runs the level's three scenes and two premium teasers. Scene 1 takes its choices by exposed
 * names, while scenes 2 and 3 offer pictures. StickCor and TorchCor carry the story on to the next
 * starter, BaloonsCor ends it well, and the remaining outcomes are wrong answers. The sequences
 * hand the camera from actor to actor, so moving the actor it hangs on also moves the view.
 * PickAFight swaps two opponents for one shared fight figure.
 */
#include "core/game_manager.h"
#include "core/global_ui.h"
#include "core/level/script.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particles.h"
#include "platform/render/text.h"

namespace penny {
namespace {

/// A wife comes home early, to a nervous husband and a blanket in high heels.
class Sublevel4 final : public SubLevel {
 public:
  Sublevel4() {
    NameScenes(&Sublevel4::StartSequence, &Sublevel4::Scene2StartSequence, &Sublevel4::Scene3StartSequence);
    // Scene 1 has no Offer call: its choices are reached by these names, and StartSequence ends by
    // highlighting them.
    ExposeChoice("Blower", &Sublevel4::BlowerCor);
    ExposeChoice("Stick", &Sublevel4::StickCor);
  }

 private:
  Ref<Node> scene1{this, "scene1"};
  Ref<Node> scene2{this, "scene2"};
  Ref<Node> blower{this, "blower"};
  Ref<Node> stick{this, "stick"};
  Ref<Node> stickGrip{this, "stickGrip"};
  Ref<Node> stickDropPosition{this, "stickDropPosition"};
  // Shares its name with the node above: the landing spot also carries the sound. bump and
  // bumpSound are paired the same way.
  Ref<AudioSource> stickDropSound{this, "stickDropPosition"};
  Ref<Node> blanket{this, "blanket"};
  Ref<Node> bee_thing{this, "bee_thing"};
  Ref<Node> cat_eyes{this, "cat_eyes"};
  Ref<Node> fat_shadow{this, "fat_shadow"};
  Ref<Node> wife_kicked{this, "wife_kicked"};
  Ref<Node> pregnant_kicked{this, "pregnant_kicked"};
  Ref<Character> girl{this, "girl"};
  Field<std::vector<Handle<Node>>> bees{this, "bees"};
  Ref<Node> bat{this, "bat"};
  Ref<Node> batByTheWall{this, "batByTheWall"};
  Ref<Skeleton> wife{this, "wife"};
  Ref<Skeleton> pregnant{this, "pregnant"};
  Ref<Skeleton> fat_girl{this, "fat_girl"};
  Ref<Skeleton> guy{this, "guy"};
  Ref<Skeleton> cat{this, "cat"};
  Ref<Skeleton> fight{this, "fight"};
  // Origins take moves, scale and facing; the skeletons above take animation and draw order.
  // Either can be hidden: PickAFight hides origins, while BatThrowCor also hides skeletons.
  // fat_girl has no origin and is moved herself.
  Ref<Node> wifeOrigin{this, "wifeOrigin"};
  Ref<Node> pregnantOrigin{this, "pregnantOrigin"};
  Ref<Node> husOrigin{this, "husOrigin"};
  Ref<Node> fightOrigin{this, "fightOrigin"};
  Ref<Node> wifeEndPosition{this, "wifeEndPosition"};
  Ref<Node> fatScene1Position{this, "fatScene1Position"};
  Ref<Node> husScene1Position{this, "husScene1Position"};
  Ref<Node> wifeBlanketPosition{this, "wifeBlanketPosition"};
  Ref<Node> beeFlyPosition{this, "beeFlyPosition"};
  Ref<Node> fatRunPosition{this, "fatRunPosition"};
  Ref<Node> cameraScene2Position{this, "cameraScene2Position"};
  Ref<Node> wifeOutsidePosition{this, "wifeOutsidePosition"};
  Ref<Node> girlScene2Position{this, "girlScene2Position"};
  Ref<Node> wifeScene2Position{this, "wifeScene2Position"};
  Ref<Node> husScene2Position{this, "husScene2Position"};
  Ref<Node> pregnantScene2Position{this, "pregnantScene2Position"};
  Ref<Node> wifeFatHitWP1{this, "wifeFatHitWP1"};
  Ref<Node> wifeFatHitPosition{this, "wifeFatHitPosition"};
  Ref<Node> wifeGarbageBoxPosition{this, "wifeGarbageBoxPosition"};
  Ref<Node> fatGarbageBoxPosition{this, "fatGarbageBoxPosition"};
  Ref<Node> batThrowPosition{this, "batThrowPosition"};
  Ref<Particles> bump{this, "bump"};
  Ref<AudioSource> bumpSound{this, "bump"};
  Field<Art> baseballSprite{this, "baseballSprite"};
  Field<Art> torchSprite{this, "torchSprite"};
  Field<Art> baloonSprite{this, "baloonSprite"};
  Ref<Sprite> garbageBoxLidRenderer{this, "garbageBoxLidRenderer"};
  Field<Art> garbageLidOpen{this, "garbageLidOpen"};
  Field<Art> garbageLidClosed{this, "garbageLidClosed"};
  Ref<Node> premiumIntro{this, "premiumIntro"};
  Ref<Camera> cam{this, "cam"};

  void OnChoiceTapped() override {
    // Ends the 20-second line and the highlights that StartSequence leaves running, so BlowerCor
    // and StickCor needn't.
    Hush(girl);
    StopHighlights(-1);
  }

  void CheckOutVIPLevel() override {
    // Any nonzero setting picks the teaser with the picture, which ends in OfferPremiumStory(1); 0
    // picks the spoken one, ending in OfferPremiumStory(0).
    const bool showsPicture = GameManager::Tuning().AB_premium_level != 0;
    Start(showsPicture ? &Sublevel4::VIPStartSequenceForTest : &Sublevel4::VIPStartSequence);
  }

  // Scene 1: the blanket

  Sequence StartSequence() {
    PlayLoop(Clips::Kiss);
    co_await 4s;

    StopLoop();
    Hide(scene1);
    Show(scene2);
    co_await 0.1s;

    // The camera rides on the wife, so her 2.5-second walk to wifeEndPosition pans the view;
    // StickCor later takes it off her.
    Attach(cam, wife);
    PlaceAt(fat_girl, fatScene1Position);
    PlaceAt(husOrigin, husScene1Position);
    Attach(fat_girl, scene2);
    Attach(husOrigin, scene2);
    SetOrder(fat_girl, Layer::Actors + 2);
    SetOrder(guy, Layer::Actors + 1);
    PlayLooping(fat_girl, "afrd");
    PlayLooping(guy, "tk_nr");
    co_await Say(wife, "Cheating1_1_WIFE_1", 1s);

    PlayFootsteps();
    PlayLooping(wife, "wc");
    tween::MoveX(wifeOrigin, PositionOf(wifeEndPosition).x, 2.5s).Linear();
    co_await 2.5s;

    PlayLooping(wife, "tk");
    StopFootsteps();
    co_await 0.5s;

    PlayLoop(Clips::FemaleAfraidLoop);
    Say(girl, "Cheating1_1_MAINGIRL_2", 2.5s);
    PlayClip(Clips::FemaleQuestion);
    co_await 2.5s;

    Say(girl, "Cheating1_1_MAINGIRL_3", 20s);
    GameManager::Instance->globalUI->ShowLevel();
    HighlightChoices(-1);
  }

  Sequence BlowerCor() {
    // PlayOnce yields the animation's length, which can be divided: for 0.9 seconds the prop
    // vanishes after 0.3, and the remaining 0.6 are awaited through AnimationOf.
    co_await (PlayOnce(girl, "sc03/pre_blwr") / 3);

    Hide(blower);
    co_await (AnimationOf(girl) * 2 / 3);

    PlayLooping(girl, "sc03/blwr");
    PlayLoop(Clips::Blower);
    co_await 0.25s;

    tween::Move(blanket, wifeBlanketPosition, 1.5s).Eased(Ease::InCirc);
    // Swings 15 degrees over and back in 2 x 0.7 = 1.4 seconds, within the 1.5-second flight.
    // Beyond360 lets a target such as 350 + 15 = 365 stand as it is.
    tween::RotateZ(blanket, blanket->Rotation().z + 15, 0.7s).Beyond360().Loops(2, Loop::Yoyo);
    co_await 1s;

    // Raised one second into the flight, before the blanket comes down over the wife. Squirm waits
    // until flight and swing are done, as it shakes the same rotation.
    SetOrder(blanket, Layer::Actors + 2);
    co_await 0.5s;

    StopLoop();
    PlayLooping(wife, "struggle");
    Squirm(blanket);
    PlayLooping(girl, "sc03/dspntd");
    co_await 0.5s;

    MarkWrong(0);
    co_await LeapOutOfTheWindow("jmp");
    co_await PlayOnce(fat_girl, "hpy");

    Fail();
  }

  Sequence StickCor() {
    Hide(stick);
    PlayLooping(girl, "sc03/stick2");
    co_await 0.4s;

    PlayOnce(girl, "sc03/Stick");
    PlayClip(Clips::Woosh);
    co_await (AnimationOf(girl) / 3);

    PlayClip(Clips::WoodHit);
    tween::PunchScale(bee_thing, 0.2F, 0.4s);
    co_await 0.6s;

    // A SendOut is awaited for its 0.2 seconds only, so the bees leave one after another: with
    // five of them the last is out after one second. Their flights run on by themselves.
    for (const auto& bee : bees) co_await SendOut(bee);
    StopLoop();
    PlayClip(Clips::Bee);
    co_await 1.6s;

    PlayLooping(girl, MAIN_HAPPY_IDLE);
    Start(&Sublevel4::DropTheStick);
    // Their sideways loop has no end, so they are hidden; after the 1.6-second pause the last one
    // is still on its 2-second climb.
    for (const auto& bee : bees) Hide(bee);
    PlayClip(Clips::FemalePitchScream);
    PlayLooping(guy, "tk_ag");
    PlayLooping(wife, "tk2");
    PlayOnce(fat_girl, "bs_jmp");
    co_await 0.2s;

    tween::MoveY(blanket, 4, 0.4s).Relative();
    tween::Scale(blanket, 0, 0.4s);
    co_await PlayOnce(fat_girl, "bs");

    MarkRightAndAdvance();
    co_await LeapOutOfTheWindow("jmp3");

    PlayLooping(girl, MAIN_ANGRY_IDLE);
    Say(girl, "Cheating1_1_MAINGIRL_4", 2s);
    PlayFootsteps();
    PlayLooping(fat_girl, "Run2");
    Glide(fat_girl, fatRunPosition, 3s);
    co_await 1s;

    // The glimpse outside leaves Penny behind, and her line with her: a bubble kept on screen would float over nobody.
    const Vec3 atTheWindow = PositionOf(cam);
    // The camera still hangs on the wife, so it is taken off before wifeOrigin is moved outside.
    // Its position was stored first, so the pan back ends where it began.
    Detach(cam);
    PlaceAt(cam, cameraScene2Position);
    Hush(girl);
    Hide(blower);
    PlayLooping(wife, "idle_bat");
    PlaceAt(wifeOrigin, wifeOutsidePosition);
    Hide(batByTheWall);  // she has come out for it while we looked away
    SetScale(wifeOrigin, 1.2F);
    SetOrder(wife, Layer::Actors + 9);
    co_await 0.8s;

    StopFootsteps();
    tween::Move(cam, atTheWindow, 0.5s);
    co_await 0.5s;

    Hide(fat_girl);
    PlaceAt(fat_girl, fatGarbageBoxPosition);
    // Attached after the pan, so the girl's run carries the view. Both runs last 2 seconds, so
    // awaiting the wife's covers the girl's.
    Attach(cam, girl);
    PlayLooping(girl, "idles/run");
    PlayLooping(wife, "run");
    PlayFootsteps();
    Glide(girl, girlScene2Position, 2s);
    co_await Glide(wifeOrigin, wifeScene2Position, 2s);

    StopFootsteps();
    Start(&Sublevel4::Scene2StartSequence);
  }

  /// Whoever is under it fights to get out: it sways, bulges and sags, never quite in time.
  static void Squirm(NodeArg cover) {
    tween::Shake shake{.strength = {0, 0, 9}, .vibrato = 5, .randomness = 30, .fadeOut = false};
    tween::ShakeRotation(cover, 10s, shake);
    // 0.23 and 0.17 seconds make there-and-back cycles of 0.46 and 0.34, which meet again only
    // after 7.82 seconds, so width and height keep changing against each other.
    tween::ScaleX(cover, 1.1F, 0.23s).Eased(Ease::InOutSine).Forever(Loop::Yoyo);
    tween::ScaleY(cover, 0.9F, 0.17s).Eased(Ease::InOutSine).Forever(Loop::Yoyo);
  }

  Sequence SendOut(Handle<Node> bee) {
    tween::Scale(bee, 0.3F, 0.4s);
    co_await 0.2s;

    const Vec3 target = PositionOf(beeFlyPosition);
    tween::MoveX(bee, target.x + Random::Range(-0.2F, 0.2F), 0.4s).Eased(Ease::InOutSine).Forever(Loop::Yoyo);
    tween::MoveY(bee, target.y + Random::Range(-0.2F, 0.2F), 2s).Linear();
  }

  /// Her hands are wanted for the cheering: the stick falls to the path at her feet.
  Sequence DropTheStick() {
    // Put into her grip at -50 degrees before it is shown, so it seems to leave her hand. Jump,
    // turn and pause all last 0.45 seconds, which sets the sound on the landing.
    PlaceAt(stick, stickGrip);
    SetRotation(stick, {0, 0, -50});
    Show(stick);
    tween::Jump(stick, stickDropPosition, 0.6F, 1, 0.45s);
    tween::RotateZ(stick, -98, 0.45s);
    co_await 0.45s;

    stickDropSound->Play();
  }

  Sequence LeapOutOfTheWindow(const char* animation) {
    co_await (PlayOnce(fat_girl, animation) / 3);

    // A third of the way into the leap she rises from the +2 of StartSequence to +4. The caller
    // gets control back when the whole animation has run.
    SetOrder(fat_girl, Layer::Actors + 4);
    co_await (AnimationOf(fat_girl) * 2 / 3);
  }

  // Scene 2: the bins

  Sequence Scene2StartSequence() {
    // Brings back the state before BatCor: the wife at her place, the lid shut, the eyes showing
    // and the cat hidden.
    PlaceAt(wifeOrigin, wifeScene2Position);
    Show(cat_eyes);
    garbageBoxLidRenderer->sprite = garbageLidClosed;
    Hide(cat);
    PlayLooping(girl, MAIN_ANGRY_IDLE);
    PlayLooping(wife, "idle_bat");
    Offer({Picture(baseballSprite, &Sublevel4::BatCor), Picture(torchSprite, &Sublevel4::TorchCor)});
    // Nothing is awaited here, so co_return is what makes the function a coroutine.
    co_return;
  }

  Sequence BatCor() {
    PlayLooping(wife, "wc_bat");
    co_await Glide(wifeOrigin, wifeGarbageBoxPosition, 0.5s);

    PlayClip(Clips::WoodHit);
    PlayOnce(wife, "hit_girl");
    co_await 0.5s;

    Hide(cat_eyes);
    garbageBoxLidRenderer->sprite = garbageLidOpen;
    Show(cat);
    PlayClip(Clips::CatHiss);
    PlayLooping(wife, "shocked");
    co_await 1s;

    HideBar();
    MarkWrong();
    ShowContinue();
  }

  // From here on the wife, and then her husband, stay worked up: `Play` leaves their time scale as it is.
  Sequence TorchCor() {
    PlayOnce(girl, "sc03/torch");
    Show(fat_shadow);
    PlayLooping(fat_girl, "hidden");
    co_await 0.1s;

    PlayLooping(wife, "wc_bat", 1.5F);
    PlayFootsteps();
    co_await Glide(wifeOrigin, wifeFatHitWP1, 0.5s);

    // The route bends at wifeFatHitWP1, and there her draw order switches: +4 on the way to the
    // bins, back to +9 on the return.
    SetOrder(wife, Layer::Actors + 4);
    co_await Glide(wifeOrigin, wifeFatHitPosition, 0.5s);

    StopFootsteps();
    PlayLooping(girl, MAIN_CURIOUS_IDLE);
    Hide(fat_shadow);
    wife->Play("idle_bat", true);
    // StickCor already put her at fatGarbageBoxPosition while hidden, so showing her is enough.
    Show(fat_girl);
    PlayClip(Clips::FemalePitchScream);
    co_await PlayOnce(fat_girl, "bs");

    Hide(wifeOrigin, fat_girl);
    Show(fightOrigin);
    PlayClip(Clips::Fighting);
    co_await 1s;

    StopClips();
    wife->Play("wc_bat", true);
    PlayFootsteps();
    Hide(fightOrigin);
    TurnAround(wifeOrigin);
    Show(wifeOrigin);
    co_await Glide(wifeOrigin, wifeFatHitWP1, 0.5s);

    SetOrder(wife, Layer::Actors + 9);
    co_await Glide(wifeOrigin, wifeScene2Position, 0.5s);

    StopFootsteps();
    HideBar();
    MarkRightAndAdvance();
    wife->Play("idle_bat", true);
    PlayLooping(guy, "idle3");
    SetScale(husOrigin, 1.2F);
    PlaceAt(husOrigin, wifeOutsidePosition);
    SetOrder(guy, Layer::Actors + 4);
    co_await 0.2s;

    Attach(cam, husOrigin);
    // A zero-second tween sets the offset at once: the camera sits 2 local units to the side of
    // husOrigin and then travels with him.
    tween::MoveLocalX(cam, 2, 0s);
    Shift(wifeOrigin, {-3, 0});
    Shift(girl, {2, 0});
    TurnAround(girl);
    PlayLooping(girl, MAIN_ANGRY_IDLE);
    co_await 0.2s;

    PlayFootsteps();
    PlayLooping(guy, "wc_b", 1.5F);
    co_await Glide(husOrigin, husScene2Position, 2s);

    StopFootsteps();
    Say(guy, "Cheating1_3_OLDHUSBAND_1", 2s);
    guy->Play("tk_nr2", true);
    Show(pregnantOrigin);
    PlayLooping(pregnant, "wc");
    co_await Glide(pregnantOrigin, pregnantScene2Position, 3s);

    guy->Play("idle2", true);
    PlayLooping(pregnant, "idle");
    co_await Say(pregnant, "Cheating1_3_PREGNANT_2", 1.5s);

    // TurnAround left wifeOrigin facing the other way, and her text with it; a scale of -1 on x
    // makes up for that. It is set before she speaks.
    wife->node->FindInChildren<Text>()->node->localScale = {-1, 1, 1};
    Say(wife, "Cheating1_3_WIFE_3", 1s);
    PlayClip(Clips::FemaleAngry);
    wife->Play("shocked", true);
    co_await 1s;

    Start(&Sublevel4::Scene3StartSequence);
  }

  // Scene 3: the apology

  Sequence Scene3StartSequence() {
    PlayLooping(girl, MAIN_ANGRY_IDLE);
    TurnBack(husOrigin);
    Hide(wife_kicked, pregnant_kicked);
    // BatThrowCor leaves these two displaced, so they are placed again. wifeOrigin isn't, as that
    // sequence never moves it.
    PlaceAt(pregnantOrigin, pregnantScene2Position);
    PlaceAt(husOrigin, husScene2Position);
    guy->Play("idle2", true);
    PlayLooping(pregnant, "idle");
    // BatThrowCor hides the skeletons and leaves their origins shown, so it is the skeletons that
    // must come back.
    Show(pregnant, wife);
    wife->Play("idle_bat", true);
    Offer({Picture(baloonSprite, &Sublevel4::BatThrowCor), Picture(baseballSprite, &Sublevel4::BaloonsCor)});
    co_return;
  }

  Sequence BatThrowCor() {
    wife->Play("throw_bat", false);
    co_await 0.2s;

    Detach(bat);
    Show(bat);
    tween::Jump(bat, batThrowPosition, 1, 1, 0.3s);
    tween::Rotate(bat, {0, 0, 180}, 0.3s);
    co_await 0.3s;

    PlayLooping(pregnant, "tk2");
    Hide(bat);
    bumpSound->Play();
    bump->Play();
    co_await 0.4s;

    PlayLooping(pregnant, "run");
    PlayFootsteps();
    Glide(pregnantOrigin, wifeOrigin, 2s);
    co_await 1.5s;

    // Cuts the 2-second charge after 1.5, so the cloud rises where she has got to, short of the
    // wife.
    PickAFight(pregnantOrigin, wifeOrigin, pregnantOrigin, "girls");
    // Since TorchCor the camera hangs on husOrigin; without this the view would run off with him.
    // BaloonsCor detaches it too, before he floats up.
    Detach(cam);
    TurnAround(husOrigin);
    guy->Play("run2", true);
    Glide(husOrigin, wifeOutsidePosition, 2s);
    PlayClip(Clips::Fighting);
    co_await 2s;

    PlayLooping(girl, MAIN_CRYING);
    // PickAFight hid the origins. They return with their skeletons hidden, so the kicked figures
    // are seen instead.
    Hide(fightOrigin, wife, pregnant);
    Show(wife_kicked, pregnant_kicked, wifeOrigin, pregnantOrigin);
    co_await WrongThenContinue();
  }

  Sequence BaloonsCor() {
    Detach(cam);
    wife->Play("wc_bat", true);
    PlayFootsteps();
    Glide(wifeOrigin, husOrigin, 1s);
    co_await 0.6s;

    PickAFight(wifeOrigin, husOrigin, husOrigin, "hus");
    SetOrder(pregnant, Layer::Actors + 10);
    PlayClip(Clips::Fighting);
    co_await 1s;

    StopClips();
    Hide(fightOrigin);
    Show(wifeOrigin, husOrigin);
    tween::MoveY(husOrigin, 30, 5s).Relative().Linear();
    PlayClip(Clips::FemaleHappy);
    PlayLooping(girl, MAIN_VICTORY);
    guy->Play("fly", true);
    wife->Play("idle", true);
    co_await RightThenSuccess();
  }

  /// Stops the charge, and swaps the two for a cloud of dust.
  void PickAFight(NodeArg charging, NodeArg opponent, Place where, const char* animation) {
    StopFootsteps();
    // Callers come here in mid-glide. A move left running would carry the hidden node on, away
    // from where the cloud is placed and where the figure is shown again later.
    tween::Kill(charging);
    Hide(charging, opponent);
    PlaceAt(fightOrigin, where);
    Show(fightOrigin);
    PlayLooping(fight, animation);
  }

  // The teasers

  Sequence VIPStartSequenceForTest() {
    // Only x is taken over from premiumIntro, and at once; the camera keeps its height and depth.
    tween::MoveX(cam, PositionOf(premiumIntro).x, 0s);
    Show(premiumIntro);
    PlayClip(Clips::FemaleGiggle);
    co_await 3s;

    OfferPremiumStory(1);
  }

  Sequence VIPStartSequence() {
    Shift(cam, {5, 0});
    TurnBack(girl);
    Hide(wife, pregnant);
    PlayLooping(girl, MAIN_CURIOUS_IDLE);
    co_await Say(girl, "Babysitting2P_INTRO_MAINGIRL_1", 2s);

    OfferPremiumStory(0);
  }
};

REGISTER_COMPONENT(Sublevel4);

}  // namespace
}  // namespace penny
