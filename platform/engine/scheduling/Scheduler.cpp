/*
 * Runs per-frame updates and keyed timers from two lists of shared entries. Removal only marks an
 * entry; compact() erases marked ones once no update() is running, so every lookup has to skip
 * entries with the removed flag. update() walks copies of the lists, updates first, and passes
 * timers to runTimer, which does the delay, interval and repeat counting. Pausing is kept per
 * target in a separate set, not in the entries.
 */
#include "platform/engine/scheduling/Scheduler.h"

#include <algorithm>
#include <climits>

namespace eng {

namespace {
// Intervals are sums of frame steps (1/60 s); a tolerance keeps a 0.2 s
// interval firing on the 12th frame instead of the 13th.
const double kEpsilon = 1e-6;
} // namespace

const unsigned int Scheduler::kRepeatForever = UINT_MAX - 1;
const int Scheduler::kPrioritySystem = INT_MIN;

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() = default;

void Scheduler::schedule(Callback callback, void* target, float interval, unsigned int repeat, float delay,
                         bool paused, const std::string& key)
{
    auto entry = std::make_shared<Entry>();
    entry->callback = std::move(callback);
    entry->target = target;
    entry->key = key;
    entry->interval = interval > 0.0f ? interval : 0.0;
    entry->delay = delay > 0.0f ? delay : 0.0;
    entry->repeat = repeat;
    entry->useDelay = delay > 0.0f;
    // Passing false does not resume a target that is already paused.
    if (paused) {
        m_pausedTargets.insert(target);
    }
    for (EntryPtr& existing : m_timers) {
        if (!existing->removed && existing->target == target && existing->key == key) {
            // The old entry is marked as well as replaced, because a running update() may still
            // hold it in its copy and would call it.
            existing->removed = true;
            existing = entry;
            return;
        }
    }
    m_timers.push_back(entry);
}

void Scheduler::schedule(Callback callback, void* target, float interval, bool paused, const std::string& key)
{
    schedule(std::move(callback), target, interval, kRepeatForever, 0.0f, paused, key);
}

void Scheduler::unschedule(const std::string& key, void* target)
{
    for (const EntryPtr& entry : m_timers) {
        if (!entry->removed && entry->target == target && entry->key == key) {
            removeEntry(entry);
            break;
        }
    }
    // Erasing waits until the loop is over, since it would invalidate the loop's iterators.
    compact();
}

void Scheduler::unscheduleAllForTarget(void* target)
{
    for (const EntryPtr& entry : m_timers) {
        if (!entry->removed && entry->target == target) {
            removeEntry(entry);
        }
    }
    for (const EntryPtr& entry : m_updates) {
        if (!entry->removed && entry->target == target) {
            removeEntry(entry);
        }
    }
    m_pausedTargets.erase(target);
    compact();
}

void Scheduler::unscheduleAll()
{
    for (const EntryPtr& entry : m_timers) {
        removeEntry(entry);
    }
    for (const EntryPtr& entry : m_updates) {
        if (entry->priority != kPrioritySystem) {
            removeEntry(entry);
        }
    }
    compact();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const
{
    for (const EntryPtr& entry : m_timers) {
        if (!entry->removed && entry->target == target && entry->key == key) {
            return true;
        }
    }
    return false;
}

void Scheduler::scheduleUpdate(Callback callback, void* target, int priority, bool paused)
{
    unscheduleUpdate(target);
    auto entry = std::make_shared<Entry>();
    entry->callback = std::move(callback);
    entry->target = target;
    entry->isUpdate = true;
    entry->priority = priority;
    if (paused) {
        m_pausedTargets.insert(target);
    }
    // upper_bound lands after entries of equal priority, which keeps scheduling order: a new 0
    // among priorities 0, 0, 5 goes in third place.
    auto position = std::upper_bound(m_updates.begin(), m_updates.end(), priority,
                                     [](int value, const EntryPtr& other) { return value < other->priority; });
    m_updates.insert(position, entry);
}

void Scheduler::unscheduleUpdate(void* target)
{
    for (const EntryPtr& entry : m_updates) {
        if (!entry->removed && entry->target == target) {
            removeEntry(entry);
        }
    }
    compact();
}

bool Scheduler::isUpdateScheduled(const void* target) const
{
    for (const EntryPtr& entry : m_updates) {
        if (!entry->removed && entry->target == target) {
            return true;
        }
    }
    return false;
}

void Scheduler::pauseTarget(void* target) { m_pausedTargets.insert(target); }

void Scheduler::resumeTarget(void* target) { m_pausedTargets.erase(target); }

bool Scheduler::isTargetPaused(const void* target) const { return m_pausedTargets.count(target) > 0; }

void Scheduler::update(float dt)
{
    // Snapshots: callbacks may schedule and unschedule freely, and an entry
    // stays alive while its own callback runs.
    const bool nested = m_updating;
    m_updating = true;
    const std::vector<EntryPtr> updates = m_updates;
    for (const EntryPtr& entry : updates) {
        // Checked again for each entry, as an earlier callback in this same pass may have removed
        // or paused it.
        if (!entry->removed && !isTargetPaused(entry->target)) {
            entry->callback(dt);
        }
    }
    const std::vector<EntryPtr> timers = m_timers;
    for (const EntryPtr& entry : timers) {
        if (!entry->removed && !isTargetPaused(entry->target)) {
            runTimer(entry, dt);
        }
    }
    // Restores the earlier value instead of false, so an update() called from a callback leaves
    // compaction to the outermost one.
    m_updating = nested;
    compact();
}

std::size_t Scheduler::getScheduledCount() const
{
    std::size_t count = 0;
    for (const EntryPtr& entry : m_timers) {
        count += entry->removed ? 0 : 1;
    }
    for (const EntryPtr& entry : m_updates) {
        count += entry->removed ? 0 : 1;
    }
    return count;
}

// Adds dt to the entry and fires what is due. A pending delay is served first, and the time left
// over then counts towards the interval. With delay 0.5, interval 0.2 and dt 1.0, the delay call
// leaves 0.5, two interval calls follow and about 0.1 is carried over.
void Scheduler::runTimer(const EntryPtr& entry, double dt)
{
    const bool forever = entry->repeat == kRepeatForever;
    entry->elapsed += dt;
    if (entry->useDelay) {
        if (entry->elapsed + kEpsilon < entry->delay) {
            return;
        }
        entry->useDelay = false;
        entry->elapsed -= entry->delay;
        entry->callback(static_cast<float>(entry->delay));
        ++entry->timesExecuted;
        // The first call is not a repeat: with repeat 2, the third call makes 3 > 2 and removes
        // the entry.
        if (!forever && entry->timesExecuted > entry->repeat) {
            removeEntry(entry);
        }
        // An every-frame callback has had its frame.
        if (entry->removed || entry->interval <= 0.0) {
            entry->elapsed = 0.0;
            return;
        }
    } else if (entry->interval <= 0.0) {
        const double elapsed = entry->elapsed;
        // Cleared before the callback, which receives the time gathered since the last call.
        entry->elapsed = 0.0;
        entry->callback(static_cast<float>(elapsed));
        ++entry->timesExecuted;
        if (!forever && entry->timesExecuted > entry->repeat) {
            removeEntry(entry);
        }
        return;
    }
    while (!entry->removed && entry->elapsed + kEpsilon >= entry->interval) {
        // Subtracting instead of zeroing keeps the remainder, so a timer does not drift. The
        // tolerance can leave it slightly below zero, which the next interval makes up.
        entry->elapsed -= entry->interval;
        entry->callback(static_cast<float>(entry->interval));
        ++entry->timesExecuted;
        if (!forever && entry->timesExecuted > entry->repeat) {
            removeEntry(entry);
        }
        // If the callback paused its own target, the remaining time stays in elapsed and is caught
        // up after resuming.
        if (isTargetPaused(entry->target)) {
            break;
        }
    }
}

void Scheduler::removeEntry(const EntryPtr& entry) { entry->removed = true; }

void Scheduler::compact()
{
    // While update() runs, marked entries stay in the lists; its own call at the end erases them.
    if (m_updating) {
        return;
    }
    auto isRemoved = [](const EntryPtr& entry) { return entry->removed; };
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), isRemoved), m_timers.end());
    m_updates.erase(std::remove_if(m_updates.begin(), m_updates.end(), isRemoved), m_updates.end());
}

} // namespace eng
