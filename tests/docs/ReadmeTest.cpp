// The readme's commands run as written on a checkout that has only run the scripts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "support/SourceTree.h"

namespace {

namespace fs = std::filesystem;
using tamblin::testing::ReadText;
using tamblin::testing::SourcePath;

std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
        std::string folder = (*it)[1];
        std::transform(folder.begin(), folder.end(), folder.begin(), [](unsigned char c) { return std::tolower(c); });
        found.insert(folder);
    }
    return found;
}

// The build folders the scripts make: `scripts/build TYPE` writes build/<type>, and a script may
// name its own folder (the fuzz build's build/fuzz).
std::set<std::string> FoldersTheScriptsMake() {
    std::set<std::string> made;
    for (const auto& entry : fs::directory_iterator(SourcePath("scripts"))) {
        const std::string text = ReadText(entry.path());
        for (const std::string& f : Matches(text, std::regex(R"(scripts/build\s+([A-Za-z]+))"))) made.insert(f);
        for (const std::string& f : Matches(text, std::regex(R"(=build/([a-z]+))"))) made.insert(f);
    }
    return made;
}

TEST(Readme, CommandsUseOnlyBuildFoldersTheScriptsMake) {
    const std::set<std::string> made = FoldersTheScriptsMake();
    ASSERT_TRUE(made.count("release")) << "scripts/play and scripts/test build Release";
    for (const std::string& folder : Matches(ReadText(SourcePath("README.md")), std::regex(R"(\bbuild/([a-z]+))"))) {
        EXPECT_TRUE(made.count(folder)) << "README.md names build/" << folder << ", which no script builds";
    }
}

}  // namespace
