#pragma once
// Input kept in a small JSON file, frame by frame: replayed into a world, or recorded from one.
//
//   {"frames": [{"frame": 3, "events": [{"type": "touch", "finger": 0, "phase": "began",
//                                         "x": 270, "y": 480}]},
//               {"frame": 9, "events": [{"type": "back"}]}]}
//
// Event types: touch (with finger and phase began|moved|stationary|ended|canceled), mouse_move,
// mouse_down, mouse_up, back. Positions are screen pixels from the bottom-left corner.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

class World;

class InputScript {
public:
    using Frames = std::map<uint64_t, std::vector<InputEvent>>;

    // Nothing, with the reason in `error`, when the file cannot be read or is not a script.
    static std::optional<InputScript> Load(const std::filesystem::path& path, std::string& error);
    static std::optional<InputScript> Parse(const std::string& text, std::string& error);

    void Add(uint64_t frame, const InputEvent& event) { frames_[frame].push_back(event); }
    const Frames& frames() const { return frames_; }
    std::string ToJson() const;
    bool Save(const std::filesystem::path& path) const;

    // Queues each frame's events into `world` at the start of that frame; returns the hook id.
    int PlayInto(World& world) const;

private:
    Frames frames_;
};

// Records every event a world's input applies, frame by frame.
class InputRecorder {
public:
    explicit InputRecorder(World& world);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    const InputScript& script() const { return script_; }

private:
    World& world_;
    int hook_;
    InputScript script_;
};

}  // namespace engine
