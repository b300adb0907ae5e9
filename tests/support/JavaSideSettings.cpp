#include "support/JavaSideSettings.h"
#include "support/SourceTree.h"

#include "platform/settings/Settings.h"

#include <picojson.h>

#include <fstream>
#include <sstream>

namespace javatest {

std::string loadJavaSideSettings()
{
    const std::string path = testsupport::sourcePath(settings::Settings::defaultPath());
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return "cannot read " + path;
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
