#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

// A uniform generator. A source supplies raw bits; the forms built on them can be replaced too.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // 32 uniform bits.
    virtual std::uint32_t NextBits() = 0;
    // From `minInclusive` to `maxExclusive`; `minInclusive` itself when the bounds are equal; above
    // `maxExclusive` up to `minInclusive` when the bounds are reversed.
    virtual int Range(int minInclusive, int maxExclusive);
    // The same in 64 bits, so that an upper bound one past the top of the int range can be given.
    virtual std::int64_t Range(std::int64_t minInclusive, std::int64_t maxExclusive);
    // Between the bounds, both inclusive; never outside them, and finite for finite bounds.
    virtual float Range(float minInclusive, float maxInclusive);
};

// The engine's shared random generator.
class Random {
public:
    static int Range(int minInclusive, int maxExclusive);
    static std::int64_t Range(std::int64_t minInclusive, std::int64_t maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static void InitState(unsigned seed);
    // Replaces the generator; null restores the default one.
    static void SetSource(std::shared_ptr<RandomSource> source);
};

}  // namespace Engine
