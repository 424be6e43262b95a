/*
 * Turns raw 32-bit draws into uniform integers and floats, and holds the generator that the static
 * Random functions share. Those functions forward to the source in Current(), which InitState()
 * and SetSource() replace as a whole. With the default source a seed fixes the sequence, but calls
 * consume it unevenly: a float takes one draw, an integer at least two, and equal bounds take
 * none.
 */
#include "Platform/Engine/App/Random.h"

#include <limits>
#include <random>

namespace Engine {

namespace {

class DefaultSource final : public RandomSource {
public:
    std::uint32_t NextBits() override { return static_cast<std::uint32_t>(engine_()); }
    void Seed(unsigned seed) { engine_.seed(seed); }

private:
    std::mt19937 engine_{std::random_device{}()};
};

std::shared_ptr<RandomSource>& Current() {
    static auto* source = new std::shared_ptr<RandomSource>(std::make_shared<DefaultSource>());
    return *source;
}

// Uniform in [0, count), count > 0: draws that would favour low values are drawn again.
std::uint64_t Below(RandomSource& source, std::uint64_t count) {
    constexpr std::uint64_t kTop = std::numeric_limits<std::uint64_t>::max();
    // For count 3 the excess is 1, so only the topmost 64-bit value is drawn again and the rest
    // split evenly into three. For a power of two it is 0 and nothing is rejected.
    const std::uint64_t excess = (kTop % count + 1) % count;  // 2^64 mod count
    for (;;) {
        // Drawn in its own statement because the operands of | have no fixed order, and a seed
        // must give the same result everywhere.
        const std::uint64_t high = source.NextBits();
        const std::uint64_t bits = (high << 32) | source.NextBits();
        if (bits <= kTop - excess) return bits % count;
    }
}

}  // namespace

int RandomSource::Range(int minInclusive, int maxExclusive) {
    // The result lies within the two int bounds, so narrowing it loses nothing.
    return static_cast<int>(Range(std::int64_t{minInclusive}, std::int64_t{maxExclusive}));
}

std::int64_t RandomSource::Range(std::int64_t minInclusive, std::int64_t maxExclusive) {
    if (minInclusive == maxExclusive) return minInclusive;
    // Offsets in unsigned arithmetic: the span of two 64-bit values fits, their difference may not.
    const bool reversed = maxExclusive < minInclusive;
    // Reversed bounds keep minInclusive and leave out maxExclusive: Range(5, 2) has low 3 and
    // count 3, giving 3, 4 or 5.
    const std::int64_t low = reversed ? maxExclusive + 1 : minInclusive;
    const std::uint64_t count = reversed
                                    ? static_cast<std::uint64_t>(minInclusive) - static_cast<std::uint64_t>(low) + 1
                                    : static_cast<std::uint64_t>(maxExclusive) - static_cast<std::uint64_t>(low);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + Below(*this, count));
}

float RandomSource::Range(float minInclusive, float maxInclusive) {
    if (minInclusive == maxInclusive) return minInclusive;
    constexpr std::uint32_t kSteps = (1u << 24) - 1;
    // Keeps the upper 24 bits, a step from 0 to 16777215. The two end steps return the bounds
    // themselves, untouched by rounding.
    const std::uint32_t step = NextBits() >> 8;
    if (step == 0) return minInclusive;
    if (step == kSteps) return maxInclusive;
    // In double the span of any two finite floats is finite, and the result is held inside the
    // bounds, which rounding could otherwise cross.
    const double t = static_cast<double>(step) / kSteps;
    const double value = minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * t;
    // The bounds may come reversed, so they are sorted before the result is clamped.
    const float low = minInclusive < maxInclusive ? minInclusive : maxInclusive;
    const float high = minInclusive < maxInclusive ? maxInclusive : minInclusive;
    const float rounded = static_cast<float>(value);
    if (rounded < low) return low;
    if (rounded > high) return high;
    return rounded;
}

int Random::Range(int minInclusive, int maxExclusive) { return Current()->Range(minInclusive, maxExclusive); }
std::int64_t Random::Range(std::int64_t minInclusive, std::int64_t maxExclusive) {
    return Current()->Range(minInclusive, maxExclusive);
}
float Random::Range(float minInclusive, float maxInclusive) { return Current()->Range(minInclusive, maxInclusive); }

void Random::InitState(unsigned seed) {
    // A new default source also displaces one given to SetSource(), so the seed takes effect
    // whatever was in use.
    auto fresh = std::make_shared<DefaultSource>();
    fresh->Seed(seed);
    Current() = std::move(fresh);
}

void Random::SetSource(std::shared_ptr<RandomSource> source) {
    // The restored default is seeded from random_device; a seed set earlier through InitState() no
    // longer applies.
    Current() = source ? std::move(source) : std::make_shared<DefaultSource>();
}

}  // namespace Engine
