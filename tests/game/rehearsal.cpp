/*
 * The script of a small level for the playtest tests, which can be told through `slip` to make one
 * mistake. The intro or its skip leads to the question; Rock fails, while Key goes on to a bar
 * with one wrong and two right slots. A wrong slot offers a continue, which comes back through
 * Previous.
 */
#include <cmath>

#include "core/level/script.h"

namespace penny {

class Rehearsal final : public SubLevel {
 public:
  Rehearsal() {
    NameScenes(&Rehearsal::Intro, &Rehearsal::Scene2);
    Expose("Key", &Rehearsal::Key);
    Expose("Rock", &Rehearsal::Rock);
  }

 private:
  Ref<Character> girl{this, "girl"};
  Field<Art> picture{this, "picture"};
  /// A mistake for the script to make.
  Field<std::string> slip{this, "slip", ""};

  Sequence Intro() {
    ShowSkip(Call(&Rehearsal::Ask));
    co_await 3s;
    Ask();
  }

  void Ask() {
    // Both the intro and the skip lead here. After a skip the intro is still waiting, and unless
    // it is stopped it would ask again.
    Stop(&Rehearsal::Intro);
    HideSkip();
    SayLiterally(girl, "Which \"one\"?", 1s);
    HighlightChoices(0);
  }

  // It leaves the other choice on offer for a while, as some levels do.
  Sequence Key() {
    PlayClip(Clips::Keys);
    PlayLooping(girl, *slip == "animation" ? "no/such" : MAIN_VICTORY);
    if (*slip == "skin") Wear(girl, "NoSuchSkin");
    if (*slip == "key") Say(girl, "NO_SUCH_KEY", 1s);
    if (*slip == "nan") PlaceAtX(girl, NAN);
    MarkRightAndAdvance();
    co_await 2s;
    StopHighlights(0);
    co_await Scene2();
  }

  Sequence Rock() {
    MarkWrong();
    co_await 1s;
    Fail();
  }

  Sequence Scene2() {
    Offer({Picture(picture, &Rehearsal::Wrong), Picture(picture, &Rehearsal::Right),
           ForVideo(picture, &Rehearsal::Right)});
    // Nothing is awaited here, so this is what makes the method a coroutine.
    co_return;
  }

  Sequence Right() {
    MarkRight();
    co_await 1s;
    HideBar();
    *slip == "unwinnable" ? Fail() : Success();
  }

  Sequence Wrong() {
    MarkWrong();
    co_await 1s;
    HideBar();
    ShowContinue();
  }

  // With the slip "replay" a continue brings nothing back, neither a choice nor an end.
  void Previous() override {
    if (*slip != "replay") SubLevel::Previous();
  }
};

REGISTER_COMPONENT(Rehearsal);

}  // namespace penny
