#pragma once
// Every preference key the game stores. Two are prefixes that take a decimal number with no
// separator: PREF_KEY_IS_BOUGHT_BALL + ball id, PREF_KEY_LEVEL_STAR + level order.

namespace tamblin {

struct PrefKeys {
    // Progress record: the all-difficulty item as JSON (flushed); the other three name the
    // per-difficulty records, which are rebuilt at start and never stored.
    static constexpr const char* USER_ALL_LEVEL = "usr_all_level";
    static constexpr const char* USER_EASY_LEVEL = "usr_easy_level";
    static constexpr const char* USER_NORMAL_LEVEL = "usr_normal_level";
    static constexpr const char* USER_HARD_LEVEL = "usr_hard_level";
    static constexpr const char* USER_CONFIG_UPDATED = "usr_updated";           // bool, false; flushed
    static constexpr const char* USER_CURRENT_LEVEL = "usr_current_lvl";        // int, 1; flushed
    static constexpr const char* USER_MAX_PASSED_LEVEL = "usr_max_passed_lvl";  // int, 0; older layout, read only
    static constexpr const char* USER_COIN_COUNT = "usr_ink_volume";            // int, remote initial coins; flushed
    static constexpr const char* IS_NO_REMINDER_HINT = "isNoReminderHintWheNoCoins";  // bool, false
    static constexpr const char* IS_NO_REMINDER_HINT_COIN = "isNoReminderHintCOIN";   // bool, false
    static constexpr const char* PREF_KEY_LAUNCH_COUNT = "PREF_KEY_LAUNCH_COUNT";     // int, 0; flushed
    static constexpr const char* PREF_KEY_IS_BOUGHT_BALL = "is_bought_ball_";         // + ball id; bool, false; flushed
    static constexpr const char* PREF_KEY_USDING_BALL = "using_ball";                 // int, 1; flushed
    static constexpr const char* PREF_KEY_LEVEL_STAR = "level_star";                  // + level order; int
    static constexpr const char* CHALLENGE_MODE_GUIDE = "challenge_mode_guide";       // bool, false; flushed
    static constexpr const char* FINISH_PAGE_CLICKED_HINT = "finish_page_click_hint";  // bool, false
    static constexpr const char* WINPAGE_LUCKY_SPINNED = "us_lucky_spinned";          // int, 0; flushed
    static constexpr const char* OPTIONS_SOUND_ON = "options_sound_on";                // bool, true
    static constexpr const char* HINT_CLICKS = "usr_hint_clicks";                      // int, 0
    static constexpr const char* FIRST_DEATH_LEVEL = "usr_first_death_level";          // int, 0
    static constexpr const char* HINT_GUIDE = "hint_guide";                            // bool, false
    static constexpr const char* CHALLENGE_PLAYED = "challenge_played";                // bool, false
    static constexpr const char* IS_SHOW_INK_GUIDE = "is_show_ink_guide";              // bool, true
    static constexpr const char* IF_NORMAL_LEVELS_GUIDED = "is_normal_levels_guided";  // bool, false
    static constexpr const char* ALL_RETRY_COUNT_20 = "all_retry_count_20";            // int, 0
};

// Flags of the level-scene controller, kept under their own literal names rather than in
// PrefKeys: set to 1 the first time level order 16 (51) opens and a rating prompt is asked for.
inline constexpr const char* kFirstOpenL16Key = "FIRST_OPEN_L16_N";
inline constexpr const char* kFirstOpenL51Key = "FIRST_OPEN_L51_N";

}  // namespace tamblin
