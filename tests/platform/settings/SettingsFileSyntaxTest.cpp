#include "platform/settings/Settings.h"
#include "support/SourceTree.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string projectSettingsText()
{
    std::ifstream in(testsupport::sourcePath(settings::Settings::defaultPath()));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string replaced(std::string text, const std::string& what, const std::string& with)
{
    const std::size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    return at == std::string::npos ? text : text.replace(at, what.size(), with);
}

// A settings file that is not JSON is refused with the place where it stops
// being JSON, and the settings in use stay as they were.
TEST(SettingsFileSyntaxTest, AFileThatIsNotJsonIsRefusedNamingTheLine)
{
    const std::string good = projectSettingsText();
    ASSERT_NE(good.find("\"os_version\": \"13\",\n"), std::string::npos) << "line 10 of config/settings.json";
    settings::Settings loaded;
    std::string error;
    ASSERT_TRUE(loaded.loadFromText(good, &error)) << error;
    const std::string root = loaded.getGameServerRoot();

    const std::string deep = std::string(20000, '[') + std::string(20000, ']');
    const struct {
        const char* name;
        std::string text;
        std::string error;
    } cases[] = {
        {"a comma missing", replaced(good, "\"build_version\": \"100\",", "\"build_version\": \"100\""),
         "settings: the file is not JSON: syntax error at line 10, column 5"},
        {"a bare word", replaced(good, "\"13\"", "thirteen"),
         "settings: the file is not JSON: syntax error at line 10, column 20"},
        {"a number beyond a double", replaced(good, "\"13\"", "13e999"),
         "settings: the file is not JSON: a number beyond the range of a double at line 10, column 25"},
        // The file's own two objects count in the depth.
        {"20,000 nested arrays", replaced(good, "\"0\"\n", deep + "\n"),
         "settings: the file is not JSON: arrays or objects nested deeper than 100 at line 17, column 114"},
        {"empty", "", "settings: the file is not JSON: syntax error at line 1, column 1"},
        {"not an object", "[]", "settings: the file is not a JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        error.clear();
        EXPECT_FALSE(loaded.loadFromText(c.text, &error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(loaded.getGameServerRoot(), root);
    }
}

} // namespace
