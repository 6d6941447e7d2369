#include "app/system_browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include "platform/base/log.h"

extern char** environ;

namespace qv {

bool openInBrowser(const std::string& url) {
    if (url.empty()) return false;
    std::string program = "xdg-open";
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        log::warn("cannot start {} to open a page", program);
        return false;
    }
    // xdg-open hands over to the browser and returns at once; collect it so
    // no zombie stays behind.
    int status = 0;
    waitpid(child, &status, 0);
    return true;
}

}  // namespace qv
