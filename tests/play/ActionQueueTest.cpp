/*
 * Checks how a machine queues, replaces, interrupts and drops its actions. Witness actions write
 * each callback they get into a story owned by the fixture, and told() hands that story over and
 * empties it, so each expectation covers what happened since the last call. Waiting and removal
 * are checked by counting frames instead.
 */
#include "play/action/AnimationAction.h"
#include "play/action/IdleAction.h"
#include "play/action/WaitAction.h"
#include "support/FightTest.h"

#include <utility>

namespace vb::test {
namespace {

using testing::ElementsAre;
using Story = std::vector<std::string>;

/// Tells what happens to it.
class Witness : public ActionOf<ActionMachine> {
public:
    Witness(ActionMachine& machine, Story& story, std::string name, bool endsAtOnce = false)
        : ActionOf(machine), m_story(story), m_name(std::move(name)), m_endsAtOnce(endsAtOnce)
    {
    }

private:
    void onBegin() override
    {
        // Told before completing, so that an action ending inside its own beginning reads
        // "begins", "ends" and is never said to run.
        tell("begins");
        if (m_endsAtOnce)
            complete();
    }
    void onResume() override { tell("runs"); }
    void onPause() override { tell("pauses"); }
    void onTerminate() override { tell("ends"); }
    void onForcedTerminate() override { tell("is dropped"); }
    void tell(std::string_view what) { m_story.push_back(fmt::format("{} {}", m_name, what)); }

    Story& m_story;
    std::string m_name;
    bool m_endsAtOnce;
};

class ActionQueueTest : public EmptyFieldTest {
protected:
    void add(int priority, const std::string& name) { machine.addAction<Witness>(priority, story, name); }
    Story told() { return std::exchange(story, {}); }

    Story story;
    ActionMachine& machine = machines().add<ActionMachine>(fight.level().field(), crunch().kind(), Vector2D{});
};

TEST_F(ActionQueueTest, LowerPrioritiesWaitAndOthersReplace)
{
    add(10, "a");
    add(6, "b");
    add(5, "c");
    EXPECT_THAT(told(), ElementsAre("a begins", "a runs"));
    // A newcomer drops the waiting actions of its own priority or lower, last in line first: c at
    // 5, then b at 6. The running a, at 10, is left alone.
    add(6, "d");
    EXPECT_THAT(told(), ElementsAre("c is dropped", "b is dropped"));
    machine.actionComplete();
    EXPECT_THAT(told(), ElementsAre("a ends", "d begins", "d runs"));
    // Equal priority is enough to replace an action that is already running.
    add(6, "e");
    EXPECT_THAT(told(), ElementsAre("d is dropped", "e begins", "e runs"));
}

TEST_F(ActionQueueTest, AnInterruptPausesWhatRunsWhichCannotEndMeanwhile)
{
    add(15, "a");
    Action& paused = *machine.action();
    told();
    // An interrupt takes over even at 12 against 15: priority does not hold it back.
    machine.interrupt<Witness>(12, story, "stun");
    // Neither call may touch the paused action, so the story below has no end or drop in it.
    paused.complete();
    machine.cleanActionStack(12);
    EXPECT_THAT(told(), ElementsAre("a pauses", "stun begins", "stun runs"));
    machine.actionComplete();
    // The paused action picks up with "runs" and does not begin a second time.
    EXPECT_THAT(told(), ElementsAre("stun ends", "a runs"));
}

TEST_F(ActionQueueTest, OnlyTheLivingFallBackOnIdling)
{
    machine.addAction<Witness>(5, story, "a", true);
    EXPECT_THAT(told(), ElementsAre("a begins", "a ends"));
    EXPECT_EQ(machine.nbActions(), 0U);

    machine.setAlive(true);
    machine.addAction<AnimationAction>(5, "win", "idle");
    EXPECT_TRUE(runUntil([&] { return machine.isDoing<IdleAction>(); }, 40));
}

TEST_F(ActionQueueTest, AWaitDoesNotCountItsPause)
{
    machine.addAction<WaitAction<>>(5, 20);
    frames(5);
    machine.pause();
    frames(50);
    machine.resume();
    // 5 frames before the pause and 14 after make 19 of the 20; the 50 in between do not count.
    frames(14);
    EXPECT_EQ(machine.nbActions(), 1U);
    frames(1);
    EXPECT_EQ(machine.nbActions(), 0U);
}

TEST_F(ActionQueueTest, AMachineGoesOnceAtTheEndOfTheFrameWithItsActions)
{
    add(10, "a");
    told();
    const Handle<Machine> handle = machine;
    const Handle<Group> sprite = machine.sprite();
    machine.remove();
    // A second removal must not drop the actions twice. The machine stays listed until the frame
    // ends, so references to it hold until then.
    machine.remove();
    EXPECT_THAT(machines().list(), testing::Contains(&machine));
    frame();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(sprite);
    EXPECT_THAT(told(), ElementsAre("a is dropped"));
    EXPECT_TRUE(said("machine not found or not active"));
}

} // namespace
} // namespace vb::test
