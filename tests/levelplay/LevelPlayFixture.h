#pragma once
// Real level scenes, headless, for the level controller's tests: the shipped assets with stand-in
// dialogs for the pages the controller opens (each records the context it was opened with), a
// platform that records what a level sends to the phone's side and answers which videos are
// ready, and helpers that play a level to an outcome and step game time.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/core/CPlayerPrefs.h"
#include "game/core/PrefKeys.h"
#include "game/dialogs/DialogBase.h"
#include "game/dialogs/DialogComponents.h"
#include "game/dialogs/DialogManager.h"
#include "game/economy/UserStrategy.h"
#include "game/gameplay/Ball.h"
#include "game/gameplay/GameController.h"
#include "game/economy/CurrencyManager.h"
#include "game/gameplay/GameplayComponents.h"
#include "game/gameplay/LevelInkData.h"
#include "game/gameplay/LevelUI.h"
#include "game/levels/LevelManager.h"
#include "game/shell/SceneNavigator.h"
#include "shell/SceneFlowFixture.h"

namespace tamblin {

// A page the controller opens, standing in for the real one: it only keeps its context.
class ProbeDialog : public DialogBase<DialogContext> {
public:
    DialogType kind = DialogType::PromptDialog;
    DialogType GetDialogType() const override { return kind; }
};

class LevelPlatform : public ShellPlatform {
public:
    struct Sheet {
        bool localVideo;
        int level;
        bool isWin;
        std::string image, video, ink;
    };
    std::vector<std::string> toasts;
    std::vector<std::pair<std::string, std::string>> realTime;  // category, label
    std::vector<Sheet> sheets;
    std::set<int> readyVideos;  // view ids whose video may be shown now
    std::vector<int> loads, shows;
    int ratingWins = 0;
    int ratingShows = 0;

    void ShowToastAndroid(const std::string& msg) override { toasts.push_back(msg); }
    void ReportRealTimeEvent(const std::string& category, const std::string&, const std::string& label) override {
        realTime.emplace_back(category, label);
    }
    void ShowGameCenter(bool localVideo, int level, bool isWin, const std::string& image, const std::string& video,
                        const std::string& ink) override {
        sheets.push_back({localVideo, level, isWin, image, video, ink});
    }
    bool IsAdLoaded(int viewId) override { return readyVideos.contains(viewId); }
    bool IsAdLoadedWhenShow(int viewId) override { return readyVideos.contains(viewId); }
    void LoadAd(int viewId) override { loads.push_back(viewId); }
    void ShowAd(int viewId) override { shows.push_back(viewId); }
    void RecordGameWinForRating() override { ++ratingWins; }
    bool ShowRatingIfNecessary() override {
        ++ratingShows;
        return false;
    }
    int Tracked(const std::string& view, const std::string& name) const {
        int n = 0;
        for (const auto& t : tracked) n += t.first == view && t.second == name ? 1 : 0;
        return n;
    }
};

class LevelPlayFixture : public SceneFlowFixture {
protected:
    // The pages a level may open, stood in for by probes.
    static constexpr DialogType kProbedPages[] = {DialogType::LevelResultDialog, DialogType::GameContinueDialog,
                                                  DialogType::HintReminderDialog, DialogType::HintByCoinDialog};

    void SetUp() override {
        const std::filesystem::path shipped = engine::Resources::Root();
        SceneFlowFixture::SetUp();
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        device = std::make_shared<LevelPlatform>();
        shell = device;
        platform = device;
        Reg::PlatformAPI = device;
        for (const char* folder : {"Dialogs", "Levels", "Solutions", "Image", "Animations"}) {
            const auto from = shipped / folder;
            if (std::filesystem::exists(from)) std::filesystem::copy(from, assets / folder, std::filesystem::copy_options::recursive);
        }
        DialogComponents::Register();
        RegisterGameplayComponents();
        engine::ComponentRegistry::Register<ProbeDialog>(
            "ProbeDialog", [](engine::FieldBinder<ProbeDialog>& b) { b.Field("kind", &ProbeDialog::kind); });
        for (DialogType page : kProbedPages) WriteProbePage(page);
        LevelInkData::Instance().Clear();
    }

    void TearDown() override {
        LevelInkData::Instance().Clear();
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        SceneFlowFixture::TearDown();
    }

    void WriteProbePage(DialogType page) {
        const std::string name(DialogTypeName(page));
        std::ofstream(assets / "Dialogs" / (name + ".json"))
            << R"({"name": ")" << name << R"(", "components": [{"type": "Canvas"}, {"type": "ProbeDialog", "kind": ")"
            << name << R"("}]})";
    }
    void RemovePage(DialogType page) {
        std::filesystem::remove(assets / "Dialogs" / (std::string(DialogTypeName(page)) + ".json"));
    }

    // Puts a copy of level `fromId`'s file in place as level `toId`, for a level order that has no
    // level file of its own yet, or to give it an extra object and controller fields.
    void CopyLevel(int fromId, int toId, const nlohmann::json& extraObjects = nlohmann::json::array(),
                   const nlohmann::json& controllerFields = nlohmann::json::object()) {
        std::ifstream in(assets / "Levels" / ("Level" + std::to_string(fromId) + ".json"));
        nlohmann::json level = nlohmann::json::parse(in);
        level["id"] = toId;
        for (const auto& object : extraObjects) level["objects"].push_back(object);
        if (!controllerFields.empty()) level["controller"] = controllerFields;
        std::ofstream(assets / "Levels" / ("Level" + std::to_string(toId) + ".json")) << level.dump();
    }

    // Opens a level (an order) as the level list does, without a transition, and lets it start.
    GameController* Play(int order) {
        SceneNavigator::GotoLevel(order, TransitionType::None);
        RunUntilIdle();
        controller = world->FindObjectOfType<GameController>();
        EXPECT_NE(controller, nullptr) << "no level controller in " << ActiveScene();
        return controller;
    }

    // Game time, a frame at a time (1/60 s).
    void Seconds(float seconds) { world->RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    void Frames(int count) { world->RunFrames(count); }
    void Back() {
        world->input().QueueBack();
        Frames(1);
    }

    // What the painter reports as the player draws, `length` world units in all.
    static void Draw(float length) { Reg::EventDispatcher.DispatchEventWith(AppEventType::LineLengthChanged, length); }
    // A drawn length that rates `stars` under the level's thresholds.
    float LengthForStars(int stars) const {
        const std::vector<int>& t = LevelManager::Instance().GetLevelScaleValueForStars(controller->currentLevelId);
        const int ink = stars == 3 ? t[0] / 2 : stars == 2 ? t[0] + 5 : t[1] + 5;
        return static_cast<float>(ink) / 10.0f + 0.05f;
    }
    static void Finish(bool win) { Ball::Instance()->GameOver(win); }
    static void SetBalance(int coins) {
        const int change = coins - CurrencyManager::CoinCount();
        change > 0 ? CurrencyManager::AddCoin(change) : CurrencyManager::SubCoin(-change);
    }

    static std::vector<DialogType> OpenDialogs() {
        std::vector<DialogType> types;
        for (DialogBase<>* dialog : DialogManager::Instance().Dialogs()) types.push_back(dialog->GetDialogType());
        return types;
    }
    // The context of the open page of that kind, as the class the controller filled in.
    template <class Context>
    static std::shared_ptr<Context> PageContext(DialogType page) {
        for (DialogBase<>* dialog : DialogManager::Instance().Dialogs()) {
            auto* probe = dynamic_cast<ProbeDialog*>(dialog);
            if (probe && probe->kind == page) return std::dynamic_pointer_cast<Context>(probe->dialogContext);
        }
        return nullptr;
    }

    std::shared_ptr<LevelPlatform> device;
    GameController* controller = nullptr;
};

}  // namespace tamblin
