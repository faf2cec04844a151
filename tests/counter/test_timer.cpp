// The timer contract, on the manual clock: the shared table of scenarios
// (tests/support/contrat.h), which the kernel timer plays in real time in
// tests/window, and what only virtual time can show.
#include "contrat.h"
#include "manualclock.h"
#include "throw_msg.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Virtuel : contrat::Banc {
    ManualClock clock;
    ManualTimer t{clock};
    Timer& timer() override { return t; }
    double maintenant() override { return static_cast<double>(clock.now()); }
    void jusqua(std::uint64_t ms) override { clock.advanceTo(ms); }
    void attend(std::uint32_t ms) override { clock.elapse(ms); }
    void bloque(std::uint32_t ms) override { clock.elapse(ms); }
};

TEST(TimerContract, EveryScenarioOfTheSharedTableExactly)
{
    for (const contrat::Scenario& s : contrat::scenarios()) {
        Virtuel v;
        const std::vector<double> ticks = contrat::joue(s, v);
        EXPECT_EQ(ticks, std::vector<double>(s.ticks.begin(), s.ticks.end())) << s.nom;
    }
}

TEST(TimerContract, StartsDisabledAtOneSecond)
{
    ManualClock clock;
    ManualTimer timer(clock);
    EXPECT_FALSE(timer.enabled());
    EXPECT_EQ(timer.interval(), 1000u);
}

TEST(TimerContract, FailedStartRaisesAndLeavesTheTimerDisabled)
{
    ManualClock clock;
    ManualTimer timer(clock);
    std::vector<std::uint64_t> ticks;
    timer.setOnTick([&] { ticks.push_back(clock.now()); });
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
