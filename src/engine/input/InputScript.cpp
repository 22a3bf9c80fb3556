/*
 * Converts input events to and from JSON and ties scripts to a world through frame hooks. Parsing
 * gives up at the first bad frame or event, so a script loads whole or not at all. PlayInto queues
 * events at FrameStart, where they wait for the next BeginFrame, while InputRecorder collects the
 * frame's events at BeforeUpdate. Both key events by the world's frame count, and the recorder
 * also keeps those a filter took away.
 */
#include "engine/input/InputScript.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/FileContent.h"
#include "engine/scene/FieldValue.h"
#include "engine/serialization/JsonText.h"

namespace engine {

namespace {
using nlohmann::json;

// The enum's value is the index, for writing and reading alike, so each list must keep its enum's
// order: TouchPhase::Ended is 3 and gives "ended".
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
    // A back event has no position, so its object holds just the type; EventFromJson likewise
    // returns before it asks for x and y.
    if (e.kind == InputEvent::Kind::Back) return j;
    if (e.kind == InputEvent::Kind::Touch) {
        j["finger"] = e.fingerId;
        j["phase"] = kPhaseNames[static_cast<int>(e.phase)];
    }
    j["x"] = e.position.x;
    j["y"] = e.position.y;
    return j;
}

// The member `key` of `j` read into `out`; false when it is missing or of the wrong kind.
template <class T>
bool Required(const json& j, const char* key, T& out) {
    return j.contains(key) && field::ReadMember(j, key, out, NoRefs());
}

std::optional<InputEvent> EventFromJson(const json& j, std::string& error) {
    std::string type;
    if (!j.is_object() || !Required(j, "type", type)) {
        error = "an event needs a text \"type\"";
        return std::nullopt;
    }
    auto kind = FromName<InputEvent::Kind>(type, kKindNames);
    if (!kind) {
        error = "unknown event type \"" + type + "\"";
        return std::nullopt;
    }
    InputEvent e;
    e.kind = *kind;
    if (e.kind == InputEvent::Kind::Back) return e;
    if (!Required(j, "x", e.position.x) || !Required(j, "y", e.position.y)) {
        error = "a positioned event needs numbers \"x\" and \"y\"";
        return std::nullopt;
    }
    if (e.kind == InputEvent::Kind::Touch) {
        std::string phaseName;
        auto phase = Required(j, "phase", phaseName) ? FromName<TouchPhase>(phaseName, kPhaseNames) : std::nullopt;
        // `contains` has to come before `j["finger"]`: on a const json, operator[] with a missing
        // key is undefined. The integer test refuses a value such as 1.5.
        if (!phase || !j.contains("finger") || !j["finger"].is_number_integer() || !Required(j, "finger", e.fingerId)) {
            error = "a touch needs an integer \"finger\" and a \"phase\" (began, moved, stationary, ended or canceled)";
            return std::nullopt;
        }
        e.phase = *phase;
    }
    return e;
}
}  // namespace

std::optional<InputScript> InputScript::Load(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    auto text = FileContent::Read(path, ec);
    if (!text) {
        error = "cannot read input file '" + path.string() + "': " + ec.message();
        return std::nullopt;
    }
    auto script = Parse(*text, error);
    // Parse knows nothing of the file, so the path is put in front of its reason here.
    if (!script) error = "input file '" + path.string() + "': " + error;
    return script;
}

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error) {
    std::optional<json> doc = JsonText::Parse(text);
    if (!doc || !doc->is_object() || !doc->contains("frames") || !(*doc)["frames"].is_array()) {
        error = "not an input script (a JSON object with a \"frames\" list)";
        return std::nullopt;
    }
    InputScript script;
    for (const json& f : (*doc)["frames"]) {
        uint64_t frame = 0;
        if (!f.is_object() || !f.contains("frame") || !f["frame"].is_number_integer() || !Required(f, "frame", frame) ||
            !f.contains("events") || !f["events"].is_array()) {
            error = "each frame needs a whole \"frame\" number from 0 and an \"events\" list";
            return std::nullopt;
        }
        for (const json& e : f["events"]) {
            auto event = EventFromJson(e, error);
            if (!event) return std::nullopt;
            // Frames may be listed in any order and may repeat: two entries for frame 3 merge,
            // their events kept in the order read.
            script.Add(frame, *event);
        }
    }
    return script;
}

std::string InputScript::ToJson() const {
    json frames = json::array();
    // The map runs by ascending frame number, so the text does not depend on the order in which
    // frames were added.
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
    // The hook owns this copy of the frames, so the script may change or go away after the call,
    // and copies of the callable advance the same cursor.
    auto replay = std::make_shared<Replay>();
    replay->frames.assign(frames_.begin(), frames_.end());
    World* target = &world;
    return world.AddFrameHook(FramePhase::FrameStart, [target, replay] {
        const uint64_t frame = target->clock().frameCount();
        auto& frames = replay->frames;
        while (replay->next < frames.size() && frames[replay->next].first < frame) ++replay->next;
        // With frames 3 and 9 in the script, frame 5 moves the cursor past 3 and stops at 9 with
        // nothing queued; frame 9 then queues its events. Frames already past when the hook first
        // runs are skipped, not queued late.
        if (replay->next == frames.size() || frames[replay->next].first != frame) return;
        for (const auto& e : frames[replay->next].second) target->input().Queue(e);
    });
}

InputRecorder::InputRecorder(World& world) : world_(world) {
    hook_ = world.AddFrameHook(FramePhase::BeforeUpdate, [this] {
        for (const auto& e : world_.input().frameEvents()) script_.Add(world_.clock().frameCount(), e);
    });
}

// The hook holds a pointer to this recorder, so it must go first; the world therefore has to
// outlive the recorder.
InputRecorder::~InputRecorder() { world_.RemoveFrameHook(hook_); }

}  // namespace engine
