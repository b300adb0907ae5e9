#include "support/JavaSideSettings.h"

#include "platform/settings/Settings.h"

#include <picojson.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace javatest {

namespace {

std::string settingsPath()
{
    const char* source = std::getenv("VELKARIS_SOURCE_DIR");
    const std::string base = source != nullptr ? std::string(source) + "/" : std::string();
    return base + settings::Settings::defaultPath();
}

} // namespace

std::string loadJavaSideSettings()
{
    std::ifstream in(settingsPath(), std::ios::binary);
    if (!in) {
        return "cannot read " + settingsPath() + " (run from the source tree or set VELKARIS_SOURCE_DIR)";
    }
    std::stringstream text;
    text << in.rdbuf();
    picojson::value root;
    if (!picojson::parse(root, text.str()).empty() || !root.is<picojson::object>()
        || !root.get("device").is<picojson::object>()) {
        return "the settings file has no device profile";
    }
    picojson::object& device = root.get<picojson::object>()["device"].get<picojson::object>();
    device["carrier"] = picojson::value(kJapaneseCarrier);
    device["device_model"] = picojson::value(kSupplementaryModel);
    std::string error;
    if (!settings::Settings::getInstance()->loadFromText(root.serialize(), &error)) {
        return error;
    }
    return std::string();
}

} // namespace javatest
