#include "engine/render/RenderComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

namespace {
template <class T>
void Sorting(FieldBinder<T>& b) {
    b.template Field<int>("sortingLayer", &T::sortingLayer).template Field<int>("sortingOrder", &T::sortingOrder);
}
}  // namespace

void RegisterRenderComponents() {
    ComponentRegistry::Register<Camera>("Camera", [](FieldBinder<Camera>& b) {
        b.Field("orthographicSize", &Camera::orthographicSize)
            .Field("backgroundColor", &Camera::backgroundColor)
            .Field("depth", &Camera::depth);
    });
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer", [](FieldBinder<SpriteRenderer>& b) {
        Sorting(b);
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
            .Field("alignment", &TextRenderer::alignment)
            .Field("bold", &TextRenderer::bold)
            .Field("color", &TextRenderer::color);
    });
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
