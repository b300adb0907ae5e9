/*
 * Keeps one entry per node that has actions, reachable in order through m_entries and by node
 * through m_byTarget; the two must change together. addAction retains and starts an action,
 * update() steps a retained copy of the running list, and finished actions leave through
 * removeAction. Removal takes an action out of the lists before calling its stop(), so code run
 * from there finds them consistent. Pauses are held apart from the entries, so a node can be
 * paused before it has actions.
 */
#include "platform/engine/actions/ActionManager.h"

#include "platform/engine/actions/Action.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/nodes/Node.h"

#include <algorithm>

namespace eng {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager()
{
    // Actions still running here are released without a stop() call.
    for (Entry* entry : m_entries) {
        for (Action* action : entry->actions) {
            action->release();
        }
        entry->target->release();
        delete entry;
    }
}

ActionManager::Entry* ActionManager::findEntry(const Node* target) const
{
    const auto found = m_byTarget.find(target);
    return found == m_byTarget.end() ? nullptr : found->second;
}

bool ActionManager::isRunning(const Action* action, const Node* target) const
{
    const Entry* entry = findEntry(target);
    return entry && std::find(entry->actions.begin(), entry->actions.end(), action) != entry->actions.end();
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target) {
        log("ActionManager::addAction: null action or target");
        return;
    }
    // Searches the entries of all nodes, not just this one: an action has a single m_target, so a
    // second start would rebind it while the first entry still listed it.
    for (const Entry* entry : m_entries) {
        if (std::find(entry->actions.begin(), entry->actions.end(), action) != entry->actions.end()) {
            log("ActionManager::addAction: action is already running");
            return;
        }
    }
    // False does not resume a node that is already paused.
    if (paused) {
        m_pausedTargets.insert(target);
    }
    Entry* entry = findEntry(target);
    if (!entry) {
        entry = new Entry();
        entry->target = target;
        target->retain();
        m_entries.push_back(entry);
        m_byTarget[target] = entry;
    }
    action->retain();
    entry->actions.push_back(action);
    // Comes last, when the action is already listed and retained, so code run by the start can
    // find or remove it.
    action->startWithTarget(target);
}

bool ActionManager::detach(Action* action)
{
    for (Entry* entry : m_entries) {
        const auto found = std::find(entry->actions.begin(), entry->actions.end(), action);
        if (found != entry->actions.end()) {
            entry->actions.erase(found);
            dropEntryIfEmpty(entry);
            return true;
        }
    }
    return false;
}

void ActionManager::dropEntryIfEmpty(Entry* entry)
{
    if (!entry->actions.empty()) {
        return;
    }
    // The entry must leave both containers before the delete, and its target is still needed as
    // the key for the second.
    m_entries.erase(std::find(m_entries.begin(), m_entries.end(), entry));
    m_byTarget.erase(entry->target);
    entry->target->autorelease();
    delete entry;
}

void ActionManager::removeAction(Action* action)
{
    // Detaching first makes a nested removeAction from inside stop() find nothing, so the action
    // is let go once.
    if (!action || !detach(action)) {
        return;
    }
    action->stop();
    action->autorelease();
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    // Done before the entry lookup, since a node without actions may be paused too.
    m_pausedTargets.erase(target);
    Entry* entry = findEntry(target);
    if (!entry) {
        return;
    }
    std::vector<Action*> actions;
    // With the list swapped out, the entry is empty and can be dropped before any stop() runs; an
    // action added from a stop() gets a new entry and is not touched by this loop.
    actions.swap(entry->actions);
    dropEntryIfEmpty(entry);
    for (Action* action : actions) {
        action->stop();
        action->autorelease();
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) { removeAction(getActionByTag(tag, target)); }

void ActionManager::removeAllActionsByTag(int tag, Node* target)
{
    // Looks up afresh on each pass, because a removal changes the list and may delete the entry.
    while (Action* action = getActionByTag(tag, target)) {
        removeAction(action);
    }
}

void ActionManager::removeAllActions()
{
    while (!m_entries.empty()) {
        removeAllActionsFromTarget(m_entries.front()->target);
    }
    m_pausedTargets.clear();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    const Entry* entry = findEntry(target);
    if (!entry) {
        return nullptr;
    }
    for (Action* action : entry->actions) {
        if (action->getTag() == tag) {
            return action;
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    const Entry* entry = findEntry(target);
    return entry ? entry->actions.size() : 0;
}

std::size_t ActionManager::getNumberOfRunningActionsByTag(int tag, const Node* target) const
{
    const Entry* entry = findEntry(target);
    if (!entry) {
        return 0;
    }
    std::size_t count = 0;
    for (const Action* action : entry->actions) {
        count += action->getTag() == tag ? 1 : 0;
    }
    return count;
}

std::size_t ActionManager::getNumberOfRunningActions() const
{
    std::size_t count = 0;
    for (const Entry* entry : m_entries) {
        count += entry->actions.size();
    }
    return count;
}

void ActionManager::pauseTarget(Node* target)
{
    if (target) {
        m_pausedTargets.insert(target);
    }
}

void ActionManager::resumeTarget(Node* target) { m_pausedTargets.erase(target); }

bool ActionManager::isTargetPaused(const Node* target) const { return m_pausedTargets.count(target) != 0; }

void ActionManager::update(float dt)
{
    // Steps run on a retained copy of the list, since any step may add,
    // remove or stop actions (its own included) and release nodes.
    struct Step {
        Action* action;
        Node* target;
    };
    std::vector<Step> steps;
    for (const Entry* entry : m_entries) {
        for (Action* action : entry->actions) {
            action->retain();
            // Retained once per action: a node with three actions is retained three times, and the
            // closing loop releases it three times.
            entry->target->retain();
            steps.push_back({action, entry->target});
        }
    }
    for (const Step& step : steps) {
        // Checked just before each step, since an earlier step in this frame may have paused the
        // node or removed the action.
        if (isTargetPaused(step.target) || !isRunning(step.action, step.target)) {
            continue;
        }
        m_stepping = true;
        step.action->step(dt);
        // Cleared before the cleanups, so a cleanupAfterStep call made by one of them runs at once
        // and is not queued.
        m_stepping = false;
        runPendingCleanups();
        // The cleanups or the step itself may have removed the action already, hence the second
        // isRunning check.
        if (step.action->isDone() && isRunning(step.action, step.target)) {
            removeAction(step.action);
        }
    }
    for (const Step& step : steps) {
        step.action->release();
        step.target->release();
    }
}

void ActionManager::cleanupAfterStep(Node* node)
{
    if (!node) {
        return;
    }
    if (!m_stepping) {
        node->cleanup();
        return;
    }
    // Balanced by the release in runPendingCleanups.
    node->retain();
    m_pendingCleanups.push_back(node);
}

void ActionManager::runPendingCleanups()
{
    while (!m_pendingCleanups.empty()) {
        Node* node = m_pendingCleanups.front();
        // Taken off the list before cleanup() runs, so a nested change to the list cannot disturb
        // this pass.
        m_pendingCleanups.erase(m_pendingCleanups.begin());
        node->cleanup();
        node->release();
    }
}

} // namespace eng
