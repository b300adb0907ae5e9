#pragma once

namespace velkaris {

// Status tests shared by the network managers.
class VelkarisNetworkFunction {
public:
    // True for the statuses after which the app is to finish: 400, 401, 404
    // and 1000.
    static bool isAppFinish(int statusCode);
};

} // namespace velkaris
