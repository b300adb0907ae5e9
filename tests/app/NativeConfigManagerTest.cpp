/*
 * Checks that the web root follows the API root even when it is empty, with no fallback to the web
 * view root.
 */
#include "app/NativeConfigManager.h"

#include "common/store/CommonConfigManager.h"

#include <gtest/gtest.h>

namespace {

TEST(NativeConfigManagerTest, TheWebRootIsTheWebApiRootNotTheWebViewRoot)
{
    corvane::CommonConfigManager* config = corvane::CommonConfigManager::getInstance();
    const std::string apiRoot = config->getWebApiRootUrl();
    const std::string viewRoot = config->getWebViewRootUrl();

    // The configuration is shared by the whole process, so both roots were saved above and are put
    // back at the end.
    config->setWebApiRootUrl("");
    config->setWebViewRootUrl("http://127.0.0.1:9/view/");
    EXPECT_EQ(velkaris::NativeConfigManager::getInstance()->getWebRootUrl(), "");

    config->setWebApiRootUrl("http://127.0.0.1:9/api/");
    EXPECT_EQ(velkaris::NativeConfigManager::getInstance()->getWebRootUrl(), "http://127.0.0.1:9/api/");

    config->setWebApiRootUrl(apiRoot);
    config->setWebViewRootUrl(viewRoot);
}

} // namespace
