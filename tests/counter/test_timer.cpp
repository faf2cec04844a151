// The timer contract, on the manual clock. The Qt adapter runs the same
// scenarios on real time in tests/window.
#include "manualclock.h"
#include "throw_msg.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TimerContract : ::testing::Test {
    ManualClock clock;
    ManualTimer timer{clock};
    std::vector<std::uint64_t> ticks;

    void SetUp() override
    {
        timer.setOnTick([this] { ticks.push_back(clock.now()); });
    }
};

TEST_F(TimerContract, StartsDisabledAtOneSecondAndTicksPeriodically)
{
    EXPECT_FALSE(timer.enabled());
    EXPECT_EQ(timer.interval(), 1000u);
    clock.advance(5000);
    EXPECT_TRUE(ticks.empty());

    timer.setInterval(300);
    timer.setEnabled(true);
    clock.advance(1000);
    EXPECT_EQ(ticks, (std::vector<std::uint64_t>{5300, 5600, 5900}));
}

TEST_F(TimerContract, NewIntervalWhileEnabledRestartsTheWaitFromNow)
{
    timer.setInterval(100);
    timer.setEnabled(true);
    clock.advance(250);  // ticks at 100, 200
    timer.setInterval(70);
    clock.advance(150);  // 320, 390
    EXPECT_EQ(ticks, (std::vector<std::uint64_t>{100, 200, 320, 390}));
}

TEST_F(TimerContract, SameIntervalOrSameEnabledStateKeepsThePhase)
{
    timer.setInterval(100);
    timer.setEnabled(true);
    clock.advance(50);
    const int restarts = timer.restarts();
    timer.setInterval(100);
    timer.setEnabled(true);
    clock.advance(100);
    EXPECT_EQ(ticks, (std::vector<std::uint64_t>{100}));
    EXPECT_EQ(timer.restarts(), restarts);
}

TEST_F(TimerContract, DisableStopsAndReEnableWaitsAFullInterval)
{
    timer.setInterval(100);
    timer.setEnabled(true);
    clock.advance(150);
    timer.setEnabled(false);
    timer.setEnabled(false);
    clock.advance(500);
    timer.setEnabled(true); // at 650
    clock.advance(120);
    EXPECT_EQ(ticks, (std::vector<std::uint64_t>{100, 750}));
}

TEST_F(TimerContract, ZeroIntervalNeverTicks)
{
    timer.setEnabled(true);
    timer.setInterval(0);
    clock.advance(10000);
    EXPECT_TRUE(ticks.empty());
    EXPECT_TRUE(timer.enabled());
}

TEST_F(TimerContract, RearmingFromItsOwnTickRestartsFromThatTick)
{
    timer.setOnTick([this] {
        ticks.push_back(clock.now());
        timer.setInterval(timer.interval() + 10);
    });
    timer.setInterval(10);
    timer.setEnabled(true);
    clock.advance(100);
    EXPECT_EQ(ticks, (std::vector<std::uint64_t>{10, 30, 60, 100}));
}

TEST_F(TimerContract, FailedStartRaisesAndLeavesTheTimerDisabled)
{
    timer.failNextStart();
    EXPECT_THROW_MSG(timer.setEnabled(true), TimerError, "Pas assez de timers disponibles");
    EXPECT_FALSE(timer.enabled());
    EXPECT_FALSE(timer.running());
    clock.advance(5000);
    EXPECT_TRUE(ticks.empty());
    timer.setEnabled(true);
    EXPECT_TRUE(timer.running());
}

TEST(ManualClock, SimultaneousTicksFireInTheOrderTheirWaitsBegan)
{
    ManualClock clock;
    ManualTimer early(clock), late(clock);
    std::vector<char> order;
    early.setOnTick([&] { order.push_back('e'); early.setEnabled(false); });
    late.setOnTick([&] { order.push_back('l'); late.setEnabled(false); });
    late.setInterval(100);
    clock.advance(40);
    early.setInterval(200); // wait begins at 40, due 240... disabled so far
    early.setEnabled(true);
    clock.advance(10);
    late.setEnabled(true);  // wait begins at 50, due 150
    late.setInterval(190);  // restart at 50: due 240, after early's wait began
    clock.advanceTo(1000);
    EXPECT_EQ(order, (std::vector<char>{'e', 'l'}));
}

} // namespace

namespace {

TEST(ManualClock, TimeElapsedInAHandlerMakesTicksLateWithoutCatchingUpAndKeepsThePhase)
{
    // `slow` blocks in its first tick at 100; `other`, due at 100, fires
    // when the block ends, once, then back on its grid of 100s.
    struct Case {
        std::uint64_t block;
        std::vector<std::uint64_t> other, slow;
    };
    const Case cases[] = {
        // late by less than a period
        {50, {150, 200, 300, 400, 500}, {100, 200, 300, 400, 500}},
        // ends on a due time: the late tick covers it
        {200, {300, 400, 500}, {100, 300, 400, 500}},
        // covers 100, 200, 300; a re-phased timer would tick next at 450
        {250, {350, 400, 500}, {100, 350, 400, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        ManualClock clock;
        ManualTimer slow(clock), other(clock);
        std::vector<std::uint64_t> slowTicks, otherTicks;
        slow.setOnTick([&] {
            slowTicks.push_back(clock.now());
            if (slowTicks.size() == 1)
                clock.elapse(c.block);
        });
        other.setOnTick([&] { otherTicks.push_back(clock.now()); });
        slow.setInterval(100);
        other.setInterval(100);
        slow.setEnabled(true);
        other.setEnabled(true);
        clock.advanceTo(500);
        EXPECT_EQ(otherTicks, c.other);
        EXPECT_EQ(slowTicks, c.slow);
    }
}

} // namespace
