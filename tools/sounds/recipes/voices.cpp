/*
 * Performs cries, laughs, moans and mumbles by having a few shared voices say made-up syllables
 * along pitch curves, then mixing and filtering the results. A recipe that needs another voice
 * copies a shared one and changes a field, or builds its own. Syllables repeats a short utterance
 * for laughs and sobs, and most recipes pass through InRoom for a light reverb. Calls are chained
 * by start times in seconds, so a change to one length usually means moving what follows it.
 */
#include "kit/foley.h"
#include "kit/voice.h"
#include "recipe.h"

namespace penny {
namespace {

// The depth is a curve, so a scream starts almost steady at 0.1 semitones and shakes most, at 0.9,
// towards its end.
const Vibrato kWobble{.rate = 7, .semitones = {.1, .5, .8, .9}, .jitter = 0.3};

const Voice kPenny{.throat = kWoman, .effort = 0.45, .breath = 0.1};
const Voice kPennyCross{.throat = kWoman, .effort = 0.75, .breath = 0.15, .rasp = 0.6};
const Voice kPennyScreaming{.throat = kWoman, .effort = 0.75, .breath = 0.14, .rasp = 0.2, .vibrato = kWobble};
// Effort is only 0.1 against 0.45 for kPenny, which keeps the whimpers faint, and the shake is
// quicker than that of the screams but stays at one depth.
const Voice kPennyTrembling{
    .throat = kWoman, .effort = 0.1, .breath = 0.08, .vibrato = {.rate = 8.5, .semitones = 0.55, .jitter = 0.2}};
const Voice kFellow{.throat = kMan, .effort = 0.6, .breath = 0.08, .rasp = 0.1};
const Voice kFellowScreaming{.throat = kMan, .effort = 0.9, .breath = 0.15, .rasp = 0.35, .vibrato = kWobble};

/// A dry voice sounds as if it were inside the listener's head.
Sound InRoom(const Sound& voice) { return voice.Reverb(0.35, 0.14); }

/// A row of short syllables whose pitch steps along `pitch`, each sagging a little: laughter, or sobs.
Sound Syllables(const Voice& voice, std::string_view letters, int count, double period, const Curve& pitch) {
  // `count` must be at least two, since the position along `pitch` is i / (count - 1.0) and one
  // syllable would divide zero by zero. Six syllables read the curve at 0, 0.2, 0.4, 0.6, 0.8 and
  // 1.
  Sound row;
  for (int i = 0; i < count; ++i) {
    const double top = pitch.At(i / (count - 1.0)) * Random(0.97, 1.03);
    // Each syllable fills 80 to 90 percent of its period, and the gap left over is what separates
    // the sobs. With a top of 500 the pitch goes 475, 525, 430.
    row.Add(i * period, voice.Say(letters, period * Random(0.8, 0.9), {top * 0.95, top * 1.05, top * 0.86}));
  }
  return row;
}

Sound FemaleShocked() {
  // The gasp lasts 0.2 seconds and the scream enters at 0.19, so no silence opens between them.
  const Sound gasp = kPenny.Say("hhh", 0.2, 300).Shape({.2, 1, .8}) * 0.5;
  return InRoom(gasp + kPennyScreaming.Say("waaa@", 0.42, {380, 620, 690, 600, 470}).After(0.19));
}

Sound FemaleHappy() {
  return InRoom(kPenny.Say("wuuu", 0.24, {330, 450, 480}) +
                kPenny.Say("huuuuuu", 0.55, {560, 720, 700, 600, 440}).After(0.24));
}

Sound FemaleQuestion() { return InRoom(kPenny.Say("h@@@@m", 0.45, {240, 225, 245, 330, 450})); }

Sound FemaleInterested() { return InRoom(kPenny.Say("uoooouu", 0.85, {250, 320, 440, 430, 330, 290, 320})); }

Sound FemaleAngry() {
  return InRoom(kPennyCross.Say("grrr@@@@h", 0.62, {200, 235, 290, 330, 300, 210}) +
                kPennyCross.Say("h@mm", 0.24, {380, 340, 220}).After(0.66) * 0.7);
}

/// Cries into a blanket: the cloth takes the top off each one, and rustles while she fights it.
Sound MuffledStruggle() {
  // Only the cries go through the low-pass filter below; the rustle is added afterwards and keeps
  // its high frequencies, as the cloth lies nearer than the mouth. At 1.9 seconds it outlasts the
  // last cry, which ends at 1.7.
  const Voice smothered{.throat = kWoman, .effort = 0.85, .breath = 0.12, .rasp = 0.35};
  Sound cries;
  cries.Add(0.02, smothered.Say("mmmmh", 0.34, {300, 390, 250}));
  cries.Add(0.5, smothered.Say("hmmm", 0.22, {350, 280}));
  cries.Add(0.82, smothered.Say("mmmmmh", 0.52, {270, 410, 430, 300}));
  cries.Add(1.5, smothered.Say("mmh", 0.2, {370, 300}));
  const Sound rustle = Hiss(1.9, {700, 1100, 600, 1000}, 0.7).Flutter(7, 0.9).Fade(0.05, 0.4);
  return InRoom(cries.LowPass(700) + rustle.Level(0.35));
}

Sound FemaleGiggle() {
  return InRoom(Syllables(kPenny, "hiie", 6, 0.145, {520, 600, 520, 450, 400}).Shape({.8, 1, .8, .5}).LowPass(3000));
}

/// It plays for as long as the player thinks, so it is hummed, never the same twice running, and mostly silence.
Sound FemaleAfraidLoop() {
  // The cries add up to about three seconds of the 10.5 in the loop. The last one ends at 7.9,
  // which leaves some 2.6 seconds of quiet, apart from the reverb, before the first returns.
  Sound whimper = kPennyTrembling.Say("muuuum", 0.8, {330, 400, 380, 340, 310});
  whimper.Add(1.05, Syllables(kPennyTrembling, "hmm", 2, 0.2, {390, 360}) * 0.6);
  whimper.Add(3.6, kPenny.Say("@@", 0.17, {370, 390}) * 0.6);
  whimper.Add(3.85, kPennyTrembling.Say("ooouu", 0.5, {310, 295, 280}) * 0.7);
  whimper.Add(6.6, Syllables(kPennyTrembling, "hmm", 3, 0.19, {350, 410}) * 0.55);
  whimper.Add(7.2, kPennyTrembling.Say("miiim", 0.7, {420, 440, 380, 330}) * 0.7);
  return InRoom(whimper.LowPass(3200)).Folded(10.5);
}

Sound FemaleScream() { return InRoom(kPennyScreaming.Say("@aaaaaa@", 1.1, {480, 720, 760, 750, 730, 680, 540})); }

Sound FemaleHardScream() {
  // A copy, so that the extra rasp stays out of the other screams that share kPennyScreaming.
  Voice hoarse = kPennyScreaming;
  hoarse.rasp = 0.55;
  return InRoom(hoarse.Say("AAAAaaaa", 1.2, {560, 860, 900, 880, 850, 780, 600}).Shape({1, 1, .8, .5}));
}

Sound FemaleStrongScream() {
  return InRoom(kPennyScreaming.Say("waaaaaaaao", 1.5, {380, 640, 780, 820, 800, 760, 660, 480}));
}

/// Dulled, since its third harmonic falls where the ear is most tender.
Sound FemalePitchScream() {
  // At the peak of 1220 the third harmonic lies at 3660, far above the cutoff of 1900, while the
  // fundamental stays below it. Raising the pitch much further would bring the note itself near
  // the cutoff.
  return InRoom(kPennyScreaming.Say("iiiiiie", 0.8, {700, 1080, 1180, 1220, 1160, 900}).LowPass(1900));
}

Sound FemaleCryScream() {
  return InRoom(kPennyScreaming.Say("wAAAaaaa", 0.95, {400, 610, 640, 600, 540, 470}) +
                Syllables(kPennyScreaming, "haaa", 4, 0.23, {560, 420}).Shape({.9, .5}).After(0.98));
}

Sound FemaleZombie1() {
  const Voice undead{.throat = kWoman, .effort = 0.5, .breath = 0.3, .rasp = 1, .vibrato = {3, 0.5, 0.9}};
  return undead.Say("muu@@aaa@rrh", 1.8, {150, 185, 215, 190, 200, 150, 115}).Reverb(0.7, 0.25);
}

Sound KidScared() {
  // Only the throat changes; effort, rasp and wobble stay those of kPennyScreaming. The second cry
  // starts 0.02 seconds before the first ends, so the two run together.
  Voice kid = kPennyScreaming;
  kid.throat = kChild;
  return InRoom(kid.Say("maa", 0.28, {480, 640, 660}) + kid.Say("maaaaa", 0.8, {600, 790, 760, 660, 520}).After(0.26));
}

Sound MaleScream() { return InRoom(kFellowScreaming.Say("waaaaaaa@", 1.15, {220, 390, 430, 420, 400, 360, 250})); }

// Uses a longer and stronger reverb than InRoom, and the shape drops to 0.2, so the voice seems to
// fall away into a large space.
Sound LowPitchScream() {
  Voice falling = kFellowScreaming;
  falling.throat = kBigMan;
  return falling.Say("waaaaaooo", 1.6, {170, 260, 250, 225, 190, 155, 120}).Shape({1, 1, .6, .2}).Reverb(0.8, 0.25);
}

Sound MaleHappy() {
  return InRoom(kFellow.Say("yaa", 0.25, {150, 215, 220}) +
                kFellow.Say("huuuuuu", 0.6, {280, 380, 370, 310, 220}).After(0.27));
}

Sound MaleAngry() {
  const Voice growling{.throat = kBigMan, .effort = 0.85, .breath = 0.2, .rasp = 0.9, .vibrato = {.jitter = 0.6}};
  return InRoom(growling.Say("grrrraaaarh", 0.95, {95, 115, 140, 185, 175, 110}).Shape({.6, .7, 1, .9}));
}

Sound MaleNo() { return InRoom(kFellow.Say("nnoooouu", 0.6, {135, 175, 205, 175, 130, 100})); }

Sound MaleCry() {
  return InRoom(kFellowScreaming.Say("bwaaaa@", 0.8, {220, 340, 350, 310, 270}) +
                Syllables(kFellow, "huuu", 5, 0.24, {330, 220}).Shape({.8, .5}).After(0.85));
}

Sound MaleSuckedin() {
  // The cry's pitch and the whoosh climb together while the cry shrinks to 0.3, so the wind
  // swallows the voice. The bubble pops at 0.98, just as the whoosh runs out.
  const Sound cry = kFellowScreaming.Say("woooaaaauui", 0.95, {190, 240, 280, 360, 520, 860}).Shape({1, 1, .8, .3});
  return InRoom(cry + Whoosh(1, {300, 600, 1500, 4500}) * 0.35 + Bubble(380).After(0.98));
}

Sound MaleMumbling() {
  const Voice drowsy{.throat = kMan, .effort = 0.3, .breath = 0.08, .rasp = 0.25, .vibrato = {.jitter = 0.5}};
  // The phrases end at 0.95, 2.25 and 3.9 seconds, which leaves uneven pauses of 0.25, 0.5 and,
  // before the loop comes round, 0.6.
  Sound talk = drowsy.Say("m@@bl@wonn@m", 0.95, {115, 140, 118, 132, 100});
  talk.Add(1.2, drowsy.Say("daab@rumm@l@o", 1.05, {135, 112, 128, 108, 150}));
  talk.Add(2.75, drowsy.Say("w@d@goobl@mmm", 1.15, {120, 150, 125, 118, 90}));
  return InRoom(talk.LowPass(2600)).Folded(4.5);
}

Sound Protest() {
  Sound crowd;
  for (int person = 0; person < 12; ++person) {
    // Women and men alternate, six of each. Throat and pitch are drawn once per person, outside
    // the inner loop, so that each keeps one voice through all four shouts; women get 270 to 378,
    // men 150 to 210.
    const bool woman = person % 2 == 0;
    const Voice voice{.throat = (woman ? kWoman : kMan) * Random(0.95, 1.05), .effort = 0.85, .rasp = 0.3};
    const double pitch = Random(150, 210) * (woman ? 1.8 : 1);
    for (int shout = 0; shout < 4; ++shout) {
      // The random delay keeps the chant ragged. A shout ends at most 0.08 + 0.48 = 0.56 seconds
      // after its beat, so nobody overlaps their own next one at 0.6.
      crowd.Add(shout * 0.6 + Random(0, 0.08),
                voice.Say(shout % 2 == 0 ? "heeei" : "hooou", Random(0.36, 0.48), {pitch, pitch * 1.15, pitch * 0.85}));
    }
  }
  return crowd.Reverb(0.8, 0.3);
}

Sound Megaphone() {
  const Sound feedback = Tone(Wave::Sine, 0.35, {1850, 1900}).Shape({0, .3, 1, 0});
  const Sound call = kPenny.Say("heeei", 0.35, {300, 380, 310}) +
                     kPenny.Say("blaa blaa blaaaa", 1, {330, 360, 300, 350, 380, 260}).After(0.45);
  // The order matters: the band-pass narrows the voice before the overdrive distorts it, and the
  // last two filters trim what the distortion adds outside 600 to 3600. Reverb follows later, so
  // the echo itself is not distorted.
  const Sound horn = call.BandPass(1500, 1.2).Overdrive(4).HighPass(600).LowPass(3600);
  return (Click(1500) * 0.6 + feedback * 0.35 + horn.After(0.3)).Reverb(0.7, 0.3);
}

// One kiss: a rising hum and suck, a smack 0.02 seconds before they end, then a falling sigh. For
// 0.35 seconds at 280 the hum climbs to 336, the smack comes at 0.33, and the sigh drops from 392
// to 280 by 0.53. `seconds` must not be below 0.02, or the smack would start before zero.
Sound Smooch(double seconds, double pitch) {
  const Sound suck = Creak(seconds, {350, 600, 1100}, 2100).Shape({.2, .5, 1}) * 0.35;
  const Sound smack = Click(2600, 0.03) + Bubble(900) * 0.6;
  return kPenny.Say("mmm", seconds, {pitch, pitch * 1.2}) * 0.2 + suck + smack.After(seconds - 0.02) +
         kPenny.Say("waa", 0.18, {pitch * 1.4, pitch}).After(seconds) * 0.45;
}

Sound Kiss() {
  // The last kiss ends at 2.08 seconds, so a loop of 2.6 leaves a breath of about half a second.
  return InRoom(Smooch(0.35, 280) + Smooch(0.16, 320).After(0.85) + Smooch(0.45, 250).After(1.45)).Folded(2.6);
}

}  // namespace

Recipes VoiceRecipes() {
  // Entries without loudness or playback leave both to Recipe. The looped ones all end in Folded,
  // and a new loop here should do the same.
  return {
      {"FemaleShocked", FemaleShocked},
      {"FemaleHappy", FemaleHappy},
      {"FemaleQuestion", FemaleQuestion},
      {"FemaleInterested", FemaleInterested},
      {"FemaleAngry", FemaleAngry},
      {"FemaleGiggle", FemaleGiggle},
      {"MuffledStruggle", MuffledStruggle},
      {"FemaleAfraidLoop", FemaleAfraidLoop, Loudness::Background, Playback::Loop},
      {"FemaleScream", FemaleScream},
      {"FemaleHardScream", FemaleHardScream},
      {"FemaleStrongScream", FemaleStrongScream},
      {"FemalePitchScream", FemalePitchScream},
      {"FemaleCryScream", FemaleCryScream},
      {"FemaleZombie1", FemaleZombie1},
      {"KidScared", KidScared},
      {"MaleScream", MaleScream},
      {"LowPitchScream", LowPitchScream},
      {"MaleHappy", MaleHappy},
      {"MaleAngry", MaleAngry},
      {"MaleNo", MaleNo},
      {"MaleCry", MaleCry},
      {"MaleSuckedin", MaleSuckedin},
      {"MaleMumbling", MaleMumbling, Loudness::Soft, Playback::Loop},
      {"Protest", Protest},
      {"Megaphone", Megaphone},
      {"Kiss", Kiss, Loudness::Soft, Playback::Loop},
  };
}

}  // namespace penny
