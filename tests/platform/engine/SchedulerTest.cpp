/*
 * Steps a scheduler by hand and compares the recorded calls with the expected names and frame
 * numbers. Timers are identified by a target address together with a key, while updates belong to
 * a target and a priority. The tests cover intervals, repeats and delays, the order within a
 * frame, changes made from inside a callback, and pausing. No real time passes: the clock moves
 * just by what is given to update.
 */
#include "platform/engine/scheduling/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const float kFrame = 1.0f / 60.0f;

// A scheduler of its own, stepped in 1/60 s frames, that notes the frame
// number of every call.
class SchedulerTest : public ::testing::Test {
protected:
    using Scheduler = eng::Scheduler;

    void runFrames(int count)
    {
        for (int i = 0; i < count; ++i) {
            // Counted before the step, so calls made in the first update are noted as frame 1.
            ++m_frame;
            m_scheduler.update(kFrame);
        }
    }
    Scheduler::Callback note(const std::string& name)
    {
        // The name is copied into the callback, but the frame number is read when the call
        // happens.
        return [this, name](float) { m_calls.push_back(name + "@" + std::to_string(m_frame)); };
    }

    eng::Scheduler m_scheduler;
    int m_frame = 0;
    std::vector<std::string> m_calls;
    // The values of these two are not used; their addresses serve as two distinct targets.
    int m_target = 0;
    int m_other = 0;
};

TEST_F(SchedulerTest, IntervalRepeatAndDelayFireOnTheFramesTheClockReaches)
{
    struct Case {
        float interval;
        unsigned int repeat;
        float delay;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // 0.2 s is 12 frames, also after 12 additions of 1/60.
        {0.2f, Scheduler::kRepeatForever, 0.0f, {"t@12", "t@24", "t@36", "t@48", "t@60", "t@72"}},
        // repeat 2 means three calls; the first after the delay.
        {0.5f, 2, 0.25f, {"t@15", "t@45", "t@75"}},
        // Once after a delay.
        {0.0f, 0, 0.5f, {"t@30"}},
        // Every frame, twice more after the first.
        {0.0f, 2, 0.0f, {"t@1", "t@2", "t@3"}},
    };
    for (const Case& c : cases) {
        m_calls.clear();
        m_frame = 0;
        m_scheduler.schedule(note("t"), &m_target, c.interval, c.repeat, c.delay, false, "t");
        // 80 frames end just before a seventh call of the first case, at frame 84. In the second
        // case the delay takes 15 frames and each interval 30, hence 15, 45 and 75.
        runFrames(80);
        EXPECT_EQ(m_calls, c.expected) << "interval " << c.interval << " repeat " << c.repeat << " delay " << c.delay;
        // The endless timer of the first case would otherwise go on firing into the following
        // ones.
        m_scheduler.unscheduleAllForTarget(&m_target);
    }
}

TEST_F(SchedulerTest, OneRepeatedScheduleEndsAndIsNoLongerScheduled)
{
    m_scheduler.schedule(note("t"), &m_target, 0.1f, 1, 0.0f, false, "t");
    runFrames(60);
    // A repeat of 1 means two calls, and 0.1 s is six frames.
    EXPECT_EQ(m_calls, (std::vector<std::string>{"t@6", "t@12"}));
    EXPECT_FALSE(m_scheduler.isScheduled("t", &m_target));
    EXPECT_EQ(m_scheduler.getScheduledCount(), 0u);
}

TEST_F(SchedulerTest, ABigStepCatchesUpOncePerElapsedInterval)
{
    std::vector<float> dts;
    // The callback refers to the local list, so the scheduler must not be stepped once this test
    // body has ended.
    m_scheduler.schedule([&](float dt) { dts.push_back(dt); }, &m_target, 0.1f, false, "t");
    m_scheduler.update(0.35f);
    EXPECT_EQ(dts.size(), 3u);
    // 0.35 s gave three calls and left 0.05 s over; this step completes the fourth interval. Each
    // call gets the interval of 0.1 and not the size of the step.
    m_scheduler.update(0.05f);
    EXPECT_EQ(dts.size(), 4u);
    for (float dt : dts) {
        EXPECT_FLOAT_EQ(dt, 0.1f);
    }
}

TEST_F(SchedulerTest, UpdatesRunBeforeTimersByPriorityAndTimersInScheduleOrder)
{
    m_scheduler.schedule(note("b"), &m_other, 0.0f, false, "b");
    m_scheduler.schedule(note("a"), &m_target, 0.0f, false, "a");
    m_scheduler.scheduleUpdate(note("u0"), &m_target, 0, false);
    // The address of m_calls serves as a third target here.
    m_scheduler.scheduleUpdate(note("system"), &m_calls, Scheduler::kPrioritySystem, false);
    m_scheduler.scheduleUpdate(note("u5"), &m_other, 5, false);
    runFrames(1);
    // The updates were scheduled last but run first, from the lowest priority value to the
    // highest. The timers follow in the order they were added.
    EXPECT_EQ(m_calls, (std::vector<std::string>{"system@1", "u0@1", "u5@1", "b@1", "a@1"}));
}

TEST_F(SchedulerTest, UnscheduleFromInsideACallbackIsSafeAndTakesEffectAtOnce)
{
    // "first" removes itself and "second" (due in the same frame), and adds
    // "third", which starts with the next frame.
    m_scheduler.schedule(
        [this](float) {
            m_calls.push_back("first@" + std::to_string(m_frame));
            // The callback goes on using its captures after removing itself, so the scheduler has
            // to keep it alive until it returns.
            m_scheduler.unschedule("first", &m_target);
            m_scheduler.unschedule("second", &m_other);
            m_scheduler.schedule(note("third"), &m_other, 0.0f, 0, 0.0f, false, "third");
        },
        &m_target, 0.0f, false, "first");
    m_scheduler.schedule(note("second"), &m_other, 0.0f, false, "second");
    runFrames(3);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"first@1", "third@2"}));
    // "third" has a repeat of 0, so it is dropped after its single call.
    EXPECT_EQ(m_scheduler.getScheduledCount(), 0u);
}

TEST_F(SchedulerTest, RescheduleReplacesTheCallbackAndKeepsItsPlace)
{
    m_scheduler.schedule(note("a"), &m_target, 0.0f, false, "a");
    m_scheduler.schedule(note("b"), &m_target, 0.0f, false, "b");
    // The same target and key as the first schedule, so this replaces its callback and still runs
    // before "b".
    m_scheduler.schedule(note("a2"), &m_target, 0.0f, false, "a");
    runFrames(1);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"a2@1", "b@1"}));
}

TEST_F(SchedulerTest, APausedTargetNeitherRunsNorCountsTime)
{
    m_scheduler.schedule(note("t"), &m_target, 0.5f, false, "t");
    m_scheduler.schedule(note("o"), &m_other, 0.5f, false, "o");
    runFrames(15);
    m_scheduler.pauseTarget(&m_target);
    runFrames(60);
    m_scheduler.resumeTarget(&m_target);
    runFrames(15);
    // "t" has 15 of its 30 frames behind it when paused. The 60 paused frames don't count, so the
    // other 15 bring it to frame 90.
    EXPECT_EQ(m_calls, (std::vector<std::string>{"o@30", "o@60", "t@90", "o@90"}));
}

TEST_F(SchedulerTest, ScheduleOnAPausedTargetWaitsForResume)
{
    m_scheduler.schedule(note("t"), &m_target, 0.0f, false, "t");
    m_scheduler.unscheduleAllForTarget(&m_target);
    // The true argument schedules the timer paused, so the two frames below pass without a call.
    m_scheduler.schedule(note("t"), &m_target, 0.0f, 0, 0.0f, true, "t");
    runFrames(2);
    EXPECT_TRUE(m_calls.empty());
    m_scheduler.resumeTarget(&m_target);
    runFrames(1);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"t@3"}));
    // Dropping a target forgets its pause, so a later object at the same
    // address starts unpaused.
    m_scheduler.pauseTarget(&m_target);
    m_scheduler.unscheduleAllForTarget(&m_target);
    EXPECT_FALSE(m_scheduler.isTargetPaused(&m_target));
}

} // namespace
