#pragma once
// A fresh persistent data directory for one test, removed afterwards; named by the test and the
// process, so that two checkouts running the same test at once keep apart.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/files/DataPaths.h"
#include "engine/prefs/PlayerPrefs.h"

namespace tamblin::testing {

class TempDataDir {
public:
    TempDataDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                (std::string("tamblin_platform_") + info->test_suite_name() + "_" + info->name() + "_" +
                 std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        engine::DataPaths::SetPersistentDataPath(path_);
    }
    ~TempDataDir() {
        engine::PlayerPrefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace tamblin::testing
