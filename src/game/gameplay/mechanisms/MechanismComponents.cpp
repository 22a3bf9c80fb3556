/*
 * Registers each component type under a string name, mostly with a function that ties field names
 * to members. Scenes and prefabs refer to these strings, so a member can be renamed in C++ freely
 * while its string has to stay. Values that a component works out or finds for itself at run time
 * are largely left unbound.
 */
#include "game/gameplay/mechanisms/MechanismComponents.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "game/gameplay/mechanisms/AutoDestroy.h"
#include "game/gameplay/mechanisms/Blink.h"
#include "game/gameplay/mechanisms/CustomTranslate.h"
#include "game/gameplay/mechanisms/DrawDistanceLine.h"
#include "game/gameplay/mechanisms/GravityZone.h"
#include "game/gameplay/mechanisms/HorizontalTranslate.h"
#include "game/gameplay/mechanisms/Laser.h"
#include "game/gameplay/mechanisms/LaserSwitch.h"
#include "game/gameplay/mechanisms/Net.h"
#include "game/gameplay/mechanisms/Portal.h"
#include "game/gameplay/mechanisms/ResizeCamera.h"
#include "game/gameplay/mechanisms/RotateAnimation.h"
#include "game/gameplay/mechanisms/TempEffect.h"
#include "game/gameplay/mechanisms/VerticalTranslate.h"

namespace tamblin {

namespace {
// The fields belong to the base class but a binder is typed by the concrete one, so a template
// lets both axis movers share this list.
template <class T>
void BindAxisTranslate(engine::FieldBinder<T>& b) {
    b.Field("speed", &AxisTranslate::speed)
        .Field("max", &AxisTranslate::max)
        .Field("min", &AxisTranslate::min)
        .Field("direction", &AxisTranslate::direction);
}
}  // namespace

void RegisterMechanismComponents() {
    using engine::ComponentRegistry;
    using engine::FieldBinder;

    // Each end names its partner separately: a portal with no `otherPortal` carries nothing, so
    // travel both ways needs the field set on both.
    ComponentRegistry::Register<Portal>("Portal", [](FieldBinder<Portal>& b) {
        b.Field("animTime", &Portal::animTime)
            .Field("resetTime", &Portal::resetTime)
            .Field("otherPortal", &Portal::otherPortal)
            .Field("jump", &Portal::jump);
    });
    // The order within each sprite list matters, idle before active, and Awake logs a zone with
    // fewer than two in any list.
    ComponentRegistry::Register<GravityZone>("GravityZone", [](FieldBinder<GravityZone>& b) {
        b.Field("bgRenderer", &GravityZone::bgRenderer)
            .Field("flagRenderer", &GravityZone::flagRenderer)
            .Field("gravityScale", &GravityZone::gravityScale)
            .Field("bgSprite", &GravityZone::bgSprite)
            .Field("topSprite", &GravityZone::topSprite)
            .Field("bottomSprite", &GravityZone::bottomSprite);
    });
    // `currentTime` can give a laser a head start: at 0.1 with a `frequence` of 0.15, the first
    // timed flip comes after 0.05 seconds instead of 0.15.
    ComponentRegistry::Register<Laser>("Laser", [](FieldBinder<Laser>& b) {
        b.Field("spriteRenderer", &Laser::spriteRenderer)
            .Field("nextSpriteRenderer", &Laser::nextSpriteRenderer)
            .Field("boxCollider", &Laser::boxCollider)
            .Field("frequence", &Laser::frequence)
            .Field("currentTime", &Laser::currentTime);
    });
    // A button loaded with `alreadySwitch` true ignores every hit.
    ComponentRegistry::Register<LaserSwitch>("LaserSwitch", [](FieldBinder<LaserSwitch>& b) {
        b.Field("lasers", &LaserSwitch::lasers).Field("alreadySwitch", &LaserSwitch::alreadySwitch);
    });
    // `delayTime` runs from the hit to the start of the fade, `animTime` is the length of the
    // fade.
    ComponentRegistry::Register<TempEffect>("TempEffect", [](FieldBinder<TempEffect>& b) {
        b.Field("delayTime", &TempEffect::delayTime).Field("animTime", &TempEffect::animTime);
    });
    ComponentRegistry::Register<HorizontalTranslate>("HorizontalTranslate", BindAxisTranslate<HorizontalTranslate>);
    ComponentRegistry::Register<VerticalTranslate>("VerticalTranslate", BindAxisTranslate<VerticalTranslate>);
    // The distances, speeds and `flag` are not bound, since Awake works them out from the ends and
    // would overwrite them.
    ComponentRegistry::Register<CustomTranslate>("CustomTranslate", [](FieldBinder<CustomTranslate>& b) {
        b.Field("speed", &CustomTranslate::speed)
            .Field("start", &CustomTranslate::start)
            .Field("end", &CustomTranslate::end)
            .Field("direction", &CustomTranslate::direction);
    });
    // Any border may be left unset, as fitting skips the missing ones.
    ComponentRegistry::Register<Net>("Net", [](FieldBinder<Net>& b) {
        b.Field("myRenderer", &Net::myRenderer)
            .Field("topRenderer", &Net::topRenderer)
            .Field("bottomRenderer", &Net::bottomRenderer)
            .Field("leftRenderer", &Net::leftRenderer)
            .Field("rightRenderer", &Net::rightRenderer);
    });
    // Awake finds the joint and the rope is made on first use, so there is nothing to bind.
    ComponentRegistry::Register<DrawDistanceLine>("DrawDistanceLine");
    // Its settings are compile-time constants.
    ComponentRegistry::Register<ResizeCamera>("ResizeCamera");
    ComponentRegistry::Register<RotateAnimation>(
        "RotateAnimation", [](FieldBinder<RotateAnimation>& b) { b.Field("speed", &RotateAnimation::speed); });
    // `tweener` is left out because it is only the handle of the running beat.
    ComponentRegistry::Register<Blink>("Blink", [](FieldBinder<Blink>& b) {
        b.Field("targetImage", &Blink::targetImage).Field("playOnAwake", &Blink::playOnAwake);
    });
    ComponentRegistry::Register<AutoDestroy>("AutoDestroy");
}

}  // namespace tamblin
