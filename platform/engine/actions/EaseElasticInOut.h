#pragma once

#include "platform/engine/actions/ActionEase.h"

namespace eng {

// Elastic in for the first half, out for the second (period 0.3 by default).
class EaseElasticInOut : public ActionEase {
public:
    static EaseElasticInOut* create(ActionInterval* action, float period = 0.3f);

    bool init(ActionInterval* action, float period);

    EaseElasticInOut* clone() const override;
    // The inner action reversed, under the mirrored curve.
    ActionEase* reverse() const override;
    float getPeriod() const;

protected:
    float ease(float t) const override;

private:
    float m_period = 0.3f;
};

} // namespace eng
