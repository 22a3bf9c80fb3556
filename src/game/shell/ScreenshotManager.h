#pragma once
// The thumbnails of the level lists: a level's screenshot file when it has been won, otherwise
// the shipped resource "Screenshots/{id}". Requests are answered through LoadEvent, at once from
// the cache or, one level per frame, after loading. The cache lives for the process.

#include <deque>
#include <map>
#include <memory>

#include "engine/media/Texture2D.h"
#include "engine/time/Routine.h"
#include "engine/ui/UiEvent.h"
#include "game/core/MonoSingleton.h"

namespace tamblin {

class ScreenshotManager final : public MonoSingleton<ScreenshotManager> {
public:
    // (level id, texture or null); every listener hears every level and keeps only its own.
    engine::UiEvent<int, std::shared_ptr<engine::Texture2D>> LoadEvent;

    void RequestTexture(int levelId);
    // A fresh screenshot replaces any earlier texture of the level and is announced.
    void AddScreenshot(int levelId, std::shared_ptr<engine::Texture2D> texture);

    bool isLoading() const { return _isLoading; }

private:
    engine::Routine LoadQueued();
    void Load(int levelId);

    std::map<int, std::shared_ptr<engine::Texture2D>> _textures;
    std::deque<int> _requestLevelIds;
    bool _isLoading = false;
    bool routineRunning_ = false;
};

}  // namespace tamblin
