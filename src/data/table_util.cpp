/*
 * Splits list cells on "|" and reads single entries from them.
 */
#include "data/table_util.h"

#include <climits>

#include "platform/base/log.h"
#include "platform/base/number_format.h"
#include "platform/base/text.h"

namespace qv::game {

std::vector<int> TableUtil::IntArray(std::string_view val) {
    std::vector<int> out;
    for (const std::string& entry : split(val, '|'))
        out.push_back(parseInt(trim(entry)).value_or(0));
    return out;
}

std::vector<std::string> TableUtil::StringArray(std::string_view val) {
    return split(val, '|');
}

int TableUtil::UnlockNumAt(std::string_view val, int i) {
    const std::vector<int> nums = IntArray(val);
    // Tested before the cast, which would turn a negative i into a huge index. For "5|10", i = 1
    // gives 10 and i = 2 gives INT_MAX.
    if (i < 0 || i >= static_cast<int>(nums.size())) {
        log::error("wrong unlock number");
        return INT_MAX;
    }
    return nums[static_cast<std::size_t>(i)];
}

}  // namespace qv::game
