/*
 * Pairs a vector that keeps the order with a hash map from name to vector index; entries are never
 * removed singly, so stored indexes stay valid until clear().
 */
#include "resources/res_info_map.h"

namespace qv::game::Resvane {

void ResInfoMap::put(Ptr info) {
    auto [it, added] = index_.try_emplace(info->name, entries_.size());
    if (added)
        entries_.push_back(std::move(info));
    else
        entries_[it->second] = std::move(info);
}

ResInfoMap::Ptr ResInfoMap::find(std::string_view name) const {
    auto it = index_.find(std::string(name));
    return it == index_.end() ? nullptr : entries_[it->second];
}

void ResInfoMap::clear() {
    entries_.clear();
    index_.clear();
}

}  // namespace qv::game::Resvane
