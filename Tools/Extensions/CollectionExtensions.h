#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "Platform/Engine/App/Random.h"

// List helpers over the engine's shared random generator.
namespace Zelvo::Tools::Extensions {

// One element drawn at random. An empty list throws std::out_of_range.
template <class T>
T GetRandom(const std::vector<T>& collection) {
    const int index = Engine::Random::Range(0, static_cast<int>(collection.size()));
    return collection.at(static_cast<std::size_t>(index));
}

// Removes and returns the last element; an empty list gives T's default value and stays empty.
template <class T>
T RemoveLast(std::vector<T>& list) {
    if (list.empty()) return T{};
    T last = std::move(list.back());
    list.pop_back();
    return last;
}

// Fisher-Yates from the back: count - 1 draws, the first for the last position. Lists of fewer than
// two elements draw nothing.
template <class T>
void Shuffle(std::vector<T>& list) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
        const int k = Engine::Random::Range(0, n);
        --n;
        if (k != n) std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
}

}  // namespace Zelvo::Tools::Extensions
