/*
 * Produces numbers by stepping one 64-bit state. Random draws from the run's shared stream, so
 * each draw shifts all later ones.
 */
#include "platform/base/random.h"

#include "platform/base/services.h"

namespace penny {

uint64_t RandomStream::Next() {
  // SplitMix64.
  uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31U);
}

// Keeps the top 24 bits, which a float holds exactly, so the result cannot round up to 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 40U) / (1U << 24U); }

int RandomStream::Range(int low, int high) {
  // Range(3, 6) adds a remainder of 0 to 2 to 3, giving 3 to 5.
  return high <= low ? low : low + static_cast<int>(Next() % static_cast<uint64_t>(high - low));
}

float Random::Value() { return Service<RandomStream>().Value(); }
float Random::Range(float low, float high) { return Service<RandomStream>().Range(low, high); }
int Random::Range(int low, int high) { return Service<RandomStream>().Range(low, high); }

}  // namespace penny
