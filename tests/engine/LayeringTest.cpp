// The layers keep to their includes: the engine knows nothing of the game, the game reaches SDL
// and Box2D only through the engine, and headers marked internal stay inside the engine.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/SourceTree.h"

namespace {

namespace fs = std::filesystem;
using tamblin::testing::ReadText;
using tamblin::testing::SourcePath;

// `target` is the text between the quotes or angle brackets exactly as written, with no path
// resolved.
struct Include {
    std::string file;  // relative to the source tree
    std::string target;
};

// Every #include of the sources under each folder, quoted or angled.
std::vector<Include> IncludesUnder(const std::vector<std::string>& folders) {
    // Anchored to the start of the line, so an include behind // is not counted; spaces around the
    // # are accepted. Static, so the pattern is compiled once.
    static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::vector<Include> found;
    for (const std::string& folder : folders) {
        if (!fs::exists(SourcePath(folder))) continue;
        for (const auto& entry : fs::recursive_directory_iterator(SourcePath(folder))) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp") continue;
            std::istringstream lines(ReadText(entry.path()));
            std::string line;
            std::smatch m;
            while (std::getline(lines, line)) {
                if (std::regex_search(line, m, include)) {
                    // The match points into `line`, so its text is copied out before the next
                    // getline overwrites it.
                    found.push_back({fs::relative(entry.path(), SourcePath("")).string(), m[1]});
                }
            }
        }
    }
    return found;
}

TEST(Layering, TheEngineIncludesNothingOfTheGameTheHostOrTheApp) {
    for (const Include& i : IncludesUnder({"src/engine"})) {
        // Matching by prefix works because project includes are written from src, as in
        // "engine/core/World.h".
        EXPECT_FALSE(i.target.starts_with("game/") || i.target.starts_with("host/") || i.target.starts_with("app/"))
            << i.file << " includes " << i.target;
    }
}

TEST(Layering, TheGameAndTheHostReachSdlAndBox2DOnlyThroughTheEngine) {
    for (const Include& i : IncludesUnder({"src/game", "src/host", "src/app"})) {
        // "SDL" has no slash, so it covers a bare "SDL.h" as well as a header in a folder whose
        // name starts with SDL.
        EXPECT_FALSE(i.target.starts_with("SDL") || i.target.starts_with("box2d/")) << i.file << " includes " << i.target;
    }
}

TEST(Layering, HeadersInternalToTheEngineStayInIt) {
    std::set<std::string> internal;
    for (const auto& entry : fs::recursive_directory_iterator(SourcePath("src/engine"))) {
        if (entry.path().extension() != ".h") continue;
        // A header declares itself internal by containing this text, so the wording is part of the
        // rule.
        if (ReadText(entry.path()).find("// Internal to the engine:") == std::string::npos) continue;
        // Made relative to src, not the source root, to give the form used in include lines:
        // src/engine/a/B.h becomes engine/a/B.h.
        internal.insert(fs::relative(entry.path(), SourcePath("src")).string());
    }
    // If the marker's wording changed, the set would be empty and the loop below would pass
    // without checking anything.
    ASSERT_FALSE(internal.empty());
    for (const Include& i : IncludesUnder({"src/game", "src/host", "src/app", "tools", "bench", "fuzz"})) {
        EXPECT_FALSE(internal.count(i.target)) << i.file << " includes " << i.target << ", which is internal to the engine";
    }
}

}  // namespace
