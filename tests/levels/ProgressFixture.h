#pragma once
// A fresh device for every test: its own data directory, empty class-wide stores, a recording
// platform bridge and small catalogues built to order.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/files/DataPaths.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/Reg.h"
#include "game/levels/GameRecord.h"
#include "game/levels/LevelManager.h"
#include "game/shell/DefaultAPI.h"
#include "game/shell/ProcessState.h"

namespace tamblin {

// Records what the game sends to the phone's side and answers the configuration and switches.
class RecordingPlatform : public DefaultAPI {
public:
    struct Event {
        std::string category, action, label;
    };
    std::vector<Event> events;
    std::vector<std::string> logs;
    std::string configText;
    std::map<std::string, bool> switches;
    int configReads = 0;
    int switchReads = 0;
    int maxLevelCount = 0;
    std::vector<int> maxPassed;
    std::vector<int> none3Star;
    int resetRetryCalls = 0;
    int failureTimesCalls = 0;

    void ReportEvent(const std::string& category, const std::string& action, const std::string& label) override {
        events.push_back({category, action, label});
    }
    void LogMsg(const std::string& msg) override { logs.push_back(msg); }
    std::optional<std::string> GetConfigString(bool) override {
        ++configReads;
        if (configText.empty()) return std::nullopt;
        return configText;
    }
    bool GetSwitch(const std::string& name) override {
        ++switchReads;
        auto it = switches.find(name);
        return it != switches.end() && it->second;
    }
    void RecordMaxLevelCount(int count) override { maxLevelCount = count; }
    void RecordMaxPassedLevel(int level) override { maxPassed.push_back(level); }
    void RecordNone3StarPassedLevel(int level) override { none3Star.push_back(level); }
    void ResetCurLevelRetryTimes() override { ++resetRetryCalls; }
    void RecordCurLevelFailureTimes() override { ++failureTimesCalls; }

    bool HasEvent(const std::string& category, const std::string& action, const std::string& label) const {
        for (const auto& e : events) {
            if (e.category == category && e.action == action && e.label == label) return true;
        }
        return false;
    }
    bool HasLog(const std::string& msg) const {
        for (const auto& line : logs) {
            if (line == msg) return true;
        }
        return false;
    }
};

class ProgressFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir = std::filesystem::temp_directory_path() /
                  (std::string("tamblin_") + test->test_suite_name() + "_" + test->name() + "_" +
                   std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        engine::DataPaths::SetPersistentDataPath(dataDir);
        ProcessState::ResetForTests();
        platform = std::make_shared<RecordingPlatform>();
        Reg::PlatformAPI = platform;
    }

    void TearDown() override {
        ProcessState::ResetForTests();
        engine::PlayerPrefs::Close();
        std::filesystem::remove_all(dataDir);
    }

    // A new process on the same device: the class-wide stores start again, the store stays.
    static void Restart() { ProcessState::RestartStores(); }

    // Puts `root` in place of the shipped catalogue, then lets the progress record start on it.
    static void UseCatalogue(const nlohmann::json& root) {
        LevelManager::Instance().ParseConfig(root);
        GameRecord::CurrentLevel();
    }

    // Chapters of the given sizes and opening thresholds; level ids equal level orders and chapter
    // ids are 101, 102, ...
    static nlohmann::json ChapterCatalogue(const std::vector<int>& sizes, const std::vector<int>& thresholds) {
        nlohmann::json chapters = nlohmann::json::array();
        int order = 1;
        for (size_t i = 0; i < sizes.size(); ++i) {
            nlohmann::json levels = nlohmann::json::array();
            for (int n = 0; n < sizes[i]; ++n) levels.push_back(order++);
            chapters.push_back({{"id", 101 + static_cast<int>(i)},
                                {"name", "Chapter " + std::to_string(i + 1)},
                                {"unlock_next_condition", thresholds[i]},
                                {"levels", levels}});
        }
        return {{"levels", nlohmann::json::array()}, {"chapters", chapters}};
    }

    // 0, step, 2 × step, ...
    static std::vector<int> Thresholds(int count, int step) {
        std::vector<int> thresholds;
        for (int i = 0; i < count; ++i) thresholds.push_back(i * step);
        return thresholds;
    }

    std::filesystem::path dataDir;
    std::shared_ptr<RecordingPlatform> platform;
};

}  // namespace tamblin
