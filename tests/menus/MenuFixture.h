#pragma once
// The shipped menu screens on a device of the test's own: the scene-flow world with the dialogs,
// a persistent thumbnail cache, stand-ins for dialogs that are not the menus' own, and taps on
// widgets found by name.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/dialogs/DialogBase.h"
#include "game/dialogs/DialogComponents.h"
#include "game/dialogs/DialogManager.h"
#include "game/gameplay/GameplayComponents.h"
#include "game/shell/ScreenshotManager.h"
#include "shell/SceneFlowFixture.h"
#include "support/GameRun.h"

namespace tamblin {

// A dialog the menus open but do not own, standing in for the real one: it only keeps its context.
class StandInDialog : public DialogBase<DialogContext> {
public:
    DialogType kind = DialogType::PromptDialog;
    DialogType GetDialogType() const override { return kind; }
};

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
        engine::ComponentRegistry::Register<StandInDialog>(
            "StandInDialog", [](engine::FieldBinder<StandInDialog>& b) { b.Field("kind", &StandInDialog::kind); });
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

    // Puts a stand-in where the dialog of that kind is loaded from.
    void StandIn(DialogType kind) {
        const std::string name(DialogTypeName(kind));
        std::ofstream(assets / "Dialogs" / (name + ".json"))
            << R"({"name": ")" << name << R"(", "components": [{"type": "Canvas"}, {"type": "StandInDialog", "kind": ")" << name
            << R"("}]})";
    }
    // The context the open stand-in of that kind was given, as the class its opener filled in.
    template <class Context>
    static std::shared_ptr<Context> OpenedWith(DialogType kind) {
        for (DialogBase<>* dialog : DialogManager::Instance().Dialogs()) {
            auto* standIn = dynamic_cast<StandInDialog*>(dialog);
            if (standIn && standIn->kind == kind) return std::dynamic_pointer_cast<Context>(standIn->dialogContext);
        }
        return nullptr;
    }

    std::shared_ptr<MenuPlatform> menu;
    ScreenshotManager* screenshots = nullptr;
};

}  // namespace tamblin
