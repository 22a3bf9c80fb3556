// The thumbnail cache: requests answered through LoadEvent, from the cache at once or one level a
// frame after loading; a won level's screenshot file before the shipped thumbnail.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "engine/media/Texture2D.h"
#include "game/core/FileUtil.h"
#include "game/shell/ImageUtil.h"
#include "game/shell/ScreenshotManager.h"
#include "shell/SceneFlowFixture.h"

namespace tamblin {
namespace {

// Adds a manager to the world and notes every answer it gives in calls, in order of arrival, so
// tests can check when an answer came as well as what it was.
class ScreenshotManagerTest : public SceneFlowFixture {
protected:
    void SetUp() override {
        SceneFlowFixture::SetUp();
        engine::GameObject* object = world->CreateGameObject("ScreenshotManager");
        manager_ = object->AddComponent<ScreenshotManager>();
        manager_->LoadEvent.AddListener([this](int level, std::shared_ptr<engine::Texture2D> texture) {
            calls.emplace_back(level, std::move(texture));
        });
        std::filesystem::create_directories(assets / "Screenshots");
        // The sizes tell the pictures apart: 8 wide is the shipped thumbnail, and a test that
        // writes a screenshot picks another width.
        WriteImage(assets / "Screenshots" / "77.png", 8, 6);
    }

    // Returns void because ASSERT_TRUE leaves the function with a plain return; a failed save ends
    // this helper, not the test that called it.
    static void WriteImage(const std::filesystem::path& path, int width, int height) {
        auto image = engine::Texture2D::Create(width, height);
        image->Fill({200, 40, 40, 255});
        const std::string png = image->EncodeToPNG();
        ASSERT_TRUE(FileUtil::SaveBin(path, std::vector<uint8_t>(png.begin(), png.end())));
    }

    ScreenshotManager* manager_ = nullptr;
    std::vector<std::pair<int, std::shared_ptr<engine::Texture2D>>> calls;
};

TEST_F(ScreenshotManagerTest, TwoRequestsBeforeTheLoadQueueTheLevelOnceAndAnswerOnce) {
    manager_->RequestTexture(76);  // the routine starts and loads level 76 at once, then waits a frame
    manager_->RequestTexture(77);
    manager_->RequestTexture(77);
    // Only level 76 has been answered. Level 77 waits in the queue, where its second request added
    // nothing.
    ASSERT_EQ(calls.size(), 1u);
    // More frames than the one queued level needs, so that a second answer for it would show up in
    // the count.
    world->RunFrames(3);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].first, 77);
    ASSERT_NE(calls[1].second, nullptr);
    EXPECT_EQ(calls[1].second->width(), 8) << "the shipped thumbnail";
}

TEST_F(ScreenshotManagerTest, ACachedLevelIsAnsweredInsideTheRequest) {
    manager_->RequestTexture(77);
    world->RunFrames(2);
    // Forgets the answer from loading, so the one counted below can only come from the second
    // request, with no frame run in between.
    calls.clear();
    manager_->RequestTexture(77);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, 77);
}

TEST_F(ScreenshotManagerTest, OneLevelIsLoadedAFrameAndAMissingOneIsAnsweredWithNothing) {
    manager_->RequestTexture(77);
    manager_->RequestTexture(98);
    manager_->RequestTexture(99);  // neither a screenshot nor a shipped thumbnail
    // Level 77 is answered inside its request, 98 one frame later and 99 the frame after that,
    // which gives the counts 1, 2 and 3.
    EXPECT_EQ(calls.size(), 1u);
    world->RunFrames(1);
    EXPECT_EQ(calls.size(), 2u);
    world->RunFrames(1);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].first, 99);
    // A level without a picture is still answered, with null, so a listener is not left waiting.
    EXPECT_EQ(calls[2].second, nullptr);
}

TEST_F(ScreenshotManagerTest, AWonLevelsScreenshotComesBeforeTheShippedThumbnail) {
    WriteImage(ImageUtil::GetScreenshotFilePath(true, 77), 12, 10);
    manager_->RequestTexture(77);
    world->RunFrames(2);
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_NE(calls[0].second, nullptr);
    EXPECT_EQ(calls[0].second->width(), 12);

    auto fresh = engine::Texture2D::Create(3, 3);
    manager_->AddScreenshot(77, fresh);
    manager_->RequestTexture(77);
    // Compares the pointers: the very texture that was added comes back, not a copy or a reload of
    // the file.
    EXPECT_EQ(calls.back().second, fresh) << "a fresh screenshot replaces the cached one";
}

}  // namespace
}  // namespace tamblin
