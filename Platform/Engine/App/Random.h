#pragma once

#include <memory>

namespace Engine {

// A uniform generator in the two forms the engine offers.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // From `minInclusive` to `maxExclusive`; `minInclusive` itself when the bounds are equal.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // Between the bounds, both inclusive.
    virtual float Range(float minInclusive, float maxInclusive) = 0;
};

// The engine's shared random generator.
class Random {
public:
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static void InitState(unsigned seed);
    // Replaces the generator; null restores the default one.
    static void SetSource(std::shared_ptr<RandomSource> source);
};

}  // namespace Engine
