#include <string>

#include <gtest/gtest.h>

#include "characters/npc/CharPlaceholder.h"
#include "devtools/scenegen/StandInTemplates.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/GameObject.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/Resources.h"
#include "support/StateGuard.h"
#include "world/weapons/WeaponTrail.h"

namespace kvl::testing {
namespace {

class PlaybookStandInsTest : public StateGuardTest {
protected:
    PlaybookStandInsTest() {
        token_ = Debug::LogMessageReceived().Subscribe([this](LogType type, const std::string& line) {
            if (type == LogType::Warning && line.find("serving the stand-in") != std::string::npos) ++standIns;
            if (type == LogType::Error) ++errors;
        });
    }
    ~PlaybookStandInsTest() override { token_.Unsubscribe(); }

    int standIns = 0;
    int errors = 0;

private:
    EventToken token_;
};

// Guards against stand-ins answering in unit tests (where callers rely on a missing model, weapon, effect or trail
// giving null), against a folder of headless play left without its stand-in, and against a warning per load.
TEST_F(PlaybookStandInsTest, MissingPathsOfTheFourFoldersGetTheirStandInOnlyWhenSwitchedOn) {
    struct Case {
        const char* path;
        const char* part;  // a named part the stand-in must carry, or empty
        bool particle, trail;
    };
    const Case cases[] = {
        {"Characters/Fantasy/Orcs/NoSuchOrc", "HandPosition", false, false},
        {"Equipment/Fantasy/Swords/NoSuchSword_01", "TIP", false, false},
        {"Particles/Spells/NoSuchSpell", "", true, false},
        {"Trails/slash_medium_nosuchelement", "", false, true},
    };
    for (const Case& c : cases) EXPECT_EQ(Resources::Load(c.path), nullptr) << c.path;
    EXPECT_EQ(standIns, 0);

    StandInTemplates::InstallFallbacks();
    for (const Case& c : cases) {
        standIns = 0;
        GameObject* loaded = Resources::Load(c.path);
        ASSERT_NE(loaded, nullptr) << c.path;
        EXPECT_EQ(Resources::Load(c.path), loaded) << c.path;
        EXPECT_EQ(standIns, 1) << c.path;
        if (*c.part) EXPECT_NE(loaded->transform().Find(c.part), nullptr) << c.path;
        if (c.particle) EXPECT_NE(loaded->GetComponent<ParticleSystem>(), nullptr) << c.path;
        if (c.trail) EXPECT_NE(loaded->GetComponent<WeaponTrail>(), nullptr) << c.path;
    }
    // Outside the four folders a missing path stays missing.
    EXPECT_EQ(Resources::Load("Pickable/NoSuchItem"), nullptr);
}

// Guards against a shipped stand-in that fails to load (a typo in a description is only seen on first use in play):
// each loads without an error and carries what its users look for.
TEST_F(PlaybookStandInsTest, ShippedStandInsLoad) {
    struct Case {
        const char* path;
        bool particle, placeholder;
    };
    for (const Case& c :
         {Case{"Particles/Generic/GenericParticle", true, false}, Case{"Particles/Hero/LevelUpEffect", true, false},
          Case{"GameScene/Placeholders/Ally", false, true}, Case{"GameScene/Placeholders/EvokedAlly", false, true}}) {
        GameObject* loaded = Resources::Load(c.path);
        ASSERT_NE(loaded, nullptr) << c.path;
        if (c.particle) {
            auto* particles = loaded->GetComponent<ParticleSystem>();
            ASSERT_NE(particles, nullptr) << c.path;
            EXPECT_FALSE(particles->main.loop) << c.path;
        }
        if (c.placeholder) {
            auto* placeholder = loaded->GetComponent<CharPlaceholder>();
            ASSERT_NE(placeholder, nullptr) << c.path;
            EXPECT_TRUE(placeholder->IsAlly) << c.path;
            EXPECT_EQ(placeholder->Placeholder.get(), &loaded->transform().Find("Placeholder")->gameObject()) << c.path;
        }
    }
    // The music player needs a length to schedule the next track; the scene stand-ins name this clip.
    for (const char* clip :
         {"Sounds/Music/StandIn", "Sounds/Sfx/Game/LevelUp", "Sounds/Sfx/General/ConfirmDialogOpen"}) {
        auto loaded = Resources::Load<AudioClip>(clip);
        ASSERT_TRUE(loaded) << clip;
        EXPECT_GT(loaded->length, 0) << clip;
    }
    EXPECT_EQ(errors, 0);
}

}  // namespace
}  // namespace kvl::testing
