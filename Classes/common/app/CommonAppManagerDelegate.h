#pragma once

namespace corvane {

// Told by CommonAppManager::init, before it returns, that start-up went
// through; the flag is the one init was given.
class CommonAppManagerDelegate {
public:
    virtual void onCommonAppManagerDidInitFinish(bool flag) = 0;
};

} // namespace corvane
