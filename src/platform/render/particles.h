#pragma once

#include <vector>

#include "platform/base/random.h"
#include "platform/render/renderer.h"
#include "platform/tween/ease.h"

namespace penny {

/// Each particle draws its own value from between the two. In a scene file: `[low, high]`, or one number.
struct Spread {
  float low = 0, high = 0;
};
void Decode(const Data& data, Spread& spread, Node& scope);

/// How a particle is turned: not at all, any way, with its +x along its flight, or any way and flipping like paper.
enum class Facing { Upright, Random, Flight, Tumbling };
void Decode(const Data& data, Facing& facing, Node& scope);

/// A particle effect, in the world or under a canvas. Lengths are pixels at the node's scale, times are seconds.
/// Playing, stopping and clearing also apply to the effects below the node.
class Particles final : public Renderer {
 public:
  Particles() { SetMainField(sprites); }

  // Each particle takes one of each, at random.
  Field<std::vector<Art>> sprites{this, "sprites"};
  Field<std::vector<Color>> colors{this, "colors", {}};

  /// Plays whenever the node is activated, unless it is part of an effect that does not.
  Field<bool> autoplay{this, "autoplay", true};
  /// Particles at once, on playing.
  Field<int> burst{this, "burst", 0, {0, 500}};
  /// Particles a second, for `duration`, or until stopped when that is 0.
  Field<float> rate{this, "rate", 0, {0, 500}};
  Field<float> duration{this, "duration", 0, {0, 600}};
  /// Starts as if it had been playing for a lifetime.
  Field<bool> prewarm{this, "prewarm", false};

  // They start within this distance of a box of this size.
  Field<float> radius{this, "radius", 0};
  Field<Vec2> box{this, "box", {}};

  Field<Spread> life{this, "life", {1, 1}, {0, 30}};
  Field<Spread> speed{this, "speed", {}};
  /// Degrees anticlockwise from the node's +x.
  Field<Spread> direction{this, "direction", {0, 360}};
  /// Pulls down the screen however the node is turned; a negative one lifts.
  Field<float> gravity{this, "gravity", 0};
  /// How fast they lose speed: at 1, to about a third in a second.
  Field<float> drag{this, "drag", 0};
  Field<Facing> facing{this, "facing", Facing::Upright};
  /// Degrees a second.
  Field<Spread> spin{this, "spin", {}};
  Field<Spread> size{this, "size", {1, 1}};
  Field<Curve> sizeOverLife{this, "sizeOverLife", {{{0, 1}}}};
  Field<Curve> alphaOverLife{this, "alphaOverLife", {{{0.7F, 1}, {1, 0}}}};

  /// Particles stay behind when the node moves.
  Field<bool> worldSpace{this, "worldSpace", false};
  Field<float> simulationSpeed{this, "simulationSpeed", 1, {0, 10}};
  /// Ignores the time scale.
  Field<bool> realTime{this, "realTime", false};

  /// Starts emitting afresh. On an inactive node, it does so when the node is activated.
  void Play();
  /// Stops emitting; the particles that are out live on.
  void Stop();
  /// Removes the particles that are out.
  void Clear();
  bool IsEmitting() const { return emitting_; }
  size_t Count() const { return particles_.size(); }

  void Draw(Painter& painter) override;
  std::vector<ArtUse> ArtToPrepare() const override;

 private:
  struct Particle {
    Art sprite;
    Color color;
    Vec2 position, velocity;
    /// Where the node stood, in pixels of the world, when the particle left it.
    Vec2 birthplace;
    float angle, spin, size, life;
    float age = 0;
  };

  void OnLoad(const Data& values) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnUpdate() override;
  bool PlaysOnActivation() const;
  void Begin();
  void Simulate(float seconds);
  void EmitBurst();
  void Emit(float age, Spread directions);
  void Advance(Particle& particle, float seconds) const;
  float Pick(Spread spread) { return random_.Range(spread.low, spread.high); }

  std::vector<Particle> particles_;
  RandomStream random_;
  Vec2 down_{0, -1};
  Vec2 origin_{};
  bool emitting_ = false;
  bool burstDue_ = false;
  float playTime_ = 0;
  float owed_ = 0;
};

}  // namespace penny
