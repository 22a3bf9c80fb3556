#include "game/shell/ShellComponents.h"

#include <functional>

#include "engine/render/SortingLayers.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MiscManager.h"
#include "game/economy/EconomyComponents.h"
#include "game/gameplay/StarCounter.h"
#include "game/levels/ChapterListController.h"
#include "game/levels/DifficulityController.h"
#include "game/levels/HomeController.h"
#include "game/levels/LevelListController.h"
#include "game/shell/AudioManager.h"
#include "game/shell/CutOutTransition.h"
#include "game/shell/DontDestroyLoader.h"
#include "game/shell/FlashTransition.h"
#include "game/shell/SceneManager.h"
#include "game/shell/SplashController.h"

namespace tamblin {

namespace {

// Above the screens' own layers.
constexpr int TransitionSortingLayer = 100;

// A plain screen's fields, and those of its own that `more` adds.
template <class T>
void RegisterScreen(const char* name, std::function<void(engine::FieldBinder<T>&)> more = {}) {
    engine::ComponentRegistry::Register<T>(name, [more](engine::FieldBinder<T>& b) {
        using P = PlainScreenController;
        b.Field("title", static_cast<std::string T::*>(&P::title))
            .Field("backButton", static_cast<engine::Ref<engine::Button> T::*>(&P::backButton))
            .Field("forwardButton", static_cast<engine::Ref<engine::Button> T::*>(&P::forwardButton))
            .Field("forwardText", static_cast<engine::Ref<engine::Text> T::*>(&P::forwardText));
        if (more) more(b);
    });
}

}  // namespace

void ShellComponents::Register() {
    using engine::ComponentRegistry;
    using engine::FieldBinder;
    ComponentRegistry::Register<SceneManager>("SceneManager");
    AudioManager::RegisterType();
    ComponentRegistry::Register<MiscManager>("MiscManager");
    ComponentRegistry::Register<DontDestroyLoader>(
        "DontDestroyLoader", [](FieldBinder<DontDestroyLoader>& b) { b.Field("templates", &DontDestroyLoader::templates); });
    ComponentRegistry::Register<SplashController>("SplashController");
    engine::SortingLayers::Define(TransitionBase::SortingLayerName, TransitionSortingLayer);
    ComponentRegistry::Register<FlashTransition>(
        "FlashTransition", [](FieldBinder<FlashTransition>& b) { b.Field("targetImage", &FlashTransition::targetImage); });
    ComponentRegistry::Register<CutOutTransition>(
        "CutOutTransition", [](FieldBinder<CutOutTransition>& b) { b.Field("maskImage", &CutOutTransition::maskImage); });
    RegisterScreen<HomeController>("HomeController");
    RegisterScreen<DifficulityController>("DifficulityController");
    RegisterScreen<ChapterListController>("ChapterListController");
    RegisterScreen<LevelListController>("LevelListController", [](FieldBinder<LevelListController>& b) {
        b.Field("levelButton", &LevelListController::levelButton);
    });
    EconomyComponents::Register();
    ComponentRegistry::Register<StarCounter>(
        "StarCounter", [](FieldBinder<StarCounter>& b) { b.Field("countText", &StarCounter::countText); });
}

}  // namespace tamblin
