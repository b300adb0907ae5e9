#pragma once

#include "platform/engine/actions/ActionEase.h"

namespace eng {

// Winds up in growing waves of the period (0.3 by default), then goes.
class EaseElasticIn : public ActionEase {
public:
    static EaseElasticIn* create(ActionInterval* action, float period = 0.3f);

    bool init(ActionInterval* action, float period);

    EaseElasticIn* clone() const override;
    // The inner action reversed, under the mirrored curve.
    ActionEase* reverse() const override;
    float getPeriod() const;

protected:
    float ease(float t) const override;

private:
    float m_period = 0.3f;
};

} // namespace eng
