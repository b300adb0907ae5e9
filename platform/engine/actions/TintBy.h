#pragma once

#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/base/Color3B.h"

namespace eng {

// Changes the node's colour by the given amounts per channel from its colour
// at the start (each channel kept within 0..255).
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, short deltaRed, short deltaGreen, short deltaBlue);

    bool init(float duration, short deltaRed, short deltaGreen, short deltaBlue);

    TintBy* clone() const override;
    // The opposite amounts.
    TintBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    short m_deltaRed = 0;
    short m_deltaGreen = 0;
    short m_deltaBlue = 0;
    Color3B m_from;
};

} // namespace eng
