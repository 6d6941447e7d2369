// The development server's command line.

#include <gtest/gtest.h>

#include "serve_options.h"

namespace qv::serve {
namespace {

TEST(ServeOptionsTest, ParsesOrNamesTheProblem) {
    struct Case {
        std::vector<std::string> args;
        std::string error;  // empty: parses
    };
    // Port 0 parses because its range starts at 0, while version 0 is refused because versions
    // start above it. The folder may stand before or after the options.
    const Case cases[] = {
        {{"dir"}, ""},
        {{"dir", "--port", "0", "--with-versions", "--groups", "game-141,music"}, ""},
        {{"--write-versions", "dir", "--version", "3"}, ""},
        {{}, "which folder? (see --help)"},
        {{"dir", "--port", "70000"}, "--port wants a number from 0 to 65535, not \"70000\""},
        {{"dir", "--port"}, "--port needs a value"},
        {{"dir", "--version", "0"}, "--version wants a number above 0, not \"0\""},
        {{"dir", "other"}, "one folder only, not also \"other\""},
        {{"dir", "--bind", "0.0.0.0"}, "unknown option --bind"},
        {{"dir", "--endless"}, "--endless needs a value"},
    };
    for (const auto& c : cases) {
        std::string error;
        // The parser reports in two ways that must agree: a value with an empty error, or no value
        // with the message. The string is new for each case, so text from one cannot pass for the
        // next.
        const auto options = parseServeOptions(c.args, error);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(options.has_value(), c.error.empty());
    }
    std::string error;
    // The empty item between the two commas is dropped, so "a,,b" gives two groups and not three.
    const std::vector<std::string> args{"dir", "--port", "0", "--groups", "a,,b", "--version", "4"};
    const auto options = parseServeOptions(args, error);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->port, 0);
    EXPECT_EQ(options->groups, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(options->version, 4);

    // An option given twice adds to its list in the order given, even with others between.
    // --flood-socket takes no value, so it can stand last.
    const std::vector<std::string> hostile{"dir",   "--endless",     "a.txt", "--stall",
                                           "b.txt", "--endless",     "c.txt", "--unsized",
                                           "d.txt", "--flood-socket"};
    const auto faults = parseServeOptions(hostile, error);
    ASSERT_TRUE(faults) << error;
    EXPECT_EQ(faults->endless, (std::vector<std::string>{"a.txt", "c.txt"}));
    EXPECT_EQ(faults->stalled, std::vector<std::string>{"b.txt"});
    EXPECT_EQ(faults->unsized, std::vector<std::string>{"d.txt"});
    EXPECT_TRUE(faults->floodSocket);
}

}  // namespace
}  // namespace qv::serve
