// quorvel-contentcheck CONTENT_DIR [--source SRC_DIR] [--pending FILE]:
// checks the assembled content folder and prints one line a fault
// ("file:line: what"), the pieces still pending, then a summary. Exit code 0
// when nothing is wrong, 1 otherwise, 2 on bad usage.

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "contentcheck/content_check.h"
#include "platform/base/files.h"

// Reads the arguments, runs the check once and prints its result. Usage errors and unreadable
// input go to stderr and return 2 before any check starts, so a script can tell them from faults
// in the content.
int main(int argc, char** argv) {
    std::filesystem::path content;
    std::filesystem::path source;
    std::filesystem::path pendingFile;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last, without its value, matches neither option branch and ends in the
        // usage message, as does a second folder.
        if (arg == "--source" && i + 1 < argc)
            source = argv[++i];
        else if (arg == "--pending" && i + 1 < argc)
            pendingFile = argv[++i];
        else if (content.empty() && !arg.starts_with("--"))
            content = arg;
        else {
            fmt::print(
                stderr,
                "usage: quorvel-contentcheck CONTENT_DIR [--source SRC_DIR] [--pending FILE]\n");
            return 2;
        }
    }
    if (content.empty() || !std::filesystem::is_directory(content)) {
        fmt::print(stderr, "quorvel-contentcheck: '{}' is no content folder\n", content.string());
        return 2;
    }
    qv::contentcheck::PendingList pending;
    if (!pendingFile.empty()) {
        const auto text = qv::readFileText(pendingFile);
        // An unreadable list stops the run; going on without it would report each pending piece as
        // a fault.
        if (!text) {
            fmt::print(stderr, "quorvel-contentcheck: cannot read '{}'\n", pendingFile.string());
            return 2;
        }
        // The file name is passed along so that findings about stale entries point into the list.
        pending = qv::contentcheck::PendingList::parse(pendingFile.string(), *text);
    }
    const qv::contentcheck::ContentFiles files(content);
    const auto result = qv::contentcheck::checkContent(files, source, pending);
    for (const auto& f : result.findings.all()) fmt::print("{}\n", f.text());
    for (const auto& f : result.pending) fmt::print("pending: {}\n", f.text());
    if (!result.soundsChecked)
        fmt::print("note: no sound effect is built yet, so sound names were not checked\n");
    fmt::print("{} problems in the content, {} pieces pending ({} charts checked)\n",
               result.findings.all().size(), result.pending.size(), result.charts);
    // Pending pieces do not affect the exit code: three pending and no findings still return 0.
    return result.findings.empty() ? 0 : 1;
}
