#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/App/Random.h"

namespace Testing {

// A random source that hands out the draws a test scripts and records the bounds it was asked for.
// Install with `ScriptedRandomSource::Install()`; a draw beyond the script fails the test.
// Scripted ints and floats are returned as they are; scripted raw bits instead go through the
// engine's own forms, so that a test reaches their edge values.
class ScriptedRandomSource final : public Engine::RandomSource {
public:
    static std::shared_ptr<ScriptedRandomSource> Install() {
        auto source = std::make_shared<ScriptedRandomSource>();
        Engine::Random::SetSource(source);
        return source;
    }

    void QueueInts(std::initializer_list<std::int64_t> draws) { ints_.insert(ints_.end(), draws.begin(), draws.end()); }
    void QueueInts(const std::vector<int>& draws) { ints_.insert(ints_.end(), draws.begin(), draws.end()); }
    void QueueFloats(std::vector<float> draws) { floats_.insert(floats_.end(), draws.begin(), draws.end()); }
    void QueueBits(std::vector<std::uint32_t> draws) { bits_.insert(bits_.end(), draws.begin(), draws.end()); }

    std::uint32_t NextBits() override {
        if (bits_.empty()) {
            ADD_FAILURE() << "unscripted raw draw";
            return 0;
        }
        const std::uint32_t draw = bits_.front();
        bits_.pop_front();
        return draw;
    }

    int Range(int minInclusive, int maxExclusive) override {
        intBounds.emplace_back(minInclusive, maxExclusive);
        if (ints_.empty() && !bits_.empty()) return RandomSource::Range(minInclusive, maxExclusive);
        return static_cast<int>(NextInt(minInclusive, maxExclusive));
    }

    std::int64_t Range(std::int64_t minInclusive, std::int64_t maxExclusive) override {
        wideIntBounds.emplace_back(minInclusive, maxExclusive);
        if (ints_.empty() && !bits_.empty()) return RandomSource::Range(minInclusive, maxExclusive);
        return NextInt(minInclusive, maxExclusive);
    }

    float Range(float minInclusive, float maxInclusive) override {
        floatBounds.emplace_back(minInclusive, maxInclusive);
        if (floats_.empty() && !bits_.empty()) return RandomSource::Range(minInclusive, maxInclusive);
        if (floats_.empty()) {
            ADD_FAILURE() << "unscripted float draw in [" << minInclusive << ", " << maxInclusive << "]";
            return minInclusive;
        }
        const float draw = floats_.front();
        floats_.pop_front();
        return draw;
    }

    std::vector<std::pair<int, int>> intBounds;                        // the int form
    std::vector<std::pair<std::int64_t, std::int64_t>> wideIntBounds;  // the 64-bit form
    std::vector<std::pair<float, float>> floatBounds;

private:
    std::int64_t NextInt(std::int64_t minInclusive, std::int64_t maxExclusive) {
        if (ints_.empty()) {
            ADD_FAILURE() << "unscripted int draw in [" << minInclusive << ", " << maxExclusive << ")";
            return minInclusive;
        }
        const std::int64_t draw = ints_.front();
        ints_.pop_front();
        return draw;
    }

    std::deque<std::int64_t> ints_;
    std::deque<float> floats_;
    std::deque<std::uint32_t> bits_;
};

}  // namespace Testing
