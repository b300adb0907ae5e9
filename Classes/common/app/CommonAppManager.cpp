/*
 * Sorts the device into a named resolution class and sets up the engine and the library's managers
 * to suit it. init works in a fixed order: platform, frame size, table lookup, design size, search
 * paths, push and device information, sound, animation, and last the delegate. A static table
 * pairs frame ranges with class names, and the lookup walks it row by row. What init decides stays
 * in the singleton's fields, which the getters return unchanged, so a getter called earlier gives
 * the field's default.
 */
#include "common/app/CommonAppManager.h"

#include "common/app/CommonAppManagerDelegate.h"
#include "common/native/CommonNativeInfoManager.h"
#include "common/native/CommonPushNotificationManager.h"
#include "common/store/CommonConfigManager.h"
#include "common/store/SingletonCommonCache.h"
#include "common/ui/CommonAnimationManager.h"
#include "common/ui/CommonSoundManager.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/base/Platform.h"

#include <limits>
#include <vector>

namespace corvane {

namespace {

// A closed range of frame pixels; an exact size is a range of one value.
struct Range {
    float low;
    float high;

    bool contains(float value) const { return low <= value && value <= high; }
};

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr Range kAny{-kInfinity, kInfinity};

// Tests floats for equality, which works because whole pixel counts of this size have exact float
// values: 1080 matches exactly(1080), 1080.5 would not.
constexpr Range exactly(float value) { return Range{value, value}; }

// A frame that matches a row on its platform gets the row's class; Android
// devices are sorted into the phone classes too.
struct ResolutionClass {
    // The table's rows fill these fields by position, so a new order here needs the same change in
    // every row.
    eng::TargetPlatform platform;
    Range width;
    Range height;
    const char* name;
    float designHeight;
    const char* widthHeight;
    const char* logLine;
};

using Platform = eng::TargetPlatform;

const char kIPhone5[] = "iPhone5";
const char kIPhone4[] = "iPhone4";
const char kTall[] = "640x1136";
const char kShort[] = "640x960";

// Tried from the top; the first row that holds wins (the 480-wide rows
// overlap), and every platform ends with a row for any other frame, a
// landscape one included. The Android log lines are fixed texts: the content
// scale is 1.0 on every row, whatever the line says.
const ResolutionClass kResolutionTable[] = {
    {Platform::IPhone, exactly(1080), exactly(1920), "iPhone6p", 1136, kTall, "CommonAppManager::init iPhone6p"},
    {Platform::IPhone, exactly(750), exactly(1334), "iPhone6", 1136, kTall, "CommonAppManager::init iPhone6"},
    {Platform::IPhone, exactly(640), exactly(1136), kIPhone5, 1136, kTall, "CommonAppManager::init iPhone5"},
    {Platform::IPhone, exactly(640), exactly(960), kIPhone4, 960, kShort, "CommonAppManager::init iPhone4"},
    {Platform::IPhone, kAny, kAny, kIPhone5, 1136, kTall, "CommonAppManager::init iPhone other"},
    {Platform::IPad, exactly(1536), exactly(2048), kIPhone4, 960, kShort, "CommonAppManager::init iPad retina"},
    {Platform::IPad, exactly(768), exactly(1024), kIPhone4, 960, kShort, "CommonAppManager::init iPad"},
    {Platform::IPad, kAny, kAny, kIPhone4, 960, kShort, "CommonAppManager::init iPad other"},
    {Platform::Android, exactly(1440), Range{2300, 2560}, kIPhone5, 1136, kTall,
     "CommonAppManager::init android_16_9 scale=1.0f"},
    {Platform::Android, exactly(1080), Range{1850, 1980}, kIPhone5, 1136, kTall,
     "CommonAppManager::init android_16_9 scale=1.0f"},
    {Platform::Android, exactly(1080), kAny, kIPhone4, 960, kShort, "CommonAppManager::init android_16_9 scale=1.0f"},
    {Platform::Android, exactly(720), Range{1230, 1290}, kIPhone5, 1136, kTall,
     "CommonAppManager::init android_16_9 scale=1.5f"},
    {Platform::Android, exactly(720), kAny, kIPhone4, 960, kShort, "CommonAppManager::init android_16_9 scale=1.5f"},
    {Platform::Android, exactly(540), kAny, kIPhone4, 960, kShort, "CommonAppManager::init android_16_9 scale=2.0f"},
    {Platform::Android, exactly(800), kAny, kIPhone4, 960, kShort, "CommonAppManager::init android_8_5 scale=1.0f"},
    {Platform::Android, exactly(768), kAny, kIPhone4, 960, kShort, "CommonAppManager::init android_4_3 scale=1.0f"},
    {Platform::Android, exactly(480), Range{785, 815}, kIPhone4, 960, kShort,
     "CommonAppManager::init android_5_3 scale=1.0f"},
    {Platform::Android, exactly(480), Range{839, 869}, kIPhone4, 960, kShort,
     "CommonAppManager::init android_427_240 scale=1.0f"},
    {Platform::Android, exactly(480), Range{770, 830}, kIPhone4, 960, kShort,
     "CommonAppManager::init android_5_3 scale=1.0f"},
    {Platform::Android, exactly(320), kAny, kIPhone4, 960, kShort, "CommonAppManager::init android_3_2 scale=1.0f"},
    {Platform::Android, kAny, kAny, kIPhone4, 960, kShort, "CommonAppManager::init android_16_9 other scale=1.0f"},
};

// Takes the first row whose platform, width and height all fit. Android 480x800 stops at the 785
// to 815 row; 480x775 passes that row and the 839 to 869 one and stops at 770 to 830; 480x900 fits
// none of the three and ends in the last Android row. The pointer leads into the static table, so
// it stays valid and must not be freed.
const ResolutionClass* findResolutionClass(Platform platform, float width, float height)
{
    for (const ResolutionClass& row : kResolutionTable) {
        if (row.platform == platform && row.width.contains(width) && row.height.contains(height)) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

CommonAppManager* CommonAppManager::getInstance()
{
    // Made on the first call and never deleted here, so the pointer can be kept. Since C++11 the
    // language lets just one thread run this initialisation.
    static CommonAppManager* instance = new CommonAppManager();
    return instance;
}

// Has to be called before init, which reads the pointer once, at its end; the delegate must live
// until then.
void CommonAppManager::setDelegate(CommonAppManagerDelegate* delegate) { m_delegate = delegate; }

bool CommonAppManager::init(bool flag)
{
    const Platform platform = eng::Platform::getInstance()->getTargetPlatform();
    eng::Director* director = eng::Director::getInstance();
    const eng::Size frame = director->getFrameSize();
    std::vector<std::string> searchPaths{"debug"};
    // Stored before the platform check, so the getters return the real frame size even when init
    // then gives up.
    m_frameSizeWidth = frame.width;
    m_frameSizeHeight = frame.height;

    switch (platform) {
    case Platform::IPhone:
    case Platform::IPad:
        m_commonOsType = 1;
        m_dialogSimple = true;
        break;
    case Platform::Android:
        m_commonOsType = 2;
        m_dialogSimple = false;
        break;
    default:
        eng::log("CommonAppManager::init ApplicationProtocolPlatform is not found");
        return false;
    }
    // Layout animations stay off on every platform.
    m_animation = false;

    const ResolutionClass* resolution = findResolutionClass(platform, m_frameSizeWidth, m_frameSizeHeight);
    if (resolution != nullptr) {
        // The design size follows the class, not the frame: Android 1080x1920 is laid out as
        // 640x1136, but 1080x2000 as 640x960, since 2000 lies outside 1850 to 1980.
        director->setDesignResolutionSize(640.0f, resolution->designHeight, eng::ResolutionPolicy::EXACT_FIT);
        m_resolutionName = resolution->name;
        m_adjustLabelAddFontSize = 0.0f;
        m_adjustLabelReplaceFontName.clear();
        m_resolutionWidthHeight = resolution->widthHeight;
        m_resolutionGeneral01WidthHeight = "640x310";
        eng::log("%s", resolution->logLine);
    }
    if (platform == Platform::Android) {
        director->setContentScaleFactor(1.0f);
    }

    // Downloads in the writable path replace packaged files, but not those in
    // the "debug" and class folders.
    searchPaths.push_back(m_resolutionName);
    // Added last, so the list for an Android frame of 1080x1920 reads "debug", "iPhone5", writable
    // path.
    searchPaths.push_back(SingletonCommonCache::getInstance()->getWritablePath());
    eng::FileUtils::getInstance()->setSearchPaths(searchPaths);

    // Registers with the configuration's project number as it is now, the
    // default, since the application stores its own only afterwards.
    CommonPushNotificationManager::getInstance()->init(flag);
    CommonPushNotificationManager::getInstance()->registerPushNotification();

    CommonNativeInfoManager* nativeInfo = CommonNativeInfoManager::getInstance();
    // Initialised first, because the lines below copy its application version and platform into
    // the configuration.
    nativeInfo->init(flag);
    CommonConfigManager::getInstance()->setAppVersion(nativeInfo->getAppVersion());
    CommonConfigManager::getInstance()->setPlatform(nativeInfo->getPlatform());

    CommonSoundManager* sound = CommonSoundManager::getInstance();
    const SingletonCommonCache* cache = SingletonCommonCache::getInstance();
    sound->setExtension();
    sound->setBgmVolume(cache->getBgmVolume());
    sound->setSeVolume(cache->getSeVolume());
    sound->setVoiceVolume(cache->getVoiceVolume());

    // Passes the false set above, not the field's initial true.
    CommonAnimationManager::getInstance()->init(m_animation);

    // Called last, so the delegate can rely on the class name, search paths, configuration and
    // volumes being set; without a delegate init still succeeds.
    if (m_delegate != nullptr) {
        m_delegate->onCommonAppManagerDidInitFinish(flag);
    }
    return true;
}

std::string CommonAppManager::getResolutionName() const { return m_resolutionName; }

// Reads 640x1136 even before init, so it cannot show whether init has run; an empty class name
// can.
std::string CommonAppManager::getResolutionWidthHeight() const { return m_resolutionWidthHeight; }

std::string CommonAppManager::getResolutionGeneral01WidthHeight() const { return m_resolutionGeneral01WidthHeight; }

float CommonAppManager::getFrameSizeWidth() const { return m_frameSizeWidth; }

float CommonAppManager::getFrameSizeHeight() const { return m_frameSizeHeight; }

// Nothing in this file changes the field. init passes its own 640 as the design width, so a new
// base width must be set in both places.
float CommonAppManager::getBaseWidth() const { return m_baseWidth; }

bool CommonAppManager::isDialogSimple() const { return m_dialogSimple; }

float CommonAppManager::getAdjustLabelAddFontSize() const { return m_adjustLabelAddFontSize; }

std::string CommonAppManager::getAdjustLabelReplaceFontName() const { return m_adjustLabelReplaceFontName; }

int CommonAppManager::getCommonOsType() const { return m_commonOsType; }

} // namespace corvane
