/*
 * Binds JSON field names to the members of the drawing and sound components. Each registration
 * pairs a type name with a function that lists the fields; the types drawn in sorted order first
 * go through one shared helper for layer and order. Most members are bound directly, while custom
 * readers handle fields that accept a name as well as a number, and return false when a value does
 * not fit. The key strings are part of the data format, so changing one here stops existing files
 * from setting that field.
 */
#include "engine/render/RenderComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

namespace {
// "sortingLayer" is a layer value or a layer name; "sortingLayerName" a name.
template <class T>
void Sorting(FieldBinder<T>& b) {
    // One reader serves both keys: a whole number is read straight into sortingLayer, a string is
    // looked up among the known layers. An unknown name, or a value of another type, gives false
    // and leaves the layer as it was.
    auto layer = [](T& r, const nlohmann::json& j, const RefResolver&) {
        if (j.is_number_integer()) return field::Read(j, r.sortingLayer, NoRefs());
        if (!j.is_string()) return false;
        auto value = SortingLayers::ValueOf(j.get<std::string>());
        if (value) r.sortingLayer = *value;
        return value.has_value();
    };
    // The string check comes first, so a number under this key is refused although the shared
    // reader would take it.
    b.Custom("sortingLayer", layer).Custom("sortingLayerName", [layer](T& r, const nlohmann::json& j, const RefResolver& refs) {
        return j.is_string() && layer(r, j, refs);
    });
    // The address of the inherited sortingOrder is typed as a member pointer of the base class, so
    // the field type is spelled out rather than left to deduction. The template keyword is needed
    // because the type of b depends on T.
    b.template Field<int>("sortingOrder", &T::sortingOrder);
}
}  // namespace

void RegisterRenderComponents() {
    // Camera is a plain component, not a Renderer, so it has no sorting fields to bind.
    ComponentRegistry::Register<Camera>("Camera", [](FieldBinder<Camera>& b) {
        b.Field("orthographicSize", &Camera::orthographicSize)
            .Field("backgroundColor", &Camera::backgroundColor)
            .Field("depth", &Camera::depth);
    });
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer", [](FieldBinder<SpriteRenderer>& b) {
        Sorting(b);
        // The key "color" maps to the member color_; the other keys here match their member names.
        b.Field("sprite", &SpriteRenderer::sprite)
            .Field("color", &SpriteRenderer::color_)
            .Field("size", &SpriteRenderer::size)
            .Field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit)
            .Field("cornerRadius", &SpriteRenderer::cornerRadius)
            .Field("points", &SpriteRenderer::points)
            .Field("fill", &SpriteRenderer::fill)
            .Field("outlineWidth", &SpriteRenderer::outlineWidth)
            .Field("outlineColor", &SpriteRenderer::outlineColor);
    });
    ComponentRegistry::Register<LineRenderer>("LineRenderer", [](FieldBinder<LineRenderer>& b) {
        Sorting(b);
        // positions_ is private and reachable only because LineRenderer declares this function a
        // friend, so the name and signature here must stay in step with that declaration.
        b.Field("positions", &LineRenderer::positions_)
            .Field("startWidth", &LineRenderer::startWidth)
            .Field("endWidth", &LineRenderer::endWidth)
            .Field("startColor", &LineRenderer::startColor)
            .Field("endColor", &LineRenderer::endColor)
            .Field("useWorldSpace", &LineRenderer::useWorldSpace)
            .Field("roundCaps", &LineRenderer::roundCaps)
            .Field("roundJoins", &LineRenderer::roundJoins)
            .Field("loop", &LineRenderer::loop);
    });
    ComponentRegistry::Register<TextRenderer>("TextRenderer", [](FieldBinder<TextRenderer>& b) {
        Sorting(b);
        b.Field("text", &TextRenderer::text)
            .Field("fontSize", &TextRenderer::fontSize)
            .Field("width", &TextRenderer::width)
            .Custom("alignment", [](TextRenderer& t, const nlohmann::json& j, const RefResolver& refs) {
                // A value that is not a string is read as a number counting through TextAlign in
                // order: 0 is UpperLeft, 4 is MiddleCenter, 8 is LowerRight.
                if (!j.is_string()) {
                    int value = -1;
                    // The range check keeps the cast below within the nine enumerators; a refused
                    // value leaves the alignment unchanged.
                    if (!field::Read(j, value, refs) || value < 0 || value > 8) return false;
                    t.alignment = static_cast<TextAlign>(value);
                    return true;
                }
                auto align = TextAlignFromName(j.get<std::string>());
                if (align) t.alignment = *align;
                return align.has_value();
            })
            .Field("bold", &TextRenderer::bold)
            .Field("color", &TextRenderer::color);
    });
    // Settings only: the live particles, the play count and the repeat timer are running state and
    // are not bound.
    ComponentRegistry::Register<ParticleBurst>("ParticleBurst", [](FieldBinder<ParticleBurst>& b) {
        Sorting(b);
        b.Field("count", &ParticleBurst::count)
            .Field("lifetime", &ParticleBurst::lifetime)
            .Field("speed", &ParticleBurst::speed)
            .Field("speedVariation", &ParticleBurst::speedVariation)
            .Field("size", &ParticleBurst::size)
            .Field("endSize", &ParticleBurst::endSize)
            .Field("gravity", &ParticleBurst::gravity)
            .Field("direction", &ParticleBurst::direction)
            .Field("spread", &ParticleBurst::spread)
            .Field("colors", &ParticleBurst::colors)
            .Field("fadeOut", &ParticleBurst::fadeOut)
            .Field("playOnAwake", &ParticleBurst::playOnAwake)
            .Field("repeatEvery", &ParticleBurst::repeatEvery)
            .Field("useUnscaledTime", &ParticleBurst::useUnscaledTime)
            .Field("seed", &ParticleBurst::seed);
    });
    // Pending triggers, the clip playing and the captured rest pose are left out, since they arise
    // only while running.
    ComponentRegistry::Register<Animator>("Animator", [](FieldBinder<Animator>& b) {
        b.Field("clips", &Animator::clips)
            .Field("startClip", &Animator::startClip)
            .Field("useUnscaledTime", &Animator::useUnscaledTime);
    });
    ComponentRegistry::Register<AudioSource>("AudioSource", [](FieldBinder<AudioSource>& b) {
        b.Field("clip", &AudioSource::clip)
            .Field("volume", &AudioSource::volume)
            .Field("loop", &AudioSource::loop)
            .Field("playOnAwake", &AudioSource::playOnAwake);
    });
}

}  // namespace engine
