#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace kvl {

class AudioClip;
class AudioSource;
class CharBaseController;
class GameCardSpellParticle;
class GameObject;
class Transform;

// Effect and sound operations shared by characters, projectiles and spell effects. Keeps no state.
class GameUtils {
public:
    /// Spawns every entry on the character under its own transform; empty without a character.
    static std::vector<GameObject*> CreateSpellEffects(std::vector<GameCardSpellParticle>& entries,
                                                       CharBaseController* controller);
    /// Spawns every entry on the character, placed by the entry's position kind, under the parent when it
    /// follows the target; tip entries ride the weapon visual's tip and weapon entries emit from its mesh, and
    /// neither is made without that weapon. An entry's own template wins over its name; its clip plays with
    /// this spawn only, else the template's own sound, and neither for a muted entry. A failure ends the loop
    /// and returns what was made so far.
    static std::vector<GameObject*> CreateSpellEffects(std::vector<GameCardSpellParticle>& entries,
                                                       CharBaseController& controller, Transform& parent);
    /// Spawns every entry unparented at the transform's position; templates and clips as above.
    static std::vector<GameObject*> CreateSpellEffectsNoTarget(std::vector<GameCardSpellParticle>& entries,
                                                               Transform& at);
    /// Adds a timed destruction of that many seconds unless the object has one.
    static void AddDestroyTimed(GameObject& object, float time);
    /// Swaps a timed destruction for a timed return to the pool of that many seconds (unless it has one).
    static void AddDestroyFromPoolTimed(GameObject& object, float time);
    /// Makes every particle system of the spell object emit from the first mesh renderer of the mesh object
    /// (or its children); nothing without one.
    static void UpdateParticleShapeMesh(GameObject& spellObject, GameObject& meshObject);
    /// Does nothing: the models' diffuse materials already carry their colour.
    static void ApplyMobileDiffuseColorShader(GameObject& object) { (void)object; }
    /// Switches the diffuse, specular, standard, cut-out and toon materials of the object and its active
    /// children to "Mobile/Dissolve"; other materials keep their shaders.
    static void ApplyMobileDissolveShader(GameObject& object);
    /// Makes every renderer of the object and its children, inactive ones too, blend light probes.
    static void SetBlendProbes(GameObject& object);
    /// A local hit point on the object: height from its character controller, then from its collider (which
    /// wins); x and z drawn when asked.
    static Vector3 GetLocalHitPosition(GameObject& object, bool randomizeHorizontal);
    /// Whether the layer's bit (index modulo 32) is set in the mask.
    static bool LayerInMask(int layer, int mask);
    /// A 2D, non-looping audio source that waits to be played, with the volume.
    static AudioSource& AddSfxSource(GameObject& object, float volume = 1.0f);
    /// With sound on, plays "Sounds/Sfx/" + name on the source; failures are logged.
    static void PlaySfx(AudioSource* source, const std::string& name);

private:
    static GameObject* TemplateOf(const GameCardSpellParticle& entry);
    static void PrepareSpawned(GameObject& copy, const std::shared_ptr<const AudioClip>& clip, bool muted);
    static void Scale(GameObject& copy, float factor);
};

}  // namespace kvl
