#pragma once

#include "platform/engine/actions/ActionInterval.h"

namespace eng {

// Runs an inner action with its progress bent by an easing curve. The curve
// starts at 0 and ends at exactly 1, so the inner action still reaches
// update(1) (a Sequence inside still finishes every child). Progress beyond
// 0..1 from an outer ease is bent too (curves are defined past their ends).
class ActionEase : public ActionInterval {
public:
    ActionEase();
    ~ActionEase() override;
    // Retains the action; false for null.
    bool initWithAction(ActionInterval* action);

    ActionEase* clone() const override = 0;
    ActionEase* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    ActionInterval* getInnerAction() const;

protected:
    // The curve: progress t to the inner action's progress.
    virtual float ease(float t) const = 0;

private:
    ActionInterval* m_inner = nullptr;
};

} // namespace eng
