#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/consts/ZTConsts.h"
#include "core/saves/JsonMembers.h"
#include "rules/cards/GameCardEquipment.h"
#include "rules/cards/GameCardItem.h"

namespace kvl {

// One merchant's current stock, kept in the save slot so that a shop offers the same goods until the
// merchant rules renew them. Its identity is the merchant id.
class MerchantStatus {
public:
    std::string MerchantId;  // a new GUID at construction; the scene's merchant id replaces it
    ZTConsts::MerchantTypes MerchantType = ZTConsts::MerchantTypes::Underworld1;
    std::string LocationId;
    std::string QuestId;  // the quest during which the stock was made
    int HeroLevel = 0;    // the hero's level when the stock was made
    std::vector<std::shared_ptr<GameCardEquipment>> Equipments;
    std::vector<std::shared_ptr<GameCardItem>> Items;

    /// A merchant with a new GUID as its id and empty stock lists.
    MerchantStatus();

    /// After loading: initialises every card of the stock.
    void Init();
    /// Takes one unit of the equal consumable out of the stock; the entry goes at 0 or less.
    void RemoveItem(const std::shared_ptr<GameCardItem>& item);

    /// Same merchant id.
    bool Equals(const MerchantStatus& other) const { return MerchantId == other.MerchantId; }
    /// The same test over references that may be null: a null equals only a null.
    static bool Equals(const std::shared_ptr<MerchantStatus>& a, const std::shared_ptr<MerchantStatus>& b);
    /// The hash of the merchant id.
    std::size_t GetHashCode() const { return std::hash<std::string>{}(MerchantId); }

    friend bool operator==(const MerchantStatus& a, const MerchantStatus& b) { return a.Equals(b); }

    KVL2_JSON_RECORD(MerchantStatus, KVL2_KEY(MerchantId, "i"), KVL2_KEY(MerchantType, "t"),
                     KVL2_KEY(LocationId, "lid"), KVL2_KEY(QuestId, "qid"), KVL2_KEY(HeroLevel, "clvl"),
                     KVL2_KEY(Equipments, "me"), KVL2_KEY(Items, "mi"))
};

}  // namespace kvl

template <>
struct std::hash<kvl::MerchantStatus> {
    std::size_t operator()(const kvl::MerchantStatus& merchant) const noexcept { return merchant.GetHashCode(); }
};
