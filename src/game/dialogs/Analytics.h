#pragma once
// The screens' and dialogs' analytics, sent through the platform interface when there is one.

#include <string>

#include "game/core/Reg.h"
#include "game/shell/IPlatformAPI.h"

namespace tamblin::analytics {

inline void Report(const std::string& category, const std::string& action, const std::string& label = "") {
    if (Reg::PlatformAPI) Reg::PlatformAPI->ReportEvent(category, action, label);
}

inline void ReportRealTime(const std::string& category, const std::string& action, const std::string& label = "") {
    if (Reg::PlatformAPI) Reg::PlatformAPI->ReportRealTimeEvent(category, action, label);
}

inline void Track(const std::string& view, const std::string& eventName) {
    if (Reg::PlatformAPI) Reg::PlatformAPI->TrackUserBehavior(view, eventName);
}

}  // namespace tamblin::analytics
