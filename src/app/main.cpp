// quorvel: the game.

#include <cstdio>

#include "app/app.h"
#include "app/app_options.h"
#include "flow/global_func.h"
#include "flow/main_script.h"
#include "platform/base/log.h"
#include "platform/sdk/device_links.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = qv::parseAppOptions(argc, argv, error);
    // Bad usage exits with 2, which keeps it apart from the 1 of a failed start.
    if (!options) {
        std::fprintf(stderr, "quorvel: %s\n%s", error.c_str(), qv::appUsage("quorvel").c_str());
        return 2;
    }
    // Help and version answer before App::create, so neither needs a game that can start; with
    // both given, help wins.
    if (options->help) {
        std::fputs(qv::appUsage("quorvel").c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("quorvel %s\n", QV_VERSION);
        return 0;
    }
    auto app = qv::App::create(*options, qv::AppMode{}, error);
    if (!app) {
        qv::log::error("Quorvel cannot start: {}", error);
        return 1;
    }
    // Both handlers are in place before the first frame() call, so code run by a frame finds them
    // set.
    qv::game::GlobalFunc::platformLinks().openUrl = [](const std::string& url) {
        qv::sdk::openInBrowser(url);
    };
    // The first argument is ignored; sharing here means copying the text to the clipboard.
    qv::game::GlobalFunc::platformLinks().share = [](const std::string&, const std::string& text) {
        qv::sdk::copyToClipboard(text);
    };
    while (app->frame()) {
    }
    // An exit code set by the app outranks the start-up check below.
    if (auto code = app->exitCode()) return *code;
    // A start-up that stopped on an error ends non-zero however the window closes.
    const auto* script = qv::game::MainScript::existing();
    return script && script->StartupError() ? qv::game::MainScript::kStartupFailedExitCode : 0;
}
