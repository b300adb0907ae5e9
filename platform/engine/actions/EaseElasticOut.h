#pragma once

#include "platform/engine/actions/ActionEase.h"

namespace eng {

// Springs past the end and settles in decaying waves of the period (0.3 by default).
class EaseElasticOut : public ActionEase {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);

    bool init(ActionInterval* action, float period);

    EaseElasticOut* clone() const override;
    // The inner action reversed, under EaseElasticIn of the same period.
    ActionEase* reverse() const override;
    float getPeriod() const;

protected:
    float ease(float t) const override;

private:
    float m_period = 0.3f;
};

} // namespace eng
