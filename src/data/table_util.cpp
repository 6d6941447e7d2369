#include "data/table_util.h"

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

}  // namespace qv::game
