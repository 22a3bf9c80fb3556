/*
 * Answers thumbnail requests from a cache, or from a queue drained by a single routine so that
 * many requests do not load in one frame. Listeners must be attached before they request, because
 * a cached texture is announced inside RequestTexture itself.
 */
#include "game/shell/ScreenshotManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/shell/ImageUtil.h"

namespace tamblin {

void ScreenshotManager::RequestTexture(int levelId) {
    if (auto it = _textures.find(levelId); it != _textures.end()) {
        LoadEvent.Invoke(levelId, it->second);
        return;
    }
    // A level already waiting is not queued twice; its one announcement reaches all listeners.
    if (std::find(_requestLevelIds.begin(), _requestLevelIds.end(), levelId) != _requestLevelIds.end()) return;
    _requestLevelIds.push_back(levelId);
    if (!routineRunning_) {
        routineRunning_ = true;
        StartRoutine(LoadQueued());
    }
}

engine::Routine ScreenshotManager::LoadQueued() {
    while (!_requestLevelIds.empty()) {
        _isLoading = true;
        int levelId = _requestLevelIds.front();
        _requestLevelIds.pop_front();
        Load(levelId);
        co_await engine::NextFrame{};
        _isLoading = false;
    }
    routineRunning_ = false;
}

void ScreenshotManager::Load(int levelId) {
    std::shared_ptr<engine::Texture2D> texture;
    // AddScreenshot may have filled the cache while the level waited.
    if (auto it = _textures.find(levelId); it != _textures.end()) {
        texture = it->second;
    } else {
        texture = ImageUtil::LoadImageFromFile(ImageUtil::GetScreenshotFilePath(true, levelId));
        if (!texture) texture = ImageUtil::LoadTextureFromResoures(fmt::format("Screenshots/{0}", levelId));
        // A failed load is announced as null but not cached, so a later request tries again.
        if (texture) _textures[levelId] = texture;
    }
    LoadEvent.Invoke(levelId, texture);
}

void ScreenshotManager::AddScreenshot(int levelId, std::shared_ptr<engine::Texture2D> texture) {
    _textures[levelId] = texture;
    LoadEvent.Invoke(levelId, std::move(texture));
}

}  // namespace tamblin
