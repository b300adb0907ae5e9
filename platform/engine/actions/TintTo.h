#pragma once

#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/base/Color3B.h"

namespace eng {

// Changes the node's colour to the given one.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, unsigned char red, unsigned char green, unsigned char blue);
    static TintTo* create(float duration, const Color3B& color);

    bool init(float duration, const Color3B& color);

    TintTo* clone() const override;
    // Null: the way back depends on the starting colour.
    TintTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B m_to;
    Color3B m_from;
};

} // namespace eng
