#include "core/game_manager.h"
#include "core/global_ui.h"
#include "core/level/script.h"
#include "meta/exclusive_reward.h"
#include "meta/exclusive_unlock_screen.h"

namespace penny {
namespace {

/// Penny's first day at the pool: the manager asks if she is ready, and hands her the lifeguard's uniform.
class Sublevel58 final : public SubLevel {
 public:
  Sublevel58() { NameScenes(&Sublevel58::Scene1StartSequence, &Sublevel58::Scene2StartSequence); }

 private:
  Ref<Character> character{this, "character"};
  Ref<Skeleton> manager{this, "manager"};
  /// Set once he has asked about the uniform: asked again after a continue, he has calmed down by then.
  bool askedAboutTheUniform_ = false;

  // Scene 1: ready for work?

  Sequence Scene1StartSequence() {
    co_await Say(manager, "POOLINTER2_1_MANAGER_1", 1s);

    PlayLooping(character, MAIN_CURIOUS_IDLE);
    Say(manager, "POOLINTER2_1_MANAGER_2", 20s);
    Offer({Answer("POOLINTER2_1_MAINGIRL_1", &Sublevel58::YesCor),
           Answer("POOLINTER2_1_MAINGIRL_2", &Sublevel58::NoCor)});
  }

  Sequence YesCor() {
    PlayLooping(character, MAIN_HAPPY_IDLE);
    MarkRightAndAdvance();
    HideBar();
    PlayLooping(manager, "pleased");
    Say(manager, "POOLINTER2_2_MANAGER_1", 2s);
    co_await 2.2s;

    // He frowns at what she wears while the next scene gets ready to ask; being pleased with her, he does not fume.
    PlayLooping(manager, "Fire Level/idle_angry");
    Say(manager, "POOLINTER2_2_MANAGER_2", 2s);
    Start(&Sublevel58::Scene2StartSequence);
  }

  Sequence NoCor() {
    co_await TurnedAway("POOLINTER2_2_MANAGER_3");

    Fail();
  }

  // Scene 2: the uniform

  Sequence Scene2StartSequence() {
    if (askedAboutTheUniform_) PlayOnce(manager, "calming_down");
    askedAboutTheUniform_ = true;
    co_await 2.2s;

    Say(manager, "POOLINTER2_2_MANAGER_4", 20s);
    PlayLooping(character, MAIN_AFRAID);
    Offer({Answer("POOLINTER2_2_MAINGIRL_1", &Sublevel58::AcceptCor),
           Answer("POOLINTER2_2_MAINGIRL_2", &Sublevel58::DontWantCor)});
  }

  /// The outfit is offered on its own screen; whether she takes it or not, the job is hers once the screen is closed.
  Sequence AcceptCor() {
    ExclusiveUnlockScreen& offer = *GameManager::Instance->globalUI->exclusiveUnlockScreen;
    offer.ShowExclusive(node->Get<ExclusiveReward>());
    co_await Until{[screen = Handle<Node>(offer.node)] { return !screen->IsActive(); }};

    character->ResetSkin();
    PlayLooping(character, MAIN_HAPPY_IDLE);
    // He tosses her the uniform, and she climbs the lifeguard's chair with it.
    PlayOnce(character, "climbs_the_chair");
    Say(manager, "POOLINTER2_2_MANAGER_5", 2s);
    PlayLooping(manager, "Fire Level/idle");
    co_await RightThenSuccess();
  }

  Sequence DontWantCor() {
    co_await TurnedAway("POOLINTER2_2_MANAGER_6");

    ShowContinue();
  }

  /// He fumes at her answer, and she is in tears.
  Sequence TurnedAway(const std::string& reaction) {
    PlayLooping(manager, "Fire Level/idle_angry");
    PlayLooping(character, MAIN_CRYING);
    Say(manager, reaction, 2s);
    MarkWrong();
    HideBar();
    co_await 1s;
  }
};

REGISTER_COMPONENT(Sublevel58);

}  // namespace
}  // namespace penny
