/*
 * Turns a quest id into a finished quest record. A constant table pairs an id with its header
 * values and with the function that writes its rows. The lookup finds the entry, gives the header
 * to a builder and then lets that function add tasks and lines to the same builder. The entries
 * name their successor by id, so a renamed quest has to be changed in both places.
 */
#include <string_view>

#include "core/consts/ZTConsts.h"
#include "data/quests/QuestCatalogue.h"
#include "data/quests/QuestRowBuilder.h"
#include "rules/quests/QuestsHelper.h"

namespace kvl {

namespace {

using Type = ZTConsts::QuestTypes;
using Env = ZTConsts::Environments;

// One quest's header: what the catalogue holds besides its rows.
struct CatalogueEntry {
    // The views point at string literals, which live as long as the program, so an entry owns
    // nothing. An id should appear once: the lookup stops at the first match and a second entry
    // would never be built.
    std::string_view id;
    void (*build)(QuestRowBuilder&);  // the quest's rows
    Type type;
    Env environment;
    int number;
    int sequence;
    std::string_view nextQuestId;  // empty: the quest has no successor
};

// In catalogue order; the primary chain runs through nextQuestId from UND_P01 to FAN_P99.
constexpr CatalogueEntry Catalogue[] = {
    {"UND_P01", BuildUND_P01, Type::Primary, Env::Underworld, 1, 1, "UND_P02"},
    {"UND_P02", BuildUND_P02, Type::Primary, Env::Underworld, 2, 2, "FAN_P03"},
    {"FAN_P03", BuildFAN_P03, Type::Primary, Env::Fantasy, 3, 3, "FAN_P04"},
    {"FAN_P04", BuildFAN_P04, Type::Primary, Env::Fantasy, 4, 4, "FAN_P05"},
    {"FAN_P05", BuildFAN_P05, Type::Primary, Env::Fantasy, 5, 5, "FAN_P06"},
    {"FAN_P06", BuildFAN_P06, Type::Primary, Env::Fantasy, 6, 6, "FAN_P07"},
    {"FAN_P07", BuildFAN_P07, Type::Primary, Env::Fantasy, 7, 7, "FAN_P08"},
    {"FAN_P08", BuildFAN_P08, Type::Primary, Env::Fantasy, 8, 8, "SAM_P01"},
    {"FAN_F09", BuildFAN_F09, Type::Fight, Env::Fantasy, 9, 9, ""},
    {"FAN_A10", BuildFAN_A10, Type::AlternateWorld, Env::Fantasy, 10, 10, ""},
    {"FAN_A11", BuildFAN_A11, Type::AlternateWorld, Env::Fantasy, 11, 11, ""},
    {"SAM_P01", BuildSAM_P01, Type::Primary, Env::Samurai, 1, 12, "PIR_P01"},
    {"SAM_F02", BuildSAM_F02, Type::Fight, Env::Samurai, 2, 13, ""},
    {"PIR_P01", BuildPIR_P01, Type::Primary, Env::Pirate, 1, 14, "PIR_P02"},
    {"PIR_P02", BuildPIR_P02, Type::Primary, Env::Pirate, 2, 15, "WES_P01"},
    {"PIR_F03", BuildPIR_F03, Type::Fight, Env::Pirate, 3, 16, ""},
    {"PIR_A04", BuildPIR_A04, Type::AlternateWorld, Env::Pirate, 4, 17, ""},
    {"WES_P01", BuildWES_P01, Type::Primary, Env::Western, 1, 18, "WES_P02"},
    {"WES_P02", BuildWES_P02, Type::Primary, Env::Western, 2, 19, "MOD_P01"},
    {"MOD_P01", BuildMOD_P01, Type::Primary, Env::Modern, 1, 20, "MOD_P02"},
    {"MOD_P02", BuildMOD_P02, Type::Primary, Env::Modern, 2, 21, "MOD_P03"},
    {"MOD_P03", BuildMOD_P03, Type::Primary, Env::Modern, 3, 22, "MOD_P04"},
    {"MOD_P04", BuildMOD_P04, Type::Primary, Env::Modern, 4, 23, "POS_P01"},
    {"MOD_A05", BuildMOD_A05, Type::AlternateWorld, Env::Modern, 5, 24, ""},
    {"POS_P01", BuildPOS_P01, Type::Primary, Env::PostApo, 1, 25, "SCI_P01"},
    {"SCI_P01", BuildSCI_P01, Type::Primary, Env::SciFi, 1, 26, "SCI_P02"},
    {"SCI_P02", BuildSCI_P02, Type::Primary, Env::SciFi, 2, 27, "SCI_P03"},
    {"SCI_P03", BuildSCI_P03, Type::Primary, Env::SciFi, 3, 28, "DAR_P01"},
    {"DAR_P01", BuildDAR_P01, Type::Primary, Env::Darkness, 1, 29, "DAR_P02"},
    {"DAR_P02", BuildDAR_P02, Type::Primary, Env::Darkness, 2, 30, "FAN_P98"},
    {"FAN_P98", BuildFAN_P98, Type::Primary, Env::Fantasy, 98, 31, "FAN_P99"},
    {"FAN_P99", BuildFAN_P99, Type::Primary, Env::Fantasy, 99, 32, ""},
};

}  // namespace

// The table is scanned from the top. For "FAN_P04" three entries are passed over, the fourth
// supplies Primary, Fantasy, 4, 4 and "FAN_P05", and BuildFAN_P04 adds the rows.
std::shared_ptr<QuestInfo> QuestsHelper::GetQuestInfo(const std::string& questId) {
    QuestRowBuilder builder(questId);
    for (const CatalogueEntry& entry : Catalogue) {
        if (entry.id != questId) continue;
        // The number follows the digits of the id and the sequence follows the place in the table:
        // SAM_P01 has 1 and 12.
        builder.Header(entry.type, entry.environment, entry.number, entry.sequence, entry.nextQuestId);
        entry.build(builder);
        break;
    }
    // An unknown id also ends up here, with a builder that was given the id but neither header nor
    // rows.
    return builder.Finish();
}

}  // namespace kvl
