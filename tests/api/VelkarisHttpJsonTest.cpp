#include "api/ApiFixture.h"
#include "api/SingletonUserCache.h"
#include "api/requests/HttpJsonNewTutorialGetInfo.h"
#include "api/requests/VelkarisHttpJson.h"
#include "api/requests/VelkarisHttpMsgPack.h"
#include "common/http/CommonHttpJson.h"
#include "common/http/CommonHttpMsgPack.h"
#include "common/native/CommonNativeInfoManager.h"
#include "platform/engine/scheduling/Clock.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using velkaris::SingletonUserCache;

using Line = std::pair<std::string, std::string>;

// "Name: value" split at the first ": ".
Line split(const std::string& line)
{
    const size_t at = line.find(": ");
    // Without this branch npos + 2 would wrap round to 1, and the value would be the line without
    // its first character. The marker makes a malformed line stand out in a failed comparison
    // instead.
    if (at == std::string::npos) {
        return {line, "<no separator>"};
    }
    // The 2 steps over the colon and the space: in "header-size: 88" the separator is at 11, so
    // the value starts at 13 and is "88".
    return {line.substr(0, at), line.substr(at + 2)};
}

// Keeps the order of the lines, since the callers compare order as well as content. They pass 2 to
// skip the common client's lines; a start at or past the end gives an empty list.
std::vector<std::string> names(const std::vector<std::string>& lines, size_t from)
{
    std::vector<std::string> result;
    for (size_t i = from; i < lines.size(); ++i) {
        result.push_back(split(lines[i]).first);
    }
    return result;
}

class VelkarisHttpJsonTest : public ApiFixture {
protected:
    // The header lines of one JSON request as sent, and the stand-in's record.
    std::vector<std::string> sendOne(RecordingDelegate* delegate)
    {
        velkaris::HttpJsonNewTutorialGetInfo* node = velkaris::HttpJsonNewTutorialGetInfo::create();
        node->setDelegate(delegate);
        node->execute("");
        // The count is taken after execute() returns, so the answer has to arrive later, during
        // the wait, to be counted. Reading the current size lets one delegate serve several
        // requests in a row.
        const size_t before = delegate->calls.size();
        EXPECT_TRUE(waitForCalls(*delegate, before + 1));
        // The EXPECT above does not stop the function on a timeout, so an empty record must not
        // reach back(). The empty list then fails the caller's size check.
        return delegate->calls.empty() ? std::vector<std::string>() : delegate->calls.back().headers;
    }
};

TEST_F(VelkarisHttpJsonTest, JsonRequestSendsTheLibraryLinesThenEightDeviceLines)
{
    RecordingDelegate delegate;
    const std::vector<std::string> lines = sendOne(&delegate);
    // An ASSERT, because the checks below index up to lines[9].
    ASSERT_EQ(lines.size(), 10u);

    // A bare common client supplies the expected first two lines, so their text is not repeated
    // here.
    corvane::CommonHttpJson* plain = eng::createObject<corvane::CommonHttpJson>();
    const std::vector<std::string> base = plain->getRequestHeaders();
    ASSERT_EQ(base.size(), 2u);
    EXPECT_EQ(lines[0], base[0]);
    EXPECT_EQ(lines[1], base[1]);
    EXPECT_EQ(names(lines, 2), (std::vector<std::string>{"Uiid", "Timestamp", "Uiid-Hash", "app_version", "New-Uiid",
                                                         "New-Uiid-Hash", "header-size", "footer-size"}));

    corvane::CommonNativeInfoManager* info = corvane::CommonNativeInfoManager::getInstance();
    // The hashes are recomputed from the uiid and timestamp found in the lines themselves, so the
    // check does not depend on when it runs.
    const std::string uiid = split(lines[2]).second;
    const std::string timestamp = split(lines[3]).second;
    const std::string newUiid = split(lines[6]).second;
    EXPECT_EQ(uiid, info->getUiid());
    EXPECT_FALSE(timestamp.empty());
    EXPECT_EQ(split(lines[4]).second, info->getHashKey(uiid, timestamp));
    EXPECT_EQ(split(lines[5]).second, kAppVersion);
    EXPECT_EQ(newUiid, info->getNewUiid());
    EXPECT_EQ(split(lines[7]).second, info->getNewHashKey(newUiid, timestamp));
    // Nothing stored for the bars yet.
    EXPECT_EQ(lines[8], "header-size: 0");
    EXPECT_EQ(lines[9], "footer-size: 0");

    // The lines reached the server as sent.
    const gameserver::RequestRecord record = onlyRecord("tutorial/get_info");
    EXPECT_EQ(record.getStatus(), 200);
    for (size_t i = 2; i < lines.size(); ++i) {
        const Line line = split(lines[i]);
        EXPECT_EQ(record.getHeader(line.first), line.second) << line.first;
    }
}

// Each request reads the timestamp afresh, once, and both of its hashes are
// made with that one.
TEST_F(VelkarisHttpJsonTest, EveryRequestHashesWithItsOwnTimestamp)
{
    RecordingDelegate delegate;
    const std::vector<std::string> first = sendOne(&delegate);
    // Both requests could otherwise fall on the same timestamp, and the inequality checks below
    // would have nothing to tell apart.
    eng::Clock::getInstance()->advance(90.0);
    const std::vector<std::string> second = sendOne(&delegate);
    ASSERT_EQ(first.size(), 10u);
    ASSERT_EQ(second.size(), 10u);
    EXPECT_NE(split(first[3]).second, split(second[3]).second);

    corvane::CommonNativeInfoManager* info = corvane::CommonNativeInfoManager::getInstance();
    for (const std::vector<std::string>* lines : {&first, &second}) {
        const std::string timestamp = split((*lines)[3]).second;
        EXPECT_EQ(split((*lines)[4]).second, info->getHashKey(split((*lines)[2]).second, timestamp));
        EXPECT_EQ(split((*lines)[7]).second, info->getNewHashKey(split((*lines)[6]).second, timestamp));
    }
    EXPECT_NE(split(first[4]).second, split(second[4]).second);
    EXPECT_NE(split(first[7]).second, split(second[7]).second);
}

TEST_F(VelkarisHttpJsonTest, BarHeightsAreWrittenAsATextStreamWritesAFloat)
{
    // A stream's default float format keeps six significant digits and drops trailing zeros:
    // 123456.7 rounds to 123457, and 2000000, whose exponent reaches 6, turns into 2e+06.
    const struct {
        float height;
        const char* text;
    } rows[] = {
        {0.0f, "0"},          {88.0f, "88"},       {112.5f, "112.5"},       {1.0f / 3.0f, "0.333333"},
        {-4.25f, "-4.25"},    {1280.0f, "1280"},   {123456.7f, "123457"},   {2000000.0f, "2e+06"},
    };
    velkaris::VelkarisHttpJson* client = velkaris::VelkarisHttpJson::create();
    // One client serves all the rows, so they pass only if the heights are read at each
    // getRequestHeaders() call and not once at creation.
    for (const auto& row : rows) {
        SingletonUserCache::getInstance()->setHeaderHeight(row.height);
        SingletonUserCache::getInstance()->setFooterHeight(row.height);
        const std::vector<std::string> lines = client->getRequestHeaders();
        ASSERT_EQ(lines.size(), 10u);
        EXPECT_EQ(lines[8], std::string("header-size: ") + row.text);
        EXPECT_EQ(lines[9], std::string("footer-size: ") + row.text);
    }
    // The two bars are read separately.
    SingletonUserCache::getInstance()->setHeaderHeight(96.0f);
    // The loop above gives both bars the same height and could not notice swapped reads; 96 and
    // 120.5 can.
    SingletonUserCache::getInstance()->setFooterHeight(120.5f);
    const std::vector<std::string> lines = client->getRequestHeaders();
    EXPECT_EQ(lines[8], "header-size: 96");
    EXPECT_EQ(lines[9], "footer-size: 120.5");
}

// The record upload's client sends the same device lines but no bar heights.
TEST_F(VelkarisHttpJsonTest, MessagePackClientSendsEightLinesWithoutTheBarHeights)
{
    // A stored height rules out that the bar lines are missing from the upload merely because
    // there is nothing to send.
    SingletonUserCache::getInstance()->setHeaderHeight(88.0f);
    velkaris::VelkarisHttpMsgPack* upload = velkaris::VelkarisHttpMsgPack::create();
    velkaris::VelkarisHttpJson* json = velkaris::VelkarisHttpJson::create();
    const std::vector<std::string> lines = upload->getRequestHeaders();
    const std::vector<std::string> jsonLines = json->getRequestHeaders();
    ASSERT_EQ(lines.size(), 8u);
    ASSERT_EQ(jsonLines.size(), 10u);

    corvane::CommonHttpMsgPack* plain = eng::createObject<corvane::CommonHttpMsgPack>();
    const std::vector<std::string> base = plain->getRequestHeaders();
    ASSERT_EQ(base.size(), 2u);
    EXPECT_EQ(lines[0], base[0]);
    EXPECT_EQ(lines[1], base[1]);
    EXPECT_EQ(names(lines, 2),
              (std::vector<std::string>{"Uiid", "Timestamp", "Uiid-Hash", "app_version", "New-Uiid", "New-Uiid-Hash"}));
    const std::string timestamp = split(lines[3]).second;
    corvane::CommonNativeInfoManager* info = corvane::CommonNativeInfoManager::getInstance();
    EXPECT_EQ(split(lines[4]).second, info->getHashKey(split(lines[2]).second, timestamp));
    EXPECT_EQ(split(lines[7]).second, info->getNewHashKey(split(lines[6]).second, timestamp));
    EXPECT_EQ(upload->getHttpRequestType(), eng::HttpRequest::Type::POST);
    EXPECT_EQ(json->getHttpRequestType(), eng::HttpRequest::Type::POST);
}

} // namespace
