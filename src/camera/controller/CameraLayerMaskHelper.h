#pragma once

#include "engine/object/GameObject.h"

namespace kvl {

// Whether an object or a layer is among a layer mask's layers.
class CameraLayerMaskHelper {
public:
    /// Whether the mask's bit for the layer is set.
    static bool IsInLayerMask(int layer, int layerMask) {
        return layer >= 0 && layer < 32 && (layerMask & (1 << layer)) != 0;
    }
    /// Whether the mask's bit for the object's layer is set.
    static bool IsInLayerMask(const GameObject& object, int layerMask) {
        return IsInLayerMask(object.layer(), layerMask);
    }
};

}  // namespace kvl
