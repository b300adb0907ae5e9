/*
 * Seeds and draws in one step, so no generator state carries over between calls.
 */
#include "common/util/ProbUtils.h"

#include "platform/engine/scheduling/Clock.h"

#include <cstdlib>

namespace corvane {

int ProbUtils::getRandNum()
{
    srand48(static_cast<long>(eng::Clock::getInstance()->epochSeconds()));
    return static_cast<int>(lrand48() % 10000);
}

} // namespace corvane
