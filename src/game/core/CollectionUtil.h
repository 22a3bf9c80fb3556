#pragma once
// Small helpers over collections: emptiness that treats a missing collection as empty, and picking
// a random element.

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

#include "game/core/GameRandom.h"

namespace tamblin {

class CollectionUtil {
public:
    template <class C>
        requires requires(const C& c) { c.empty(); }
    static bool IsNullOrEmpty(const C& collection) {
        return collection.empty();
    }
    template <class C>
    static bool IsNullOrEmpty(const C* collection) {
        return collection == nullptr || collection->empty();
    }
    template <class C>
    static bool IsNullOrEmpty(const std::shared_ptr<C>& collection) {
        return IsNullOrEmpty(collection.get());
    }

    // Uniform over the list: from a generator made for this call when a seed is given, otherwise
    // from the game's random source.
    // Throws std::invalid_argument for an empty list.
    template <class T>
    static const T& GetRandomItem(const std::vector<T>& list, std::optional<uint32_t> seed = std::nullopt) {
        if (list.empty()) throw std::invalid_argument("GetRandomItem needs a non-empty list");
        std::uniform_int_distribution<size_t> pick(0, list.size() - 1);
        if (!seed) return list[pick(GameRandom::Engine())];
        std::mt19937 random(*seed);
        return list[pick(random)];
    }
};

}  // namespace tamblin
