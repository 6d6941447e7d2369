/*
 * Builds the one-line text of a table failure and carries it with its details in an exception.
 */
#include "data/table_error.h"

#include <fmt/format.h>

namespace qv::game {

std::string TableErrorInfo::message() const {
    std::string out = file.empty() ? std::string("table text") : file;
    // Zero or empty parts are left out.
    if (line > 0) out += fmt::format(" line {}", line);
    if (column > 0) out += fmt::format(", column {}", column);
    if (!field.empty()) out += fmt::format(" ({})", field);
    if (!want.empty()) out += fmt::format(": want {}, got '{}'", want, got);
    if (!reason.empty()) out += fmt::format(": {}", reason);
    return out;
}

// The base is initialized before info_, so the message is built before info is moved from.
TableError::TableError(TableErrorInfo info)
    : std::runtime_error(info.message()), info_(std::move(info)) {}

}  // namespace qv::game
