/*
 * Finds the content folder by probing paths relative to the running executable.
 */
#include "app/content_root.h"

#include <system_error>

namespace qv {
namespace {

std::filesystem::path executableDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // An unreadable link falls back to the working directory.
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

}  // namespace

std::filesystem::path findContentRoot() {
    const auto dir = executableDir();
    for (const auto& candidate : {dir / "content", dir / ".." / "share" / "quorvel" / "content"}) {
        // With an error code, a missing or unreadable candidate counts as absent instead of
        // throwing.
        std::error_code ec;
        if (std::filesystem::is_directory(candidate, ec)) return candidate.lexically_normal();
    }
    return QV_SOURCE_CONTENT_DIR;
}

}  // namespace qv
