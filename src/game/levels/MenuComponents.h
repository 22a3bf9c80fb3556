#pragma once
// Registers the menu screens, their scroll views, cards and cells, and the thumbnail cache with
// the scene loader.

namespace tamblin {

class MenuComponents {
public:
    MenuComponents() = delete;

    static void Register();
};

}  // namespace tamblin
