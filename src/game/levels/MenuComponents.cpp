/*
 * Ties the type and field names used in scene descriptions to the menu's component classes, by
 * filling the engine's component registry. An entry pairs a type name with a class and, where
 * fields are to be set from data, adds a function that lists them to a binder as pairs of name and
 * member pointer. The names are part of the data format: a C++ member can be renamed freely while
 * its string stays, but a changed string no longer matches the scenes and prefabs that use it.
 * Registration has to come before the loading of a scene that uses these types.
 */
#include "game/levels/MenuComponents.h"

// The field readers of the widget and tween types come before the registry's binders.
#include "engine/tween/TweenFields.h"
#include "engine/ui/UiFields.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/mechanisms/Blink.h"
#include "game/levels/ChapterElement.h"
#include "game/levels/ChapterListController.h"
#include "game/levels/DifficulityController.h"
#include "game/levels/HomeController.h"
#include "game/levels/IdleHop.h"
#include "game/levels/LevelElement.h"
#include "game/levels/LevelListController.h"
#include "game/levels/ScrollGridView.h"
#include "game/levels/ScrollPageView.h"
#include "game/shell/ScreenshotManager.h"

namespace tamblin {

// Each Field call returns the binder, so the calls chain, and the member pointer carries the
// field's type. A member of a new widget or tween type therefore also needs its field reader,
// included above the registry. A new menu component needs an entry here before scene data can name
// it.
void MenuComponents::Register() {
    using engine::ComponentRegistry;
    using engine::FieldBinder;
    // Registered without a binding function, so this entry offers no fields to scene data.
    ComponentRegistry::Register<ScreenshotManager>("ScreenshotManager");
    ComponentRegistry::Register<IdleHop>("IdleHop", [](FieldBinder<IdleHop>& b) {
        b.Field("height", &IdleHop::height).Field("duration", &IdleHop::duration).Field("rest", &IdleHop::rest);
    });
    // The member pointers are formed outside the class, so the bound members must be accessible
    // from here; making one private stops this from compiling.
    ComponentRegistry::Register<HomeController>("HomeController", [](FieldBinder<HomeController>& b) {
        b.Field("tapToStartButton", &HomeController::tapToStartButton)
            .Field("challengeButton", &HomeController::challengeButton)
            .Field("noAdButton", &HomeController::noAdButton)
            .Field("skinButton", &HomeController::skinButton)
            .Field("settingButton", &HomeController::settingButton)
            .Field("blink", &HomeController::blink)
            .Field("challengeDot", &HomeController::challengeDot);
    });
    // The strings repeat the member names letter for letter, "DifficulText" included, and the
    // scene data has to use the same spelling.
    ComponentRegistry::Register<DifficulityController>("DifficulityController", [](FieldBinder<DifficulityController>& b) {
        using C = DifficulityController;
        b.Field("EasyButton", &C::EasyButton)
            .Field("NormalButton", &C::NormalButton)
            .Field("DifficultButton", &C::DifficultButton)
            .Field("EasyText", &C::EasyText)
            .Field("NormalText", &C::NormalText)
            .Field("DifficulText", &C::DifficulText)
            .Field("NormalLock", &C::NormalLock)
            .Field("DifficultLock", &C::DifficultLock)
            .Field("NormalGuide", &C::NormalGuide)
            .Field("BackButton", &C::BackButton);
    });
    // pageNode, paginationNode and pageItemPrefab are required: ScrollPageView::Init logs an error
    // and builds nothing when one is unset. The container, the dot prefab and the arrows may be
    // left unset, as the view tests each before using it.
    ComponentRegistry::Register<ScrollPageView>("ScrollPageView", [](FieldBinder<ScrollPageView>& b) {
        using V = ScrollPageView;
        b.Field("pageContainer", &V::pageContainer)
            .Field("pageNode", &V::pageNode)
            .Field("paginationNode", &V::paginationNode)
            .Field("pageItemPrefab", &V::pageItemPrefab)
            .Field("paginationPrefab", &V::paginationPrefab)
            .Field("defaultPaginationSizeFactor", &V::defaultPaginationSizeFactor)
            .Field("focusPaginationSizeFactor", &V::focusPaginationSizeFactor)
            .Field("arrowLeft", &V::arrowLeft)
            .Field("arrowRight", &V::arrowRight)
            .Field("SnapDistance", &V::SnapDistance)
            .Field("SnapTime", &V::SnapTime)
            .Field("SnapBackTime", &V::SnapBackTime)
            .Field("SnapEase", &V::SnapEase);
    });
    // numberOfRows is not bound because SetDataSource computes it from the item count and
    // numberOfColumns. The height in cellSize must be above zero, since the view divides by it to
    // find how many cells it needs.
    ComponentRegistry::Register<ScrollGridView>("ScrollGridView", [](FieldBinder<ScrollGridView>& b) {
        using V = ScrollGridView;
        b.Field("container", &V::container)
            .Field("padding", &V::padding)
            .Field("cellSize", &V::cellSize)
            .Field("spacing", &V::spacing)
            .Field("numberOfColumns", &V::numberOfColumns)
            .Field("contentLayoutElement", &V::contentLayoutElement);
    });
    ComponentRegistry::Register<ChapterElement>("ChapterElement", [](FieldBinder<ChapterElement>& b) {
        using E = ChapterElement;
        b.Field("myButton", &E::myButton)
            .Field("screenshotImage", &E::screenshotImage)
            .Field("nameText", &E::nameText)
            .Field("passedImage", &E::passedImage)
            .Field("lockedObject", &E::lockedObject)
            .Field("lockedText", &E::lockedText)
            .Field("starObject", &E::starObject)
            .Field("starCountText", &E::starCountText);
    });
    ComponentRegistry::Register<ChapterListController>("ChapterListController", [](FieldBinder<ChapterListController>& b) {
        b.Field("backButton", &ChapterListController::backButton).Field("chapterList", &ChapterListController::chapterList);
    });
    // Some names, such as myButton and screenshotImage, also occur in ChapterElement; each binder
    // is typed on its own class, so the two lists stay separate.
    ComponentRegistry::Register<LevelElement>("LevelElement", [](FieldBinder<LevelElement>& b) {
        using E = LevelElement;
        b.Field("myButton", &E::myButton)
            .Field("levelText", &E::levelText)
            .Field("lockedImage", &E::lockedImage)
            .Field("screenshotImage", &E::screenshotImage)
            .Field("gameCenter", &E::gameCenter)
            .Field("starContainer", &E::starContainer);
    });
    // The short alias is local to the function, which is why several entries can reuse the same
    // letter for different classes.
    ComponentRegistry::Register<LevelListController>("LevelListController", [](FieldBinder<LevelListController>& b) {
        using C = LevelListController;
        b.Field("backButton", &C::backButton)
            .Field("gridView", &C::gridView)
            .Field("nextChapterButton", &C::nextChapterButton)
            .Field("titleText", &C::titleText);
    });
}

}  // namespace tamblin
