/*
 * Checks that a callback dies with the group it is bound to, whichever part of the engine holds
 * it. A table maps each kind of registration to a function that enrols a call for a group. One
 * helper enrols the call, removes the group's parent either inside the callback or beforehand, and
 * counts the calls.
 */
#include "utils/CoreTest.h"

namespace vb {
namespace {

using Call = std::function<void()>;

/// Every way in which the game can be called back, each bound to a group that the test then removes.
struct Ownership : test::CoreTest {
    // The returned functions refer to the fixture and must not outlive it. A new entry has to come
    // due through one tap at (5, 5) or within ten frames, or its expected count of 1 is missed.
    std::map<std::string, std::function<void(Group&, Call)>> registrations()
    {
        // The collision entry copies this local, since its function runs after this method has
        // returned.
        const auto sensor = BodyDescription{.elements = {{.radius = 10, .isSensor = true}}};
        return {
            {"tick", [&](Group& group, Call call) { core.scheduler.add(group, call); }},
            {"end of frame", [&](Group& group, Call call) { core.scheduler.addToEnd(group, call); }},
            {"delayed call", [&](Group& group, Call call) { core.scheduler.callLater(group, 2, call); }},
            {"timer", [&](Group& group, Call call) { platform.timers.every(group, 50, call); }},
            {"tween", [&](Group& group, Call call) { platform.tweens.to(group, {.time = 50, .onComplete = call}); }},
            {"event", [&](Group& group, Call call) { platform.events.enterFrame.bind(group, call); }},
            {"button", [&](Group& group, Call call) { core.touchInteraction.addButtonBehavior(group, call); }},
            {"answer", [&](Group& group, Call call) { backend.http().request(group, {}, [call](auto&) { call(); }); }},
            {"own clip",
             [&](Group& group, Call call) { group.insert(addToy("short", {.after = call, .onComplete = call})); }},
            {"another's clip",
             [&](Group& group, Call call) { addToy("long").play(group, "short", {.onComplete = call}); }},
            {"collision",
             [&, sensor](Group& group, Call call) {
                 platform.physics.start();
                 // Two sensors of radius 10 at the same spot, so that they touch without having to
                 // move.
                 platform.physics.addBody(stage, stage.addGroup(), sensor);
                 platform.physics.addBody(group, group, sensor).collision.bind(group, [call](auto&) { call(); });
             }},
        };
    }

    int callsWhenRemoved(const std::function<void(Group&, Call)>& enrol, bool beforehand)
    {
        int calls = 0;
        Group& parent = stage.addGroup();
        Group& group = parent.addGroup();
        group.addHitArea({0, 0, 10, 10});
        // The group is written to after its parent has gone: it must stay alive until its callback
        // returns.
        enrol(group, [&] {
            parent.removeSelf();
            group.x += static_cast<float>(++calls);
        });
        if (beforehand)
            parent.removeSelf();
        tap(Vector2D{5, 5});
        frames(10);
        return calls;
    }
};

TEST_F(Ownership, ACallbackMayRemoveItsOwnerAndNeverOutlivesIt)
{
    for (const auto& [kind, enrol] : registrations()) {
        EXPECT_EQ(callsWhenRemoved(enrol, false), 1) << kind;
        EXPECT_EQ(callsWhenRemoved(enrol, true), 0) << kind;
    }
}

TEST_F(Ownership, AListenerMayDestroyItsDispatcher)
{
    auto dispatcher = std::make_unique<EventDispatcher<>>();
    // The dispatcher is destroyed while its own trigger still runs, so trigger may not touch its
    // members afterwards, nor go on to the second listener.
    dispatcher->bind(owner, [&] { dispatcher.reset(); });
    dispatcher->bind(owner, [] { ADD_FAILURE(); });
    dispatcher->trigger();
}

} // namespace
} // namespace vb
