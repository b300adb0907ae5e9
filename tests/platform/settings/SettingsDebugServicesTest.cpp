/*
 * Loads the project's own settings file as text, with addresses for the debug test services
 * inserted where a case needs them, and compares what the getters or the error text then say. One
 * test covers addresses derived from the root and addresses given outright; the other shows that a
 * single malformed address makes the whole load fail.
 */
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

// The settings file with extra members put first.
std::string withMembers(const std::string& members)
{
    std::string text = projectSettingsText();
    // The members go right behind the first brace, in front of the existing ones, so each must end
    // with a comma for the text to stay valid JSON.
    return text.insert(text.find('{') + 1, members);
}

// The developer build's two outside test services lie below the game server
// root unless the file names them, and a root given on the command line
// moves them along.
TEST(SettingsDebugServicesTest, TheTestServicesFollowTheGameServerRootUnlessNamed)
{
    settings::Settings loaded;
    std::string error;
    ASSERT_TRUE(loaded.loadFromText(projectSettingsText(), &error)) << error;
    EXPECT_EQ(loaded.getDebugPlaceholderImageRoot(), loaded.getGameServerRoot() + "debug/placeholder/");
    EXPECT_EQ(loaded.getDebugJsonTestUrl(), loaded.getGameServerRoot() + "debug/json_test");
    // The root's final slash matters: the service paths are appended to it as they are.
    ASSERT_TRUE(loaded.setGameServerRoot("http://127.0.0.1:41234/", &error)) << error;
    EXPECT_EQ(loaded.getDebugPlaceholderImageRoot(), "http://127.0.0.1:41234/debug/placeholder/");
    EXPECT_EQ(loaded.getDebugJsonTestUrl(), "http://127.0.0.1:41234/debug/json_test");

    ASSERT_TRUE(loaded.loadFromText(withMembers("\"debug_placeholder_image_root\": \"http://127.0.0.1:9/pictures/\","
                                                "\"debug_json_test_url\": \"https://127.0.0.1:9/json?x=1\","),
                                    &error))
        << error;
    // This object had the changed root from above; named addresses are taken whole, with no root
    // put in front.
    EXPECT_EQ(loaded.getDebugPlaceholderImageRoot(), "http://127.0.0.1:9/pictures/");
    EXPECT_EQ(loaded.getDebugJsonTestUrl(), "https://127.0.0.1:9/json?x=1");
}

TEST(SettingsDebugServicesTest, AMalformedTestServiceIsRefusedNamingItsKey)
{
    const struct {
        std::string members;
        const char* error;
    } cases[] = {
        {"\"debug_placeholder_image_root\": \"http://127.0.0.1:9/pictures\",",
         "settings: \"debug_placeholder_image_root\" must be an http or https URL ending in \"/\""},
        {"\"debug_placeholder_image_root\": 3,", "settings: \"debug_placeholder_image_root\" must be a text"},
        {"\"debug_json_test_url\": \"file:///etc/passwd\",",
         "settings: \"debug_json_test_url\" must be an http or https URL"},
        {"\"debug_json_test_url\": \"http://127.0.0.1/a b\",",
         "settings: \"debug_json_test_url\" must be an http or https URL"},
    };
    for (const auto& c : cases) {
        // A fresh object for each case, so that isLoaded() being false belongs to this load and
        // not to an earlier one.
        settings::Settings loaded;
        std::string error;
        EXPECT_FALSE(loaded.loadFromText(withMembers(c.members), &error)) << c.members;
        EXPECT_EQ(error, c.error);
        EXPECT_FALSE(loaded.isLoaded());
    }
}

} // namespace
