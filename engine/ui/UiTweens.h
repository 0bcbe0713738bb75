#pragma once
// Tweens of the interface: fading a group or a graphic, filling an image. Each reads its start when
// it begins and stops silently once its component is destroyed.
//
//     engine::FadeTween(panel, 1.0f, 0.01f).SetId(key).OnComplete([&] { ... }).Play();

#include "engine/tween/Tween.h"

namespace engine {

class Graphic;
class Image;
class UiGroup;

// The group's alpha to `to`.
Tween FadeTween(UiGroup& group, float to, float duration);
// The graphic's colour alpha to `to`.
Tween FadeTween(Graphic& graphic, float to, float duration);
// The image's fill amount to `to`.
Tween FillTween(Image& image, float to, float duration);

}  // namespace engine
