#pragma once
// A small keyframed animation read from JSON (assets/Animations/): tracks move, rotate, scale
// and fade an object relative to its pose when the clip starts.
//
//   {"name": "Shake", "duration": 0.4, "loop": false, "deactivateAtEnd": false,
//    "rotation": [[0, 0], [0.1, 8], [0.2, -8], [0.4, 0]],        // degrees added
//    "scale":    [[0, [1, 1]], [0.2, [1.2, 1.2]], [0.4, [1, 1]]], // factors
//    "position": [[0, [0, 0]], [0.2, [0, 0.1]]],                  // world units added
//    "alpha":    [[0, 1], [0.4, 0]]}                               // sprite alpha factor
//
// Values between keys are linear; before the first key the first value holds, after the last the last.
// Internal to the engine: only src/engine includes it (tests may).

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

struct AnimationPose {
    Vec2 offset;
    float rotation = 0.0f;
    Vec2 scale{1.0f, 1.0f};
    float alpha = 1.0f;
};

class AnimationClip {
public:
    std::string name;
    float duration = 0.0f;
    bool loop = false;
    bool deactivateAtEnd = false;

    // The clip at a resource path, read once; null (logged) when missing or malformed.
    static std::shared_ptr<const AnimationClip> Load(const std::string& path);
    // Nothing, with `error` set, when the JSON is no clip.
    static std::optional<AnimationClip> Parse(const nlohmann::json& json, std::string& error);

    AnimationPose Sample(float time) const;
    bool animatesAlpha() const { return !alpha_.empty(); }

private:
    template <class T>
    struct Key {
        float time;
        T value;
    };
    template <class T>
    static T SampleTrack(const std::vector<Key<T>>& track, float time, T rest);

    std::vector<Key<Vec2>> position_;
    std::vector<Key<float>> rotation_;
    std::vector<Key<Vec2>> scale_;
    std::vector<Key<float>> alpha_;
};

}  // namespace engine
