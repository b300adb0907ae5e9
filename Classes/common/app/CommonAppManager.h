#pragma once

#include <string>

namespace corvane {

class CommonAppManagerDelegate;

// The library's start-up frame. init sorts the device into a resolution
// class by its frame size, sets the design resolution and the search paths,
// starts the native services, prepares the sound and animation managers and
// calls the delegate back. Afterwards it holds what it decided.
class CommonAppManager {
public:
    // The process-wide instance, created on first use.
    static CommonAppManager* getInstance();

    // Not owned.
    void setDelegate(CommonAppManagerDelegate* delegate);
    // Once per process. False (after a log line, with nothing else done
    // beyond reading the frame size) when the platform is not one of Android,
    // iPhone and iPad. The flag goes on unchanged to the push and device
    // information managers and to the delegate, which is called before init
    // returns true.
    bool init(bool flag);

    // "iPhone5", "iPhone4", ... ("" before init).
    std::string getResolutionName() const;
    // The design size as text: "640x1136" or "640x960".
    std::string getResolutionWidthHeight() const;
    // "640x310" after init, "640x200" before.
    std::string getResolutionGeneral01WidthHeight() const;
    // The view's frame in pixels as init read it.
    float getFrameSizeWidth() const;
    float getFrameSizeHeight() const;
    // 640.
    float getBaseWidth() const;
    // True on iPhone and iPad, false on Android.
    bool isDialogSimple() const;
    // Added to every system font size of CommonBaseLabel.
    float getAdjustLabelAddFontSize() const;
    // Replaces CommonBaseLabel's font name when not empty.
    std::string getAdjustLabelReplaceFontName() const;
    // 1 for the iOS family, 2 for Android, 0 before init.
    int getCommonOsType() const;

private:
    CommonAppManager() = default;

    CommonAppManagerDelegate* m_delegate = nullptr;
    float m_adjustLabelAddFontSize = 0.0f;
    std::string m_adjustLabelReplaceFontName;
    int m_commonOsType = 0;
    bool m_animation = true;
    bool m_dialogSimple = false;
    std::string m_resolutionName;
    float m_frameSizeWidth = 0.0f;
    float m_frameSizeHeight = 0.0f;
    std::string m_resolutionWidthHeight = "640x1136";
    std::string m_resolutionGeneral01WidthHeight = "640x200";
    float m_baseWidth = 640.0f;
};

} // namespace corvane
