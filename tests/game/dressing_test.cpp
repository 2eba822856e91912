// A level that dresses the heroine keeps her in its costume, whatever the player wears in the shop.

#include "core/level/script.h"
#include "harness/harness.h"
#include "platform/skeleton/skeleton.h"
#include "support/temp_folder.h"

namespace penny {

/// Puts her in the waitress's uniform on its first frame, and shows her a moment later if she starts hidden.
class DressingUp final : public SubLevel {
 public:
  DressingUp() { NameScenes(&DressingUp::Dress); }

 private:
  Ref<Character> girl{this, "girl"};

  Sequence Dress() {
    Wear(girl, "Waitress");
    co_await 0.5s;

    Show(girl);
  }
};

REGISTER_COMPONENT(DressingUp);

namespace {

struct Dressing : testing::TestWithParam<const char*> {};

TEST_P(Dressing, TheLevelsCostumeOutlastsTheStoredSkin) {
  const TempFolder folder{{{"scenes/Dressing.yaml", GetParam()}}};
  Harness game({.fixtures = {folder.Path()}, .outfit = "Pirate"});
  game.LaunchInto("Dressing");
  game.Run(1s);

  const Skeleton& girl = SkeletonOf(Harness::Get("girl"));
  EXPECT_TRUE(Harness::IsShown("girl"));
  EXPECT_EQ(girl.SkinName(), "Waitress");
}

INSTANTIATE_TEST_SUITE_P(, Dressing,
                         testing::Values("level: {DressingUp: {}}\ngirl: {use: penny}",
                                         "level: {DressingUp: {}}\ngirl: {use: penny, active: false}",
                                         "girl: {use: penny, active: false}\nlevel: {DressingUp: {}}"));

}  // namespace
}  // namespace penny
