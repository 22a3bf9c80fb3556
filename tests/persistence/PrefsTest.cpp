// The SQLite preference store, the typed wrapper over it and the options object.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Support.h"
#include "engine/files/DataPaths.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/CPlayerPrefs.h"
#include "game/core/GameOptions.h"
#include "game/core/PrefKeys.h"
#include "game/core/Reg.h"
#include "game/shell/DefaultAPI.h"

namespace {

using namespace persistence_test;
using engine::PlayerPrefs;
using tamblin::CPlayerPrefs;
using tamblin::GameOptions;
using tamblin::PrefKeys;
using tamblin::Reg;

// Follows preference values from the typed setters through the in-memory store to the SQLite file
// and back. Each test has its own data directory, and reading the file separately shows what has
// really been committed, as opposed to what the running store answers. Changes become durable on
// save, on close, on a normal process exit or when the data directory is switched. Broken or
// unopenable stores are put in place before the first access, since that access is what opens
// them. The option objects are tested on top, with a fake platform standing in for the phone.
class Prefs : public ::testing::Test {
protected:
    // What is on disk now, as another process would see it.
    std::map<std::string, PlayerPrefs::Value> OnDisk() {
        // A store that cannot be read, or is not there yet, fails the test and gives an empty map,
        // so call this only once something has been saved.
        std::string error;
        auto values = PlayerPrefs::ReadAll(data.Path(), error);
        EXPECT_TRUE(values) << error;
        return values.value_or(std::map<std::string, PlayerPrefs::Value>{});
    }

    TempDataDir data;
};

TEST_F(Prefs, TypedValuesSurviveSaveAndReopen) {
    // Used both as key and as value. The quote and semicolon would break a statement built by
    // joining strings, and the last two bytes are a UTF-8 letter outside ASCII.
    const std::string awkward = "it's; DROP TABLE prefs; --\xC3\xA9";
    // The smallest 32-bit integer, written as a subtraction because 2147483648 does not fit in an
    // int.
    CPlayerPrefs::SetInt(PrefKeys::USER_COIN_COUNT, -2147483647 - 1);
    CPlayerPrefs::SetFloat("volume", 0.1f);
    CPlayerPrefs::SetString(PrefKeys::USER_ALL_LEVEL, R"({"passedLevelOrders":[1],"availbleLevelOrders":[1,2]})");
    CPlayerPrefs::SetString(awkward, awkward);
    CPlayerPrefs::SetBool(PrefKeys::HINT_GUIDE, true);
    CPlayerPrefs::Save();
    // Closing makes the reads below open the file again instead of answering from memory.
    PlayerPrefs::Close();

    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::USER_COIN_COUNT, 300), -2147483647 - 1);
    EXPECT_EQ(CPlayerPrefs::GetFloat("volume", 0.0f), 0.1f);
    EXPECT_EQ(CPlayerPrefs::GetString(PrefKeys::USER_ALL_LEVEL, ""), R"({"passedLevelOrders":[1],"availbleLevelOrders":[1,2]})");
    EXPECT_EQ(CPlayerPrefs::GetString(awkward, ""), awkward);
    EXPECT_TRUE(CPlayerPrefs::GetBool(PrefKeys::HINT_GUIDE, false));
    EXPECT_EQ(OnDisk().size(), 5u);
}

TEST_F(Prefs, MissesGiveTheDefaultAndWriteNothing) {
    // Both keys hold a seven but in different types, so any conversion between types would show up
    // as 7 instead of the default.
    CPlayerPrefs::SetString("text", "7");
    CPlayerPrefs::SetInt("number", 7);
    EXPECT_EQ(CPlayerPrefs::GetInt("absent", 42), 42);
    EXPECT_EQ(CPlayerPrefs::GetFloat("absent", 1.5f), 1.5f);
    EXPECT_EQ(CPlayerPrefs::GetString("absent", "fallback"), "fallback");
    EXPECT_EQ(CPlayerPrefs::GetString("absent", ""), "");
    // Without a default a miss gives nullopt, which keeps an absent key apart from a stored empty
    // string.
    EXPECT_EQ(CPlayerPrefs::GetString("absent"), std::nullopt);
    // A value of another type reads as a miss too.
    EXPECT_EQ(CPlayerPrefs::GetInt("text", -1), -1);
    EXPECT_EQ(CPlayerPrefs::GetString("number", "x"), "x");
    EXPECT_EQ(CPlayerPrefs::GetFloat("number", 2.5f), 2.5f);
    EXPECT_FALSE(CPlayerPrefs::HasKey("absent"));
    CPlayerPrefs::Save();
    EXPECT_EQ(OnDisk().size(), 2u);
}

TEST_F(Prefs, BooleansAreTrueOnlyForTheIntegerOne) {
    // An empty stored value stands for an absent key, the one situation where the default counts.
    // A present 2 or -1 reads as false even when the default is true.
    struct Case {
        std::optional<int32_t> stored;
        bool defaultValue;
        bool expected;
    } cases[] = {{1, false, true}, {0, true, false}, {2, true, false}, {-1, true, false},
                 {std::nullopt, true, true}, {std::nullopt, false, false}};
    for (const auto& c : cases) {
        // Clears what the previous case stored; otherwise the absent cases would find an old
        // value.
        CPlayerPrefs::DeleteKey("flag");
        if (c.stored) CPlayerPrefs::SetInt("flag", *c.stored);
        EXPECT_EQ(CPlayerPrefs::GetBool("flag", c.defaultValue), c.expected) << c.stored.value_or(99) << " " << c.defaultValue;
    }
    CPlayerPrefs::SetString("flag", "1");
    // The key is present but does not hold the integer one, so the result is false and not the
    // default.
    EXPECT_FALSE(CPlayerPrefs::GetBool("flag", true));
    CPlayerPrefs::SetBool("flag", false);
    EXPECT_EQ(CPlayerPrefs::GetInt("flag", 5), 0);
}

TEST_F(Prefs, OnlySavedChangesReachTheDiskUntilACleanExit) {
    CPlayerPrefs::SetInt("saved", 1);
    CPlayerPrefs::Save();
    CPlayerPrefs::SetInt("pending", 2);
    EXPECT_TRUE(OnDisk().contains("saved"));
    EXPECT_FALSE(OnDisk().contains("pending"));
    // Commits the pending value and also leaves no database connection open across the fork below,
    // which SQLite does not allow; each child opens its own.
    PlayerPrefs::Close();

    // A child that exits normally commits what it changed; one that dies does not.
    for (bool clean : {true, false}) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PlayerPrefs::SetInt(clean ? "clean" : "killed", 3);
            // A normal exit runs the exit handlers, and the store commits its changes there
            // without an explicit save.
            if (clean) std::exit(0);
            ::_exit(0);  // skips the exit handlers, as a crash would
        }
        int status = 0;
        waitpid(child, &status, 0);
        // Both children exit with status 0, so only the contents of the store tell them apart.
        ASSERT_TRUE(WIFEXITED(status));
    }
    auto disk = OnDisk();
    EXPECT_TRUE(disk.contains("clean"));
    EXPECT_FALSE(disk.contains("killed"));
    EXPECT_TRUE(disk.contains("pending")) << "Close commits";
}

TEST_F(Prefs, DeletionsAreStoredAndTheStoreFollowsTheDataDirectory) {
    CPlayerPrefs::SetInt("a", 1);
    CPlayerPrefs::SetInt("b", 2);
    // Set and deleted before any save, so only b may reach the file.
    CPlayerPrefs::DeleteKey("a");
    CPlayerPrefs::Save();
    EXPECT_EQ(OnDisk().size(), 1u);

    ScratchDir other;
    engine::DataPaths::SetPersistentDataPath(other.Path());
    // b exists in the first directory only; finding it here would mean the old store was still in
    // use.
    EXPECT_FALSE(CPlayerPrefs::HasKey("b"));
    CPlayerPrefs::SetInt("c", 3);
    // Drops c, and d is set afterwards, so exactly one key must end up in this store although Save
    // is not called.
    CPlayerPrefs::DeleteAll();
    CPlayerPrefs::SetInt("d", 4);
    engine::DataPaths::SetPersistentDataPath(data.Path());  // switching commits the other store
    EXPECT_EQ(CPlayerPrefs::GetInt("b", 0), 2);
    std::string error;
    auto theirs = PlayerPrefs::ReadAll(other.Path(), error);
    ASSERT_TRUE(theirs) << error;
    EXPECT_EQ(theirs->size(), 1u);
    EXPECT_TRUE(theirs->contains("d"));
}

TEST_F(Prefs, UnreadableStoreIsKeptAsideAndAnEmptyOneTakesItsPlace) {
    const std::string garbage(4096, 'x');
    WriteBytes(data.Path() / PlayerPrefs::kFileName, garbage);
    engine::LogCapture log;
    // This first access opens the store, finds the garbage and moves it aside; the new value then
    // goes into a fresh file.
    EXPECT_FALSE(CPlayerPrefs::HasKey("coins"));
    CPlayerPrefs::SetInt("coins", 5);
    CPlayerPrefs::Save();
    EXPECT_TRUE(log.Contains("cannot be read; kept as"));
    EXPECT_EQ(ReadBytes(data.Path() / "prefs.sqlite.unreadable"), garbage);
    EXPECT_EQ(std::get<int32_t>(OnDisk().at("coins")), 5);

    // Each later unreadable store is kept too, under the next free name.
    for (std::string aside : {"prefs.sqlite.unreadable.2", "prefs.sqlite.unreadable.3"}) {
        PlayerPrefs::Close();
        // Each broken file contains its own expected name, so the check shows which file went
        // where.
        WriteBytes(data.Path() / PlayerPrefs::kFileName, aside);
        EXPECT_FALSE(CPlayerPrefs::HasKey("coins"));
        EXPECT_EQ(ReadBytes(data.Path() / aside), aside);
    }
    // The first copy must not have been overwritten by the later ones.
    EXPECT_EQ(ReadBytes(data.Path() / "prefs.sqlite.unreadable"), garbage);
}

TEST_F(Prefs, StoreThatCannotBeOpenedKeepsValuesInMemory) {
    // A directory under the store's name cannot be opened as a database.
    std::filesystem::create_directory(data.Path() / PlayerPrefs::kFileName);
    engine::LogCapture log;
    CPlayerPrefs::SetInt("coins", 5);
    EXPECT_EQ(CPlayerPrefs::GetInt("coins", 0), 5);
    CPlayerPrefs::Save();
    EXPECT_TRUE(log.Contains("Preference store: opening failed"));
    // Unlike an unreadable file, the directory stays where it is.
    EXPECT_TRUE(std::filesystem::is_directory(data.Path() / PlayerPrefs::kFileName));
}

TEST_F(Prefs, SoundOptionWritesOnlyChanges) {
    GameOptions options;
    EXPECT_TRUE(options.IsSoundOn());
    // Sound is already on by default, so setting it again must not create the key.
    options.SetIsSoundOn(true);
    EXPECT_FALSE(CPlayerPrefs::HasKey(PrefKeys::OPTIONS_SOUND_ON));
    options.ToggleSound();
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::OPTIONS_SOUND_ON, -1), 0);
    options.ToggleSound();
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::OPTIONS_SOUND_ON, -1), 1);

    // Only the integer one counts as on, so a stored 2 reads as off.
    CPlayerPrefs::SetInt(PrefKeys::OPTIONS_SOUND_ON, 2);
    EXPECT_FALSE(GameOptions().IsSoundOn());
}

// The phone's notification switch, seen through the platform interface.
struct SwitchAPI : tamblin::DefaultAPI {
    // Stays true throughout, because the setter only records its calls. A second switch to off can
    // therefore be dropped only if the options object remembers its own value.
    bool on = true;
    std::vector<bool> calls;
    bool IsNotificationOn() override { return on; }
    void SetIsNotificationOn(bool isOn) override { calls.push_back(isOn); }
};

TEST_F(Prefs, NotificationOptionGoesToThePlatformOnlyWhenChanged) {
    auto platform = std::make_shared<SwitchAPI>();
    Reg::PlatformAPI = platform;
    GameOptions options;
    EXPECT_TRUE(options.IsNotificationOn());
    options.SetIsNotificationOn(true);
    options.SetIsNotificationOn(false);
    options.SetIsNotificationOn(false);
    // Three calls, one change: true to true and the second false are not passed on.
    EXPECT_EQ(platform->calls, std::vector<bool>{false});
    EXPECT_FALSE(CPlayerPrefs::HasKey("isNotificationOn"));

    // Without a platform the option starts as off, and a change is kept in the options object
    // alone.
    Reg::PlatformAPI.reset();
    GameOptions without;
    EXPECT_FALSE(without.IsNotificationOn());
    without.SetIsNotificationOn(true);  // no platform: nothing to reach, and no crash
    EXPECT_TRUE(without.IsNotificationOn());
}

}  // namespace
