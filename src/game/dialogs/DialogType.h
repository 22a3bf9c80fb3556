#pragma once
// Every kind of pop-up the game has. A dialog's asset is "Dialogs/" + its kind's name, so the names
// below are asset names as well.

#include <optional>
#include <string_view>
#include <utility>

#include "engine/scene/FieldValue.h"

namespace tamblin {

enum class DialogType {
    PromptDialog = 0,
    QuitDialog = 1,  // never shown
    LevelResultDialog = 2,
    HintReminderDialog = 3,
    HintByCoinDialog = 4,
    WelcomeBackDialog = 5,
    LoadingDialog = 6,
    ShopDialog = 7,
    SettingDialog = 8,
    GamePauseDialog = 9,
    ChallengeContinueDialog = 10,
    ChallengeResultDialog = 11,
    GameContinueDialog = 12,
    RateDialog = 13,  // never shown
    LuckySpinDialog = 14,
    DiffcultGuideDialog = 15,
    ChallengeChapterDialog = 16,  // never shown
    UnlockTipDialog = 17,
};

inline constexpr std::pair<const char*, DialogType> kDialogTypeNames[] = {
    {"PromptDialog", DialogType::PromptDialog},
    {"QuitDialog", DialogType::QuitDialog},
    {"LevelResultDialog", DialogType::LevelResultDialog},
    {"HintReminderDialog", DialogType::HintReminderDialog},
    {"HintByCoinDialog", DialogType::HintByCoinDialog},
    {"WelcomeBackDialog", DialogType::WelcomeBackDialog},
    {"LoadingDialog", DialogType::LoadingDialog},
    {"ShopDialog", DialogType::ShopDialog},
    {"SettingDialog", DialogType::SettingDialog},
    {"GamePauseDialog", DialogType::GamePauseDialog},
    {"ChallengeContinueDialog", DialogType::ChallengeContinueDialog},
    {"ChallengeResultDialog", DialogType::ChallengeResultDialog},
    {"GameContinueDialog", DialogType::GameContinueDialog},
    {"RateDialog", DialogType::RateDialog},
    {"LuckySpinDialog", DialogType::LuckySpinDialog},
    {"DiffcultGuideDialog", DialogType::DiffcultGuideDialog},
    {"ChallengeChapterDialog", DialogType::ChallengeChapterDialog},
    {"UnlockTipDialog", DialogType::UnlockTipDialog},
};

// "SettingDialog"; "" for a value outside the list.
std::string_view DialogTypeName(DialogType type);
std::optional<DialogType> DialogTypeFromName(std::string_view name);

}  // namespace tamblin

// Scene files may name a dialog kind ("SettingDialog") as well as number it.
template <>
struct engine::field::EnumNames<tamblin::DialogType> {
    static constexpr auto& kNames = tamblin::kDialogTypeNames;
};
