/*
 * Turns JSON text into an immutable, shared clip and evaluates it at a given time. Loading goes
 * through a cache by path, then parsing, which checks the plain fields before the four tracks and
 * gives up at the first error. Sampling relies on what parsing has enforced, above all keys in
 * time order, and neither loops nor ends the clip: that is left to the caller.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/FieldValue.h"
#include "engine/serialization/JsonText.h"

namespace engine {

namespace {
// A track that is absent stays empty, which SampleTrack answers with the rest value. After a
// failure `out` may hold the keys before the bad one; Parse then drops the whole clip.
template <class T>
bool ReadTrack(const nlohmann::json& json, const char* name, std::vector<T>& out, std::string& error) {
    if (!json.contains(name)) return true;
    const nlohmann::json& keys = json[name];
    NoRefs refs;
    if (!keys.is_array()) {
        error = std::string("track '") + name + "' is not a list";
        return false;
    }
    for (const auto& key : keys) {
        T k{};
        if (!key.is_array() || key.size() != 2 || !field::Read(key[0], k.time, refs) || !field::Read(key[1], k.value, refs)) {
            error = std::string("track '") + name + "' has a key that is not [time, value]";
            return false;
        }
        // Equal times are allowed and make a jump: at that very time SampleTrack takes the later
        // key.
        if (!out.empty() && k.time < out.back().time) {
            error = std::string("track '") + name + "' has keys out of time order";
            return false;
        }
        out.push_back(k);
    }
    return true;
}
}  // namespace

std::optional<AnimationClip> AnimationClip::Parse(const nlohmann::json& json, std::string& error) {
    if (!json.is_object()) {
        error = "not an object";
        return std::nullopt;
    }
    AnimationClip clip;
    NoRefs refs;
    // The four reads all run while this list is built, before the loop looks at a result; the
    // list's order decides which error is reported. A missing field passes and keeps its default.
    for (auto [key, ok] : {std::pair{"name", !json.contains("name") || field::Read(json["name"], clip.name, refs)},
                           std::pair{"duration", !json.contains("duration") || field::Read(json["duration"], clip.duration, refs)},
                           std::pair{"loop", !json.contains("loop") || field::Read(json["loop"], clip.loop, refs)},
                           std::pair{"deactivateAtEnd", !json.contains("deactivateAtEnd") ||
                                                            field::Read(json["deactivateAtEnd"], clip.deactivateAtEnd, refs)}}) {
        if (!ok) {
            error = std::string("'") + key + "' has a value of the wrong kind";
            return std::nullopt;
        }
    }
    // Written as a negation so that a NaN duration is refused too. Animator divides by the
    // duration when it wraps a loop, so zero must not get through.
    if (clip.name.empty() || !(clip.duration > 0.0f)) {
        error = "a clip needs a name and a positive duration";
        return std::nullopt;
    }
    if (!ReadTrack(json, "position", clip.position_, error) || !ReadTrack(json, "rotation", clip.rotation_, error) ||
        !ReadTrack(json, "scale", clip.scale_, error) || !ReadTrack(json, "alpha", clip.alpha_, error)) {
        return std::nullopt;
    }
    return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(const std::string& path) {
    static std::map<std::string, std::shared_ptr<const AnimationClip>> cache;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<const AnimationClip> result;
    if (auto text = Resources::LoadText(path)) {
        std::string error;
        // Text that does not parse becomes a discarded value, which Parse rejects as no object;
        // the log line below then says "not JSON" instead.
        auto json = JsonText::Parse(*text).value_or(nlohmann::json(nlohmann::json::value_t::discarded));
        if (auto clip = Parse(json, error)) {
            result = std::make_shared<const AnimationClip>(std::move(*clip));
        } else {
            Log::Error("Animation clip '{0}' is broken: {1}", path, json.is_discarded() ? "not JSON" : error);
        }
    }
    // Failures are cached as null as well, so a bad path is neither read nor reported again.
    cache[path] = result;
    return result;
}

template <class T>
T AnimationClip::SampleTrack(const std::vector<Key<T>>& track, float time, T rest) {
    if (track.empty()) return rest;
    if (time <= track.front().time) return track.front().value;
    if (time >= track.back().time) return track.back().value;
    // The early returns leave a time strictly between the first and last key, so a later key is
    // found and it has one before it.
    auto next = std::upper_bound(track.begin(), track.end(), time, [](float t, const Key<T>& k) { return t < k.time; });
    auto prev = next - 1;
    float span = next->time - prev->time;
    float f = span > 0.0f ? (time - prev->time) / span : 1.0f;
    // Keys [0.1, 8] and [0.2, -8] at time 0.15 give f = 0.5 and 8 + (-16) * 0.5 = 0.
    return prev->value + (next->value - prev->value) * f;
}

AnimationPose AnimationClip::Sample(float time) const {
    AnimationPose pose;
    pose.offset = SampleTrack(position_, time, pose.offset);
    pose.rotation = SampleTrack(rotation_, time, pose.rotation);
    pose.scale = SampleTrack(scale_, time, pose.scale);
    pose.alpha = SampleTrack(alpha_, time, pose.alpha);
    return pose;
}

}  // namespace engine
