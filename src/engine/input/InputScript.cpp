#include "engine/input/InputScript.h"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/World.h"
#include "engine/files/AtomicFile.h"

namespace engine {

namespace {
using nlohmann::json;

constexpr const char* kPhaseNames[] = {"began", "moved", "stationary", "ended", "canceled"};
constexpr const char* kKindNames[] = {"touch", "mouse_move", "mouse_down", "mouse_up", "back"};

template <class E, size_t N>
std::optional<E> FromName(const std::string& name, const char* const (&names)[N]) {
    for (size_t i = 0; i < N; ++i) {
        if (name == names[i]) return static_cast<E>(i);
    }
    return std::nullopt;
}

json EventToJson(const InputEvent& e) {
    json j{{"type", kKindNames[static_cast<int>(e.kind)]}};
    if (e.kind == InputEvent::Kind::Back) return j;
    if (e.kind == InputEvent::Kind::Touch) {
        j["finger"] = e.fingerId;
        j["phase"] = kPhaseNames[static_cast<int>(e.phase)];
    }
    j["x"] = e.position.x;
    j["y"] = e.position.y;
    return j;
}

std::optional<InputEvent> EventFromJson(const json& j, std::string& error) {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
        error = "an event has no \"type\"";
        return std::nullopt;
    }
    auto kind = FromName<InputEvent::Kind>(j["type"].get<std::string>(), kKindNames);
    if (!kind) {
        error = "unknown event type \"" + j["type"].get<std::string>() + "\"";
        return std::nullopt;
    }
    InputEvent e;
    e.kind = *kind;
    if (e.kind == InputEvent::Kind::Back) return e;
    if (!j.value("x", json()).is_number() || !j.value("y", json()).is_number()) {
        error = "a positioned event needs numbers \"x\" and \"y\"";
        return std::nullopt;
    }
    e.position = {j["x"].get<float>(), j["y"].get<float>()};
    if (e.kind == InputEvent::Kind::Touch) {
        auto phase = FromName<TouchPhase>(j.value("phase", std::string()), kPhaseNames);
        if (!phase || !j.value("finger", json()).is_number_integer()) {
            error = "a touch needs an integer \"finger\" and a \"phase\"";
            return std::nullopt;
        }
        e.phase = *phase;
        e.fingerId = j["finger"].get<int>();
    }
    return e;
}
}  // namespace

std::optional<InputScript> InputScript::Load(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read input file '" + path.string() + "'";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto script = Parse(text.str(), error);
    if (!script) error = "input file '" + path.string() + "': " + error;
    return script;
}

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error) {
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("frames") || !doc["frames"].is_array()) {
        error = "not an input script (a JSON object with a \"frames\" list)";
        return std::nullopt;
    }
    InputScript script;
    for (const json& f : doc["frames"]) {
        if (!f.is_object() || !f.value("frame", json()).is_number_unsigned() || !f.value("events", json()).is_array()) {
            error = "each frame needs a \"frame\" number and an \"events\" list";
            return std::nullopt;
        }
        uint64_t frame = f["frame"].get<uint64_t>();
        for (const json& e : f["events"]) {
            auto event = EventFromJson(e, error);
            if (!event) return std::nullopt;
            script.Add(frame, *event);
        }
    }
    return script;
}

std::string InputScript::ToJson() const {
    json frames = json::array();
    for (const auto& [frame, events] : frames_) {
        json list = json::array();
        for (const auto& e : events) list.push_back(EventToJson(e));
        frames.push_back({{"frame", frame}, {"events", list}});
    }
    return json{{"frames", frames}}.dump(1);
}

bool InputScript::Save(const std::filesystem::path& path) const { return AtomicFile::Write(path, ToJson() + "\n"); }

int InputScript::PlayInto(World& world) const {
    // The frames in order, walked with a cursor: each frame costs the same however long the script.
    struct Replay {
        std::vector<std::pair<uint64_t, std::vector<InputEvent>>> frames;
        size_t next = 0;
    };
    auto replay = std::make_shared<Replay>();
    replay->frames.assign(frames_.begin(), frames_.end());
    World* target = &world;
    return world.AddFrameHook(FramePhase::FrameStart, [target, replay] {
        const uint64_t frame = target->clock().frameCount();
        auto& frames = replay->frames;
        while (replay->next < frames.size() && frames[replay->next].first < frame) ++replay->next;
        if (replay->next == frames.size() || frames[replay->next].first != frame) return;
        for (const auto& e : frames[replay->next].second) target->input().Queue(e);
    });
}

InputRecorder::InputRecorder(World& world) : world_(world) {
    hook_ = world.AddFrameHook(FramePhase::BeforeUpdate, [this] {
        for (const auto& e : world_.input().frameEvents()) script_.Add(world_.clock().frameCount(), e);
    });
}

InputRecorder::~InputRecorder() { world_.RemoveFrameHook(hook_); }

}  // namespace engine
