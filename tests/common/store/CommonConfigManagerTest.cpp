#include "common/store/CommonConfigManager.h"
#include "common/store/CommonSettingManager.h"

#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/String.h"

#include "StoreFixture.h"

namespace {

using corvane::CommonConfigManager;
using corvane::CommonSettingManager;

// Runs before any test of this program writes these fields.
TEST(CommonConfigManagerTest, ValuesAfterConstruction)
{
    CommonConfigManager* config = CommonConfigManager::getInstance();
    EXPECT_TRUE(config->getKindleFlag());
    EXPECT_EQ(config->getGcmProjectNo(), "0");
    EXPECT_EQ(config->getDedaBannerHeight(), 0.0f);
    EXPECT_FALSE(config->isClickButtonSound());
    EXPECT_EQ(config->getWebApiRootUrl(), "");
    EXPECT_EQ(config->getAppVersion(), "");
    EXPECT_TRUE(config->init(true));
}

TEST(CommonConfigManagerTest, SettersReplaceTheirField)
{
    CommonConfigManager* config = CommonConfigManager::getInstance();
    config->setWebViewRootUrl("http://127.0.0.1:8080/");
    config->setWebApiRootUrl("http://127.0.0.1:8080/api/");
    config->setWebStaticJsonRootUrl("http://127.0.0.1:8080/staticjson/");
    config->setBundleRootUrl("http://127.0.0.1:8080/media/ios_velka/");
    config->setUserAgentAppName("Velkaris");
    config->setAppVersion("1.0.0");
    config->setClickButtonSound(true);
    config->setClickButtonSoundPath("se/click");
    config->setKindleFlag(false);
    config->setGcmProjectNo("0");
    config->setDedaBannerHeight(80.0f);
    EXPECT_EQ(config->getWebViewRootUrl(), "http://127.0.0.1:8080/");
    EXPECT_EQ(config->getWebApiRootUrl(), "http://127.0.0.1:8080/api/");
    EXPECT_EQ(config->getWebStaticJsonRootUrl(), "http://127.0.0.1:8080/staticjson/");
    EXPECT_EQ(config->getBundleRootUrl(), "http://127.0.0.1:8080/media/ios_velka/");
    EXPECT_EQ(config->getUserAgentAppName(), "Velkaris");
    EXPECT_EQ(config->getAppVersion(), "1.0.0");
    EXPECT_TRUE(config->isClickButtonSound());
    EXPECT_EQ(config->getClickButtonSoundPath(), "se/click");
    EXPECT_FALSE(config->getKindleFlag());
    EXPECT_EQ(config->getGcmProjectNo(), "0");
    EXPECT_FLOAT_EQ(config->getDedaBannerHeight(), 80.0f);
}

class ActiveMediaRootTest : public StoreFixture {
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        CommonConfigManager::getInstance()->setMediaRootUrl("http://media.example/ios_velka/");
        CommonConfigManager::getInstance()->setBakMediaRootUrl("http://game.example/static/img/");
        CommonSettingManager::getInstance()->setDictionary(nullptr);
    }
    void TearDown() override
    {
        CommonSettingManager::getInstance()->setDictionary(nullptr);
        StoreFixture::TearDown();
    }
};

TEST_F(ActiveMediaRootTest, BackupRootOnlyWhenTheFlagIsExactlyOne)
{
    EXPECT_EQ(CommonConfigManager::getInstance()->getActiveMediaRootUrl(), "http://media.example/ios_velka/");
    const struct {
        const char* flag; // null: key absent
        const char* root;
    } cases[] = {
        {"1", "http://game.example/static/img/"},
        {"0", "http://media.example/ios_velka/"},
        {"", "http://media.example/ios_velka/"},
        {"true", "http://media.example/ios_velka/"},
        {" 1", "http://media.example/ios_velka/"},
        {"01", "http://media.example/ios_velka/"},
        {nullptr, "http://media.example/ios_velka/"},
    };
    for (const auto& c : cases) {
        eng::Dictionary* settings = eng::Dictionary::create();
        settings->setObject(eng::String::create("x"), "other");
        if (c.flag != nullptr) {
            settings->setObject(eng::String::create(c.flag), "media_server_bak_flag");
        }
        CommonSettingManager::getInstance()->setDictionary(settings);
        EXPECT_EQ(CommonConfigManager::getInstance()->getActiveMediaRootUrl(), c.root)
            << "flag: " << (c.flag ? c.flag : "(absent)");
    }
}

TEST_F(ActiveMediaRootTest, TheChoiceFollowsEachNewSettingsDictionary)
{
    eng::Dictionary* backup = eng::Dictionary::create();
    backup->setObject(eng::String::create("1"), "media_server_bak_flag");
    eng::Dictionary* normal = eng::Dictionary::create();
    normal->setObject(eng::String::create("0"), "media_server_bak_flag");
    CommonSettingManager::getInstance()->setDictionary(backup);
    EXPECT_EQ(CommonConfigManager::getInstance()->getActiveMediaRootUrl(), "http://game.example/static/img/");
    CommonSettingManager::getInstance()->setDictionary(normal);
    EXPECT_EQ(CommonConfigManager::getInstance()->getActiveMediaRootUrl(), "http://media.example/ios_velka/");
}

} // namespace
