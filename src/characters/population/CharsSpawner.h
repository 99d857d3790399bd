#pragma once

#include <memory>

#include "characters/population/CharsSpawnProperties.h"
#include "core/consts/ZTConsts.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace kvl {

// One spawn point of a region. Its own object becomes the character's: the region builds the model and
// controller into it and then removes this component and the two editing markers.
class CharsSpawner : public Behaviour {
public:
    ZTConsts::CharacterTypes CharType = ZTConsts::CharacterTypes::None;  // None: a random type of the region
    ZTConsts::CharacterVariants Variant = ZTConsts::CharacterVariants::random;
    ZTConsts::CharacterGrades Grade = ZTConsts::CharacterGrades::normal;
    Ref<GameObject> Placeholder;  // marks the point while editing
    Ref<GameObject> LookAt;       // marks the facing while editing
    std::shared_ptr<CharsSpawnProperties> SpawnProperties = std::make_shared<CharsSpawnProperties>();

    /// Hides the two editing markers (their renderers).
    void HideMarkers();
    /// Destroys the two editing markers.
    void DestroyMarkers();
};

}  // namespace kvl
