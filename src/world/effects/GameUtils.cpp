/*
 * Spawns the visual effects of spells and offers helpers for timers, shaders, hit points and
 * sounds. A spell entry is resolved to a template, gives up its one-time clip, and is then
 * instantiated, placed and prepared. On a character, the entry's position kind picks the place and
 * the controller's collider sizes supply the heights. Random values come from the shared
 * ZTGameContext::Rnd, so adding, dropping or reordering a draw changes the results of later ones.
 */
#include "world/effects/GameUtils.h"

#include <cctype>
#include <cmath>
#include <exception>
#include <utility>

#include "characters/base/CharBaseController.h"
#include "core/context/ZTGameContext.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/ZTHelper.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/materials/Material.h"
#include "engine/render/materials/Shader.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "rules/cards/GameCardSpellParticle.h"
#include "world/components/DestroyFromPoolTimed.h"
#include "world/components/DestroyTimed.h"
#include "world/level/LevelPrefabs.h"
#include "world/weapons/WeaponController.h"

namespace kvl {

namespace {
using Positions = GameCardSpellTypes::ParticlePositions;

// Whole draws divided by 10 give steps of a tenth: -2 becomes -0.2. The cast comes before the
// division, which would otherwise cut every result to 0.
float DrawOffset() { return static_cast<float>(ZTGameContext::Rnd.Next(-3, 3)) / 10.0f; }
// Drawn from 0 upward, so unlike DrawOffset it is never negative.
float DrawDepth() { return static_cast<float>(ZTGameContext::Rnd.Next(0, 4)) / 10.0f; }
float DrawHalfOrMore() { return ZTGameContext::Rnd.Next(0, 2) == 0 ? 0.5f : 0.6f; }

// The listed names must match exactly, case included; after that, a name that starts with "toon"
// in any letter case also passes. "Toon/Lit" passes, "mobile/diffuse" does not.
bool Dissolves(const std::string& shader) {
    static const char* const dissolving[] = {"Mobile/Diffuse",
                                             "Mobile/Bumped Diffuse",
                                             "Mobile/Bumped Specular",
                                             "Mobile/DiffuseColor",
                                             "Mobile/BumpedDiffuseColor",
                                             "Mobile/BumpedSpecularColor",
                                             "Standard",
                                             "Legacy Shaders/Transparent/Cutout/Bumped Diffuse",
                                             "Legacy Shaders/Transparent/Cutout/Diffuse"};
    for (const char* name : dissolving)
        if (shader == name) return true;
    std::string lower = shader;
    // std::tolower is undefined for negative char values other than EOF, hence the cast to
    // unsigned char.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.starts_with("toon");
}
}  // namespace

void GameUtils::Scale(GameObject& copy, float factor) {
    // A factor of 0 or less leaves the template's scale alone. Otherwise it multiplies that scale,
    // so a factor of 2 turns 0.5 into 1 and uneven proportions survive.
    if (factor > 0 && factor != 1) copy.transform().set_localScale(copy.transform().localScale() * factor);
}

// A null result makes the callers skip the entry before they take its clip, so the clip stays
// there for a later show.
GameObject* GameUtils::TemplateOf(const GameCardSpellParticle& entry) {
    if (GameObject* own = entry.EffectPrefab.get()) return own;
    GameObject* prefab = LevelPrefabs::GetSpellParticlePrefab(entry.EffectName);
    if (!prefab) LogHelper::LogDebug("SPELL EFFECT NOT FOUND: " + entry.EffectName);
    return prefab;
}

// Keeps the preparation flags in one place, so copies from both spawners are treated alike; only
// the clip and the muting vary.
void GameUtils::PrepareSpawned(GameObject& copy, const std::shared_ptr<const AudioClip>& clip, bool muted) {
    ZTHelper::PrepareProjectileParticlesFirstTime(&copy, true, false, true, clip, true, false, false, muted);
}

std::vector<GameObject*> GameUtils::CreateSpellEffects(std::vector<GameCardSpellParticle>& entries,
                                                       CharBaseController* controller) {
    if (!controller) return {};
    return CreateSpellEffects(entries, *controller, controller->transform());
}

std::vector<GameObject*> GameUtils::CreateSpellEffects(std::vector<GameCardSpellParticle>& entries,
                                                       CharBaseController& controller, Transform& parent) {
    // Declared outside the try, so the copies made before an exception can still be returned.
    std::vector<GameObject*> made;
    try {
        for (GameCardSpellParticle& entry : entries) {
            GameObject* prefab = TemplateOf(entry);
            if (!prefab) continue;
            // A clip handed over for one hit sounds once, with whatever this entry makes (or fails to make), so
            // the other targets of that hit, and later shows of the same list, stay quiet.
            const std::shared_ptr<const AudioClip> clip = std::exchange(entry.EffectAudio, nullptr);
            WeaponController* weapon = controller.WeaponVisual.get();
            // A tip effect hangs under the weapon's tip and ignores the parent argument.
            if (entry.Position == Positions::TipWeapon) {
                if (!weapon || !weapon->Tip) {
                    LogHelper::LogDebug("Could not find weapon Tip to spawn the caster effects");
                    continue;
                }
                GameObject& copy = Instantiate(*prefab, weapon->Tip.get());
                copy.transform().set_localPosition(Vector3::zero);
                Scale(copy, entry.EffectScaleFactor);
                PrepareSpawned(copy, clip, entry.NoAudio);
                made.push_back(&copy);
                continue;
            }
            // The copy hangs under the parent, not under the weapon; just its emission shape comes
            // from the weapon's mesh. A missing weapon is passed over without a log line.
            if (entry.Position == Positions::Weapon) {
                if (!weapon) continue;
                GameObject& copy = Instantiate(*prefab, &parent);
                copy.transform().set_localPosition(Vector3::zero);
                Scale(copy, entry.EffectScaleFactor);
                // The particles stream off the blade itself, wherever the swing carries it.
                UpdateParticleShapeMesh(copy, weapon->gameObject());
                PrepareSpawned(copy, clip, entry.NoAudio);
                made.push_back(&copy);
                continue;
            }
            GameObject* copy = nullptr;
            if (entry.FollowTarget) {
                copy = &Instantiate(*prefab, &parent);
            } else {
                copy = &Instantiate(*prefab);
                // The dot product of two unit quaternions is close to 1 or -1 when they describe
                // the same rotation, hence the absolute value. A copy without a rotation of its
                // own takes the parent's; one that was authored with a rotation keeps it.
                if (std::fabs(Quaternion::Dot(copy->transform().rotation(), Quaternion::identity)) > 0.999999f)
                    copy->transform().set_rotation(parent.rotation());
            }
            PrepareSpawned(*copy, clip, entry.NoAudio);
            Vector3 offset;
            switch (entry.Position) {
                // Starts from the copy's own local position, so an offset authored in the template
                // is kept and raised by 0.05.
                case Positions::Feet:
                    offset = copy->transform().localPosition() + Vector3(0, 0.05f, 0);
                    break;
                case Positions::MiddleRandom: {
                    // x is drawn before z, and the share after both. Draws placed directly in the
                    // constructor's arguments would have no fixed order. With a collider height of
                    // 2, y becomes 1.2 or 1.4.
                    float x = DrawOffset(), z = DrawOffset();
                    float share = ZTGameContext::Rnd.Next(0, 2) == 0 ? 0.6f : 0.7f;
                    offset = Vector3(x, controller.ColliderHeight * share, z);
                    break;
                }
                case Positions::TopOfHead:
                    offset = Vector3(0, controller.ColliderHeight * 1.05f, 0);
                    break;
                // No draws here: a height of 2 and a radius of 0.5 give (0, 1.2, 0.25).
                case Positions::MiddleFixed:
                    offset = Vector3(0, controller.ColliderHeight * 0.6f, controller.ColliderRadius * 0.5f);
                    break;
                // Other kinds keep the zero offset, which is the controller's origin.
                default:
                    break;
            }
            copy->transform().set_localPosition(offset);
            // The world position is written last and settles the place. The offset is read in the
            // controller's space, so the spot is the same whether the copy has no parent or one
            // other than the controller.
            copy->transform().set_position(controller.transform().TransformPoint(offset));
            Scale(*copy, entry.EffectScaleFactor);
            made.push_back(copy);
        }
    } catch (const std::exception& e) {
        LogHelper::LogException(e);
    }
    return made;
}

// Without a character there are no collider sizes to place by, so the position kind is not read,
// and the copy keeps its template's rotation. Exceptions are not caught here and go on to the
// caller.
std::vector<GameObject*> GameUtils::CreateSpellEffectsNoTarget(std::vector<GameCardSpellParticle>& entries,
                                                               Transform& at) {
    std::vector<GameObject*> made;
    for (GameCardSpellParticle& entry : entries) {
        GameObject* prefab = TemplateOf(entry);
        if (!prefab) continue;
        const std::shared_ptr<const AudioClip> clip = std::exchange(entry.EffectAudio, nullptr);
        GameObject& copy = Instantiate(*prefab, at.position(), prefab->transform().rotation());
        PrepareSpawned(copy, clip, entry.NoAudio);
        made.push_back(&copy);
    }
    return made;
}

void GameUtils::AddDestroyTimed(GameObject& object, float time) {
    // A timer that is already there keeps its own time, and the new one is ignored.
    if (object.GetComponent<DestroyTimed>()) return;
    object.AddComponent<DestroyTimed>().DestroyTime = time;
}

void GameUtils::AddDestroyFromPoolTimed(GameObject& object, float time) {
    // The old timer has to go first and at once, or it could still destroy an object that is meant
    // to return to the pool. This happens even when a pool timer is already present.
    if (auto* timer = object.GetComponent<DestroyTimed>()) DestroyImmediate(timer);
    if (object.GetComponent<DestroyFromPoolTimed>()) return;
    object.AddComponent<DestroyFromPoolTimed>().DestroyTime = time;
}

void GameUtils::UpdateParticleShapeMesh(GameObject& spellObject, GameObject& meshObject) {
    try {
        MeshRenderer* mesh = meshObject.GetComponentInChildren<MeshRenderer>();
        if (!mesh) return;
        for (ParticleSystem* system : spellObject.GetComponentsInChildren<ParticleSystem>()) {
            system->shape.shapeType = ParticleSystemShapeType::MeshRenderer;
            system->shape.meshRenderer = mesh;
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}

void GameUtils::ApplyMobileDissolveShader(GameObject& object) {
    try {
        const Shader* dissolve = Shader::Find("Mobile/Dissolve");
        if (!dissolve) return;
        for (Renderer* renderer : object.GetComponentsInChildren<Renderer>()) {
            for (Material* material : renderer->materials()) {
                // The dissolve shader's name is not among those that Dissolves accepts, so a
                // second call changes nothing. A material without a shader is skipped before its
                // name is read.
                if (material->shader() && Dissolves(material->shader()->name())) material->set_shader(dissolve);
            }
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebugError(std::string("Error applying dissolve shader: ") + e.what());
    }
}

void GameUtils::SetBlendProbes(GameObject& object) {
    try {
        for (Renderer* renderer : object.GetComponentsInChildren<Renderer>(true))
            renderer->lightProbeUsage = LightProbeUsage::BlendProbes;
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error activating probes:") + e.what());
    }
}

Vector3 GameUtils::GetLocalHitPosition(GameObject& object, bool randomizeHorizontal) {
    Vector3 hit;
    if (auto* character = object.GetComponent<CharBaseController>()) {
        if (randomizeHorizontal) {
            hit.x = DrawOffset();
            hit.z = DrawDepth();
        }
        float factor = 0;
        if (character->HitYRange.size() >= 2) {
            // The generator draws whole numbers, so the range is turned into tenths: 0.4 and 0.8
            // become 4 and 8, a draw of 5 gives the factor 0.5, and a height of 2 puts the hit at
            // 1. Rounding matters because a plain cast would cut 6.9999 down to 6.
            int low = static_cast<int>(std::lround(character->HitYRange[0] * 10));
            int high = static_cast<int>(std::lround(character->HitYRange[1] * 10));
            factor = static_cast<float>(ZTGameContext::Rnd.Next(low, high)) / 10.0f;
        } else {
            factor = DrawHalfOrMore();
        }
        hit.y = character->ColliderHeight * factor;
    }
    // A collider found here decides the height even for a character: it is what a blow actually meets.
    if (auto* collider = object.GetComponentInChildren<Collider>()) {
        // These draws replace the character's x and z, so a character with a collider uses up two
        // sets of them.
        if (randomizeHorizontal) {
            hit.x = DrawOffset();
            hit.z = DrawDepth();
        }
        // A sphere's height is its diameter, so a radius of 0.5 gives 0.5 or 0.6. Another kind of
        // collider leaves y as it was, which is 0 for an object that is no character.
        if (auto* box = dynamic_cast<BoxCollider*>(collider))
            hit.y = box->size().y * DrawHalfOrMore();
        else if (auto* capsule = dynamic_cast<CapsuleCollider*>(collider))
            hit.y = capsule->height() * DrawHalfOrMore();
        else if (auto* sphere = dynamic_cast<SphereCollider*>(collider))
            hit.y = sphere->radius() * 2 * DrawHalfOrMore();
    }
    return hit;
}

bool GameUtils::LayerInMask(int layer, int mask) {
    // The unsigned cast keeps the remainder within 0 to 31, where the shift is defined: layer 33
    // tests bit 1, and layer -1 tests bit 31.
    unsigned bit = static_cast<unsigned>(layer) % 32u;
    return (static_cast<unsigned>(mask) & (1u << bit)) != 0;
}

AudioSource& GameUtils::AddSfxSource(GameObject& object, float volume) {
    // Each call adds another source, even when the object already has one.
    auto& source = object.AddComponent<AudioSource>();
    source.playOnAwake = false;
    source.loop = false;
    source.spatialBlend = 0;
    source.set_volume(volume);
    return source;
}

void GameUtils::PlaySfx(AudioSource* source, const std::string& name) {
    if (!source || !ZTHelper::IsSoundOn()) return;
    try {
        // A source plays one effect at a time. The running sound is cut off before the new clip is
        // looked up, so it ends even if that clip is not found.
        if (source->isPlaying()) source->Stop();
        if (auto clip = Resources::Load<AudioClip>("Sounds/Sfx/" + name)) {
            source->set_clip(clip);
            source->Play();
        }
    } catch (const std::exception& e) {
        LogHelper::LogDebug("Error playing sfx: " + name + " " + e.what());
    }
}

}  // namespace kvl
