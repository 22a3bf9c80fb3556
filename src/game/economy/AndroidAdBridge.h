#pragma once
// The receiver of the phone side's messages, on an object that lives for the whole process: ad
// outcomes by view id (run the callback registered for that id), a configuration refresh, a
// finished video upload, and the replay recorder's pause, resume and stop orders.

#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"

namespace tamblin {

class AndroidAdBridge : public engine::Component {
public:
    using Callback = std::function<void()>;

    // What the bridge may ask of the replay recorder; none is installed until one records.
    class Recorder {
    public:
        virtual ~Recorder() = default;
        virtual bool IsRecording() const = 0;
        virtual bool IsPaused() const = 0;
        virtual void Pause() = 0;
        virtual void Resume() = 0;
        virtual void Stop() = 0;
    };

    static AndroidAdBridge* Instance() { return instance_; }
    static void UseRecorder(Recorder* recorder) { recorder_ = recorder; }

    // Sets the instance, binds the video slots to their events and registers their callbacks, and
    // takes the messages of the object's MessageReceiver (added when missing).
    void Awake() override;
    void OnDestroy() override;

    // Each keeps one callback per view id, replacing an earlier one.
    void RegisterAdLoaded(int viewId, Callback callback) { adLoadedActions[viewId] = std::move(callback); }
    void RegisterAdRewarded(int viewId, Callback callback) { adRewardedActions[viewId] = std::move(callback); }
    void RegisterAdClicked(int viewId, Callback callback) { adClickedActions[viewId] = std::move(callback); }
    void RegisterAdClosed(int viewId, Callback callback) { adClosedActions[viewId] = std::move(callback); }
    void RegisterAdFailure(int viewId, Callback callback) { adFailureActions[viewId] = std::move(callback); }

    // The messages, by name; outcome arguments are view ids in decimal.
    void OnAdLoaded(const std::string& argument) { Run(adLoadedActions, "OnAdLoaded", argument); }
    void OnAdRewarded(const std::string& argument) { Run(adRewardedActions, "OnAdRewarded", argument); }
    void OnAdClicked(const std::string& argument) { Run(adClickedActions, "OnAdClicked", argument); }
    void OnAdClosed(const std::string& argument) { Run(adClosedActions, "OnAdClosed", argument); }
    void OnAdFailure(const std::string& argument) { Run(adFailureActions, "OnAdFailure", argument); }
    void OnReUpdate();
    void UploadSuccess();
    void PauseRecord();
    void ResumeRecord();
    void StopRecord();

    std::map<int, Callback> adLoadedActions;
    std::map<int, Callback> adRewardedActions;
    std::map<int, Callback> adClickedActions;
    std::map<int, Callback> adClosedActions;
    std::map<int, Callback> adFailureActions;

private:
    // A view id that is not plain decimal is the phone side's error: the message is dropped.
    static void Run(const std::map<int, Callback>& actions, const char* message, const std::string& argument);

    static inline AndroidAdBridge* instance_ = nullptr;
    static inline Recorder* recorder_ = nullptr;
};

}  // namespace tamblin
