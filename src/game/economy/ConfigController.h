#pragma once
// Typed reading of the remote configuration document that the phone's side supplies; every value
// has a built-in default, used when its trigger is absent.

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tamblin {

class ConfigController {
public:
    ConfigController() = delete;

    // The top-level value under `key`, or nothing when there is no document, the text is not JSON
    // (or nests too deeply, or is larger than 16 MB) or the key is missing. The document is fetched
    // anew on every call and parsed again only when its text changed.
    static std::optional<nlohmann::json> GetTrigger(const std::string& key);
    static std::optional<nlohmann::json> GetServerTrigger(const std::string& key) { return GetTrigger(key); }

    static int GetChallengeGuideStartLevel();
    static int GetInitCoinCount();
    static int GetWinPageRewardedStartLevel();
    // Coins for the first, second and third newly earned star.
    static std::array<int, 3> GetWinPageCoinCount();
    static int GetWinPageNormalMultiple();
    static int GetWinPageChapterMultiple();
    static int GetWinPageChapterLevel();
    static std::vector<int> GetWinPageNormalAdLevels();
    static int GetWinPageRemoveAdInterval();
    static int GetWinpageTextTest();
    static int GetContinuePageShowInterval();
    static int GetContinuePageBeginLevel();
    static int GetHintConsumeType();
    static int GetHintDelayTime();
};

}  // namespace tamblin
