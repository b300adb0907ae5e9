/*
 * Matches single status codes, not ranges, so 403 gives false.
 */
#include "api/managers/VelkarisNetworkFunction.h"

namespace velkaris {

bool VelkarisNetworkFunction::isAppFinish(int statusCode)
{
    return statusCode == 400 || statusCode == 401 || statusCode == 404 || statusCode == 1000;
}

} // namespace velkaris
