/*
 * Simulates and draws particle effects in the node's own pixel space. Play or activation can lead
 * to Begin, which marks a burst as due; the next OnUpdate finds the node's position and the local
 * direction of gravity, emits the burst and lets Simulate age, emit and remove particles. Emit and
 * Advance rely on origin_ and down_, so OnUpdate must set these first. Draw changes no particle:
 * it works out size, opacity and angle from the state that the simulation left.
 */
#include "platform/render/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/render/canvas.h"
#include "platform/scene/registry.h"

namespace penny {
namespace {

constexpr size_t kMaxParticles = 1000;
constexpr float kPrewarmStep = 1.F / 20;
/// Radians a second at which a tumbling particle turns over.
constexpr float kTumbleSpeed = 8;

Vec2 Heading(float degrees) { return Affine::Rotation(degrees).x; }

/// From the node's pixels to those of the world or the canvas.
Affine PixelsToWorld(const Node& node) {
  Affine placement = node.ToWorld();
  // A local pixel p lands at linear * p / 100 + origin in units, which is linear * p + origin *
  // 100 in world pixels, so only the origin is scaled.
  if (node.FindInParents<Canvas>() == nullptr) placement.origin *= kPixelsPerUnit;
  return placement;
}

}  // namespace

REGISTER_COMPONENT(Particles);

void Decode(const Data& data, Spread& spread, Node& /*scope*/) {
  const Vec2 ends = data.IsList() ? data.Point() : Vec2(data.Number());
  spread = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

void Decode(const Data& data, Facing& facing, Node& /*scope*/) {
  facing = data.OneOf<Facing>("facing", {{"upright", Facing::Upright},
                                         {"random", Facing::Random},
                                         {"flight", Facing::Flight},
                                         {"tumbling", Facing::Tumbling}});
}

void Particles::OnLoad(const Data& values) {
  if (sprites->empty()) values.Fail("'sprites' is empty");
  if (life->low <= 0) values.Fail("'life' must be above 0");
  if (colors->empty()) colors->emplace_back();
  // Two fires side by side must not flicker in step.
  random_ = RandomStream(std::hash<std::string>()(node->Path()) + node->SiblingIndex());
}

void Particles::Play() {
  for (Particles* effect : node->FindAllInChildren<Particles>()) {
    // On an inactive node this flag alone makes OnActivate call Begin later, even when autoplay is
    // off.
    effect->emitting_ = true;
    if (effect->node->IsActive()) effect->Begin();
  }
}

void Particles::Stop() {
  for (Particles* effect : node->FindAllInChildren<Particles>()) effect->emitting_ = false;
}

void Particles::Clear() {
  for (Particles* effect : node->FindAllInChildren<Particles>()) {
    effect->particles_.clear();
    // A burst that is due survives only while the effect emits, so Play then Clear still bursts,
    // whereas Stop then Clear does not.
    effect->burstDue_ = effect->burstDue_ && effect->emitting_;
  }
}

bool Particles::PlaysOnActivation() const {
  const Particles* whole = node->Parent() != nullptr ? node->Parent()->Get<Particles>() : nullptr;
  return autoplay && (whole == nullptr || whole->PlaysOnActivation());
}

void Particles::OnActivate() {
  if (emitting_ || PlaysOnActivation()) Begin();
}

void Particles::OnDeactivate() {
  emitting_ = false;
  burstDue_ = false;
  particles_.clear();
}

void Particles::Begin() {
  emitting_ = true;
  playTime_ = 0;
  burstDue_ = true;
}

void Particles::OnUpdate() {
  if (!emitting_ && !burstDue_ && particles_.empty()) return;
  const Affine toWorld = PixelsToWorld(*node);
  const Affine toLocal = toWorld.Inverse();
  // Taking the origin away leaves a direction without the node's position; dividing by the length
  // then removes its scale.
  const Vec2 down = toLocal * Vec2(0, -1) - toLocal.origin;
  down_ = down / Length(down);
  origin_ = toWorld.origin;

  // Not in Begin: scripts often move an effect just after they show it.
  if (std::exchange(burstDue_, false)) {
    const int warmSteps = prewarm && particles_.empty() ? static_cast<int>(life->high / kPrewarmStep) : 0;
    for (int step = 0; step < warmSteps; ++step) Simulate(kPrewarmStep);
    playTime_ = 0;
    EmitBurst();
  }
  Simulate((realTime ? Time::RealDelta() : Time::Delta()) * simulationSpeed);
}

void Particles::Simulate(float seconds) {
  for (Particle& particle : particles_) Advance(particle, seconds);
  // At a rate of 10 and a step of 0.25 s, starting from nothing owed, 2.5 are due: two leave with
  // ages 0.15 and 0.05, and 0.5 is carried to the next step.
  if (emitting_) {
    // Each is as old as the time since it fell due, so that a jet is a stream and not a row of clumps.
    for (owed_ += rate * seconds; owed_ >= 1; owed_ -= 1) Emit((owed_ - 1) / rate, direction);
    playTime_ += seconds;
    if (duration > 0 && playTime_ >= duration) emitting_ = false;
  }
  // Runs after emission, so that a newcomer whose head start exceeds its life goes before it is
  // drawn.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::EmitBurst() {
  // Each gets its own share of the fan, so that a small burst is never lopsided.
  const auto edge = [this](int i) {
    return Lerp(direction->low, direction->high, static_cast<float>(i) / static_cast<float>(*burst));
  };
  // A burst of 4 over 0 to 360 degrees picks one direction from each quarter; with a burst of 0
  // the division in edge is not reached.
  for (int i = 0; i < burst; ++i) Emit(0, {edge(i), edge(i + 1)});
}

void Particles::Emit(float age, Spread directions) {
  if (particles_.size() >= kMaxParticles) return;
  const auto anyOf = [this](const auto& list) { return list[random_.Range(0, static_cast<int>(list.size()))]; };
  Particle& particle = particles_.emplace_back();
  particle.sprite = anyOf(*sprites);
  particle.color = anyOf(*colors);
  particle.position = *box * Vec2{Pick({-0.5F, 0.5F}), Pick({-0.5F, 0.5F})};
  // The square root spreads them evenly over the disc: a draw of 0.25 gives half the radius, which
  // encloses a quarter of the area.
  const float distance = radius * std::sqrt(random_.Value());
  particle.position += Heading(Pick({0, 360})) * distance;
  particle.velocity = Heading(Pick(directions));
  particle.velocity *= Pick(speed);
  particle.birthplace = origin_;
  particle.angle = facing == Facing::Upright ? 0 : Pick({0, 360});
  particle.spin = Pick(spin);
  particle.size = Pick(size);
  particle.life = Pick(life);
  Advance(particle, age);
}

void Particles::Advance(Particle& particle, float seconds) const {
  // Dividing rather than subtracting keeps a positive drag from reversing the motion, however long
  // the step: at drag 1, half a second leaves 1 / 1.5 of the velocity.
  particle.velocity = particle.velocity / (1 + drag * seconds) + down_ * (gravity * seconds);
  particle.position += particle.velocity * seconds;
  particle.angle += particle.spin * seconds;
  particle.age += seconds;
}

void Particles::Draw(Painter& painter) {
  if (particles_.empty()) return;
  const Affine toLocal = PixelsToWorld(*node).Inverse();
  for (const Particle& particle : particles_) {
    const float progress = particle.age / particle.life;
    Vec2 scale(particle.size * sizeOverLife->Evaluate(progress));
    if (facing == Facing::Tumbling) scale.y *= std::cos(particle.age * kTumbleSpeed + particle.spin);
    const float angle =
        facing == Facing::Flight ? Degrees(std::atan2(particle.velocity.y, particle.velocity.x)) : particle.angle;
    Affine placement = Affine::Rotation(angle) * Affine::Scaling(scale);
    // If an unturned, unscaled node has moved 100 pixels right since the birth, the mapped
    // birthplace is at x = -100, which cancels the move.
    placement.origin = particle.position + (worldSpace ? toLocal * particle.birthplace : Vec2(0));
    Color tint = particle.color;
    tint.a *= alphaOverLife->Evaluate(progress);
    painter.Draw(particle.sprite, placement, tint);
  }
}

std::vector<ArtUse> Particles::ArtToPrepare() const {
  // Puffs come in many sizes and grow or shrink as they live; a raster at a third of the largest size serves the
  // smaller ones.
  const float peak = std::ranges::max(sizeOverLife->points, {}, [](Vec2 point) { return point.y; }).y;
  std::vector<ArtUse> uses;
  for (const Art& sprite : sprites) {
    uses.push_back({sprite, size->high * peak});
    uses.push_back({sprite, size->high * peak / 3});
  }
  return uses;
}

}  // namespace penny
