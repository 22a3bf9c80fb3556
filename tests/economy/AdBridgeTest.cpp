/*
 * Sends the ad bridge named messages with text arguments and checks what comes out: app events,
 * platform calls or recorder orders. An outcome message carries a view id, which the bridge turns
 * into the event of the matching slot. The tests also ask the video controller for videos by
 * source name. Platform and recorder are fakes that log calls and answer from fields set by the
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/messaging/MessageReceiver.h"
#include "game/core/AppEventListener.h"
#include "game/economy/AndroidAdBridge.h"
#include "game/economy/AppHintRewardAd.h"
#include "game/economy/VideoController.h"
#include "levels/ProgressFixture.h"

namespace tamblin {
namespace {

// Loads and shows are logged and have no further effect: LoadAd() does not make a video ready, so
// a test fills the ready list itself.
class AdPlatform : public RecordingPlatform {
public:
    std::vector<int> loads, shows;
    std::vector<int> ready;
    bool reloadOnClose = false;
    std::vector<bool> configForces;

    void LoadAd(int viewId) override { loads.push_back(viewId); }
    void ShowAd(int viewId) override { shows.push_back(viewId); }
    bool IsAdLoadedWhenShow(int viewId) override { return std::find(ready.begin(), ready.end(), viewId) != ready.end(); }
    bool IsLoadAdOnVideoClose(int) override { return reloadOnClose; }
    std::optional<std::string> GetConfigString(bool isForce) override {
        // The flag is logged for each request, and the empty result means there is no
        // configuration to apply.
        configForces.push_back(isForce);
        return std::nullopt;
    }
};

// The orders are logged but do not change the state. After "pause" IsPaused() still returns false
// until the test sets the field.
class FakeRecorder : public AndroidAdBridge::Recorder {
public:
    bool recording = true, paused = false;
    std::vector<std::string> calls;
    bool IsRecording() const override { return recording; }
    bool IsPaused() const override { return paused; }
    void Pause() override { calls.push_back("pause"); }
    void Resume() override { calls.push_back("resume"); }
    void Stop() override { calls.push_back("stop"); }
};

class AdBridgeTest : public ProgressFixture {
protected:
    // The platform is registered before the bridge is created, so the bridge finds this one from
    // its first call. The receiver is taken from the bridge's own object, where messages arrive by
    // name.
    void SetUp() override {
        ProgressFixture::SetUp();
        ads = std::make_shared<AdPlatform>();
        Reg::PlatformAPI = ads;
        bridge = world.CreateGameObject("AndroidAdBridge")->AddComponent<AndroidAdBridge>();
        receiver = bridge->GetComponent<engine::MessageReceiver>();
        // An event type not listed here goes unseen, so a new case must add its type or it would
        // pass with an empty list.
        for (AppEventType type : {AppEventType::DoubleVideoRewarded, AppEventType::DoubleVideoClosed,
                                  AppEventType::DoubleVideoLoaded, AppEventType::WinPageLuckyLoaded,
                                  AppEventType::HintVideoClosed, AppEventType::UploadVideoSuccess}) {
            Reg::EventDispatcher.AddEventListener(type, AppEventListener<AppEvent<>>(this, &AdBridgeTest::OnEvent));
        }
    }
    // A test's recorder is a local variable and already gone by now, so the bridge must let go of
    // it first. The recording switch is static and would carry over into the next test.
    void TearDown() override {
        AndroidAdBridge::UseRecorder(nullptr);
        Reg::videoRecordStatus = false;
        ProgressFixture::TearDown();
    }
    void OnEvent(AppEvent<>& evt) {
        raised.push_back(evt.Type);
        // Notes how many loads had been asked for when the closed event arrived, which lets a test
        // tell the order of the two.
        if (evt.Type == AppEventType::DoubleVideoClosed) loadsAtClose = ads->loads.size();
    }
    void Send(const std::string& method, const std::string& argument = "") { receiver->Receive(method, argument); }

    engine::World world;
    std::shared_ptr<AdPlatform> ads;
    AndroidAdBridge* bridge = nullptr;
    engine::MessageReceiver* receiver = nullptr;
    std::vector<AppEventType> raised;
    std::size_t loadsAtClose = 0;
};

TEST_F(AdBridgeTest, OutcomeMessagesRaiseTheSlotsEventsByViewId) {
    using T = AppEventType;
    struct Case {
        const char* method;
        std::string argument;
        std::vector<T> events;
    };
    // View ids 7, 11 and 5 each have a slot. The bad arguments are mostly near misses of 5, so a
    // lenient parse of "5x" or " 5" would raise the hint event and fail the case. 99999999999 is
    // decimal but does not fit a 32-bit int.
    const std::vector<Case> cases = {
        {"OnAdRewarded", "7", {T::DoubleVideoRewarded}},
        {"OnAdClosed", "7", {T::DoubleVideoClosed}},
        {"OnAdLoaded", "11", {T::WinPageLuckyLoaded}},
        {"OnAdClosed", "2", {}},   // an interstitial id has no slot
        {"OnAdFailure", "7", {}},  // failures raise nothing
        {"OnAdFailure", "5", {}},
        {"OnAdClosed", "5x", {}},  // not decimal: dropped
        {"OnAdClosed", " 5", {}},
        {"OnAdClosed", "", {}},
        {"OnAdClosed", "99999999999", {}},
        {"OnAdClosed", "5", {T::HintVideoClosed}},
        {"uploadSuccess", "", {T::UploadVideoSuccess}},
        {"OnVideoShown", "", {}},
    };
    for (const Case& c : cases) {
        raised.clear();
        Send(c.method, c.argument);
        EXPECT_EQ(raised, c.events) << c.method << "('" << c.argument << "')";
    }
}

TEST_F(AdBridgeTest, AClosedVideoAsksForANewLoadAfterItsEventWhenThePhoneWantsOne) {
    // With reloadOnClose still false, closing a video must not ask for a load.
    Send("OnAdClosed", "7");
    EXPECT_TRUE(ads->loads.empty());

    ads->reloadOnClose = true;
    Send("OnAdRewarded", "7");
    Send("OnAdClosed", "7");
    // A single entry shows that the close asked for the load and the reward did not add one.
    EXPECT_EQ(ads->loads, std::vector<int>{7});
    EXPECT_EQ(loadsAtClose, 0u) << "the load is asked for after the closed event";
    EXPECT_EQ(raised, (std::vector<AppEventType>{AppEventType::DoubleVideoClosed, AppEventType::DoubleVideoRewarded,
                                                 AppEventType::DoubleVideoClosed}));
}

TEST_F(AdBridgeTest, TryLookVideoShowsOnlyAReadyVideoOfAKnownSource) {
    VideoController& videos = VideoController::Instance();
    EXPECT_FALSE(videos.TryLookVideo("hint_reward"));
    EXPECT_FALSE(videos.TryLookVideo("nonsense"));
    // The source is remembered even when the request is refused.
    EXPECT_EQ(videos.source, "nonsense");
    EXPECT_TRUE(ads->shows.empty());

    // 5 is the view id behind "hint_reward", the same one whose close raises the hint event.
    ads->ready = {5};
    EXPECT_TRUE(videos.TryLookVideo("hint_reward"));
    EXPECT_EQ(ads->shows, std::vector<int>{5});
    EXPECT_EQ(videos.GetVideoInstance("double"), &AppHintRewardAd::Double());
    // Source names are matched with their case, so the capital letter finds nothing.
    EXPECT_EQ(videos.GetVideoInstance("Double"), nullptr);
}

TEST_F(AdBridgeTest, AConfigurationRefreshIsOneForcedRequest) {
    Send("OnReUpdate");
    EXPECT_EQ(ads->configForces, std::vector<bool>{true});
}

TEST_F(AdBridgeTest, RecorderOrdersApplyOnlyWhileRecordingIsSwitchedOn) {
    FakeRecorder recorder;
    AndroidAdBridge::UseRecorder(&recorder);
    // The recorder itself says it is recording, so the switch in Reg is all that holds these
    // orders back.
    Send("PauseRecord");
    Send("StopRecord");
    EXPECT_TRUE(recorder.calls.empty());

    Reg::videoRecordStatus = true;
    Send("PauseRecord");
    // The state is set by hand. Resuming depends on the paused flag and still goes through with
    // recording false, while stopping needs recording to be true.
    recorder.paused = true;
    recorder.recording = false;
    Send("ResumeRecord");
    Send("StopRecord");  // not recording: nothing to stop
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"pause", "resume"}));
}

}  // namespace
}  // namespace tamblin
