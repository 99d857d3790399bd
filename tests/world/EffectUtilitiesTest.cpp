#include <memory>
#include <string>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "WorldSceneFixture.h"
#include "core/context/ZTGameContext.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/materials/Material.h"
#include "engine/render/materials/Shader.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/Resources.h"
#include "rules/cards/GameCardSpellParticle.h"
#include "world/effects/BloodEffectBase.h"
#include "world/effects/GameUtils.h"
#include "world/level/IconsDatabase.h"
#include "world/level/PreLoadEnemy.h"
#include "world/weapons/WeaponController.h"

namespace kvl::testing {
namespace {

class EffectUtilitiesTest : public EngineTest {
protected:
    StateGuard guard_;

    static Renderer& Model(GameObject& parent, const std::string& name, const char* shader) {
        auto& renderer = parent.AddChild(name).AddComponent<MeshRenderer>();
        renderer.set_sharedMaterial(std::make_shared<Material>(Shader::Find(shader)));
        return renderer;
    }
    static std::string ShaderOf(Renderer& renderer) { return renderer.sharedMaterial()->shader()->name(); }
};

// Guards the dying model's shader swap: the listed diffuse, specular, standard and cut-out shaders and any
// "toon" one dissolve, others keep theirs, an inactive part is left alone, and the shared material is untouched.
TEST_F(EffectUtilitiesTest, DissolveSwapsOnlyTheListedShadersOfActiveParts) {
    Shader::Register("Mobile/Unlit");
    GameObject& body = GameObject::Create("Body");
    struct Case {
        const char* shader;
        bool dissolves;
    };
    const Case cases[] = {{"Mobile/Diffuse", true}, {"Mobile/BumpedSpecularColor", true},
                          {"Standard", true},       {"Legacy Shaders/Transparent/Cutout/Diffuse", true},
                          {"Toon/Lit", true},       {"Mobile/Unlit", false},
                          {"Unlit/Texture", false}};
    std::vector<Renderer*> parts;
    for (const Case& c : cases) parts.push_back(&Model(body, c.shader, c.shader));
    Renderer& hidden = Model(body, "Hidden", "Mobile/Diffuse");
    hidden.gameObject().SetActive(false);
    std::shared_ptr<const Material> shared = parts[0]->sharedMaterial();

    GameUtils::ApplyMobileDissolveShader(body);
    for (std::size_t i = 0; i < parts.size(); ++i)
        EXPECT_EQ(ShaderOf(*parts[i]), cases[i].dissolves ? "Mobile/Dissolve" : cases[i].shader) << cases[i].shader;
    EXPECT_EQ(ShaderOf(hidden), "Mobile/Diffuse");
    EXPECT_EQ(shared->shader()->name(), "Mobile/Diffuse");
}

// Guards the light-probe switch (inactive parts too, so a model shown later is lit alike) and the weapon-shaped
// emission: every system of the effect emits from the weapon's mesh, and an effect without a mesh stays as it is.
TEST_F(EffectUtilitiesTest, BlendProbesAndParticleShapesFollowTheWeapon) {
    GameObject& body = GameObject::Create("Body");
    Renderer& shown = Model(body, "Shown", "Standard");
    Renderer& hidden = Model(body, "Hidden", "Standard");
    hidden.gameObject().SetActive(false);
    shown.lightProbeUsage = hidden.lightProbeUsage = LightProbeUsage::Off;
    GameUtils::SetBlendProbes(body);
    EXPECT_EQ(shown.lightProbeUsage, LightProbeUsage::BlendProbes);
    EXPECT_EQ(hidden.lightProbeUsage, LightProbeUsage::BlendProbes);

    GameObject& effect = GameObject::Create("Effect");
    auto& root = effect.AddComponent<ParticleSystem>();
    auto& child = effect.AddChild("Sparks").AddComponent<ParticleSystem>();
    GameObject& bare = GameObject::Create("NoMesh");
    GameUtils::UpdateParticleShapeMesh(effect, bare);
    EXPECT_EQ(root.shape.shapeType, ParticleSystemShapeType::Cone);

    GameObject& weapon = GameObject::Create("Weapon");
    auto& blade = weapon.AddChild("Blade").AddComponent<MeshRenderer>();
    GameUtils::UpdateParticleShapeMesh(effect, weapon);
    for (ParticleSystem* system : {&root, &child}) {
        EXPECT_EQ(system->shape.shapeType, ParticleSystemShapeType::MeshRenderer);
        EXPECT_EQ(system->shape.meshRenderer.get(), &blade);
    }
}

// Guards the random hit point: the character's hit range (whole tenths, upper bound excluded) or 0.5/0.6 of its
// height, the horizontal draws only when asked, and a collider deciding the height for every kind it knows.
TEST_F(EffectUtilitiesTest, LocalHitPositionFromCharacterThenCollider) {
    auto& rnd = ZTGameContext::Rnd;
    GameObject& plain = GameObject::Create("Plain");
    auto& character = plain.AddComponent<TestFighter>();
    character.ColliderHeight = 2;
    rnd.Script({1});
    EXPECT_EQ(GameUtils::GetLocalHitPosition(plain, false), Vector3(0, 1.2f, 0));
    character.HitYRange = {0.3f, 0.8f};
    rnd.Script({-3, 3, 7});
    EXPECT_EQ(GameUtils::GetLocalHitPosition(plain, true), Vector3(-0.3f, 2 * 0.7f, 0.3f));
    rnd.Script({8});
    EXPECT_THROW(GameUtils::GetLocalHitPosition(plain, false), std::logic_error);  // 0.8 is outside the range
    rnd.Seed(1);

    struct Case {
        const char* collider;
        float size;
        int half;  // 0: 0.5, 1: 0.6
        float y;
    };
    for (const Case& c : {Case{"box", 1.5f, 0, 0.75f}, Case{"capsule", 2, 1, 1.2f}, Case{"sphere", 0.4f, 0, 0.4f}}) {
        GameObject& target = GameObject::Create(c.collider);
        target.AddComponent<TestFighter>().ColliderHeight = 4;
        if (std::string(c.collider) == "box") target.AddComponent<BoxCollider>().set_size({1, c.size, 1});
        if (std::string(c.collider) == "capsule") target.AddComponent<CapsuleCollider>().set_height(c.size);
        if (std::string(c.collider) == "sphere") target.AddComponent<SphereCollider>().set_radius(c.size);
        rnd.Script({0, 0, 0, 2, 1, c.half == 0 ? 0.0 : 1.0});
        EXPECT_EQ(GameUtils::GetLocalHitPosition(target, true), Vector3(0.2f, c.y, 0.1f)) << c.collider;
    }
    EXPECT_EQ(rnd.ScriptedLeft(), 0u);
}

// Guards the records nothing builds yet: an enemy to preload is one value by type and variant (a set keeps it
// once), and an icons database answers by index and by image name, with nothing for a name or index it lacks.
TEST_F(EffectUtilitiesTest, RecordsCompareAndLookUp) {
    using T = ZTConsts::CharacterTypes;
    using V = ZTConsts::CharacterVariants;
    std::unordered_set<PreLoadEnemy> enemies{{T::FantasyGoblin, V::warrior},
                                             {T::FantasyGoblin, V::warrior},
                                             {T::FantasyGoblin, V::wizard},
                                             {T::FantasySkeleton, V::warrior}};
    EXPECT_EQ(enemies.size(), 3u);
    EXPECT_NE((PreLoadEnemy{T::FantasyGoblin, V::warrior}), (PreLoadEnemy{T::FantasySkeleton, V::warrior}));

    auto icons = IconsDatabase::Parse(nlohmann::json::parse(
        R"({"EditorPath": "Icons", "items": [{"Icon": {"name": "sword", "size": [64, 64]}}, {"Icon": null}]})"));
    ASSERT_EQ(icons->items.size(), 2u);
    EXPECT_EQ(icons->EditorPath, "Icons");
    ASSERT_TRUE(icons->GetByImageName("sword"));
    EXPECT_EQ(icons->GetByImageName("sword"), icons->Get(0)->Icon);
    EXPECT_EQ(icons->GetByImageName("shield"), nullptr);
    EXPECT_EQ(icons->Get(1)->Icon, nullptr);
    EXPECT_EQ(icons->Get(2), nullptr);
    EXPECT_EQ(icons->Get(-1), nullptr);
}

// A fighter whose blood is green.
class GreenBlooded : public TestFighter {
public:
    Color BloodColor() const override { return Color(0, 1, 0, 1); }
};

class BloodTintTest : public WorldSceneTest {};

// Guards the blood tint: an organic burst from the pool takes the target's blood colour, a mechanical one keeps its
// own, and a burst reused for a red-blooded target turns red again.
TEST_F(BloodTintTest, OrganicBurstsTakeTheTargetsBloodColour) {
    GameObject& alien = GameObject::Create("Alien");
    auto& green = alien.AddComponent<GreenBlooded>();
    auto startColor = [](GameObject* burst) { return burst->GetComponent<ParticleSystem>()->main.startColor; };

    GameObject* organic = pool->GetBloodEffect("Particles/Hit/", "BloodEffect1");
    ASSERT_NE(organic, nullptr);
    organic->GetComponent<BloodEffectBase>()->Initialize(green);
    engine.RunFrames(1);
    EXPECT_EQ(startColor(organic), Color(0, 1, 0, 1));

    engine.RunFor(1.5f);
    GameObject* again = pool->GetBloodEffect("Particles/Hit/", "BloodEffect1");
    ASSERT_EQ(again, organic);
    again->GetComponent<BloodEffectBase>()->Initialize(*first);
    engine.RunFrames(1);
    Color red = first->BloodColor();
    EXPECT_EQ(startColor(again), Color(red.r, red.g, red.b, 1));  // the burst's own alpha stays

    ZTContext::CurrentEnvironment = ZTConsts::Environments::SciFi;
    pool->InitalizePool(false);
    GameObject* mech = pool->GetBloodEffect("Particles/Hit/", "MechBloodEffect1");
    ASSERT_NE(mech, nullptr);
    mech->GetComponent<BloodEffectBase>()->Initialize(green);
    engine.RunFrames(1);
    EXPECT_EQ(startColor(mech), Color(1, 1, 1, 1));
}

KVL2_TEMPLATE("Particles/Spells/TestSpark", [](GameObject& root) { root.AddComponent<ParticleSystem>(); });

// Spell particles spawned on the world's fighters, with the log lines caught.
class SpellPlacementTest : public WorldSceneTest {
protected:
    using At = GameCardSpellTypes::ParticlePositions;
    SpellPlacementTest() {
        token_ =
            Debug::LogMessageReceived().Subscribe([this](LogType, const std::string& line) { lines_.push_back(line); });
    }
    ~SpellPlacementTest() override { token_.Unsubscribe(); }

    // The spawn clears a clip handed to an entry, so the list it is given lives here.
    std::vector<GameCardSpellParticle>& Entry(At at, float scale = 0, std::string name = "TestSpark") {
        entries_ = {GameCardSpellParticle(std::move(name), false, at, scale, false)};
        return entries_;
    }
    int Logged(const std::string& text) const {
        int n = 0;
        for (const auto& line : lines_) n += line.find(text) != std::string::npos;
        return n;
    }
    /// A weapon in the fighter's hand with a blade mesh, and its tip when asked.
    static WeaponController& Arm(CharBaseController& fighter, bool withTip) {
        GameObject& sword = fighter.gameObject().AddChild("Sword");
        sword.transform().set_localPosition({0.4f, 1.2f, 0.3f});
        sword.AddChild("Blade").AddComponent<MeshRenderer>();
        auto& weapon = sword.AddComponent<WeaponController>();
        if (withTip) {
            GameObject& tip = sword.AddChild("TIP");
            tip.transform().set_localPosition({0, 0.9f, 0});
            weapon.Tip = &tip.transform();
        }
        fighter.WeaponVisual = &weapon;
        return weapon;
    }

    std::vector<GameCardSpellParticle> entries_;
    std::vector<std::string> lines_;
    EventToken token_;
};

// Guards the weapon-borne caster effects: a tip effect rides the weapon's "TIP" (and follows a swing), a weapon
// effect sits at the character's root and streams off the blade, and without a weapon or its tip nothing is made
// (the missing tip logged) while the other positions still place by the collider.
TEST_F(SpellPlacementTest, TipAndWeaponEffectsRideTheWeapon) {
    EXPECT_TRUE(GameUtils::CreateSpellEffects(Entry(At::TipWeapon), caster).empty());
    EXPECT_TRUE(GameUtils::CreateSpellEffects(Entry(At::Weapon), caster).empty());
    EXPECT_EQ(Logged("Could not find weapon Tip to spawn the caster effects"), 1);
    EXPECT_TRUE(GameUtils::CreateSpellEffects(Entry(At::Feet, 0, "*"), caster).empty());
    EXPECT_EQ(Logged("SPELL EFFECT NOT FOUND: *"), 1);

    WeaponController& tipless = Arm(*first, false);
    EXPECT_TRUE(GameUtils::CreateSpellEffects(Entry(At::TipWeapon), first).empty());
    EXPECT_EQ(Logged("Could not find weapon Tip to spawn the caster effects"), 2);
    std::vector<GameObject*> streaming = GameUtils::CreateSpellEffects(Entry(At::Weapon, 2), first);
    ASSERT_EQ(streaming.size(), 1u);
    EXPECT_EQ(streaming[0]->transform().parent(), &first->transform());
    EXPECT_EQ(streaming[0]->transform().localPosition(), Vector3::zero);
    EXPECT_EQ(streaming[0]->transform().localScale(), Vector3(2, 2, 2));
    auto* system = streaming[0]->GetComponent<ParticleSystem>();
    EXPECT_EQ(system->shape.shapeType, ParticleSystemShapeType::MeshRenderer);
    EXPECT_EQ(system->shape.meshRenderer.get(),
              tipless.transform().Find("Blade")->gameObject().GetComponent<MeshRenderer>());

    WeaponController& armed = Arm(*caster, true);
    std::vector<GameObject*> glow = GameUtils::CreateSpellEffects(Entry(At::TipWeapon, 1), caster);
    ASSERT_EQ(glow.size(), 1u);
    EXPECT_EQ(glow[0]->transform().parent(), armed.Tip.get());
    EXPECT_EQ(glow[0]->transform().localScale(), Vector3(1, 1, 1));
    armed.transform().set_localPosition({-0.4f, 1.5f, 0.6f});  // the swing carries the effect along
    EXPECT_LT(Vector3::Distance(glow[0]->transform().position(), armed.Tip->position()), 1e-4f);
    EXPECT_LT(Vector3::Distance(glow[0]->transform().position(), Vector3(-0.4f, 2.4f, 0.6f)), 1e-4f);

    std::vector<GameObject*> crown = GameUtils::CreateSpellEffects(Entry(At::TopOfHead), first);
    ASSERT_EQ(crown.size(), 1u);
    EXPECT_LT(Vector3::Distance(crown[0]->transform().position(), Vector3(0, 2.1f, 5)), 1e-4f);
}

// A blast with a hum of its own.
KVL2_TEMPLATE("Particles/Explosions/TestBlast", [](GameObject& root) {
    root.AddChild("BlastCore");
    auto& source = root.AddComponent<AudioSource>();
    source.playOnAwake = false;  // started by the effect's preparation, if at all
    source.set_clip(AudioClip::Create("BlastHum", 1));
});

// Guards against a template handed to an entry losing to its name ("*" names none), a clip handed over for one
// hit sounding again with a later show of the same list or lingering on an entry that made nothing, and a muted
// entry sounding at all.
TEST_F(SpellPlacementTest, AnEntrysOwnTemplateWinsAndItsClipSoundsOnce) {
    GameObject* blast = Resources::Load("Particles/Explosions/TestBlast");
    ASSERT_NE(blast, nullptr);
    const auto clip = AudioClip::Create("HitBlast", 1);
    auto heard = [](GameObject& copy) -> std::string {
        const auto* source = copy.GetComponentInChildren<AudioSource>(true);
        return source && source->isPlaying() && source->clip() ? source->clip()->path : "";
    };

    std::vector<GameCardSpellParticle>& entries = Entry(At::Feet, 0, "*");
    entries[0].EffectPrefab = blast;
    struct Case {
        const char* name;
        bool handedClip, muted;
        std::string heard;
    };
    for (const Case& c :
         {Case{"the hit's clip", true, false, "HitBlast"},
          Case{"the clip was used: the blast's own", false, false, "BlastHum"}, Case{"muted", false, true, ""}}) {
        SCOPED_TRACE(c.name);
        if (c.handedClip) entries[0].EffectAudio = clip;
        entries[0].NoAudio = c.muted;
        std::vector<GameObject*> shown = GameUtils::CreateSpellEffects(entries, first);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(shown[0]->transform().Find("BlastCore"), nullptr);
        EXPECT_EQ(heard(*shown[0]), c.heard);
        EXPECT_EQ(entries[0].EffectAudio, nullptr);
    }
    entries[0].NoAudio = false;
    entries[0].EffectAudio = clip;
    std::vector<GameObject*> atPoint = GameUtils::CreateSpellEffectsNoTarget(entries, first->transform());
    ASSERT_EQ(atPoint.size(), 1u);
    EXPECT_EQ(heard(*atPoint[0]), "HitBlast");
    EXPECT_EQ(entries[0].EffectAudio, nullptr);
    EXPECT_EQ(Logged("SPELL EFFECT NOT FOUND"), 0);

    // An entry that found its template but had no tip to sit on has had its turn as well.
    std::vector<GameCardSpellParticle>& tipless = Entry(At::TipWeapon);
    tipless[0].EffectAudio = clip;
    EXPECT_TRUE(GameUtils::CreateSpellEffects(tipless, caster).empty());
    EXPECT_EQ(tipless[0].EffectAudio, nullptr);
}

}  // namespace
}  // namespace kvl::testing
