/*
 * Colour and opacity are blended separately, each from its own key list, so the lists may differ
 * in length and times; the alpha inside a colour key is overwritten.
 */
#include "engine/render/materials/Gradient.h"

#include <algorithm>

namespace kvl {

namespace {

template <typename Key, typename Value, typename Get>
Value Blend(const std::vector<Key>& keys, float t, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // Keys must be in ascending time. With keys at 0.2 and 0.6, t = 0.3 gives f = 0.25.
        if (t <= keys[i].time) {
            float span = keys[i].time - keys[i - 1].time;
            float f = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
            Value a = get(keys[i - 1]), b = get(keys[i]);
            return a + (b - a) * f;
        }
    }
    return get(keys.back());
}

}  // namespace

Color Gradient::Evaluate(float time) const {
    float t = std::clamp(time, 0.0f, 1.0f);
    Color c = Blend(colorKeys, t, Color(1, 1, 1, 1), [](const GradientColorKey& k) { return k.color; });
    c.a = Blend(alphaKeys, t, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return c;
}

}  // namespace kvl
