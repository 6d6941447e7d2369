/*
 * Reads a steady clock in seconds; only the difference between two readings has meaning.
 */
#include "ui/open_window.h"

#include <chrono>

namespace qv::game::GlobalFunc::global_func_detail {

double realSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace qv::game::GlobalFunc::global_func_detail
