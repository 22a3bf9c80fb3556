// Sound without a sound card: sources keep time silently, as a phone with the sound off would.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "RenderFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"

using namespace engine;
using namespace render_test;

namespace {

// A mono 16-bit WAV of `seconds` of silence at 8000 frames a second.
std::string Wav(double seconds) {
    // Half a second gives 4000 frames and, at two bytes each, 8000 bytes of data.
    uint32_t frames = static_cast<uint32_t>(seconds * 8000.0);
    uint32_t data = frames * 2;
    std::string out;
    // WAV numbers are little-endian. Writing them byte by byte, lowest first, gives the same file
    // whatever the byte order of the machine.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&](uint16_t v) { for (int i = 0; i < 2; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    out += "RIFF";
    // The RIFF size leaves out the first 8 bytes of the file: the 44-byte header counts as 36, so
    // half a second gives 8036.
    u32(36 + data);
    out += "WAVEfmt ";
    // Length of the PCM format block that follows, up to the "data" mark.
    u32(16);
    u16(1);          // PCM
    u16(1);          // mono
    u32(8000);       // frames a second
    u32(8000 * 2);   // bytes a second
    u16(2);          // bytes a frame
    u16(16);         // bits a sample
    out += "data";
    u32(data);
    out.append(data, '\0');
    return out;
}

// A source with a half-second clip in a world that advances frame by frame, so playing time
// follows simulated frames and the tests need not wait for real sound.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(assets.root() / "Sound");
        std::ofstream(assets.root() / "Sound" / "Half.wav", std::ios::binary) << Wav(0.5);
        source = world.CreateGameObject("Speaker")->AddComponent<AudioSource>();
        source->clip = "Sound/Half";
    }
    void Seconds(double s) { world.RunFrames(static_cast<int>(s * 60.0 + 0.5)); }

    TempAssets assets;
    World world;
    AudioSource* source = nullptr;
};

}  // namespace

// Without a device the length is still known, though no samples are kept. Data that is no WAV, or
// is empty, gives a null clip.
TEST_F(AudioTest, NoDeviceIsOpenHeadlessAndClipsStillKnowTheirLength) {
    EXPECT_FALSE(AudioDevice::isOpen());
    auto clip = AudioClip::Load("Sound/Half");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 0.5f, 1e-4f);
    EXPECT_EQ(clip->samples(), nullptr);
    EXPECT_EQ(AudioClip::FromWav("junk", "RIFF....not a wave"), nullptr);
    EXPECT_EQ(AudioClip::FromWav("empty", ""), nullptr);
}

TEST_F(AudioTest, PlayRunsForTheClipsLengthAndStopEndsIt) {
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.25);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25f, 0.02f);
    // 0.25 + 0.3 = 0.55 s, just past the clip's 0.5 s, so the source has ended by itself.
    Seconds(0.3);
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    Seconds(0.1);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // Stop also rewinds, unlike Pause, which keeps the time.
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioTest, PauseHoldsTheTimeAndUnPauseGoesOn) {
    source->Play();
    Seconds(0.2);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    // The pause lasts twice the clip's length, so a clock that kept running would have finished
    // the clip.
    Seconds(1.0);
    EXPECT_NEAR(source->time(), 0.2f, 0.02f);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // Playing time is now 0.4 s, still short of the end; the next 0.15 s takes it to 0.55 s and
    // ends it. A restart on UnPause would have reached just 0.35 s.
    Seconds(0.2);
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.15);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, LoopingClipsPlayUntilStopped) {
    source->loop = true;
    source->Play();
    // 1.6 s is three full rounds of 0.5 s and 0.1 s into the fourth; time() gives the place within
    // the round, not the total.
    Seconds(1.6);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.1f, 0.02f);
}

TEST_F(AudioTest, OneShotsLeaveTheSourcesOwnClipAlone) {
    source->PlayOneShot("Sound/Half");
    // isPlaying() speaks for the source's own clip, so a one-shot alone leaves it false.
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    source->PlayOneShot("Sound/Half", 0.5f);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, PlayOnAwakeStartsWithTheObjectAndDisablingStops) {
    auto* other = world.CreateGameObject("Jingle");
    // Inactive first, so that clip and playOnAwake are set before the object wakes and reads them.
    other->SetActive(false);
    auto* jingle = other->AddComponent<AudioSource>();
    jingle->clip = "Sound/Half";
    jingle->playOnAwake = true;
    EXPECT_FALSE(jingle->isPlaying());
    other->SetActive(true);
    EXPECT_TRUE(jingle->isPlaying());
    other->SetActive(false);
    EXPECT_FALSE(jingle->isPlaying());
}

TEST_F(AudioTest, MissingClipIsSilentAndReportedOnce) {
    LogCapture log;
    source->clip = "Sound/Nowhere";
    source->Play();
    // A second Play on the same missing path must not add a second log line.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    int reports = 0;
    for (const auto& line : log.Lines()) reports += line.find("Sound/Nowhere") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST(AudioListenerTest, VolumeIsClampedToZeroToOne) {
    const float cases[][2] = {{0.5f, 0.5f}, {-1.0f, 0.0f}, {3.0f, 1.0f}};
    for (const auto& c : cases) {
        AudioListener::SetVolume(c[0]);
        EXPECT_EQ(AudioListener::volume(), c[1]);
    }
    // The volume is shared by all sources, so full volume is restored for later tests.
    AudioListener::SetVolume(1.0f);
}

TEST_F(AudioTest, WithADeviceClipsGoToTheMixerAndKeepTheSameTime) {
    // SDL's dummy audio driver is a device that plays into nothing.
    ASSERT_TRUE(AudioDevice::Open());
    // Loaded after the device opened, so this time the clip has samples for the mixer; without a
    // device samples() is null.
    auto clip = AudioClip::Load("Sound/Half");
    ASSERT_NE(clip, nullptr);
    EXPECT_NE(clip->samples(), nullptr);
    source->Play();
    source->PlayOneShot("Sound/Half");
    Seconds(0.2);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    source->UnPause();
    // 0.2 s before the pause and 0.4 s after it make 0.6 s, past the clip's end, just as without a
    // device.
    Seconds(0.4);
    EXPECT_FALSE(source->isPlaying());
    source->loop = true;
    source->Play();
    AudioListener::SetVolume(0.25f);
    // Longer than one round of the clip, so it is still playing only because it loops.
    Seconds(0.6);
    EXPECT_TRUE(source->isPlaying());
    AudioListener::SetVolume(1.0f);
    world.DestroyImmediate(&source->gameObject());  // gives its channel back
    AudioDevice::Close();
    EXPECT_FALSE(AudioDevice::isOpen());
    // The clip is still held here, yet closing the device takes its samples away; code that keeps
    // a clip must not count on them after Close.
    EXPECT_EQ(clip->samples(), nullptr);
}

TEST(AudioMixerTest, ChannelsAddUpAtTheirVolumesAndEndOrLoop) {
    auto sound = [](std::vector<int16_t> samples) { return std::make_shared<const AudioSamples>(std::move(samples)); };
    AudioMixer mixer;
    // An acquired channel stays reserved for its owner, while PlayOnce finds a channel for itself.
    int held = mixer.Acquire();
    mixer.Play(held, sound({1000, 1000, 1000, 1000}), false, 0.5f);
    mixer.PlayOnce(sound({32500, -30000}), 1.0f);
    // Filled with 7 so that samples Mix failed to write would show; the last two must become 0.
    std::vector<int16_t> out(6, 7);
    mixer.Mix(out.data(), out.size());
    // The held sound adds 1000 * 0.5 = 500 to each of four samples: 32500 + 500 passes the 16-bit
    // limit and stops at 32767 instead of wrapping round, and -30000 + 500 = -29500.
    EXPECT_EQ(out, (std::vector<int16_t>{32767, -30000 + 500, 500, 500, 0, 0})) << "added, limited, then silent";
    EXPECT_FALSE(mixer.IsPlaying(held));
    // The sound on the held channel has ended, but that does not free the channel.
    EXPECT_NE(mixer.Acquire(), held) << "a held channel was handed out again";

    mixer.Play(held, sound({100, 200}), true, 1.0f);
    mixer.SetMasterVolume(0.5f);
    // Five samples at half master volume: 50, 100, 50, 100, 50. The sixth lies outside the request
    // and keeps its old 0. The loop now stands at its second sample.
    mixer.Mix(out.data(), 5);
    EXPECT_EQ(out, (std::vector<int16_t>{50, 100, 50, 100, 50, 0})) << "a loop starts again where it ends";
    mixer.Pause(held);
    mixer.Mix(out.data(), 2);
    EXPECT_EQ(out[0], 0);
    mixer.Resume(held);
    // Resuming plays that second sample, 200 * 0.5 = 100. A restart would give 50, and a pause
    // that kept counting could land elsewhere.
    mixer.Mix(out.data(), 1);
    EXPECT_EQ(out[0], 100) << "a paused sound did not go on where it was";
    mixer.Halt(held);
    mixer.Mix(out.data(), 2);
    EXPECT_EQ(out[0], 0);
}
