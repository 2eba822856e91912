/*
 * Runs a two-scene dialogue as coroutines: the opening sequence of a scene poses the characters
 * and offers two pictures, and the picked one runs its own sequence to a verdict. The dance ends
 * in Fail and the waitress hands over to the next scene; the glass ends in ShowContinue and the
 * towel in Success. A clip, walk or tween started without co_await runs on beside the lines after
 * it, so the waits in between are what keep the characters in step.
 */
#include "core/level/script.h"

namespace penny {
namespace {

/// The first date: she only has eyes for her phone, and when she does lean in, there is a candle in the way.
class Sublevel52 final : public SubLevel {
 public:
  Sublevel52() { NameScenes(&Sublevel52::Scene1StartSequence, &Sublevel52::Scene2StartSequence); }

 private:
  Ref<Character> character{this, "character"};
  Ref<Skeleton> fat{this, "fat"};
  Ref<Skeleton> blonde{this, "blonde"};
  Ref<Node> fatTablePosition{this, "fatTablePosition"};
  Ref<Node> girlWalkPosition{this, "girlWalkPosition"};
  Field<Art> danceSprite{this, "danceSprite"};
  Field<Art> waitressSprite{this, "waitressSprite"};
  Field<Art> towelSprite{this, "towelSprite"};
  Field<Art> glassSprite{this, "glassSprite"};
  Ref<Node> tableNormal{this, "tableNormal"};
  Ref<Node> tableBroken{this, "tableBroken"};
  Ref<Node> smoke{this, "smoke"};
  Ref<Node> cup{this, "cup"};
  Ref<Node> extraFire{this, "extraFire"};
  Ref<Particles> appear{this, "appear"};
  Ref<Particles> wineLiquid{this, "wineLiquid"};

  // Scene 1: getting her attention

  Sequence Scene1StartSequence() {
    Wear(character, "Waitress");
    co_await 1.5s;

    PlayLooping(fat, "Dating_Level/4_sitting_shock");
    co_await 2.5s;

    PlayLooping(fat, "Dating_Level/[s01]_sitting_angry");
    Offer({Picture(danceSprite, &Sublevel52::DanceCor), Picture(waitressSprite, &Sublevel52::WaitressCor)});
  }

  Sequence DanceCor() {
    PlayOnce(fat, "Dating_Level/[s01][dance]_jump_table");
    // Half the length of the jump started just above, so it must be read after that PlayOnce: a 2
    // s clip would wait 1 s here. The second half is waited out below, once her clip has begun.
    co_await (AnimationOf(fat) / 2);

    SetOrder(fat, Layer::Front + 1);
    PlayOnce(blonde, "Dating Level/[s02]_talking_with_love_expression2");
    co_await (AnimationOf(fat) / 2);
    co_await 0.2s;

    appear->Play();
    Wear(fat, "Naked");
    PlayLooping(blonde, "Dating Level/[s01][dance]_record_video2");
    PlayLooping(fat, "Dating_Level/[s01][dance]_dance", 1.5F);
    co_await NextFrame{};

    PlaceAt(fat, fatTablePosition);
    co_await 6s;

    MarkWrong();
    HideBar();
    Show(smoke);
    PlayOnce(fat, "Dating_Level/[s01][dance]_broken");
    // Relative, so he drops 2 units from wherever the table spot put him, in the same step that
    // swaps the tables behind the smoke.
    tween::MoveY(fat, -2, 0.2s).Relative().Linear();
    Hide(tableNormal);
    Show(tableBroken);
    SetOrder(blonde, Layer::Front + 1);
    PlayLooping(blonde, "Dating Level/[s01][dance]crying");
    co_await 1s;

    Hide(smoke);
    co_await 1s;

    Fail();
  }

  Sequence WaitressCor() {
    // Not awaited: the 6 s walk runs under the reactions. The next waits add up to 1.5 + 3 + 1.5 =
    // 6 s, so the shouting starts just as the walk ends.
    character->WalkTo(girlWalkPosition, 6s, true);
    co_await 1.5s;

    PlayLooping(fat, "Dating_Level/[s02]_Sitting_love_left");
    co_await 3s;

    PlayLooping(fat, "Dating_Level/[s02]_Sitting_love_right");
    PlayLooping(blonde, "Dating Level/[s01][waitress]_angry");
    co_await 1.5s;

    PlayLooping(blonde, "Dating Level/[s01][waitress]_shouting");
    co_await 2.5s;

    PlayLooping(blonde, "Dating Level/[s02]_talking_with_love_expression");
    co_await 0.25s;

    PlayLooping(fat, "Dating_Level/2_talking");
    co_await RightThenNextScene(2s);
  }

  // Scene 2: her hair is on fire

  Sequence Scene2StartSequence() {
    // GlassCor hides the cup and lights the extra fire, so both are put back here for a replay
    // after a continue.
    Show(cup);
    Hide(extraFire);
    PlayLooping(blonde, "Dating Level/[s02][towel]_cover_hair_without _towel");
    PlayLooping(fat, "Dating_Level/4_sitting_shock");
    co_await NextFrame{};

    Offer({Picture(towelSprite, &Sublevel52::TowelCor), Picture(glassSprite, &Sublevel52::GlassCor)});
  }

  Sequence GlassCor() {
    PlayOnce(fat, "Dating_Level/2_Sitting_holdcupandpur");
    co_await 1.4s;

    // The prop goes 1.4 s into the pouring clip as the liquid starts, and the fire flares 0.2 s
    // later.
    Hide(cup);
    wineLiquid->Play();
    co_await 0.2s;

    Show(extraFire);
    MarkWrong();
    HideBar();
    PlayOnce(fat, "Dating_Level/2_Sitting_shock_stand_scare");
    co_await 1.5s;

    ShowContinue();
  }

  Sequence TowelCor() {
    PlayLooping(blonde, "Dating Level/[s02][towel]_cover_hair");
    co_await 1s;

    MarkRight();
    HideBar();
    co_await PlayOnce(blonde, "Dating Level/[s02][towel]_crying");

    Success();
  }
};

REGISTER_COMPONENT(Sublevel52);

}  // namespace
}  // namespace penny
