#pragma once
// Every data table of the game is one manager class that owns the parsed rows
// of one table text and finds rows by an integer key:
//
//   class WeaponDataManager : public TableManager<WeaponData, WeaponDataManager> {
//     public:
//       WeaponDataManager() : TableManager("WeaponData") {}
//   };
//   WeaponDataManager::Instance().GetItem(3001);
//
// The table's name is handed to the base by the derived constructor, so the
// base can parse while it is being built and the derived constructor can
// index the rows further. A table that cannot be parsed, or has no rows,
// throws TableError from the constructor: the manager is not made, and the
// next Instance() tries again. Rows never change once the manager is made
// (Reload aside); the rows' saved values live in the preferences.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/singleton.h"
#include "data/table_error.h"
#include "data/table_parser.h"

namespace qv::game {

// A table row.
class ITableItem {
  public:
    virtual ~ITableItem() = default;
    virtual int Key() const = 0;

  protected:
    ITableItem() = default;
    ITableItem(const ITableItem&) = default;
    ITableItem& operator=(const ITableItem&) = default;
};

// A table.
class ITableManager {
  public:
    virtual ~ITableManager() = default;
    // The name of its text ("WeaponData" for "Tables/WeaponData.txt").
    virtual std::string TableName() const = 0;
    // Its rows, in file order.
    virtual std::vector<const ITableItem*> TableData() const = 0;
};

namespace table_detail {
// Logs "Table paser err: <name> is null." and throws the TableError for a
// table that gave no rows.
[[noreturn]] void failNoRows(const std::string& tableName);

// The rows of the named table, in file order; throws as failNoRows.
template <class T>
std::vector<T> parseRows(const std::string& tableName) {
    auto rows = TableParser::Parse<T>(tableName);
    if (!rows) failNoRows(tableName);
    return std::move(*rows);
}

// The rows as the table interface hands them out.
template <class T>
std::vector<const ITableItem*> rowPointers(const std::vector<T>& rows) {
    std::vector<const ITableItem*> pointers;
    pointers.reserve(rows.size());
    for (const T& row : rows) pointers.push_back(&row);
    return pointers;
}
}  // namespace table_detail

template <class T, class U>
class TableManager : public Singleton<U>, public ITableManager {
  public:
    // The row whose key is mapped, or null. Rows with key 0 are never found;
    // of two rows with one key the later is found.
    const T* GetItem(int key) const {
        const auto it = mKeyItemMap.find(key);
        return it == mKeyItemMap.end() ? nullptr : &mItemArray[it->second];
    }
    bool ContainsItem(int key) const { return mKeyItemMap.contains(key); }
    // Every row in file order, also those that are not keyed.
    const std::vector<T>& GetAllItem() const { return mItemArray; }
    int GetAllCount() const { return static_cast<int>(mItemArray.size()); }

    // Parses the text again and re-keys the rows. Pointers to the old rows
    // are invalid afterwards.
    void Reload() {
        mItemArray = parse();
        buildKeyMap();
    }

    std::string TableName() const override { return mTableName; }
    std::vector<const ITableItem*> TableData() const override {
        return table_detail::rowPointers(mItemArray);
    }

  protected:
    explicit TableManager(std::string tableName) : mTableName(std::move(tableName)) {
        mItemArray = parse();
        buildKeyMap();
    }

    std::vector<T> mItemArray;
    std::unordered_map<int, std::size_t> mKeyItemMap;  // key -> index in mItemArray

  private:
    std::vector<T> parse() const { return table_detail::parseRows<T>(mTableName); }
    void buildKeyMap() {
        mKeyItemMap.clear();
        for (std::size_t i = 0; i < mItemArray.size(); ++i) {
            const int key = mItemArray[i].Key();
            if (key != 0) mKeyItemMap[key] = i;
        }
    }

    std::string mTableName;
};

}  // namespace qv::game
