#pragma once

#include "platform/engine/actions/ActionInterval.h"

namespace eng {

// Runs an action again and again until stopped. Time left over at the end of a
// round goes to the next round, so rounds keep to the clock; a round of no
// duration runs once per frame.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);

    RepeatForever();
    ~RepeatForever() override;
    // Retains the action; false for null.
    bool init(ActionInterval* action);

    RepeatForever* clone() const override;
    // Repeats the reversed action; null when it has no reverse.
    RepeatForever* reverse() const override;
    // Never.
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;

    ActionInterval* getInnerAction() const;

private:
    ActionInterval* m_inner = nullptr;
};

} // namespace eng
