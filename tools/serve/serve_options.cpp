/*
 * Turns the argument list into a ServeOptions in one left-to-right pass, and holds the help text.
 * Options that take a value pull the following argument through one shared lambda, and the numeric
 * ones then go through parseNumber and a range check of their own. The first problem ends the
 * pass: the message goes into error and no options come back, so a caller has to test the result
 * before using it. Whether a folder was given is checked after the pass, because --help may stand
 * anywhere and does without one.
 */
#include "serve_options.h"

#include <charconv>

namespace qv::serve {
namespace {

// The whole text has to be a decimal int: "80x", "", " 80", "+80" and a number too large for int
// all give nullopt. A minus sign is accepted, so callers check the lower bound themselves.
std::optional<int> parseNumber(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Empty items are dropped: "A,,B," gives A and B, and "," gives an empty list.
std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) items.push_back(text.substr(start, end - start));
        // When no comma is left, end is text.size(), so this steps past it and ends the loop: for
        // "A,B" start goes 0, 2, 4.
        start = end + 1;
    }
    return items;
}

}  // namespace

// The defaults are written out as text here, so a changed default in ServeOptions (the port, the
// session length, the game key) has to be changed here too.
std::string serveUsage() {
    return "usage: quorvel-serve DIR [--port N] [--with-versions] [--version N] [--groups A,B]\n"
           "                         [--game-key KEY] [--session-seconds N] [--video-key KEY]\n"
           "                         [--endless PATH] [--unsized PATH] [--stall PATH]\n"
           "                         [--flood-socket]\n"
           "       quorvel-serve --write-versions DIR [--version N] [--groups A,B]\n"
           "Serves DIR on 127.0.0.1 as the resource storage (port 8765 by default, 0: any free\n"
           "port) and prints the resource_url to give the game. --write-versions writes DIR's\n"
           "version lists and exits; --with-versions writes them before serving. Without\n"
           "--version the lists' number rises by one whenever a list changes.\n"
           "Beside the storage: cross-promotion GIFs at /promo/NAME.gif (the game's promo_url\n"
           "is the address + /promo/) and the online game server at /v2/ (its key\n"
           "--game-key, plomwetrix by default; sessions last --session-seconds, 7200).\n"
           "The video search at /youtube/v3/ (video_api_url is the address; --video-key sets\n"
           "the key it wants, any by default) answers from DIR/video/videos.json; videos\n"
           "come from DIR/video/media/ID.mp4 (video_media_url is the address +\n"
           "/video/media/{id}.mp4). An id that starts with \"stall\" stops 0.3 s at 40 % of\n"
           "its bytes, one that starts with \"cut\" breaks off at half; the thumbnail of one\n"
           "that starts with \"huge\" is a PNG of 16000 x 16000 pixels (about 250 KB).\n"
           "For fault tests: --endless PATH makes the storage object PATH (e.g.\n"
           "allver-141.ver.txt) announce 50 GB and never end, --unsized PATH makes it never\n"
           "end without a length, --stall PATH makes it send its headers and then nothing\n"
           "for a minute (each may repeat), --flood-socket\n"
           "makes the game server's socket send lines without pause once it has\n"
           "welcomed the game.\n";
}

std::optional<ServeOptions> parseServeOptions(std::span<const std::string> args,
                                              std::string& error) {
    ServeOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i on to the value, so the loop does not read it again as an option; arg still
        // refers to the option itself, which the message needs. Whatever follows is taken, even
        // another option: "--port --help" fails as a bad port number and shows no help.
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--write-versions") {
            options.writeVersions = true;
        } else if (arg == "--with-versions") {
            options.withVersions = true;
        } else if (arg == "--port") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            const auto port = parseNumber(*text);
            if (!port || *port < 0 || *port > 65535) {
                error = "--port wants a number from 0 to 65535, not \"" + *text + "\"";
                return std::nullopt;
            }
            options.port = *port;
        } else if (arg == "--version") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            const auto version = parseNumber(*text);
            if (!version || *version < 1) {
                error = "--version wants a number above 0, not \"" + *text + "\"";
                return std::nullopt;
            }
            options.version = *version;
        } else if (arg == "--video-key") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            options.videoKey = *text;
        } else if (arg == "--game-key") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            options.gameKey = *text;
        } else if (arg == "--session-seconds") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            const auto seconds = parseNumber(*text);
            if (!seconds || *seconds < 1) {
                error = "--session-seconds wants a number above 0, not \"" + *text + "\"";
                return std::nullopt;
            }
            options.sessionSeconds = *seconds;
        } else if (arg == "--endless" || arg == "--unsized" || arg == "--stall") {
            // These three collect into lists, so a repeated option adds a path, while a repeated
            // --port or --groups replaces the earlier value.
            const std::string* text = value();
            if (!text) return std::nullopt;
            (arg == "--endless"   ? options.endless
             : arg == "--unsized" ? options.unsized
                                  : options.stalled)
                .push_back(*text);
        } else if (arg == "--flood-socket") {
            options.floodSocket = true;
        } else if (arg == "--groups") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            options.groups = splitList(*text);
        } else if (arg.starts_with("-")) {
            // Reached only when no known option matched, so a misspelt one is not taken for the
            // folder. A folder whose name begins with "-" can be given as "./-name".
            error = "unknown option " + arg;
            return std::nullopt;
        } else if (options.folder.empty()) {
            options.folder = arg;
        } else {
            error = "one folder only, not also \"" + arg + "\"";
            return std::nullopt;
        }
    }
    // --help excuses a missing folder but no other mistake: "--help --port x" still fails with the
    // port message.
    if (!options.help && options.folder.empty()) {
        error = "which folder? (see --help)";
        return std::nullopt;
    }
    return options;
}

}  // namespace qv::serve
