#pragma once

#include <string>
#include <vector>

namespace velkaris {

// The header lines that identify the device and the app to the game server,
// shared by the game's JSON and MessagePack clients.
class VelkarisDeviceHeaders {
public:
    // Appends, in this order, "Uiid: ", "Timestamp: ", "Uiid-Hash: ",
    // "app_version: ", "New-Uiid: " and "New-Uiid-Hash: " lines. The
    // timestamp is read once, and both hashes are the platform's, computed
    // from their id and that timestamp. Values go out as they come.
    static void append(std::vector<std::string>* headers);
    // Appends "header-size: " and "footer-size: " with the web view bars'
    // heights from the user cache.
    static void appendBarHeights(std::vector<std::string>* headers);
    // A height as a text stream writes a float by default: at most six
    // significant digits, no trailing zeros ("0", "88", "112.5", "0.333333").
    static std::string formatHeight(float height);
};

} // namespace velkaris
