#pragma once
// The grouped form of a data table (see data/table_manager.h): consecutive
// rows with one key form a group, found by that key.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/singleton.h"
#include "data/table_manager.h"

namespace qv::game {

// A table whose consecutive rows with one key form a group. No table of the
// game uses it yet.
template <class T, class U>
class CollectionTableManager : public Singleton<U>, public ITableManager {
  public:
    // The group of the key (its last group when the key returns later), or null.
    const std::vector<T>* GetCollection(int key) const {
        const auto it = mKeyCollectionMap.find(key);
        return it == mKeyCollectionMap.end() ? nullptr : &mItemCollection[it->second];
    }
    const std::vector<std::vector<T>>& GetAllCollection() const { return mItemCollection; }

    std::string TableName() const override { return mTableName; }
    std::vector<const ITableItem*> TableData() const override {
        return table_detail::rowPointers(mAllItemArray);
    }

  protected:
    explicit CollectionTableManager(std::string tableName) : mTableName(std::move(tableName)) {
        mAllItemArray = table_detail::parseRows<T>(mTableName);
        for (std::size_t i = 0; i < mAllItemArray.size();) {
            const int key = mAllItemArray[i].Key();
            std::vector<T> group;
            while (i < mAllItemArray.size() && mAllItemArray[i].Key() == key)
                group.push_back(mAllItemArray[i++]);
            mKeyCollectionMap[key] = mItemCollection.size();
            mItemCollection.push_back(std::move(group));
        }
    }

    std::vector<T> mAllItemArray;
    std::vector<std::vector<T>> mItemCollection;
    std::unordered_map<int, std::size_t> mKeyCollectionMap;  // key -> index in mItemCollection

  private:
    std::string mTableName;
};

}  // namespace qv::game
