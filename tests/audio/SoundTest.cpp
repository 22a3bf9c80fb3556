/*
 * Tests the sound cues from the helper functions through the audio manager to its one source, and
 * then the clip files themselves. A table pairs each cue with the clip it should play, and several
 * tests walk that table, so a new row is covered by them without further code. The manager
 * instance, the options and the listener volume are shared by the whole process, which is why the
 * fixture resets state on both sides of a test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "engine/files/DataPaths.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/EngineComponents.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Prefabs.h"
#include "game/core/GameOptions.h"
#include "game/core/PrefKeys.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ProcessState.h"
#include "game/shell/SoundHelper.h"

namespace tamblin {
namespace {

struct CueRow {
    const char* op;
    std::function<void()> play;
    const char* clip;  // empty: the cue plays nothing
};

// Built on the first call and shared by the tests. An empty clip marks a cue that must leave the
// source silent.
const std::vector<CueRow>& Cues() {
    static const std::vector<CueRow> rows = {
        {"Button", SoundHelper::Button, "Sound/Button"},
        {"SceneTransition", SoundHelper::SceneTransition, "Sound/SceneTransition"},
        {"Collect", SoundHelper::Collect, "Sound/Collect"},
        {"Hit", SoundHelper::Hit, "Sound/Hit"},
        {"Cheer", SoundHelper::Cheer, "Sound/Cheer"},
        {"GameOver", SoundHelper::GameOver, "Sound/GameOver"},
        {"FullStars", SoundHelper::FullStars, "Sound/3Stars"},
        {"Close", SoundHelper::Close, ""},
        {"Whistle", SoundHelper::Whistle, ""},
    };
    return rows;
}

// Gives each test a data directory named after the test and the process id, so that tests running
// side by side do not share preferences.
class SoundTest : public ::testing::Test {
protected:
    SoundTest() {
        dir = std::filesystem::temp_directory_path() /
              ("tamblin_sound_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        // The data path is set before the options are touched, which keeps the test's settings out
        // of a player's own data.
        engine::DataPaths::SetPersistentDataPath(dir);
        ProcessState::ResetForTests();
        GameOptions::Instance().SetIsSoundOn(true);
    }
    ~SoundTest() override {
        ProcessState::ResetForTests();
        engine::AudioListener::SetVolume(1.0f);
        // The preferences are closed before the directory they were pointed at is removed.
        engine::PlayerPrefs::Close();
        std::filesystem::remove_all(dir);
    }
    AudioManager& MakeManager() {
        auto* go = world.CreateGameObject("AudioManager");
        go->SetPersistent(true);
        return *go->AddComponent<AudioManager>();
    }
    static engine::AudioSource& Source() { return *AudioManager::Instance()->soundEffect; }

    std::filesystem::path dir;
    engine::World world;
};

TEST_F(SoundTest, EachCuePlaysItsClipOnTheOneSource) {
    MakeManager();
    for (const CueRow& row : Cues()) {
        SCOPED_TRACE(row.op);
        SoundHelper::StopSound();
        // A silent cue does not touch the clip, so without this the "Close" row would still find
        // "Sound/3Stars" from the row before it.
        Source().clip.clear();
        row.play();
        EXPECT_EQ(Source().clip, row.clip);
        EXPECT_EQ(Source().isPlaying(), *row.clip != '\0');
    }
}

TEST_F(SoundTest, ANewCueCutsTheOneStillPlaying) {
    MakeManager();
    SoundHelper::GameOver();
    SoundHelper::Hit();
    EXPECT_EQ(Source().clip, "Sound/Hit") << "two cues in one frame: only the second is heard";
    // Six frames move the playing time past 0.05 seconds, so the zero after the second Hit proves
    // a restart and not a source that never advanced.
    world.RunFrames(6);
    EXPECT_GT(Source().time(), 0.05f);
    SoundHelper::Hit();
    EXPECT_EQ(Source().time(), 0.0f) << "started again from the beginning";
    EXPECT_TRUE(Source().isPlaying());
}

TEST_F(SoundTest, WithSoundOffNoCueStartsAndNothingIsWritten) {
    MakeManager();
    SoundHelper::Cheer();
    GameOptions::Instance().SetIsSoundOn(false);
    SoundHelper::Button();  // the settings switch that has just turned sound off
    // The clip is still the cheer, so the button cue never reached the source.
    EXPECT_EQ(Source().clip, "Sound/Cheer");
    EXPECT_TRUE(Source().isPlaying()) << "turning sound off stops nothing already playing";
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);

    SoundHelper::StopSound();
    // With the stored key gone the cues must still stay silent, and a cue that wrote the setting
    // back would be caught by the last check.
    engine::PlayerPrefs::DeleteKey(PrefKeys::OPTIONS_SOUND_ON);
    for (const CueRow& row : Cues()) {
        SCOPED_TRACE(row.op);
        row.play();
        EXPECT_FALSE(Source().isPlaying());
    }
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PrefKeys::OPTIONS_SOUND_ON));
}

TEST_F(SoundTest, WithoutAnAudioManagerEveryCueIsIgnored) {
    // The test means nothing if a manager is left over from elsewhere, hence the assertion before
    // the first cue.
    ASSERT_EQ(AudioManager::Instance(), nullptr);
    for (const CueRow& row : Cues()) EXPECT_NO_THROW(row.play()) << row.op;
    EXPECT_NO_THROW(SoundHelper::StopSound());

    AudioManager& manager = MakeManager();
    world.Destroy(&manager.gameObject());
    // A frame runs before the check, by which time the destroyed manager must no longer be the
    // instance.
    world.RunFrames(1);
    EXPECT_EQ(AudioManager::Instance(), nullptr);
    EXPECT_NO_THROW(SoundHelper::Hit());
}

TEST_F(SoundTest, ManagerStopsPausesResumesAndMutes) {
    AudioManager& manager = MakeManager();
    manager.PlaySound("Sound/3Stars");
    manager.PauseSound();
    EXPECT_TRUE(Source().isPaused());
    manager.ResumeSound();
    EXPECT_TRUE(Source().isPlaying());
    manager.MuteSound(true);
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    manager.MuteSound(false);
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
    manager.StopSound();
    EXPECT_FALSE(Source().isPlaying());

    // The source was just stopped, so this shows that an unknown clip name does not start it.
    manager.PlaySound("Sound/NoSuchClip");
    EXPECT_FALSE(Source().isPlaying());
}

TEST_F(SoundTest, PrefabBindsTheManagerToItsSource) {
    // Both registrations come first so that the prefab's component types are known when it is
    // instantiated.
    engine::RegisterEngineComponents();
    AudioManager::RegisterType();
    engine::GameObject* go = engine::Prefabs::Instantiate("Prefabs/AudioManager");
    ASSERT_NE(go, nullptr);
    ASSERT_EQ(AudioManager::Instance(), go->GetComponent<AudioManager>());
    EXPECT_EQ(AudioManager::Instance()->soundEffect.get(), go->GetComponent<engine::AudioSource>());
}

// The shipped clips: every cue has one, each is short, and no two are the same sound.
TEST_F(SoundTest, EveryCueHasAShortDistinctClip) {
    std::set<std::string> seen;
    for (const CueRow& row : Cues()) {
        // Cues without a clip have no file to check.
        if (*row.clip == '\0') continue;
        SCOPED_TRACE(row.clip);
        auto file = engine::Resources::Find(row.clip);
        ASSERT_TRUE(file);
        std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Load(row.clip);
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length(), 0.05f);
        EXPECT_LT(clip->length(), 1.0f);
        EXPECT_LT(std::filesystem::file_size(*file), 64u * 1024u);
        std::ifstream in(*file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The whole file content is the key, so two clips with different names but identical bytes
        // fail here.
        EXPECT_TRUE(seen.insert(bytes).second);
    }
}

}  // namespace
}  // namespace tamblin
