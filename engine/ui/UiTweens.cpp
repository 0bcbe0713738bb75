/*
 * Each function wraps a getter and a setter of one component in a PropertyTween and returns it to
 * the caller, who can configure it further before playing it.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/ValueTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"

namespace engine {

Tween FadeTween(UiGroup& group, float to, float duration) {
    // The lambdas hold a plain reference to the component. SetTarget ties the tween to it, and
    // without that a running tween could call into a destroyed object.
    return PropertyTween<float>([&group] { return group.GetAlpha(); },
                                [&group](float a) { group.SetAlpha(a); }, to, duration)
        .SetTarget(group);
}

Tween FadeTween(Graphic& graphic, float to, float duration) {
    return PropertyTween<float>([&graphic] { return graphic.GetAlpha(); },
                                [&graphic](float a) { graphic.SetAlpha(a); }, to, duration)
        .SetTarget(graphic);
}

Tween FillTween(Image& image, float to, float duration) {
    return PropertyTween<float>([&image] { return image.GetFillAmount(); },
                                [&image](float f) { image.SetFillAmount(f); }, to, duration)
        .SetTarget(image);
}

}  // namespace engine
