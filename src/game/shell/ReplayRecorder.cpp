/*
 * Forwards the game's recording requests to whatever video recorder the process has at that
 * moment, looked up afresh instead of being stored, so without one the queries answer false and
 * the orders do nothing. A successful Start also hands the ad bridge a small adapter, whose orders
 * come back to that same recorder.
 */
#include "game/shell/ReplayRecorder.h"

#include "engine/render/Screen.h"
#include "game/economy/AndroidAdBridge.h"

namespace tamblin {

namespace {

// The recorder orders of the ad bridge, on whatever recorder the process has.
class BridgeRecorder final : public AndroidAdBridge::Recorder {
public:
    bool IsRecording() const override { return ReplayRecorder::IsRecording(); }
    bool IsPaused() const override { return ReplayRecorder::IsPaused(); }
    void Pause() override {
        if (auto* recorder = engine::VideoRecorder::Current()) recorder->PauseRecording();
    }
    void Resume() override {
        if (auto* recorder = engine::VideoRecorder::Current()) recorder->ResumeRecording();
    }
    void Stop() override { ReplayRecorder::Stop(); }
};

// Static storage keeps the address handed to the ad bridge valid after Start returns.
BridgeRecorder g_bridgeRecorder;

}  // namespace

engine::VideoSettings ReplayRecorder::Settings() {
    // A 1080 by 1920 screen records at 270 by 480; a width of 1083 also gives 270.
    return {.width = engine::Screen::width() / 4, .height = engine::Screen::height() / 4, .fps = FrameRate};
}

bool ReplayRecorder::Start(engine::VideoRecorder::Completion onReplay) {
    engine::VideoRecorder* recorder = engine::VideoRecorder::Current();
    // The bridge is attached only after the recorder has accepted the start, so a refused start
    // leaves the bridge as it was.
    if (!recorder || !recorder->StartRecording(Settings(), std::move(onReplay))) return false;
    AndroidAdBridge::UseRecorder(&g_bridgeRecorder);
    return true;
}

void ReplayRecorder::Stop() {
    if (auto* recorder = engine::VideoRecorder::Current()) recorder->StopRecording();
}

bool ReplayRecorder::IsRecording() {
    const engine::VideoRecorder* recorder = engine::VideoRecorder::Current();
    return recorder && recorder->IsRecording();
}

bool ReplayRecorder::IsPaused() {
    const engine::VideoRecorder* recorder = engine::VideoRecorder::Current();
    return recorder && recorder->IsPaused();
}

void ReplayRecorder::Settle() {
    if (auto* recorder = engine::VideoRecorder::Current()) recorder->Settle();
}

}  // namespace tamblin
