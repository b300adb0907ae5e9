#pragma once

#include <string>

namespace eng {

enum class TargetPlatform { Android, IPhone, IPad };

// What the app runs on. The stand-in is an Android phone set to Japanese;
// tests may pretend otherwise.
class Platform {
public:
    static Platform* getInstance();

    TargetPlatform getTargetPlatform() const { return m_target; }
    void setTargetPlatform(TargetPlatform target) { m_target = target; }
    // Two-letter language code of the device: "ja".
    std::string getCurrentLanguageCode() const { return "ja"; }

private:
    Platform() = default;
    TargetPlatform m_target = TargetPlatform::Android;
};

} // namespace eng
