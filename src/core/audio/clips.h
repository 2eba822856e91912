/*
 * Expands one list of names twice, into the numbers of `Clips` and into the texts of `kClipNames`,
 * so that the two cannot drift apart. A clip's number is therefore also the index of its name.
 */
#pragma once

#include <array>
#include <string_view>

// The one list of the sound effects, in the order of their numbers. Each is the file content/sounds/<name>.ogg.
// clang-format off
#define PENNY_CLIPS(X) \
  X(GlassBreaking) X(HouseAlarm) X(MaleScream) X(LevelFail) X(LevelSuccess) X(FemaleShocked) X(MaleMumbling) \
  X(WaterPouring) X(FemaleHappy) X(Woosh) X(BushSound) X(WaterGun) X(FemaleQuestion) X(FemaleAfraidLoop) \
  X(MouseLoop) X(FemaleHardScream) X(FemaleStrongScream) X(SublevelSuccess) X(SublevelFail) X(TapPop) \
  X(FemalePitchScream) X(Kiss) X(Blower) X(WoodHit) X(Bee) X(Phonedial) X(WaterHose) X(Flush) X(WaterSplash) \
  X(CartoonBoing) X(CartoonWhistleDown) X(Horn) X(DoorUnlock) X(CartoonWhistleDownLong) X(WoodHit2) X(KidScared) \
  X(MaleHappy) X(ShovelSand) X(LowPitchScream) X(FireworkWhistle) X(Coin) X(CabinetOpen) X(Keys) X(Fan) X(Crane) \
  X(Skate) X(Fighting) X(Protest) X(PrisonDoor) X(WoodDrop) X(Racoon) X(WaterExplosion) X(OpenWindowBlinds) X(Spark) \
  X(MetalHit) X(Toy) X(WallBreak) X(CarCrash) X(FemaleInterested) X(PencilStroke) X(LightningBolt) X(CarSkid) \
  X(Rain) X(FemaleAngry) X(Electricity) X(Spray) X(MaleAngry) X(Scratch) X(RacoonFootsteps) X(Curtains) \
  X(CameraShutter) X(DoorClose) X(MaleNo) X(Tearing) X(FemaleZombie1) X(HeadHit) X(FemaleCryScream) X(MaleSuckedin) \
  X(RefereeWhistle) X(MaleCry) X(CatHiss) X(FemaleGiggle) X(WhiteNoise) X(Scissor) X(Megaphone) X(Collect)
// clang-format on

namespace penny {

// The enumerators count up from 0: `GlassBreaking` is 0, `HouseAlarm` 1. A name put in the middle
// of the list shifts the number of each one after it.
#define PENNY_CLIP_MEMBER(name) name,
enum class Clips { PENNY_CLIPS(PENNY_CLIP_MEMBER) };
#undef PENNY_CLIP_MEMBER

#define PENNY_CLIP_NAME(name) #name,
// The array takes its length from the list, so a new clip needs no count changed here.
inline constexpr auto kClipNames = std::to_array<std::string_view>({PENNY_CLIPS(PENNY_CLIP_NAME)});
#undef PENNY_CLIP_NAME

// A number cast from outside the list makes `at` throw instead of reading past the array.
constexpr std::string_view NameOf(Clips id) { return kClipNames.at(static_cast<size_t>(id)); }

}  // namespace penny
