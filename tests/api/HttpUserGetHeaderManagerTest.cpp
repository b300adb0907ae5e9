#include "api/ApiFixture.h"
#include "api/managers/HttpUserGetHeaderManager.h"
#include "api/requests/HttpJsonUserGetHeader.h"
#include "common/store/SingletonCommonCache.h"

#include <string>

namespace {

using velkaris::HttpUserGetHeaderManager;

class HttpUserGetHeaderManagerTest : public ApiFixture {
protected:
    // The header bars' side: init, execute, poll until a flag is set.
    static HttpUserGetHeaderManager* poll()
    {
        HttpUserGetHeaderManager* manager = HttpUserGetHeaderManager::getInstance();
        EXPECT_TRUE(manager->init());
        manager->execute();
        EXPECT_FALSE(manager->isFinished());
        EXPECT_FALSE(manager->isError());
        EXPECT_TRUE(pumpUntil([manager] { return manager->isFinished() || manager->isError(); }));
        manager->release();
        return manager;
    }
};

// The answer reaches the bars through the common cache's settings slot, and
// the settings version becomes the bundle version read at execute.
TEST_F(HttpUserGetHeaderManagerTest, AnswerIsStoredInTheSettingsSlot)
{
    corvane::SingletonCommonCache* cache = corvane::SingletonCommonCache::getInstance();
    cache->setJsonSettingString("{\"earlier\":\"settings\"}");
    cache->setJsonSettingLastVersionNo(3);
    cache->setJsonBundleLastVersionNo(41);
    HttpUserGetHeaderManager* manager = poll();
    EXPECT_TRUE(manager->isFinished());
    EXPECT_FALSE(manager->isError());
    EXPECT_EQ(manager->getStatusCode(), 200);
    EXPECT_EQ(cache->getJsonSettingString(), dataFile("api/user/json/get_header.json"));
    EXPECT_EQ(cache->getJsonSettingLastVersionNo(), 41);
    EXPECT_EQ(cache->getJsonSettingLastVersionNo(), cache->getJsonBundleLastVersionNo());
    EXPECT_EQ(onlyRecord("user/json/get_header").getField("json_data"), "{}");

    // What the bars read back.
    velkaris::HttpDataUserGetHeaderNormalResponse header;
    header.init(cache->getJsonSettingString());
    EXPECT_EQ(header.getName(), "テストユーザー");
    EXPECT_EQ(header.getMaxVitality(), 50);
}

// A failed request and an answer that is no JSON object both end the poll
// with the error flag; the settings slot keeps what it held.
TEST_F(HttpUserGetHeaderManagerTest, FailuresAndAnswersWithoutAnObjectSetTheErrorFlag)
{
    const struct {
        gameserver::Fault fault;
        int status;
    } rows[] = {
        {gameserver::Fault::status(503), 503},
        {gameserver::Fault::status(412), 412},
        {gameserver::Fault::notJson(), 200},
        {gameserver::Fault::nonStringScalar(), 200},
        {gameserver::Fault::emptyArray(), 200},
    };
    corvane::SingletonCommonCache* cache = corvane::SingletonCommonCache::getInstance();
    cache->setJsonSettingString("{\"earlier\":\"settings\"}");
    cache->setJsonSettingLastVersionNo(3);
    cache->setJsonBundleLastVersionNo(41);
    for (const auto& row : rows) {
        server().setFault("user/json/get_header", row.fault);
        HttpUserGetHeaderManager* manager = poll();
        EXPECT_TRUE(manager->isError()) << row.status;
        EXPECT_FALSE(manager->isFinished()) << row.status;
        EXPECT_EQ(manager->getStatusCode(), row.status);
        EXPECT_EQ(cache->getJsonSettingString(), "{\"earlier\":\"settings\"}");
        EXPECT_EQ(cache->getJsonSettingLastVersionNo(), 3);
    }

    // The next refresh starts clean.
    server().clearFaults();
    HttpUserGetHeaderManager* manager = poll();
    EXPECT_TRUE(manager->isFinished());
    EXPECT_FALSE(manager->isError());
    EXPECT_EQ(manager->getStatusCode(), 200);
}

} // namespace
