#pragma once

#include "platform/engine/base/Ref.h"

#include <cstddef>
#include <set>
#include <unordered_map>
#include <vector>

namespace eng {

class Action;
class Node;

// The Director's one action manager: steps every running action once per
// frame (update), targets in the order they first got an action, each
// target's actions in the order they were added. It retains a running action
// and its node; an action is removed right after the step that finished it.
// Adding, stopping and removing are safe at any time, also from inside an
// action's callback: a stopped action is not stepped again, and actions added
// during update() take their first step in the next frame. Removed actions and
// nodes are let go through the autorelease pool, so a caller holding a plain
// pointer keeps a live object until the frame ends.
class ActionManager : public Ref {
public:
    ActionManager();
    ~ActionManager() override;

    // Starts the action on the target (startWithTarget at once); `paused`
    // pauses the whole target (see pauseTarget). An action that is already
    // running, a null action or a null target is refused (logged).
    void addAction(Action* action, Node* target, bool paused);
    // Stops the action (stop()) and forgets it; unknown actions are ignored.
    void removeAction(Action* action);
    // Every action of the target; also forgets that the target was paused.
    void removeAllActionsFromTarget(Node* target);
    // The first action of the target with the tag, if any.
    void removeActionByTag(int tag, Node* target);
    // Every action of the target with the tag.
    void removeAllActionsByTag(int tag, Node* target);
    // Every action of every target (used when the Director resets).
    void removeAllActions();

    // The first running action of the target with the tag; null when none.
    Action* getActionByTag(int tag, const Node* target) const;
    // Actions of the target, paused ones included.
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActionsByTag(int tag, const Node* target) const;
    // Actions of all targets.
    std::size_t getNumberOfRunningActions() const;

    // A paused target's actions keep their progress and are not stepped. The
    // pause holds also for actions added later, until resumeTarget.
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    // Steps every running action of every unpaused target by dt seconds.
    void update(float dt);

    // Runs node->cleanup() once the action being stepped now has finished its
    // step (RemoveSelf: what follows it in the same frame still runs), or at
    // once outside a step. The node is kept alive until then.
    void cleanupAfterStep(Node* node);

private:
    struct Entry {
        Node* target = nullptr;
        std::vector<Action*> actions;
    };

    Entry* findEntry(const Node* target) const;
    bool isRunning(const Action* action, const Node* target) const;
    // Takes the action out of its entry; the caller lets it go.
    bool detach(Action* action);
    void dropEntryIfEmpty(Entry* entry);
    void runPendingCleanups();

    std::vector<Entry*> m_entries; // in the order targets first got an action
    std::unordered_map<const Node*, Entry*> m_byTarget;
    std::set<const Node*> m_pausedTargets;
    bool m_stepping = false;
    std::vector<Node*> m_pendingCleanups; // retained
};

} // namespace eng
