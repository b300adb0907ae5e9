#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace eng {

// The Director's one scheduler. Targets are opaque pointers (usually the Node
// that owns the callbacks); a callback is known by its target and key.
// Everything runs on the virtual clock through update(dt), which the frame
// loop calls once per frame.
class Scheduler {
public:
    using Callback = std::function<void(float)>;

    // Repeat count meaning "until unscheduled".
    static const unsigned int kRepeatForever;
    // Update priority of the engine's own per-frame work (the action manager):
    // it runs before every node update.
    static const int kPrioritySystem;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Calls callback(interval) every `interval` seconds (0: every frame, given
    // the frame's dt) after a first wait of `delay`; it runs repeat + 1 times
    // in all, or forever with kRepeatForever. A big dt that covers several
    // intervals runs the callback once per interval passed. Scheduling a key
    // that the target already has replaces it (keeps its place in the order).
    // `paused` pauses the whole target (see pauseTarget). Callbacks scheduled
    // while update() runs start with the next frame.
    void schedule(Callback callback, void* target, float interval, unsigned int repeat, float delay,
                  bool paused, const std::string& key);
    // Forever, no delay.
    void schedule(Callback callback, void* target, float interval, bool paused, const std::string& key);
    // Safe from inside any callback, its own included.
    void unschedule(const std::string& key, void* target);
    // Every keyed callback and the update of the target; also forgets that the
    // target was paused.
    void unscheduleAllForTarget(void* target);
    // Every callback of every target except kPrioritySystem updates.
    void unscheduleAll();
    bool isScheduled(const std::string& key, const void* target) const;

    // Calls callback(dt) every frame. Updates run before keyed callbacks,
    // lower priority first, then in the order they were scheduled. One update
    // per target: scheduling again replaces it.
    void scheduleUpdate(Callback callback, void* target, int priority, bool paused);
    void unscheduleUpdate(void* target);
    bool isUpdateScheduled(const void* target) const;

    // A paused target's callbacks keep their state and do not run or count
    // time until it is resumed.
    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(const void* target) const;

    // Runs everything due after dt more seconds.
    void update(float dt);

    // Counts for tests and dumps.
    std::size_t getScheduledCount() const;

private:
    struct Entry {
        Callback callback;
        void* target = nullptr;
        std::string key;
        bool isUpdate = false;
        int priority = 0;
        double interval = 0.0;
        double delay = 0.0;
        double elapsed = 0.0;
        unsigned int repeat = 0;
        unsigned int timesExecuted = 0;
        bool useDelay = false;
        bool removed = false;
    };
    using EntryPtr = std::shared_ptr<Entry>;

    void runTimer(const EntryPtr& entry, double dt);
    void removeEntry(const EntryPtr& entry);
    void compact();

    std::vector<EntryPtr> m_updates; // sorted by priority, stable
    std::vector<EntryPtr> m_timers;  // in schedule order
    std::set<const void*> m_pausedTargets;
    bool m_updating = false;
};

} // namespace eng
