/*
 * Reads typed settings out of a JSON document of named triggers. A getter goes through
 * PresentTrigger to GetTrigger, which fetches the text, has Document parse it if it changed, and
 * copies out one top-level value. Defaults apply only when that value is absent or null, so a
 * trigger that is present must carry all its members.
 */
#include "game/economy/ConfigController.h"

#include "engine/files/FileContent.h"
#include "game/core/JsonUtil.h"
#include "game/core/Reg.h"
#include "game/shell/IPlatformAPI.h"

namespace tamblin {

namespace {

// The trigger, or nothing when it is absent; JSON null counts as absent.
std::optional<nlohmann::json> PresentTrigger(const char* key) {
    std::optional<nlohmann::json> trigger = ConfigController::GetTrigger(key);
    if (trigger && trigger->is_null()) return std::nullopt;
    return trigger;
}

// A missing member of a present trigger reads as 0: the default belongs to the trigger as a whole.
int ReadInt(const char* trigger, const char* member, int defaultValue) {
    // With no "coin" trigger the initial coins are 300; with "coin": {} they are 0.
    std::optional<nlohmann::json> value = PresentTrigger(trigger);
    return value ? JsonUtil::MemberInt(*value, member) : defaultValue;
}

// The document, parsed once for each text the platform hands over, however many getters ask.
const std::optional<nlohmann::json>& Document(const std::string& text) {
    // The cache is shared by all getters and has no lock, so they must not be called from several
    // threads at once. The returned reference shows the new document after a later call with
    // different text.
    static std::string parsedText;
    static std::optional<nlohmann::json> parsed;
    if (text != parsedText) {
        // A document far larger than any configuration is refused unread.
        parsed = text.size() <= engine::FileContent::kMaxSize ? JsonUtil::Parse(text) : std::nullopt;
        // Remembered even when parsing failed, so a bad text is not parsed again by each getter.
        parsedText = text;
    }
    return parsed;
}

}  // namespace

std::optional<nlohmann::json> ConfigController::GetTrigger(const std::string& key) {
    if (!Reg::PlatformAPI) return std::nullopt;
    // Passing false here differs from the bridge's OnReUpdate, which passes true.
    std::optional<std::string> text = Reg::PlatformAPI->GetConfigString(false);
    if (!text || text->empty()) return std::nullopt;
    const std::optional<nlohmann::json>& root = Document(*text);
    if (!root) return std::nullopt;
    const nlohmann::json* value = JsonUtil::Member(*root, key.c_str());
    if (!value) return std::nullopt;
    // Copied out because value points into the cached document, which the next changed text
    // replaces.
    return *value;
}

int ConfigController::GetChallengeGuideStartLevel() { return ReadInt("challenge", "guide_level", 30); }

int ConfigController::GetInitCoinCount() { return ReadInt("coin", "init", 300); }

int ConfigController::GetWinPageRewardedStartLevel() { return ReadInt("winpage", "start_level", 10); }

std::array<int, 3> ConfigController::GetWinPageCoinCount() {
    std::optional<nlohmann::json> winpage = PresentTrigger("winpage");
    // The three defaults stand or fall together: a trigger with only "star_1": 8 gives 8, 0, 0
    // rather than 8, 6, 10.
    if (!winpage) return {4, 6, 10};
    return {JsonUtil::MemberInt(*winpage, "star_1"), JsonUtil::MemberInt(*winpage, "star_2"),
            JsonUtil::MemberInt(*winpage, "star_3")};
}

int ConfigController::GetWinPageNormalMultiple() { return ReadInt("winpage", "normal_multiple", 5); }

int ConfigController::GetWinPageChapterMultiple() { return ReadInt("winpage", "chapter_multiple", 5); }

int ConfigController::GetWinPageChapterLevel() { return ReadInt("winpage", "chapter_level", 5); }

std::vector<int> ConfigController::GetWinPageNormalAdLevels() {
    std::optional<nlohmann::json> winpage = PresentTrigger("winpage");
    if (!winpage) return {2, 7};
    std::vector<int> levels;
    // Levels keep the document's order and any repeats; nothing is sorted or range-checked here.
    for (const auto& level : JsonUtil::MemberArray(*winpage, "normal_ad_level")) levels.push_back(JsonUtil::ToInt(level));
    return levels;
}

int ConfigController::GetWinPageRemoveAdInterval() { return ReadInt("winpage", "removead_interval", 8); }

int ConfigController::GetWinpageTextTest() { return ReadInt("winpage", "double_text", 2); }

int ConfigController::GetContinuePageShowInterval() { return ReadInt("continue_page", "interval", 2); }

// Member names must match the document exactly, and this one is in camel case, unlike
// "start_level" or "guide_level".
int ConfigController::GetContinuePageBeginLevel() { return ReadInt("continue_page", "beginLevel", 10); }

int ConfigController::GetHintConsumeType() { return ReadInt("hint", "type", 2); }

int ConfigController::GetHintDelayTime() { return ReadInt("hint", "delay", 5); }

}  // namespace tamblin
