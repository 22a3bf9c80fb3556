// Killing the game at any moment while it saves leaves both the preference store and the level
// result file loadable, each holding the last saved content or the one before it.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "Support.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/CacheUtil.h"
#include "game/core/CPlayerPrefs.h"
#include "game/levels/GameLevelRecordDataFormat.h"

namespace {

using namespace persistence_test;
using tamblin::CacheUtil;
using tamblin::CPlayerPrefs;
using tamblin::GameLevelRecordDataFormat;

constexpr const char* kFileName = "lvlRrd.dat";

// Generation n: the preference store holds "round" = n and a matching text; the record file
// holds n items (a shorter file every few rounds) with version n.
GameLevelRecordDataFormat RecordsOf(int32_t n) {
    GameLevelRecordDataFormat r;
    r.version = n;
    r.recordItems.emplace();
    for (int32_t i = 0; i < 1 + n % 40; ++i) r.recordItems->push_back({i, 3, n, static_cast<float>(n), 1.0f});
    return r;
}

// Saves generation after generation, reporting each finished one on `report`, until killed.
[[noreturn]] void SaveForever(int report, int32_t first) {
    for (int32_t n = first;; ++n) {
        CPlayerPrefs::SetInt("round", n);
        CPlayerPrefs::SetString("text", std::string(static_cast<size_t>(n % 50) * 100, 'a') + std::to_string(n));
        CPlayerPrefs::Save();
        CacheUtil::Save(RecordsOf(n), kFileName);
        if (::write(report, &n, sizeof n) != sizeof n) ::_exit(1);
    }
}

// The last generation the child reported finished, 0 when none.
int32_t LastReported(int fd, int32_t previous) {
    int32_t n = 0;
    while (::read(fd, &n, sizeof n) == sizeof n) previous = n;
    return previous;
}

TEST(CrashSafety, EveryKillLeavesTheLastOrThePreviousSave) {
    TempDataDir data;
    engine::PlayerPrefs::Close();
    std::mt19937 random(7);
    int32_t saved = 0;
    int kills = 0;
    int waited = 0;
    for (; kills < 200; ++kills) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            SaveForever(pipeFds[1], saved + 1);
        }
        ::close(pipeFds[1]);
        // Most children finish a generation first, so that the saves move on however slow the
        // machine; every fourth dies at any moment, opening the store included.
        if (kills % 4 != 0) {
            int32_t first = 0;
            ASSERT_EQ(::read(pipeFds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
            saved = first;
            ++waited;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        saved = LastReported(pipeFds[0], saved);
        ::close(pipeFds[0]);

        // The child may have finished one more generation, or part of it, without reporting it.
        std::string error;
        auto prefs = engine::PlayerPrefs::ReadAll(data.Path(), error);
        if (saved == 0 && !prefs) continue;  // killed before the store was first created
        ASSERT_TRUE(prefs) << error;
        int32_t round = prefs->contains("round") ? std::get<int32_t>(prefs->at("round")) : 0;
        ASSERT_TRUE(round == saved || round == saved + 1) << "store holds " << round << ", last saved " << saved;
        if (round > 0) {
            EXPECT_EQ(std::get<std::string>(prefs->at("text")),
                      std::string(static_cast<size_t>(round % 50) * 100, 'a') + std::to_string(round));
        }
        auto records = CacheUtil::Load<GameLevelRecordDataFormat>(kFileName);
        if (saved == 0 && !records) continue;
        ASSERT_TRUE(records) << "record file unreadable after kill " << kills;
        ASSERT_TRUE(records->version == saved || records->version == saved + 1) << records->version << " vs " << saved;
        EXPECT_EQ(*records, RecordsOf(records->version));
        EXPECT_LE(records->version, round) << "the record file is saved after the store";
        saved = std::max(saved, records->version);
    }
    EXPECT_EQ(kills, 200);
    EXPECT_GE(saved, waited) << "each child that was waited for finished a generation";
    // A kill can leave a temporary file beside the record file; the next save clears it away.
    ASSERT_TRUE(CacheUtil::Save(RecordsOf(saved + 2), kFileName));
    EXPECT_EQ(Listing(data.Path()).find(".lvlRrd.dat."), std::string::npos) << Listing(data.Path());
}

}  // namespace
