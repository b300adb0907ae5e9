#pragma once

#include "platform/engine/actions/ActionInterval.h"

namespace eng {

// Changes the node's opacity (0..255) to a value.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, unsigned char opacity);

    bool init(float duration, unsigned char opacity);

    FadeTo* clone() const override;
    // Null: the way back depends on the starting opacity.
    FadeTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    unsigned char m_to = 255;
    unsigned char m_from = 255;
};

} // namespace eng
