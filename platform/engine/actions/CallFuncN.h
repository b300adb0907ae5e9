#pragma once

#include "platform/engine/actions/ActionInstant.h"

#include <functional>

namespace eng {

class Node;

// Calls a function with the action's node once when reached (see CallFunc).
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(const std::function<void(Node*)>& function);

    bool init(const std::function<void(Node*)>& function);

    CallFuncN* clone() const override;
    // The same call.
    CallFuncN* reverse() const override;
    void update(float t) override;

private:
    std::function<void(Node*)> m_function;
};

} // namespace eng
