// Fuzz target for the remote configuration: whatever document the phone's side hands over, every
// getter answers (a default, or a value read from it) without throwing or tripping a sanitizer.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "JsonMutator.h"
#include "game/core/Reg.h"
#include "game/economy/ConfigController.h"
#include "game/economy/UserStrategy.h"
#include "game/shell/DefaultAPI.h"

namespace {

// Only the configuration text is replaced by the fuzzer's input; other platform calls keep the
// behaviour inherited from DefaultAPI.
class ConfigPlatform : public tamblin::DefaultAPI {
public:
    // The flag is ignored and the optional always holds a value, so an empty input reaches the
    // getters as an empty string, not as a missing configuration.
    std::optional<std::string> GetConfigString(bool) override { return text; }
    std::string text;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using tamblin::ConfigController;
    // The lambda runs once, on the first input, and the object then serves the whole process. Reg
    // is given the same object, while this pointer keeps the concrete type so that its text can be
    // changed for each input.
    static const auto platform = [] {
        auto p = std::make_shared<ConfigPlatform>();
        tamblin::Reg::PlatformAPI = p;
        return p;
    }();
    // The bytes are copied before any getter runs, because data belongs to the fuzzer and is valid
    // only during this call.
    platform->text.assign(reinterpret_cast<const char*>(data), size);
    // Each getter, twice: the second reads the document parsed by the first.
    for (int pass = 0; pass < 2; ++pass) {
        ConfigController::GetChallengeGuideStartLevel();
        ConfigController::GetInitCoinCount();
        ConfigController::GetWinPageRewardedStartLevel();
        ConfigController::GetWinPageCoinCount();
        ConfigController::GetWinPageNormalMultiple();
        ConfigController::GetWinPageChapterMultiple();
        ConfigController::GetWinPageChapterLevel();
        ConfigController::GetWinPageNormalAdLevels();
        ConfigController::GetWinPageRemoveAdInterval();
        ConfigController::GetWinpageTextTest();
        ConfigController::GetContinuePageShowInterval();
        ConfigController::GetContinuePageBeginLevel();
        ConfigController::GetHintConsumeType();
        ConfigController::GetHintDelayTime();
        // Levels 0 to 24 are asked in both passes, so the ad rule meets level zero as well as
        // ordinary levels.
        for (int level = 0; level < 25; ++level) tamblin::UserStrategy::IsNormalAdLevel(level);
    }
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    static const std::vector<std::string> names = {
        "challenge", "guide_level", "coin", "init", "winpage", "start_level", "star_1", "star_2", "star_3",
        "normal_multiple", "chapter_multiple", "chapter_level", "normal_ad_level", "removead_interval",
        "double_text", "continue_page", "interval", "beginLevel", "hint", "type", "delay"};
    return fuzz::MutateJson(data, size, maxSize, seed, names);
}
