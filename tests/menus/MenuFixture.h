#pragma once
// The shipped menu screens on a device of the test's own: the scene-flow world with the dialogs,
// a persistent thumbnail cache, and taps on widgets found by name.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/dialogs/DialogComponents.h"
#include "game/dialogs/DialogManager.h"
#include "game/gameplay/GameplayComponents.h"
#include "game/shell/ScreenshotManager.h"
#include "shell/SceneFlowFixture.h"
#include "support/GameRun.h"

namespace tamblin {

class MenuPlatform : public ShellPlatform {
public:
    bool adFree = false;
    std::vector<std::string> bought;
    std::vector<std::string> toasts;
    std::vector<int> galleries;

    bool IsAdFreeUser() override { return adFree; }
    void BuyCoin(const std::string& sku) override { bought.push_back(sku); }
    void ShowToastAndroid(const std::string& msg) override { toasts.push_back(msg); }
    void ShowGameCenter(bool, int level, bool, const std::string&, const std::string&, const std::string&) override {
        galleries.push_back(level);
    }
};

class MenuFixture : public SceneFlowFixture {
protected:
    void SetUp() override {
        SceneFlowFixture::SetUp();
        menu = std::make_shared<MenuPlatform>();
        shell = menu;
        platform = menu;
        Reg::PlatformAPI = menu;
        std::filesystem::copy(testing::SourcePath("assets/Dialogs"), assets / "Dialogs",
                              std::filesystem::copy_options::recursive);
        DialogComponents::Register();
        RegisterGameplayComponents();
        NewMenuWorld();
    }

    void TearDown() override {
        engine::SceneLoader::SetSource(nullptr);
        SceneFlowFixture::TearDown();
    }

    // A fresh world with the persistent scene manager and thumbnail cache.
    void NewMenuWorld() {
        NewWorld();
        engine::GameObject* object = world->CreateGameObject("ScreenshotManager");
        object->SetPersistent(true);
        screenshots = object->AddComponent<ScreenshotManager>();
    }

    // The first widget of that name, shown or hidden.
    engine::GameObject* Find(const std::string& name) {
        for (engine::RectTransform* rect : world->FindObjectsOfType<engine::RectTransform>(true)) {
            if (rect->gameObject().name == name) return &rect->gameObject();
        }
        return nullptr;
    }
    engine::GameObject* Named(const std::string& name) {
        engine::GameObject* object = Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object;
    }
    bool Shown(const std::string& name) {
        engine::GameObject* object = Find(name);
        return object && object->activeInHierarchy();
    }
    // Presses and releases a finger on the middle of the named widget.
    void Tap(const std::string& name) {
        engine::GameObject* object = Named(name);
        if (!object) return;
        engine::ScreenRect rect = object->GetComponent<engine::RectTransform>()->screenRect();
        engine::Vec2 at{rect.x + rect.width / 2, rect.y + rect.height / 2};
        world->input().QueueTouch(0, engine::TouchPhase::Began, at);
        world->RunFrames(1);
        world->input().QueueTouch(0, engine::TouchPhase::Ended, at);
        world->RunFrames(1);
    }
    // Taps and waits for the scene the tap leads to.
    std::string TapAndWait(const std::string& name) {
        Tap(name);
        RunUntilIdle();
        return ActiveScene();
    }

    std::shared_ptr<MenuPlatform> menu;
    ScreenshotManager* screenshots = nullptr;
};

}  // namespace tamblin
