#pragma once

namespace kvl {

// The casting chances of an enemy's spell. One record is shared by the spell card and its casting copies, so
// the chance an enemy loses by casting stays lost.
class EnemySpellStats {
public:
    int EnemiesPctToHave = 0;      // chance that an enemy of the kind keeps the spell; negative keeps it always
    int CastPct = 0;               // current chance to cast
    int CastPctRemovedPerUse = 0;  // drop of CastPct per cast
    int CastPctMin = 0;            // floor of CastPct

    /// A record with the four values in field order; CastPct starts at the initial chance.
    EnemySpellStats(int enemiesPctToHave, int castPct, int castPctRemovedPerUse, int castPctMin)
        : EnemiesPctToHave(enemiesPctToHave),
          CastPct(castPct),
          CastPctRemovedPerUse(castPctRemovedPerUse),
          CastPctMin(castPctMin) {}
};

}  // namespace kvl
