// The registrations of the characters' scene markers and scripted characters, so that descriptions can
// carry them.

#include "characters/npc/CharPlaceholder.h"
#include "characters/npc/DialogueCharPlaceholder.h"
#include "characters/npc/NpcAlliesController.h"
#include "characters/npc/NpcAllyController.h"
#include "characters/npc/NpcEndGameCharacter.h"
#include "characters/npc/NpcFightManagerController.h"
#include "characters/npc/NpcFinalController.h"
#include "characters/npc/NpcMerchantController.h"
#include "characters/npc/NpcPointsResetController.h"
#include "characters/npc/NpcRescuableController.h"
#include "characters/npc/NpcSimpleController.h"
#include "core/consts/EnumTraits.h"
#include "core/consts/ZTConstsContent.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescribedFields.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(CharPlaceholder);
// Each entry ties a name to a member. Renaming the member in C++ leaves the described name alone,
// while changing the string changes the name that descriptions have to use.
KVL2_DESCRIBED_FIELDS(CharPlaceholder, fields) {
    fields.Field("IsAlly", &CharPlaceholder::IsAlly).Field("Placeholder", &CharPlaceholder::Placeholder);
}
KVL2_REGISTER_COMPONENT(DialogueCharPlaceholder);
// This type derives from Behaviour and not from CharPlaceholder, so it lists the same two fields
// itself.
KVL2_DESCRIBED_FIELDS(DialogueCharPlaceholder, fields) {
    fields.Field("IsAlly", &DialogueCharPlaceholder::IsAlly)
        .Field("Placeholder", &DialogueCharPlaceholder::Placeholder);
}

KVL2_REGISTER_COMPONENT(NpcSimpleController);
// The merchant, rescuable, ally, respec and fight manager descriptions take in this list through
// Inherit, so a field added here reaches them as well.
KVL2_DESCRIBED_FIELDS(NpcSimpleController, fields) {
    using C = NpcSimpleController;
    fields.Field("SpeakTrigger", &C::SpeakTrigger)
        .Field("CharacterCode", &C::CharacterCode)
        .Field("CharSkeletonScale", &C::CharSkeletonScale)
        .Field("CharPortraitCameraPosition", &C::CharPortraitCameraPosition)
        .Field("IdleCutsceneOnStart", &C::IdleCutsceneOnStart);
}
KVL2_REGISTER_COMPONENT(NpcMerchantController);
KVL2_DESCRIBED_FIELDS(NpcMerchantController, fields) {
    using C = NpcMerchantController;
    // An enum member goes through Enum with the table of its entries, which must be the table of
    // the member's own type. MerchantType holds Underworld1 until something else is set.
    fields.Inherit<NpcSimpleController>()
        .Field("MerchantId", &C::MerchantId)
        .Enum("MerchantType", &C::MerchantType, EnumEntries<ZTConsts::MerchantTypes>())
        .Field("HeroPlaceholder", &C::HeroPlaceholder)
        .Field("AllyPlaceholder", &C::AllyPlaceholder)
        .Field("VehicleSpawnPosition", &C::VehicleSpawnPosition);
}
KVL2_REGISTER_COMPONENT(NpcRescuableController);
KVL2_DESCRIBED_FIELDS(NpcRescuableController, fields) {
    using C = NpcRescuableController;
    // The type and the variant of the ally are two different enums, so each gets its own table.
    fields.Inherit<NpcSimpleController>()
        .Field("QuestCounterId", &C::QuestCounterId)
        .Field("EscapeSceneObject", &C::EscapeSceneObject)
        .Field("IsConvertedToAlly", &C::IsConvertedToAlly)
        .Enum("ConvertToAllyType", &C::ConvertToAllyType, EnumEntries<ZTConsts::CharacterTypes>())
        .Enum("ConvertToAllyVariant", &C::ConvertToAllyVariant, EnumEntries<ZTConsts::CharacterVariants>());
}
KVL2_REGISTER_COMPONENT(NpcAllyController);
KVL2_DESCRIBED_FIELDS(NpcAllyController, fields) {
    // Uses the same CharacterTypes table as ConvertToAllyType above, so both fields accept the
    // same entries.
    fields.Inherit<NpcSimpleController>().Enum("AllyType", &NpcAllyController::AllyType,
                                               EnumEntries<ZTConsts::CharacterTypes>());
}
KVL2_REGISTER_COMPONENT(NpcRespecController);
KVL2_DESCRIBED_FIELDS(NpcRespecController, fields) {
    // The two placeholders are repeated here because only the simple character's fields are
    // inherited, not the merchant's.
    fields.Inherit<NpcSimpleController>()
        .Field("HeroPlaceholder", &NpcRespecController::HeroPlaceholder)
        .Field("AllyPlaceholder", &NpcRespecController::AllyPlaceholder);
}
KVL2_REGISTER_COMPONENT(NpcFightManagerController);
// Adds nothing of its own, but the description is still needed to bring in the inherited fields.
KVL2_DESCRIBED_FIELDS(NpcFightManagerController, fields) { fields.Inherit<NpcSimpleController>(); }

KVL2_REGISTER_COMPONENT(NpcAlliesController);
KVL2_DESCRIBED_FIELDS(NpcAlliesController, fields) {
    using C = NpcAlliesController;
    // Nothing is inherited, as this controller is a plain Behaviour and not a simple character.
    // The allies entry is a whole vector of references, given in the same way as a single one.
    fields.Field("trigger", &C::trigger)
        .Field("HeroPlaceholder", &C::HeroPlaceholder)
        .Field("AllyPlaceholder", &C::AllyPlaceholder)
        .Field("allies", &C::allies);
}
KVL2_REGISTER_COMPONENT(NpcFinalController);
KVL2_DESCRIBED_FIELDS(NpcFinalController, fields) {
    // FixedOption has an effect only while UseFixedOption is true; otherwise Start draws the
    // option.
    fields.Field("UseFixedOption", &NpcFinalController::UseFixedOption)
        .Field("FixedOption", &NpcFinalController::FixedOption);
}
KVL2_REGISTER_COMPONENT(NpcEndGameCharacter);
KVL2_DESCRIBED_FIELDS(NpcEndGameCharacter, fields) {
    using C = NpcEndGameCharacter;
    // Awake tests IsIdle, then IsIdle2, then IsSitting, and the first true one wins. Immediate and
    // MinAnimationIndex matter only when all three are false.
    fields.Field("IsIdle", &C::IsIdle)
        .Field("IsIdle2", &C::IsIdle2)
        .Field("IsSitting", &C::IsSitting)
        .Field("Immediate", &C::Immediate)
        .Field("MinAnimationIndex", &C::MinAnimationIndex);
}

}  // namespace kvl
