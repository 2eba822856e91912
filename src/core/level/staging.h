#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/audio/clips.h"
#include "platform/render/camera.h"
#include "platform/scene/layer.h"
#include "platform/scene/node_arg.h"

// The stage directions that level scripts are written in. An actor or a prop is any reference to its node or to one of
// its components. Directions that take time return it, so a script can wait for them: `co_await PlayOnce(cat, "jump")`.
namespace penny {

class Skeleton;

// Props. The directions that place, move, turn or scale take the heroine's `Character` for her origin, which may be a
// node above her own.

template <class... Objects>
void Show(const Objects&... objects) {
  (NodeArg(objects)->SetActive(true), ...);
}
template <class... Objects>
void Hide(const Objects&... objects) {
  (NodeArg(objects)->SetActive(false), ...);
}

Vec3 PositionOf(NodeArg object);
void PlaceAt(NodeArg object, Place place);
/// Sets off a puff or a burst there again, such as one that plays as it shows.
void GoOffAt(NodeArg effect, Place place);
/// Changes one world coordinate and leaves the others.
void PlaceAtX(NodeArg object, float x);
void Shift(NodeArg object, Vec2 offset);
void SetScale(NodeArg object, float scale);
/// World angles, in degrees.
void SetRotation(NodeArg object, Vec3 degrees);
/// The rotation (0, 180, 0): the mirror image of how the scene has it.
void TurnAround(NodeArg object);
/// The rotation (0, 0, 0).
void TurnBack(NodeArg object);
/// Draws the object and what it holds at that order, such as `Layer::Actors + 2`, or in that layer.
void SetOrder(NodeArg object, int sortingOrder);
inline void SetOrder(NodeArg object, Layer layer) { SetOrder(object, layer + 0); }
/// Both keep the world pose.
void Attach(NodeArg object, NodeArg parent);
void Detach(NodeArg object);

/// At an even speed.
Seconds Glide(NodeArg object, Place to, Seconds time);
/// Grows with an overshoot, from the scale that it has.
Seconds PopTo(NodeArg object, float scale, Seconds time = 0.3s);
Seconds PopAway(NodeArg object);
/// Turns it about z by `degrees` every `every`, for ever, in place of whatever tweens it had: a wheel that rolls.
void Spin(NodeArg wheel, float degrees, Seconds every = 0.5s);

Camera& MainCamera();

// Acting. The actor is the first skeleton on the node or below it; a Character stands for her skeleton.

Skeleton& SkeletonOf(NodeArg actor);
Seconds PlayLooping(NodeArg actor, std::string_view animation, float timeScale = 1);
Seconds PlayOnce(NodeArg actor, std::string_view animation, float timeScale = 1);
/// The length of the actor's current animation: `co_await (AnimationOf(cat) / 2)`.
[[nodiscard]] Seconds AnimationOf(NodeArg actor);
/// A skin that the actor lacks changes nothing.
void Wear(NodeArg actor, std::string_view skin);
/// Draws these bones of the actor, and all below them, at another order than the rest of it: a hand in front of the
/// table, `SetPartOrder(fat, {"forearmFar"}, Layer::Front + 1)`, or the legs inside a car.
void SetPartOrder(NodeArg actor, std::initializer_list<std::string_view> bones, Order order);
/// Draws them with the rest of the actor again.
void RejoinParts(NodeArg actor, std::initializer_list<std::string_view> bones);

// Dialogue, through the first speech bubble on the speaker's node or below it.

Seconds Say(NodeArg speaker, const std::string& key, Seconds hold);
/// For a text that is no key, such as "?!".
Seconds SayLiterally(NodeArg speaker, const std::string& text, Seconds hold);
void Hush(NodeArg speaker);

// Sound

void PlayClip(Clips clip);
void StopClips();
void PlayLoop(Clips clip);
void StopLoop();
void PlayFootsteps(float speed = 1);
void StopFootsteps();
void PlayScreams();
void StopScreams();

}  // namespace penny
