#pragma once
// Assets by path under assets/: "Config/all_levels", "Scenes/Home", "Dialogs/Settings".
// A path may be given with or without its extension.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class Resources {
public:
    // $TAMBLIN_ASSETS when set, else the assets folder of the source tree the program was built from.
    static std::filesystem::path Root();
    static void SetRoot(const std::filesystem::path& root);

    // The file for `path`, trying it as given and then with .json, .txt, .png, .wav, .jpg.
    static std::optional<std::filesystem::path> Find(const std::string& path);
    static bool Exists(const std::string& path) { return Find(path).has_value(); }
    // The text of an asset; nothing (and a logged line) when it is missing.
    static std::optional<std::string> LoadText(const std::string& path);
};

}  // namespace engine
