// The level's recording steps on real level scenes with the process's recorder on a small headless
// display: starting on a stroke, the 60-second stop, the stop at the outcome, the cancel on restart
// and at leaving, which file becomes the replay, and the screenshot of a win.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/media/Texture2D.h"
#include "engine/media/VideoRecorder.h"
#include "engine/platform/Display.h"
#include "game/core/Reg.h"
#include "game/economy/LevelResultDialogContext.h"
#include "game/levels/GameRecord.h"
#include "game/shell/ImageUtil.h"
#include "game/shell/ReplayRecorder.h"
#include "game/shell/ScreenshotManager.h"
#include "levelplay/LevelPlayFixture.h"

namespace tamblin {
namespace {

namespace fs = std::filesystem;

// Lets a test decide whether the device can record, and counts the requests to clear the video
// cache. It deletes nothing itself, so when a cached file disappears in these tests, other code
// removed it.
class RecordingDevice : public LevelPlatform {
public:
    bool canRecord = true;
    int cacheClears = 0;
    bool IsDeviceEnableRecord() override { return canRecord; }
    void ClearVideoCacheFile() override { ++cacheClears; }
};

// Reads in binary so that image bytes come through unchanged. A file that cannot be opened gives
// an empty string.
std::string Content(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class RecordingStepsTest : public LevelPlayFixture {
protected:
    void SetUp() override {
        LevelPlayFixture::SetUp();
        // One object serves under all these pointers and in Reg, so canRecord and cacheClears hold
        // whichever of them the level code goes through.
        recording = std::make_shared<RecordingDevice>();
        device = recording;
        shell = recording;
        platform = recording;
        Reg::PlatformAPI = recording;
        Reg::videoSavedPath = recording->GetVideoSavePath();
        // A small screen keeps the painting and the encoding of a minute of play quick.
        display = engine::Display::Open({.headless = true, .width = 216, .height = 384});
        display->Attach(*world);
        // The last argument turns real time off: frames wait for the encoder instead of being
        // dropped, which makes exact frame counts possible.
        recorder = std::make_unique<engine::VideoRecorder>(*world, dataDir / "RecordingCache", false);
        engine::GameObject* object = world->CreateGameObject("ScreenshotManager");
        // The tests load and restart levels while keeping a raw pointer to the component, so its
        // object has to outlive a change of scene.
        object->SetPersistent(true);
        screenshots = object->AddComponent<ScreenshotManager>();
    }
    void TearDown() override {
        // The recorder refers to the world, so it goes first; the base fixture, set up first, is
        // torn down last.
        recorder.reset();
        world.reset();
        display.reset();
        LevelPlayFixture::TearDown();
    }

    // The painter raises StartRecord as a line begins.
    static void Stroke() { Reg::EventDispatcher.DispatchEvent(AppEventType::StartRecord); }
    // The recorder's thread finishes the file in its own time; here it is waited for.
    void UntilHandedOver() { recorder->Settle(); }
    fs::path Replay() const { return ImageUtil::GetVideoFilePath(); }
    // Counts the .mp4 files only. The directory has to exist, since this form of the iterator
    // throws when it cannot open one.
    int CachedRecordings() const {
        int files = 0;
        for (const auto& entry : fs::directory_iterator(dataDir / "RecordingCache")) files += entry.path().extension() == ".mp4";
        return files;
    }

    std::shared_ptr<RecordingDevice> recording;
    std::unique_ptr<engine::Display> display;
    std::unique_ptr<engine::VideoRecorder> recorder;
    ScreenshotManager* screenshots = nullptr;
};

TEST_F(RecordingStepsTest, AWinStopsTheRecordingAndItsFileBecomesTheReplay) {
    Reg::videoRecordStatus = true;
    Play(2);
    Stroke();
    EXPECT_TRUE(ReplayRecorder::IsRecording());
    Stroke();  // a second line does not start another recording
    Seconds(1.0f);
    Finish(true);
    EXPECT_TRUE(controller->recordFinished);
    EXPECT_FALSE(ReplayRecorder::IsRecording());
    // The stop only ends the capture. The file is completed on the recorder's thread and then
    // moved out of the cache, so both places are checked after this wait.
    UntilHandedOver();
    EXPECT_TRUE(fs::is_regular_file(Replay()));
    EXPECT_EQ(CachedRecordings(), 0);
    EXPECT_FALSE(Reg::videoRecordStatus) << "a completed recording uses the switch up";
    Seconds(1.1f);
    auto page = PageContext<LevelResultDialogContext>(DialogType::LevelResultDialog);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->IsVideoRecorded);
}

TEST_F(RecordingStepsTest, RestartingWhileRecordingRecordsTheNewAttemptFromItsFirstStroke) {
    // Known text in the replay's place shows later whether the cancelled recording touched it.
    std::ofstream(Replay()) << "the replay of an earlier level";
    Reg::videoRecordStatus = true;
    Play(2);
    Stroke();
    Seconds(0.5f);
    Reg::EventDispatcher.DispatchEvent(AppEventType::Restart);
    RunUntilIdle();
    // The restart replaces the level and its controller, so the pointer has to be looked up again
    // before Finish uses it.
    controller = world->FindObjectOfType<GameController>();
    EXPECT_EQ(recording->cacheClears, 1) << "the cancelled recording is let go";
    EXPECT_EQ(CachedRecordings(), 0);
    EXPECT_EQ(Content(Replay()), "the replay of an earlier level");
    EXPECT_TRUE(Reg::videoRecordStatus) << "the switch stays on for the next attempt";
    EXPECT_FALSE(ReplayRecorder::IsRecording());

    Stroke();
    EXPECT_TRUE(ReplayRecorder::IsRecording()) << "the new attempt records from its first stroke";
    Seconds(0.5f);
    Finish(true);
    UntilHandedOver();
    EXPECT_NE(Content(Replay()), "the replay of an earlier level");
}

TEST_F(RecordingStepsTest, AWinAfterMoreThanAMinuteFindsTheRecordingStoppedAndKept) {
    Reg::videoRecordStatus = true;
    Play(2);
    Stroke();
    // One second more than the limit, so the recording has to stop by itself, with no outcome to
    // end it.
    Seconds(61.0f);
    EXPECT_FALSE(ReplayRecorder::IsRecording()) << "stopped after 60 s of game time";
    EXPECT_TRUE(controller->recordFinished);
    UntilHandedOver();
    ASSERT_TRUE(fs::is_regular_file(Replay()));
    // The limit is counted in game time and headless frames are not dropped, so the count is
    // exact: at 20 frames a second, 60 * 20 and the opening frame make 1201.
    EXPECT_EQ(recorder->lastStats().framesEncoded, 60 * ReplayRecorder::FrameRate + 1);
    // The win comes after the recording has ended and been handed over; it must neither lose the
    // replay nor make the result page deny it.
    Finish(true);
    Seconds(1.1f);
    auto page = PageContext<LevelResultDialogContext>(DialogType::LevelResultDialog);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->IsVideoRecorded);
    EXPECT_TRUE(fs::is_regular_file(Replay()));
}

// The switch goes off while the recorder runs: the record button during play, or back navigation
// just before the level is disposed. Either way the level takes its recording with it.
TEST_F(RecordingStepsTest, ARecordingRunningWhenTheSwitchWentOffEndsWithItsLevel) {
    // Both ways run in one fixture, one after the other, so the first pass must also leave no
    // recorder, cached file or replay behind for the second.
    for (bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "record button" : "back navigation");
        Reg::videoRecordStatus = true;
        Play(2);
        Stroke();
        if (byButton) {
            // Turns the switch off but leaves the recorder running. The win that follows does not
            // stop it either, so only leaving the level is left to end it.
            controller->levelUI->OnRecordOnClick();
            Finish(true);
            EXPECT_TRUE(ReplayRecorder::IsRecording()) << "the outcome's stop only acts while the switch is on";
            SceneNavigator::GotoLevelList(0, TransitionType::None);
        } else {
            SceneNavigator::GoBack(TransitionType::None);
        }
        // The navigation calls only ask for the change of scene; the old level has gone once this
        // returns.
        RunUntilIdle();
        EXPECT_FALSE(ReplayRecorder::IsRecording()) << "no recorder runs past its level";
        EXPECT_EQ(CachedRecordings(), 0) << "no half-written file is left";
        EXPECT_FALSE(fs::exists(Replay()));
    }
}

TEST_F(RecordingStepsTest, AFailedMoveKeepsThePreviousReplay) {
    Play(2);
    std::ofstream(Replay()) << "previous replay";
    Reg::videoRecordStatus = true;
    // No recorder ran here, so the flag that a stopped recording sets is set by hand before
    // OnReplay is called directly.
    controller->recordFinished = true;
    // Nothing exists at this path, so the move fails. The old replay must therefore not be deleted
    // before the new file has taken its place.
    controller->OnReplay((dataDir / "RecordingCache" / "gone.mp4").string());
    EXPECT_EQ(Content(Replay()), "previous replay");
    EXPECT_FALSE(Reg::videoRecordStatus);

    const fs::path fresh = dataDir / "fresh.mp4";
    std::ofstream(fresh) << "new replay";
    // The failed move used the switch up as well, so it is turned on again for the second try.
    Reg::videoRecordStatus = true;
    controller->OnReplay(fresh.string());
    EXPECT_EQ(Content(Replay()), "new replay");
    EXPECT_FALSE(fs::exists(fresh));
}

TEST_F(RecordingStepsTest, ADeviceThatCannotRecordNeverStartsTheRecorder) {
    // Set before Play, so that the level sees the answer from its start.
    recording->canRecord = false;
    Reg::videoRecordStatus = true;
    Play(2);
    Stroke();
    EXPECT_FALSE(ReplayRecorder::IsRecording());
    Finish(true);
    Seconds(1.1f);
    EXPECT_FALSE(fs::exists(Replay()));
}

TEST_F(RecordingStepsTest, AWinLeavesAJpegScreenshotThatTheListsGet) {
    // Play takes a level's place in the order, while the screenshot is filed under its id, hence
    // the conversion.
    Play(GameRecord::GetOrderById(12));
    Finish(true);
    Seconds(0.4f);
    const fs::path shot = ImageUtil::GetScreenshotFilePath(true, 12);
    EXPECT_EQ(shot.filename(), "level12_sucess.png");
    const std::string bytes = Content(shot);
    ASSERT_GE(bytes.size(), 2u);
    // FF D8 is the marker that opens JPEG data, so the check goes by content and not by the
    // extension.
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xD8") << "JPEG data under a .png name";
    // The 2 x 2 size is only a start: LoadImage gives the texture the size of the decoded picture.
    auto image = engine::Texture2D::Create(2, 2);
    ASSERT_TRUE(image->LoadImage(bytes));
    EXPECT_EQ(image->width(), 216);
    EXPECT_LT(image->height(), 384) << "the play area, without the interface bands";

    std::shared_ptr<engine::Texture2D> heard;
    // Added before the request, because the answer can arrive inside RequestTexture; no frame is
    // run between the call and the check.
    screenshots->LoadEvent.AddListener([&heard](int level, std::shared_ptr<engine::Texture2D> t) {
        if (level == 12) heard = std::move(t);
    });
    screenshots->RequestTexture(12);
    ASSERT_NE(heard, nullptr) << "the fresh screenshot is in the cache";
    EXPECT_EQ(heard->width(), 216);
}

}  // namespace
}  // namespace tamblin
