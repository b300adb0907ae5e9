#pragma once

#include "platform/engine/actions/ActionEase.h"

namespace eng {

// Bounces at the end like a dropped ball.
class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* action);

    bool init(ActionInterval* action);

    EaseBounceOut* clone() const override;
    // The inner action reversed, bouncing off the start (EaseBounceIn).
    ActionEase* reverse() const override;

    // The bounce curve itself, shared by the bounce eases.
    static float bounce(float t);

protected:
    float ease(float t) const override;
};

} // namespace eng
