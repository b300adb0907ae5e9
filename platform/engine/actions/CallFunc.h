#pragma once

#include "platform/engine/actions/ActionInstant.h"

#include <functional>

namespace eng {

// Calls a function once when reached. The function may stop this action, its
// Sequence, or every action of the node; what comes after it then does not run.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& function);

    bool init(const std::function<void()>& function);

    CallFunc* clone() const override;
    // The same call.
    CallFunc* reverse() const override;
    void update(float t) override;

private:
    std::function<void()> m_function;
};

} // namespace eng
