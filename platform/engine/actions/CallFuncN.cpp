/*
 * Passes the bound node to a stored function on each update; an empty function is skipped.
 */
#include "platform/engine/actions/CallFuncN.h"

namespace eng {

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& function) { return createObject<CallFuncN>(function); }

bool CallFuncN::init(const std::function<void(Node*)>& function)
{
    m_function = function;
    return true;
}

CallFuncN* CallFuncN::clone() const { return CallFuncN::create(m_function); }

CallFuncN* CallFuncN::reverse() const { return clone(); }

void CallFuncN::update(float)
{
    if (m_function) {
        // The local copy keeps the callable alive if the call releases the last reference to this
        // action.
        const std::function<void(Node*)> function = m_function;
        function(m_target);
    }
}

} // namespace eng
