#include "core/level/body_builder.h"
#include "core/level/script.h"

namespace penny {
namespace {

/// Chad, a married show-off, chats Penny up on the beach while his wife wades in the sea, and a shy fat man beside
/// them takes any laugh to be at him.
class Sublevel54 final : public SubLevel {
 public:
  Sublevel54() {
    NameScenes(&Sublevel54::Scene1StartSequence, &Sublevel54::Scene2StartSequence, &Sublevel54::Scene3StartSequence);
  }

 private:
  Ref<Character> character{this, "character"};
  Ref<Skeleton> fat{this, "fat"};
  Ref<Skeleton> husband{this, "husband"};
  Ref<Skeleton> husbandHurt{this, "husbandHurt"};
  Ref<Skeleton> wife{this, "wife"};
  Ref<Skeleton> fight{this, "fight"};
  Field<Art> vitamineSprite{this, "vitamineSprite"};
  Field<Art> megaphoneSprite{this, "megaphoneSprite"};
  Ref<Particles> appearAnimation{this, "appearAnimation"};
  Ref<Node> wifeWalkPosition{this, "wifeWalkPosition"};
  Ref<Node> wifeScene3WalkPosition{this, "wifeScene3WalkPosition"};
  Ref<Node> fatStartPosition{this, "fatStartPosition"};

  /// His line stays up while she makes up her mind, and the answers until one is picked.
  void Ask(const std::string& line, std::initializer_list<Choice> answers) {
    Say(husband, line, 30s);
    Offer(answers);
  }

  /// The later scenes find the fat man back in his place, hiding his belly, however far he ran.
  void AskAgain(std::string_view mood, const std::string& line, std::initializer_list<Choice> answers) {
    PlaceAt(fat, fatStartPosition);
    PlayLooping(character, mood);
    PlayLooping(fat, "hidden");
    Ask(line, answers);
  }

  /// She laughs, and the fat man beside them takes it to be at him: he runs off in tears.
  Sequence LaughAtHim() {
    PlayLooping(character, "Beach_Level/Laughing");
    co_await 2s;

    PlayClip(Clips::MaleCry);
    PlayLooping(fat, "Run");
    tween::MoveX(fat, 20, 3s).Relative().Linear();
    co_await 0.4s;

    PlayLooping(character, MAIN_CURIOUS_IDLE);
    co_await 1s;

    PlayLooping(character, MAIN_CRYING);
    MarkWrong();
    HideBar();
    co_await 1s;
  }

  // Scene 1: he chats her up

  Sequence Scene1StartSequence() {
    Wear(character, "Bikini");
    Say(husband, "Beach4_1_CHAD_1", 30s);
    co_await 1s;

    Offer({Answer("Beach4_1_MAINGIRL_1", &Sublevel54::StopCor), Answer("Beach4_1_MAINGIRL_2", &Sublevel54::LaughCor)});
  }

  Sequence StopCor() {
    MarkRightAndAdvance();
    HideBar();
    Hush(husband);
    co_await Say(character, "Beach4_1_MAINGIRL_3", 2s);

    Start(&Sublevel54::Scene2StartSequence);
  }

  Sequence LaughCor() {
    Hush(husband);
    co_await LaughAtHim();

    Fail();
  }

  // Scene 2: he will not take no for an answer

  Sequence Scene2StartSequence() {
    co_await NextFrame{};

    AskAgain(
        MAIN_ANGRY_IDLE, "Beach4_2_CHAD_1",
        {Answer("Beach4_2_MAINGIRL_1", &Sublevel54::NoCor), Answer("Beach4_2_MAINGIRL_2", &Sublevel54::FriendCor)});
  }

  Sequence NoCor() {
    Hush(husband);
    Say(character, "Beach4_2_MAINGIRL_3", 2s);
    co_await LaughAtHim();

    ShowContinue();
  }

  /// She calls his wife over out of the sea.
  Sequence FriendCor() {
    MarkRightAndAdvance();
    HideBar();
    Hush(husband);
    Say(character, "Beach4_2_MAINGIRL_4", 2s);
    tween::Move(wife, wifeWalkPosition, 2s).Linear();
    co_await 2s;

    PlayLooping(character, MAIN_CURIOUS_IDLE);
    PlayLooping(wife, "Cheating Girl Level/Level_02/3_wife_talking");
    Start(&Sublevel54::Scene3StartSequence);
  }

  // Scene 3: his wife is on the phone at the water's edge

  Sequence Scene3StartSequence() {
    co_await NextFrame{};

    AskAgain(MAIN_CURIOUS_IDLE, "Beach4_3_CHAD_1",
             {Picture(megaphoneSprite, &Sublevel54::MegaphoneCor), Picture(vitamineSprite, &Sublevel54::VitamineCor)});
  }

  /// The whole beach hears what he is up to, his wife too.
  Sequence MegaphoneCor() {
    Hush(husband);
    PlayLooping(character, "Level_10/10-1_megaphone_talking");
    Say(character, "Beach4_3_MAINGIRL_1", 3s);
    PlayLooping(wife, "Cheating Girl Level/Level_02/1_wife_idle");
    SetRotation(wife, wife->node->Rotation() + Vec3(0, 180, 0));
    co_await 1s;

    PlayLooping(wife, "Cheating Girl Level/Level_02/1_wife_walk");
    tween::Move(wife, wifeScene3WalkPosition, 4s).Linear();
    tween::Scale(wife, 1, 4s).Linear();
    co_await 2s;

    co_await Say(husband, "Beach4_3_CHAD_3", 2s);

    PlayLooping(wife, "Cheating Girl Level/Level_02/1_wife_idle");
    PlayLooping(character, MAIN_CURIOUS_IDLE);
    PlayClip(Clips::Fighting);
    Hide(wife, husband);
    Show(fight);
    co_await 1s;

    StopClips();
    Hide(fight);
    Show(wife, husbandHurt);
    MarkRight();
    HideBar();
    PlayLooping(character, "Beach_Level/Laughing");
    co_await 1.5s;

    Success();
  }

  /// She grows into a body-builder, which he likes even better.
  Sequence VitamineCor() {
    Hush(husband);
    co_await GrowIntoBodyBuilder(*character, *appearAnimation);
    co_await 1.5s;

    MarkWrong();
    HideBar();
    co_await Say(husband, "Beach4_3_CHAD_2", 2.5s);

    co_await ShrinkBack(*character, *appearAnimation);

    PlayLooping(character, MAIN_CRYING);
    co_await 1s;

    ShowContinue();
  }
};

REGISTER_COMPONENT(Sublevel54);

}  // namespace
}  // namespace penny
