#pragma once
// The files of one group by name, in the order their names were first added:
// replacing an entry keeps its place, so the written lists keep their order.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "resources/res_info.h"

namespace qv::game::Resvane {

class ResInfoMap {
  public:
    using Ptr = std::shared_ptr<ResInfo>;

    // Adds the entry under its name, or replaces the one of that name in place.
    void put(Ptr info);
    Ptr find(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name) != nullptr; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear();

    // In insertion order.
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

  private:
    std::vector<Ptr> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace qv::game::Resvane
