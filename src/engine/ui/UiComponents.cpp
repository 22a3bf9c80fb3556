/*
 * Registers the widget component types under string names, each with a binder callback that ties
 * field names to class members. Fields shared by a family of widgets are bound through small
 * template helpers, which a type's callback calls before or instead of adding its own. The names
 * are separate string literals, so renaming a member leaves its bound name as it was. A member
 * with no Field line is not bound here.
 */
#include "engine/ui/UiComponents.h"

// The field readers of the widget types come before the registry's binders.
#include "engine/ui/UiFields.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {
template <class T>
void GraphicFields(FieldBinder<T>& b) {
    // The binder's type depends on T, so `template` is needed for the compiler to read the angle
    // brackets as template arguments and not as comparisons.
    b.template Field<Color>("color", &T::color).template Field<bool>("raycastTarget", &T::raycastTarget);
}

template <class T>
void SelectableFields(FieldBinder<T>& b) {
    // These members are declared in Selectable, so &T::interactable is a pointer to a member of
    // Selectable even when T is Slider. Naming the field type leaves nothing to deduce from that
    // pointer, which can then convert to a member of T. Fields a widget declares itself do without
    // it.
    b.template Field<bool>("interactable", &T::interactable)
        .template Field<Transition>("transition", &T::transition)
        .template Field<ColorBlock>("colors", &T::colors)
        .template Field<Ref<Graphic>>("targetGraphic", &T::targetGraphic);
}

template <class T>
void LinearLayoutFields(FieldBinder<T>& b) {
    // A field added here reaches both the horizontal and the vertical group, so it has to exist in
    // each of them with the same type.
    b.template Field<RectOffset>("padding", &T::padding)
        .template Field<TextAlign>("childAlignment", &T::childAlignment)
        .template Field<float>("spacing", &T::spacing)
        .template Field<bool>("childControlWidth", &T::childControlWidth)
        .template Field<bool>("childControlHeight", &T::childControlHeight)
        .template Field<bool>("childForceExpandWidth", &T::childForceExpandWidth)
        .template Field<bool>("childForceExpandHeight", &T::childForceExpandHeight);
}
}  // namespace

void RegisterUiComponents() {
    // These five are the inputs the rectangle is computed from. `written_` and `hasWritten_` are
    // private bookkeeping for Sync and get no name.
    ComponentRegistry::Register<RectTransform>("RectTransform", [](FieldBinder<RectTransform>& b) {
        b.Field("anchorMin", &RectTransform::anchorMin)
            .Field("anchorMax", &RectTransform::anchorMax)
            .Field("pivot", &RectTransform::pivot)
            .Field("anchoredPosition", &RectTransform::anchoredPosition)
            .Field("sizeDelta", &RectTransform::sizeDelta);
    });
    ComponentRegistry::Register<Canvas>("Canvas", [](FieldBinder<Canvas>& b) {
        b.Field("renderMode", &Canvas::renderMode)
            .Field("worldCamera", &Canvas::worldCamera)
            .Field("sortingLayer", &Canvas::sortingLayer)
            .Field("sortingLayerName", &Canvas::sortingLayerName)
            .Field("sortingOrder", &Canvas::sortingOrder)
            .Field("overrideSorting", &Canvas::overrideSorting);
    });
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler", [](FieldBinder<CanvasScaler>& b) {
        b.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
            .Field("scaleFactor", &CanvasScaler::scaleFactor)
            .Field("referenceResolution", &CanvasScaler::referenceResolution)
            .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    });
    // `interactable` is also a bound name on the selectable widgets, but a different member: a
    // widget needs its own flag set and the groups above it to allow interaction.
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup", [](FieldBinder<CanvasGroup>& b) {
        b.Field("alpha", &CanvasGroup::alpha)
            .Field("interactable", &CanvasGroup::interactable)
            .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
            .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    });
    // No callback is passed, so this call binds no fields for the type.
    ComponentRegistry::Register<RectMask2D>("RectMask2D");
    ComponentRegistry::Register<Image>("Image", [](FieldBinder<Image>& b) {
        // The helper adds to the same binder that the chain below continues, since it is passed by
        // reference. A graphic type whose callback leaves this call out would have neither `color`
        // nor `raycastTarget` bound.
        GraphicFields(b);
        b.Field("sprite", &Image::sprite)
            .Field("type", &Image::type)
            .Field("fillMethod", &Image::fillMethod)
            .Field("fillOrigin", &Image::fillOrigin)
            .Field("fillAmount", &Image::fillAmount)
            .Field("fillClockwise", &Image::fillClockwise)
            .Field("preserveAspect", &Image::preserveAspect)
            .Field("cornerRadius", &Image::cornerRadius);
    });
    ComponentRegistry::Register<RawImage>("RawImage", [](FieldBinder<RawImage>& b) {
        GraphicFields(b);
        b.Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
    });
    ComponentRegistry::Register<Text>("Text", [](FieldBinder<Text>& b) {
        GraphicFields(b);
        // `font` and `fontStyle` overlap: a font name containing "Bold" makes the label bold even
        // when the style is Normal.
        b.Field("text", &Text::text)
            .Field("font", &Text::font)
            .Field("fontSize", &Text::fontSize)
            .Field("fontStyle", &Text::fontStyle)
            .Field("alignment", &Text::alignment);
    });
    // The shared fields are the whole binding; `onClick` is not among them, and TabGroup, for one,
    // adds its listeners in code.
    ComponentRegistry::Register<Button>("Button", [](FieldBinder<Button>& b) { SelectableFields(b); });
    ComponentRegistry::Register<Toggle>("Toggle", [](FieldBinder<Toggle>& b) {
        SelectableFields(b);
        // `graphic` is not the `targetGraphic` bound by the helper: the first is the mark whose
        // alpha follows `isOn`, the second is tinted by the selection state.
        b.Field("isOn", &Toggle::isOn).Field("graphic", &Toggle::graphic);
    });
    ComponentRegistry::Register<Slider>("Slider", [](FieldBinder<Slider>& b) {
        SelectableFields(b);
        // The value and its limits can be bound in either order, because nothing is clamped at
        // this point. Start does that: a value of 5 with limits 0 and 1 becomes 1, and listeners
        // are not told.
        b.Field("fillRect", &Slider::fillRect)
            .Field("handleRect", &Slider::handleRect)
            .Field("direction", &Slider::direction)
            .Field("minValue", &Slider::minValue)
            .Field("maxValue", &Slider::maxValue)
            .Field("wholeNumbers", &Slider::wholeNumbers)
            .Field("value", &Slider::value);
    });
    ComponentRegistry::Register<ScrollRect>("ScrollRect", [](FieldBinder<ScrollRect>& b) {
        // `elasticity` matters just for elastic movement and `decelerationRate` just while
        // `inertia` is on. `velocity` is public too but is run-time state, cleared by a press or
        // by disabling the view, so it is left unbound.
        b.Field("content", &ScrollRect::content)
            .Field("viewport", &ScrollRect::viewport)
            .Field("horizontal", &ScrollRect::horizontal)
            .Field("vertical", &ScrollRect::vertical)
            .Field("movementType", &ScrollRect::movementType)
            .Field("elasticity", &ScrollRect::elasticity)
            .Field("inertia", &ScrollRect::inertia)
            .Field("decelerationRate", &ScrollRect::decelerationRate);
    });
    // Horizontal and vertical groups differ here in registered name and type alone; their field
    // names come from one helper.
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup",
                                                       [](FieldBinder<HorizontalLayoutGroup>& b) { LinearLayoutFields(b); });
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup",
                                                     [](FieldBinder<VerticalLayoutGroup>& b) { LinearLayoutFields(b); });
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup", [](FieldBinder<GridLayoutGroup>& b) {
        // The first two fields spell out their types as the shared helpers do, while the rest let
        // the compiler deduce them. The binder's type is concrete in this callback, so the
        // `template` keyword is optional.
        b.template Field<RectOffset>("padding", &GridLayoutGroup::padding)
            .template Field<TextAlign>("childAlignment", &GridLayoutGroup::childAlignment)
            .Field("cellSize", &GridLayoutGroup::cellSize)
            .Field("spacing", &GridLayoutGroup::spacing)
            .Field("startCorner", &GridLayoutGroup::startCorner)
            .Field("startAxis", &GridLayoutGroup::startAxis)
            .Field("constraint", &GridLayoutGroup::constraint)
            .Field("constraintCount", &GridLayoutGroup::constraintCount);
    });
    ComponentRegistry::Register<LayoutElement>("LayoutElement", [](FieldBinder<LayoutElement>& b) {
        b.Field("ignoreLayout", &LayoutElement::ignoreLayout)
            .Field("minWidth", &LayoutElement::minWidth)
            .Field("minHeight", &LayoutElement::minHeight)
            .Field("preferredWidth", &LayoutElement::preferredWidth)
            .Field("preferredHeight", &LayoutElement::preferredHeight)
            .Field("flexibleWidth", &LayoutElement::flexibleWidth)
            .Field("flexibleHeight", &LayoutElement::flexibleHeight);
    });
    ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter", [](FieldBinder<ContentSizeFitter>& b) {
        // Each axis has its own setting, so width and height can be bound to different modes.
        b.Field("horizontalFit", &ContentSizeFitter::horizontalFit).Field("verticalFit", &ContentSizeFitter::verticalFit);
    });
}

}  // namespace engine
