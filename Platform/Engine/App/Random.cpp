#include "Platform/Engine/App/Random.h"

#include <random>

namespace Engine {

namespace {
class DefaultSource final : public RandomSource {
public:
    int Range(int minInclusive, int maxExclusive) override {
        if (minInclusive == maxExclusive) return minInclusive;
        if (maxExclusive < minInclusive) {  // reversed bounds: above the upper, up to the lower
            return std::uniform_int_distribution<int>(maxExclusive + 1, minInclusive)(engine_);
        }
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
    }
    float Range(float minInclusive, float maxInclusive) override {
        if (minInclusive == maxInclusive) return minInclusive;
        const float t = std::uniform_int_distribution<int>(0, 1 << 23)(engine_) / static_cast<float>(1 << 23);
        return minInclusive + (maxInclusive - minInclusive) * t;  // t reaches 1, so both ends can come
    }
    void Seed(unsigned seed) { engine_.seed(seed); }

private:
    std::mt19937 engine_{std::random_device{}()};
};

std::shared_ptr<RandomSource>& Current() {
    static auto* source = new std::shared_ptr<RandomSource>(std::make_shared<DefaultSource>());
    return *source;
}
}  // namespace

int Random::Range(int minInclusive, int maxExclusive) { return Current()->Range(minInclusive, maxExclusive); }
float Random::Range(float minInclusive, float maxInclusive) { return Current()->Range(minInclusive, maxInclusive); }

void Random::InitState(unsigned seed) {
    auto fresh = std::make_shared<DefaultSource>();
    fresh->Seed(seed);
    Current() = std::move(fresh);
}

void Random::SetSource(std::shared_ptr<RandomSource> source) {
    Current() = source ? std::move(source) : std::make_shared<DefaultSource>();
}

}  // namespace Engine
