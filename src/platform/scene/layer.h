#pragma once

namespace penny {

class Data;

/// The layers of a scene, from back to front. A node that names no order is among the actors, or wherever its parent
/// is. Each layer has room for orders of its own on either side: `Layer::Actors + 2` is still among the actors.
enum class Layer { Far = -300, Set = -200, Behind = -100, Actors = 0, Front = 100, Effects = 200 };

/// How far an order may stand from its layer, either way, before it would reach into the next one.
inline constexpr int kLayerReach = 49;

constexpr int operator+(Layer layer, int step) { return static_cast<int>(layer) + step; }
constexpr int operator-(Layer layer, int step) { return static_cast<int>(layer) - step; }

/// A sorting order, as a layer, a step within one or a bare number: `Layer::Front`, `Layer::Actors + 2`, `-5`.
struct Order {
  constexpr Order(int value) : value(value) {}        // NOLINT(google-explicit-constructor)
  constexpr Order(Layer layer) : value(layer + 0) {}  // NOLINT(google-explicit-constructor)
  int value;
};

/// A sorting order as a scene file gives it: a number (`-5`), a layer (`front`) or a step within one (`actors + 2`).
int DecodeOrder(const Data& data);

}  // namespace penny
