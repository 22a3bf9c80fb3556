#pragma once
// A device and a world for dialog tests: the shipped dialog assets, a platform that records what
// the dialogs send, a persistent scene manager and audio manager, a bus probe that hears
// DialogOpened and DialogCleared, and taps on buttons through the pointer system.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/EngineComponents.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameOptions.h"
#include "game/core/Reg.h"
#include "game/dialogs/DialogComponents.h"
#include "game/dialogs/DialogManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/SceneBaseController.h"
#include "game/shell/SceneManager.h"
#include "game/shell/ShellComponents.h"
#include "levels/ProgressFixture.h"

namespace tamblin {

class DialogPlatform : public RecordingPlatform {
public:
    std::vector<std::pair<std::string, std::string>> tracked;
    std::vector<std::string> calls;  // ContactUs, RateUs, ShareApp

    void TrackUserBehavior(const std::string& view, const std::string& eventname) override {
        tracked.emplace_back(view, eventname);
    }
    void ContactUs() override { calls.push_back("ContactUs"); }
    void RateUs() override { calls.push_back("RateUs"); }
    void ShareApp() override { calls.push_back("ShareApp"); }
    std::string GetVersionName() override { return "2.4.1"; }
    std::string GetAppName() override { return "Tamblin"; }
};

// A screen with the base back-key behaviour that counts what reaches it.
class ProbeScreen : public SceneBaseController {
public:
    int wentBack = 0;
    void GoBack() override { ++wentBack; }
};

// Hears the dialog events; `onCleared` runs inside the DialogCleared raise.
struct BusProbe {
    std::vector<DialogType> opened;
    int cleared = 0;
    std::function<void()> onCleared;

    void Opened(AppEvent<DialogType>& evt) { opened.push_back(evt.Data); }
    void Cleared(AppEvent<>&) {
        ++cleared;
        if (onCleared) onCleared();
    }
};

class DialogFixture : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        device = std::make_shared<DialogPlatform>();
        platform = device;
        Reg::PlatformAPI = device;
        engine::Screen::SetSize(540, 960);
        engine::RegisterEngineComponents();
        ShellComponents::Register();
        DialogComponents::Register();
        GameOptions::Instance().SetIsSoundOn(true);
        Reg::EventDispatcher.AddEventListener(AppEventType::DialogOpened,
                                              AppEventListener<AppEvent<DialogType>>(&probe, &BusProbe::Opened));
        Reg::EventDispatcher.AddEventListener(AppEventType::DialogCleared, AppEventListener<AppEvent<>>(&probe, &BusProbe::Cleared));

        world = std::make_unique<engine::World>();
        engine::GameObject* managers = world->CreateGameObject("Managers");
        managers->SetPersistent(true);
        sceneManager = managers->AddComponent<SceneManager>();
        audio = managers->AddComponent<AudioManager>();
        screen = world->CreateGameObject("Screen")->AddComponent<ProbeScreen>();
        Frames(1);
        ASSERT_FALSE(Dialogs().IsDialogShowing()) << "a dialog of an earlier test is still on the stack";
    }

    void TearDown() override {
        world.reset();
        ProgressFixture::TearDown();
    }

    static DialogManager& Dialogs() { return DialogManager::Instance(); }

    // Shows a dialog from its asset and returns it (null when none came).
    template <class T = DialogBase<>>
    T* Show(DialogType type, std::shared_ptr<DialogContext> context = nullptr) {
        Dialogs().ShowDialog(type, std::move(context), DialogShowOption::STACK);
        auto stack = Dialogs().Dialogs();
        return stack.empty() ? nullptr : dynamic_cast<T*>(stack.back());
    }

    void Frames(int count) { world->RunFrames(count); }
    // Long enough for any dialog animation to end.
    void Settle() { Frames(40); }

    // Presses and releases at the middle of the button, one frame each.
    void Tap(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        engine::ScreenRect r = button->GetComponent<engine::RectTransform>()->screenRect();
        engine::Vec2 at{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
        world->input().QueueTouch(0, engine::TouchPhase::Began, at);
        Frames(1);
        world->input().QueueTouch(0, engine::TouchPhase::Ended, at);
        Frames(1);
    }
    void Back() {
        world->input().QueueBack();
        Frames(1);
    }

    // The clip the one sound source last started, or "" when it is not playing.
    std::string Sounding() const {
        engine::AudioSource* source = audio->soundEffect.get();
        return source && source->isPlaying() ? source->clip : "";
    }
    void Silence() { audio->StopSound(); }

    std::shared_ptr<DialogPlatform> device;
    BusProbe probe;
    std::unique_ptr<engine::World> world;
    SceneManager* sceneManager = nullptr;
    AudioManager* audio = nullptr;
    ProbeScreen* screen = nullptr;
};

}  // namespace tamblin
