#include "platform/engine/actions/CallFunc.h"

namespace eng {

CallFunc* CallFunc::create(const std::function<void()>& function) { return createObject<CallFunc>(function); }

bool CallFunc::init(const std::function<void()>& function)
{
    m_function = function;
    return true;
}

CallFunc* CallFunc::clone() const { return CallFunc::create(m_function); }

CallFunc* CallFunc::reverse() const { return clone(); }

void CallFunc::update(float)
{
    if (m_function) {
        // A copy: the call may release the last reference to this action.
        const std::function<void()> function = m_function;
        function();
    }
}

} // namespace eng
