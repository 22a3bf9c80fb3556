#pragma once
// The source tree the tests were built from, for tests that read its files (docs, assets, the
// sources themselves).

#include <filesystem>
#include <string>

namespace tamblin::testing {

// A path inside the source tree, e.g. SourcePath("assets/InputScripts/SandboxWin.json").
std::filesystem::path SourcePath(const std::string& relative);
// A whole text file; empty when it cannot be read.
std::string ReadText(const std::filesystem::path& path);

}  // namespace tamblin::testing
