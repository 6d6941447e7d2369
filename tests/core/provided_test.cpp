// A lower part reaching a higher one through an interface the higher one
// registers: what is asked before, after and in the next game.

#include <gtest/gtest.h>

#include "core/provided.h"
#include "game_fixture.h"

namespace qv::game::test {
namespace {

struct Answer {
    static constexpr const char* kName = "Answer";
    virtual ~Answer() = default;
    virtual int value() const { return 42; }
};

TEST(Provided, UnregisteredWarnsOnceNamingItAndWhoAsked) {
    {
        Game game;
        EXPECT_EQ(provided<Answer>("TheMeter"), nullptr);
        EXPECT_EQ(provided<Answer>("TheMeter"), nullptr);
        EXPECT_EQ(game.log.count("[WARN]--TheMeter asked for Answer, which nothing registered"),
                  1u);
        provide<Answer>(std::make_shared<Answer>());
        ASSERT_NE(provided<Answer>("TheMeter"), nullptr);
        EXPECT_EQ(provided<Answer>("TheMeter")->value(), 42);
    }
    // The registration went with its game.
    Game next;
    EXPECT_EQ(provided<Answer>("TheMeter"), nullptr);
    EXPECT_EQ(next.log.countContaining("asked for Answer"), 1u);
}

}  // namespace
}  // namespace qv::game::test
