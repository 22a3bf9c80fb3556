/*
 * Turns named text messages from the phone's side into calls inside the game. Awake fills the five
 * outcome maps from the video slots, then hooks a handler for each message name onto the object's
 * MessageReceiver. An ad outcome goes through Run, which parses the view id and looks it up in the
 * map for that outcome. Record orders go to a static recorder pointer, which the bridge does not
 * own and which may be null.
 */
#include "game/economy/AndroidAdBridge.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/messaging/MessageReceiver.h"
#include "game/core/Reg.h"
#include "game/economy/AppHintRewardAd.h"
#include "game/economy/VideoController.h"
#include "game/shell/IPlatformAPI.h"

namespace tamblin {

void AndroidAdBridge::Awake() {
    instance_ = this;
    VideoController::Instance().Setup();
    // Done before the messages are hooked up, so the first outcome delivered already finds its
    // slot's callback.
    AppHintRewardAd::RegisterAllAdCallbacks(*this);

    auto* receiver = GetComponent<engine::MessageReceiver>();
    if (!receiver) receiver = gameObject().AddComponent<engine::MessageReceiver>();
    // The handlers hold a bare pointer to this bridge, so they must not run after it is destroyed.
    auto take = [receiver, this](const char* method, void (AndroidAdBridge::*handler)(const std::string&)) {
        receiver->On(method, [this, handler](const std::string& argument) { (this->*handler)(argument); });
    };
    take("OnAdLoaded", &AndroidAdBridge::OnAdLoaded);
    take("OnAdRewarded", &AndroidAdBridge::OnAdRewarded);
    take("OnAdClicked", &AndroidAdBridge::OnAdClicked);
    take("OnAdClosed", &AndroidAdBridge::OnAdClosed);
    take("OnAdFailure", &AndroidAdBridge::OnAdFailure);
    // Accepted with no action: the ad slots react only to the five outcome messages above.
    receiver->On("OnVideoShown", [](const std::string&) {});
    receiver->On("OnVideoClosed", [](const std::string&) {});
    receiver->On("OnReUpdate", [this](const std::string&) { OnReUpdate(); });
    receiver->On("uploadSuccess", [this](const std::string&) { UploadSuccess(); });
    receiver->On("PauseRecord", [this](const std::string&) { PauseRecord(); });
    receiver->On("ResumeRecord", [this](const std::string&) { ResumeRecord(); });
    receiver->On("StopRecord", [this](const std::string&) { StopRecord(); });
}

void AndroidAdBridge::OnDestroy() {
    // A bridge that a newer one has already replaced must not clear the newer one's pointer.
    if (instance_ == this) instance_ = nullptr;
}

void AndroidAdBridge::Run(const std::map<int, Callback>& actions, const char* message, const std::string& argument) {
    int viewId = 0;
    const char* end = argument.data() + argument.size();
    auto [rest, error] = std::from_chars(argument.data(), end, viewId);
    // The rest != end test matters because from_chars stops at the first non-digit: "12x" would
    // otherwise pass as 12. Leading spaces and a plus sign fail, and so does a number too large
    // for int.
    if (argument.empty() || error != std::errc() || rest != end) {
        engine::Log::Error("{0}('{1}') dropped: the view id is not a decimal number", message, argument);
        return;
    }
    auto found = actions.find(viewId);
    // An id with no entry, or with an empty callback, is ignored without a log line.
    if (found != actions.end() && found->second) found->second();
}

void AndroidAdBridge::OnReUpdate() {
    // The returned text is dropped here; ConfigController makes its own request, with false, on
    // each read.
    if (Reg::PlatformAPI) Reg::PlatformAPI->GetConfigString(true);
}

void AndroidAdBridge::UploadSuccess() { Reg::EventDispatcher.DispatchEvent(AppEventType::UploadVideoSuccess); }

void AndroidAdBridge::PauseRecord() {
    if (Reg::videoRecordStatus && recorder_ && recorder_->IsRecording()) recorder_->Pause();
}

void AndroidAdBridge::ResumeRecord() {
    if (Reg::videoRecordStatus && recorder_ && recorder_->IsPaused()) recorder_->Resume();
}

void AndroidAdBridge::StopRecord() {
    if (Reg::videoRecordStatus && recorder_ && recorder_->IsRecording()) recorder_->Stop();
}

}  // namespace tamblin
