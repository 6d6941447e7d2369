/*
 * Builds the version list's file name from RES_VER, giving "allver-141.ver.txt".
 */
#include "resources/const.h"

#include <fmt/format.h>

namespace qv::game {

std::string Const::FILE_VERSION() {
    return fmt::format("allver{}.ver.txt", RES_VER);
}

}  // namespace qv::game
