#pragma once

#include "platform/engine/actions/ActionEase.h"

namespace eng {

// An ease whose curve is a power of the progress.
class EaseRateAction : public ActionEase {
public:
    bool initWithAction(ActionInterval* action, float rate);

    EaseRateAction* clone() const override = 0;
    float getRate() const;
    void setRate(float rate);

private:
    float m_rate = 2.0f;
};

} // namespace eng
