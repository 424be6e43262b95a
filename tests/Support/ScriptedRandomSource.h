#pragma once

#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/App/Random.h"

namespace Testing {

// A random source that hands out the draws a test scripts and records the bounds it was asked for.
// Install with `ScriptedRandomSource::Install()`; a draw beyond the script fails the test.
class ScriptedRandomSource final : public Engine::RandomSource {
public:
    static std::shared_ptr<ScriptedRandomSource> Install() {
        auto source = std::make_shared<ScriptedRandomSource>();
        Engine::Random::SetSource(source);
        return source;
    }

    void QueueInts(std::vector<int> draws) { ints_.insert(ints_.end(), draws.begin(), draws.end()); }
    void QueueFloats(std::vector<float> draws) { floats_.insert(floats_.end(), draws.begin(), draws.end()); }

    int Range(int minInclusive, int maxExclusive) override {
        intBounds.emplace_back(minInclusive, maxExclusive);
        if (ints_.empty()) {
            ADD_FAILURE() << "unscripted int draw in [" << minInclusive << ", " << maxExclusive << ")";
            return minInclusive;
        }
        const int draw = ints_.front();
        ints_.pop_front();
        return draw;
    }

    float Range(float minInclusive, float maxInclusive) override {
        floatBounds.emplace_back(minInclusive, maxInclusive);
        if (floats_.empty()) {
            ADD_FAILURE() << "unscripted float draw in [" << minInclusive << ", " << maxInclusive << "]";
            return minInclusive;
        }
        const float draw = floats_.front();
        floats_.pop_front();
        return draw;
    }

    std::vector<std::pair<int, int>> intBounds;
    std::vector<std::pair<float, float>> floatBounds;

private:
    std::deque<int> ints_;
    std::deque<float> floats_;
};

}  // namespace Testing
