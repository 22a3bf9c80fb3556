#pragma once
// A temporary assets folder for the test's own scenes, prefabs and level files; the real assets
// come back afterwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/resources/Resources.h"

namespace tamblin::levelscene_test {

class AssetFixture : public ::testing::Test {
protected:
    AssetFixture() {
        root_ = std::filesystem::temp_directory_path() /
                ("tamblin-levelscene-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root_);
        engine::Resources::SetRoot(root_);
    }
    ~AssetFixture() override {
        engine::Resources::SetRoot({});
        std::filesystem::remove_all(root_);
    }
    // Writes an asset, e.g. Write("Prefabs/Pieces/Wall.json", "{...}").
    void Write(const std::string& rel, const std::string& text) {
        std::filesystem::path path = root_ / rel;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    std::filesystem::path root_;
};

}  // namespace tamblin::levelscene_test
