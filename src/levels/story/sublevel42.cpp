#include "core/level/script.h"

namespace penny {
namespace {

/// Dinner is in the pot, but the gas ring will not catch.
class Sublevel42 final : public SubLevel {
 public:
  Sublevel42() { NameScenes(&Sublevel42::Scene1StartSequence); }

 private:
  Ref<Character> character{this, "character"};
  Field<Art> pepperSprite{this, "pepperSprite"};
  Field<Art> lighterSprite{this, "lighterSprite"};
  Ref<Skeleton> pot{this, "pot"};
  Ref<Node> steam{this, "steam"};

  Sequence Scene1StartSequence() {
    PlayLooping(character, MAIN_CURIOUS_IDLE);
    PlayClip(Clips::FemaleQuestion);
    co_await 1s;

    Offer({Picture(pepperSprite, &Sublevel42::PepperCor), Picture(lighterSprite, &Sublevel42::AxeCor)});
  }

  /// She breathes on the ring with her mouth on fire, and only steam comes out.
  Sequence PepperCor() {
    co_await PlayOnce(character, "Kitchen Level/Level 2/2_eat_pepper");

    co_await WrongThenFail();
  }

  /// The lighter's flame catches the gas, and the pot comes to the boil.
  Sequence AxeCor() {
    co_await (PlayOnce(character, "Kitchen Level/Level 2/2_light_the_ring") * 0.6F);

    PlayClip(Clips::Woosh);
    PlayOnce(pot, "catch");
    co_await (AnimationOf(character) * 0.4F);

    PlayLooping(pot, "lit");
    Show(steam);
    PlayLooping(character, MAIN_HAPPY_IDLE);
    co_await 1.5s;

    co_await RightThenSuccess();
  }
};

REGISTER_COMPONENT(Sublevel42);

}  // namespace
}  // namespace penny
