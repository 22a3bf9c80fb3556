#pragma once
// The desktop's main activity: analytics records, files and replay videos, the solution sheet,
// purchases, toasts, notifications, switches and the remote configuration.

namespace tamblin::host {

class DesktopHost;
class HostMethods;

class HostActivity {
public:
    static void Register(HostMethods& methods, DesktopHost& host);
};

}  // namespace tamblin::host
