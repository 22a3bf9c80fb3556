/*
 * Turns scene JSON into the widget value types, handing the numbers, float lists and colours
 * inside them to other Read overloads. Each reader fills a local value and assigns it to the
 * output only once every part has been read, so a false return leaves the caller's value as it
 * was.
 */
#include "engine/ui/UiFields.h"

namespace engine {

namespace field {
bool Read(const nlohmann::json& j, RectOffset& out, const RefResolver&) {
    // Plain integers hold no object references, so the caller's resolver is left unnamed and an
    // empty one is passed on.
    auto number = [](const nlohmann::json& v, int& into) { return Read(v, into, NoRefs()); };
    // Starts from a fresh RectOffset, so a side missing from the object form doesn't keep the
    // value `out` had.
    RectOffset r;
    if (j.is_array() && j.size() == 4) {
        if (!number(j[0], r.left) || !number(j[1], r.right) || !number(j[2], r.top) || !number(j[3], r.bottom)) return false;
    } else if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            int* target = it.key() == "left" ? &r.left
                          : it.key() == "right" ? &r.right
                          : it.key() == "top" ? &r.top
                          : it.key() == "bottom" ? &r.bottom
                                                 : nullptr;
            // An unknown key leaves `target` null and fails the whole read, so a misspelt side is
            // reported instead of being skipped.
            if (!target || !number(it.value(), *target)) return false;
        }
    } else {
        return false;
    }
    out = r;
    return true;
}

bool Read(const nlohmann::json& j, Rect& out, const RefResolver& refs) {
    std::vector<float> v;
    if (!Read(j, v, refs) || v.size() != 4) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool Read(const nlohmann::json& j, ColorBlock& out, const RefResolver& refs) {
    if (!j.is_object()) return false;
    // Starts from the current colours: {"fadeDuration": 0.2} changes the fade and keeps the other
    // five fields.
    ColorBlock b = out;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        bool ok = k == "normalColor"        ? Read(it.value(), b.normalColor, refs)
                  : k == "highlightedColor" ? Read(it.value(), b.highlightedColor, refs)
                  : k == "pressedColor"     ? Read(it.value(), b.pressedColor, refs)
                  : k == "disabledColor"    ? Read(it.value(), b.disabledColor, refs)
                  : k == "colorMultiplier"  ? Read(it.value(), b.colorMultiplier, refs)
                  : k == "fadeDuration"     ? Read(it.value(), b.fadeDuration, refs)
                                            : false;
        if (!ok) return false;
    }
    out = b;
    return true;
}

}  // namespace field
}  // namespace engine
