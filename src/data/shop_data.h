#pragma once
// The rows the shop lists (a row of "ShopData"): an outfit or a weapon, named
// by its number in digits.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/table_fields.h"
#include "data/table_manager.h"

namespace qv::game {

enum class ShopDataType : int { character = 0, equipment = 1, diamond = 2, revecoin = 3 };
const EnumInfo& tableEnumInfo(ShopDataType);

class ShopData : public ITableItem {
  public:
    ShopDataType dataType = ShopDataType::character;
    int id = 0;
    std::string productID;  // outfit productID or weapon Id, in digits

    static const TableFields<ShopData>& Fields();
    int Key() const override { return id; }

    // The shop's equipment order: weapons listed first (UnlockType 5) before
    // the others, then by weapon id; rows that name no weapon go last. Use
    // with a stable sort.
    static bool EquipmentOrderBefore(const ShopData& a, const ShopData& b);
};

class shopDataManager : public TableManager<ShopData, shopDataManager> {
  public:
    shopDataManager();

    std::vector<const ShopData*> GetShopDataByType(ShopDataType type) const;
    // Outfit rows whose outfit sits in slot `type`, in file order; rows whose
    // productID is no number or names no outfit are left out.
    std::vector<const ShopData*> GetSkinByPart(int type) const;
    const ShopData* GetShopDataByProductId(std::string_view productId) const;
    // The first row of an id (a later row with the same id does not replace it).
    const ShopData* GetFirstOfId(int id) const;

  private:
    std::unordered_map<int, std::size_t> mshopGroups;  // id -> first row index
};

}  // namespace qv::game
