/*
 * Answers queries over the shop rows: by type, by product, by group id, and skins by body
 * position. A row names its product as text, which is parsed to a number to reach the weapon or
 * skin table. The query results are pointers into mItemArray, not copies.
 */
#include "data/shop_data.h"

#include <array>
#include <tuple>

#include "data/shop_skin_data.h"
#include "data/weapon_data.h"
#include "platform/base/number_format.h"

namespace qv::game {
namespace {

constexpr std::array<EnumMember, 4> kShopDataTypes = {
    {{"character", 0}, {"equipment", 1}, {"diamond", 2}, {"revecoin", 3}}};

const WeaponData* weaponOf(const ShopData& row) {
    // Gives null both when productID is not a number and when no weapon has that id. The qualified
    // call selects the base class's GetItem, whatever WeaponDataManager itself declares under that
    // name.
    const auto id = parseInt(row.productID);
    return id ? WeaponDataManager::Instance().TableManager<WeaponData, WeaponDataManager>::GetItem(
                    *id)
              : nullptr;
}

}  // namespace

const EnumInfo& tableEnumInfo(ShopDataType) {
    static const EnumInfo info{"ShopDataType", kShopDataTypes};
    return info;
}

const TableFields<ShopData>& ShopData::Fields() {
    static const auto fields = TableFields<ShopData>()
                                   .field("dataType", &ShopData::dataType)
                                   .field("id", &ShopData::id)
                                   .field("productID", &ShopData::productID);
    return fields;
}

// Compares by group, then by weapon id. A weapon 7 with kListedFirst has key (0, 7) and comes
// before an ordinary weapon 3 with (1, 3). Rows without a weapon share (2, 0), so they come last
// and count as equal.
bool ShopData::EquipmentOrderBefore(const ShopData& a, const ShopData& b) {
    const auto key = [](const ShopData& row) {
        const WeaponData* weapon = weaponOf(row);
        if (!weapon) return std::tuple(2, 0);
        return std::tuple(weapon->UnlockType == WeaponData::kListedFirst ? 0 : 1, weapon->Id);
    };
    return key(a) < key(b);
}

shopDataManager::shopDataManager() : TableManager("ShopData") {
    // The base constructor has run by now, so this indexes the rows it left in mItemArray.
    // try_emplace keeps the first entry: if rows 3 and 8 share an id, it maps to 3.
    for (std::size_t i = 0; i < mItemArray.size(); ++i)
        mshopGroups.try_emplace(mItemArray[i].id, i);
}

std::vector<const ShopData*> shopDataManager::GetShopDataByType(ShopDataType type) const {
    std::vector<const ShopData*> rows;
    for (const ShopData& row : mItemArray)
        if (row.dataType == type) rows.push_back(&row);
    return rows;
}

std::vector<const ShopData*> shopDataManager::GetSkinByPart(int type) const {
    std::vector<const ShopData*> rows;
    const ShopSkinDataManager& skins = ShopSkinDataManager::Instance();
    for (const ShopData& row : mItemArray) {
        if (row.dataType != ShopDataType::character) continue;
        const auto productId = parseInt(row.productID);
        if (!productId) continue;
        // A character row whose product is not a number or has no skin row is left out without a
        // message.
        const ShopSkinData* skin = skins.GetItem(*productId);
        if (skin && skin->position == type) rows.push_back(&row);
    }
    return rows;
}

const ShopData* shopDataManager::GetShopDataByProductId(std::string_view productId) const {
    // Compares the text, not the number, so "07" does not find "7"; the first match in file order
    // wins.
    for (const ShopData& row : mItemArray)
        if (row.productID == productId) return &row;
    return nullptr;
}

const ShopData* shopDataManager::GetFirstOfId(int id) const {
    const auto it = mshopGroups.find(id);
    // The map holds positions, so it is right only while mItemArray keeps the order it had in the
    // constructor.
    return it == mshopGroups.end() ? nullptr : &mItemArray[it->second];
}

}  // namespace qv::game
