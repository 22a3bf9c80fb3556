#pragma once
// Mutations that keep a JSON document JSON, for the targets whose inputs are JSON files: a value
// somewhere in the tree is replaced by a value of another kind or an extreme number, removed,
// copied elsewhere, or a member renamed to one of the names the reader knows. Inputs that are no
// JSON get libFuzzer's byte mutations, so the reader's refusals are fuzzed too.
//
//   extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t max, unsigned seed) {
//       return fuzz::MutateJson(data, size, max, seed, kNames);
//   }

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/serialization/JsonText.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace fuzz {

using nlohmann::json;

namespace detail {

// Every value of the tree, in document order, so that one can be picked at random.
inline void Collect(json& node, std::vector<json*>& all) {
    all.push_back(&node);
    if (node.is_structured()) {
        for (json& child : node) Collect(child, all);
    }
}

inline json RandomValue(std::mt19937& random, const std::vector<std::string>& names) {
    static const double kNumbers[] = {0, -0.0, 1, -1, 0.5, 1e-45, 3.4028235e38, 3.5e38, -3.5e38, 1e39, 1e300,
                                      -1e300, 2147483647, 2147483648.0, -2147483649.0, 9.3e18, 4294967296.0};
    switch (random() % 9) {
        case 0: return kNumbers[random() % std::size(kNumbers)];
        case 1: return static_cast<int64_t>(random()) - static_cast<int64_t>(random());
        case 2: return json(static_cast<uint64_t>(random()) << 33);
        case 3: return names.empty() ? json("") : json(names[random() % names.size()]);
        case 4: return random() % 2 == 0;
        case 5: return nullptr;
        case 6: return json::array({kNumbers[random() % std::size(kNumbers)], kNumbers[random() % std::size(kNumbers)]});
        case 7: return json::object();
        default: return std::string(random() % 4, "$ab"[random() % 3]);
    }
}

// One change somewhere in `root`.
inline void MutateOnce(json& root, std::mt19937& random, const std::vector<std::string>& names) {
    std::vector<json*> all;
    Collect(root, all);
    json& target = *all[random() % all.size()];
    switch (random() % 6) {
        case 0:
        case 1: target = RandomValue(random, names); break;
        case 2: {  // a copy of another value of the tree in its place (a subtree may grow into itself)
            json copy = *all[random() % all.size()];
            target = std::move(copy);
            break;
        }
        case 3:  // remove a member or an element
            if (target.is_object() && !target.empty()) {
                auto it = target.begin();
                std::advance(it, random() % target.size());
                target.erase(it.key());
            } else if (target.is_array() && !target.empty()) {
                target.erase(random() % target.size());
            }
            break;
        case 4:  // add a member with a known name, or an element
            if (target.is_object() && !names.empty()) {
                target[names[random() % names.size()]] = RandomValue(random, names);
            } else if (target.is_array()) {
                target.push_back(target.empty() ? RandomValue(random, names) : target[random() % target.size()]);
            }
            break;
        default:  // a number nudged
            if (target.is_number()) target = target.get<double>() * (random() % 2 ? -1.0 : 1e10) + 1;
            break;
    }
}

}  // namespace detail

inline size_t MutateJson(uint8_t* data, size_t size, size_t maxSize, unsigned seed, const std::vector<std::string>& names) {
    std::mt19937 random(seed);
    // The walk below recurses: documents deeper than the readers take are mutated as bytes.
    std::string_view text(reinterpret_cast<const char*>(data), size);
    json root = engine::JsonText::Parse(text).value_or(json(json::value_t::discarded));
    // Bytes that are no JSON, and now and then JSON too, get byte mutations.
    if (root.is_discarded() || random() % 8 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    for (unsigned n = 1 + random() % 3; n > 0; --n) detail::MutateOnce(root, random, names);
    std::string mutated = root.dump(-1, ' ', false, json::error_handler_t::replace);
    if (mutated.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, mutated.data(), mutated.size());
    return mutated.size();
}

}  // namespace fuzz
