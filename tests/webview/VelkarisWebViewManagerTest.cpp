#include "webview/VelkarisWebViewManager.h"

#include "common/store/CommonConfigManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using velkaris::VelkarisWebViewManager;

TEST(VelkarisWebViewManagerTest, EachLoadTypeGivesItsPageUnderTheRootWithTheQueryAsItIs)
{
    corvane::CommonConfigManager* config = corvane::CommonConfigManager::getInstance();
    const std::string previous = config->getWebViewRootUrl();
    const std::string root = "https://web.example.jp/velka/";
    config->setWebViewRootUrl(root);

    const struct {
        int type;
        const char* query;
        std::string address;
    } cases[] = {
        {0, "", root},
        {1, "", root},
        {2, "", root + "mypage"},
        {3, "", root + "gacha"},
        {4, "", root + "ucard"},
        {5, "", root},
        {6, "", root + "quest"},
        {7, "name=help", root + "menu?name=help"},
        {8, "", root},
        {9, "", root},
        {10, "", root},
        {11, "", root + "tutorial/v2"},
        // Outside 0 to 11: no page of its own.
        {12, "", root},
        {-1, "", root},
        // The query is appended unchanged, whatever it holds.
        {2, "a=1&b=2", root + "mypage?a=1&b=2"},
        {7, "name=x?y&z", root + "menu?name=x?y&z"},
        {10, "q=1", root + "?q=1"},
    };
    VelkarisWebViewManager* manager = VelkarisWebViewManager::getInstance();
    EXPECT_TRUE(manager->init());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.query);
        EXPECT_EQ(manager->getWebViewUrl(static_cast<velkaris::WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE>(c.type),
                                         c.query),
                  c.address);
    }
    config->setWebViewRootUrl(previous);
}

} // namespace
