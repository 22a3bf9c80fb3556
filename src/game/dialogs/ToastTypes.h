#pragma once
// How a toast comes in and goes out. A hide type has the number of the show type it mirrors, so a
// toast that moved in from one side leaves on the other.

#include <utility>

#include "engine/scene/FieldValue.h"

namespace tamblin {

enum class ToastShowType {
    Default = 0,  // none
    FadeIn = 1,
    ScaleOut = 2,
    MoveInFromTop = 3,
    MoveInFromLeft = 4,
    MoveInFromRight = 5,
    MoveInFromBottom = 6,
};

enum class ToastHideType {
    Default = 0,  // none
    FadeOut = 1,
    ScaleDown = 2,
    MoveOutToBOTTOM = 3,
    MoveOutToRight = 4,
    MoveOutToLeft = 5,
    MoveOutToTop = 6,
};

}  // namespace tamblin

template <>
struct engine::field::EnumNames<tamblin::ToastShowType> {
    static constexpr std::pair<const char*, tamblin::ToastShowType> kNames[] = {
        {"Default", tamblin::ToastShowType::Default},
        {"FadeIn", tamblin::ToastShowType::FadeIn},
        {"ScaleOut", tamblin::ToastShowType::ScaleOut},
        {"MoveInFromTop", tamblin::ToastShowType::MoveInFromTop},
        {"MoveInFromLeft", tamblin::ToastShowType::MoveInFromLeft},
        {"MoveInFromRight", tamblin::ToastShowType::MoveInFromRight},
        {"MoveInFromBottom", tamblin::ToastShowType::MoveInFromBottom},
    };
};

template <>
struct engine::field::EnumNames<tamblin::ToastHideType> {
    static constexpr std::pair<const char*, tamblin::ToastHideType> kNames[] = {
        {"Default", tamblin::ToastHideType::Default},
        {"FadeOut", tamblin::ToastHideType::FadeOut},
        {"ScaleDown", tamblin::ToastHideType::ScaleDown},
        {"MoveOutToBOTTOM", tamblin::ToastHideType::MoveOutToBOTTOM},
        {"MoveOutToRight", tamblin::ToastHideType::MoveOutToRight},
        {"MoveOutToLeft", tamblin::ToastHideType::MoveOutToLeft},
        {"MoveOutToTop", tamblin::ToastHideType::MoveOutToTop},
    };
};
