#pragma once
// The replay recorder as the game uses it: the process's gameplay video recorder with the replay's
// settings (a quarter of the screen each way, 20 frames a second, no sound). While it records it
// is also what the phone side's pause, resume and stop orders around full-screen ads reach.
// Without a recorder in the process (tools, most tests) nothing records.

#include <string>

#include "engine/media/VideoRecorder.h"

namespace tamblin {

class ReplayRecorder {
public:
    static constexpr int FrameRate = 20;

    ReplayRecorder() = delete;

    // The screen's width / 4 by height / 4 (integer division), FrameRate a second.
    static engine::VideoSettings Settings();

    // Starts the recorder with `onReplay` as its completion; false when it cannot start.
    static bool Start(engine::VideoRecorder::Completion onReplay);
    static void Stop();
    static bool IsRecording();
    static bool IsPaused();
    // A stopped recording's file is finished and its completion called now.
    static void Settle();
};

}  // namespace tamblin
