#pragma once

#include <string>

namespace qv {

// Opens the address in the desktop's browser (xdg-open, run without a shell
// so the address is one argument and nothing else). False when it cannot be
// started.
bool openInBrowser(const std::string& url);

}  // namespace qv
