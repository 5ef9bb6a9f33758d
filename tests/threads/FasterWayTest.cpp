// The choice between the team and the calling thread from the times of runs.
#include <gtest/gtest.h>

#include "core/FasterWay.h"

namespace {

using plix::FasterWay;

// Runs one step: the way chosen, recorded with the time that way takes now.
bool step(FasterWay& way, double teamSeconds, double aloneSeconds) {
    const FasterWay::Run run = way.next();
    way.record(run, run.team ? teamSeconds : aloneSeconds);
    return run.team;
}

TEST(FasterWay, TriesBothThenKeepsTheFaster) {
    FasterWay way;
    EXPECT_TRUE(step(way, 1.0, 3.0));
    EXPECT_FALSE(step(way, 1.0, 3.0));
    for (int k = 0; k < 50; ++k) EXPECT_TRUE(step(way, 1.0, 3.0)) << k;

    FasterWay slowTeam;
    EXPECT_TRUE(step(slowTeam, 3.0, 1.0));
    EXPECT_FALSE(step(slowTeam, 3.0, 1.0));
    int teamRuns = 0;
    for (int k = 0; k < 200; ++k) teamRuns += step(slowTeam, 3.0, 1.0);
    // Only the tries, at gaps that double, each two runs.
    EXPECT_GT(teamRuns, 0);
    EXPECT_LE(teamRuns, 2 * 5);
}

TEST(FasterWay, OneSlowRunDoesNotTurnTheChoiceButALastingChangeDoes) {
    FasterWay way;
    step(way, 1.0, 2.0);
    step(way, 1.0, 2.0);
    for (int k = 0; k < 20; ++k) step(way, 1.0, 2.0);
    // A run a hundred times slower, then the usual times again.
    EXPECT_TRUE(step(way, 100.0, 2.0));
    for (int k = 0; k < 20; ++k) EXPECT_TRUE(step(way, 1.0, 2.0)) << k;
    // The team stays slow: within a few runs the calling thread takes over.
    int teamRuns = 0;
    while (step(way, 100.0, 2.0)) ASSERT_LT(++teamRuns, 8);
    EXPECT_GE(teamRuns, 2);
}

TEST(FasterWay, ATryIsTimedOnItsSecondRunAndWinsTheTeamBack) {
    FasterWay way;
    step(way, 5.0, 2.0);
    step(way, 5.0, 2.0);
    // The team is faster again, but the first run of each try pays for a wake.
    bool firstOfTry = true;
    int runs = 0, teamInARow = 0;
    while (teamInARow < 10) {
        ASSERT_LT(++runs, 100);
        const FasterWay::Run run = way.next();
        double seconds = run.team ? 1.0 : 2.0;
        if (run.trying) {
            if (firstOfTry) seconds = 50.0;
            firstOfTry = !firstOfTry;
        }
        teamInARow = run.team ? teamInARow + 1 : 0;
        way.record(run, seconds);
    }
    // The first try won: the team took over at once.
    EXPECT_LE(runs, 8 + 10 + 2);
}

}  // namespace
