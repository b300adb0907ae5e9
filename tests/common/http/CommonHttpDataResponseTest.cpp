/*
 * Checks the request and response data classes without any network: a request joins the configured
 * root with its path and writes its parameters as JSON, and a response turns answer text into a
 * dictionary, rows or a URL. The parsing tests run tables of good and bad texts, where an unusable
 * text must give a null tree, zero rows or an empty URL. Ownership is tested by comparing
 * eng::Ref's live count before and after a scope. That count, the autorelease pool and the config
 * manager are shared by the whole process, so tests that change them clean up around themselves.
 */
#include "common/http/CommonHttpDataArrayResponse.h"
#include "common/http/CommonHttpDataForceUpdateNormalResponse.h"
#include "common/http/CommonHttpDataNormalResponse.h"
#include "common/http/CommonHttpDataRequest.h"
#include "common/store/CommonConfigManager.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/String.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using corvane::CommonHttpDataArrayResponse;
using corvane::CommonHttpDataForceUpdateNormalResponse;
using corvane::CommonHttpDataNormalResponse;
using corvane::CommonHttpDataRequest;

namespace {

// Supplies getPath(), which getUri() appends to the root. The destructor calls release() so that a
// parameter dictionary left by the last init() is given back when the request goes out of scope.
class PathRequest : public CommonHttpDataRequest {
public:
    explicit PathRequest(std::string path) : m_path(std::move(path)) {}
    ~PathRequest() { release(); }
    std::string getPath() override { return m_path; }

private:
    std::string m_path;
};

// Follows the pointers without a check, so pass a dictionary that is known to have been parsed and
// a key it holds.
std::string text(const eng::Dictionary* dictionary, const std::string& key)
{
    return dictionary->valueForKey(key)->getString();
}

} // namespace

TEST(CommonHttpDataRequestTest, UriIsTheApiRootFollowedByThePath)
{
    corvane::CommonConfigManager* config = corvane::CommonConfigManager::getInstance();
    // The root URL lives in a singleton, so the old value is put back at the end. The checks are
    // EXPECT and not ASSERT: a failing one lets the function run on to that last line.
    const std::string previous = config->getWebApiRootUrl();
    PathRequest request("bundle/get_info");
    config->setWebApiRootUrl("http://127.0.0.1:8080/");
    EXPECT_EQ(request.getUri(), "http://127.0.0.1:8080/bundle/get_info");
    // No slash is put between root and path: ".../api" and "bundle/get_info" join to
    // ".../apibundle/get_info". A configured root therefore has to end in a slash.
    config->setWebApiRootUrl("http://127.0.0.1:8080/api");
    EXPECT_EQ(request.getUri(), "http://127.0.0.1:8080/apibundle/get_info");
    config->setWebApiRootUrl(previous);
}

TEST(CommonHttpDataRequestTest, JsonOfTheParametersAndNothingBeforeInit)
{
    // Empties the pool before counting. Objects that earlier code left there would otherwise go at
    // the later clear() and push the final count below this one.
    eng::AutoreleasePool::getInstance()->clear();
    const int before = eng::Ref::getLiveCount();
    {
        PathRequest request("newquest/battle_id");
        EXPECT_EQ(request.getJson(), "");
        EXPECT_EQ(request.getParameters(), nullptr);
        request.init();
        EXPECT_EQ(request.getJson(), "{}");
        // The expected JSON depends on the order of insertion, quest_id before deck_id, and the
        // quote inside a"b has to come out escaped.
        request.getParameters()->setObject(eng::String::create("12"), "quest_id");
        request.getParameters()->setObject(eng::String::create("a\"b"), "deck_id");
        EXPECT_EQ(request.getJson(), "{\"quest_id\":\"12\",\"deck_id\":\"a\\\"b\"}");
        // A second init starts again from an empty dictionary.
        request.init();
        EXPECT_EQ(request.getJson(), "{}");
        request.release();
        EXPECT_EQ(request.getJson(), "");
        request.init();
        // The pool may still hold the two strings made above, so it is drained before the final
        // count.
        eng::AutoreleasePool::getInstance()->clear();
    }
    // The destructor gave the last dictionary back.
    EXPECT_EQ(eng::Ref::getLiveCount(), before);
}

TEST(CommonHttpDataRequestTest, ABaseNeverInitialisedLeavesNothingBehind)
{
    // Here init() runs on the plain base class and no release() follows, yet the live count must
    // be level again once the request is destroyed.
    const int before = eng::Ref::getLiveCount();
    {
        CommonHttpDataRequest request;
        request.init();
        EXPECT_EQ(request.getPath(), "");
    }
    EXPECT_EQ(eng::Ref::getLiveCount(), before);
}

TEST(CommonHttpDataNormalResponseTest, OnlyAJsonObjectOfTextsGivesADictionary)
{
    struct Case {
        const char* text;
        bool hasDictionary;
    };
    // Objects and arrays may nest, but each leaf has to be a text. One number or null rejects the
    // whole answer, even a level down as in {"a":{"b":null}}, and a root that is not an object
    // gives no dictionary either.
    const Case cases[] = {
        {"{\"name\":\"ヴェル\",\"level\":\"12\"}", true},
        {"{}", true},
        {"{\"rows\":[{\"a\":\"b\"}]}", true},
        {"[{\"name\":\"x\"}]", false},
        {"[]", false},
        {"\"just text\"", false},
        {"{\"level\":12}", false},
        {"{\"a\":{\"b\":null}}", false},
        {"<html></html>", false},
        {"", false},
    };
    for (const Case& c : cases) {
        CommonHttpDataNormalResponse response;
        EXPECT_EQ(response.getDictionary(), nullptr);
        response.init(c.text);
        EXPECT_EQ(response.getDictionary() != nullptr, c.hasDictionary) << c.text;
    }
    CommonHttpDataNormalResponse response;
    response.init("{\"name\":\"ヴェル\",\"level\":\"12\"}");
    EXPECT_EQ(text(response.getDictionary(), "name"), "ヴェル");
    EXPECT_EQ(text(response.getDictionary(), "level"), "12");
}

TEST(CommonHttpDataArrayResponseTest, RowsOnlyFromAnArrayOfObjects)
{
    struct Case {
        const char* text;
        int rows;
    };
    // One element that is not an object costs all rows: [{"path":"a/"},"b/"] gives 0, not 1. A
    // number inside a row does the same.
    const Case cases[] = {
        {"[{\"path\":\"a/\"},{\"path\":\"b/\"},{\"path\":\"c/\"}]", 3},
        {"[{}]", 1},
        {"[]", 0},
        {"{\"path\":\"a/\"}", 0},
        {"[\"a/\"]", 0},
        {"[{\"path\":\"a/\"},\"b/\"]", 0},
        {"[{\"path\":\"a/\"},[{\"path\":\"b/\"}]]", 0},
        {"[{\"last_version_no\":3}]", 0},
        {"not json", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        CommonHttpDataArrayResponse response;
        EXPECT_EQ(response.getDictsSize(), 0);
        response.init(c.text);
        EXPECT_EQ(response.getDictsSize(), c.rows) << c.text;
        // Zero rows can mean two things, and getArray() tells them apart: "[]" was parsed and
        // gives an empty array, while a rejected text gives null.
        EXPECT_EQ(response.getArray() != nullptr, c.rows > 0 || std::string(c.text) == "[]") << c.text;
        for (int i = 0; i < c.rows; ++i) {
            EXPECT_NE(response.getDict(i), nullptr) << c.text;
        }
        // The row count is also the first index past the end: with 3 rows, 0 to 2 answer and 3
        // gives null, as does -1.
        EXPECT_EQ(response.getDict(c.rows), nullptr) << c.text;
        EXPECT_EQ(response.getDict(-1), nullptr) << c.text;
    }
    CommonHttpDataArrayResponse response;
    response.init("[{\"path\":\"a/\"},{\"path\":\"b/\"},{\"path\":\"c/\"}]");
    EXPECT_EQ(text(response.getDict(0), "path"), "a/");
    EXPECT_EQ(text(response.getDict(2), "path"), "c/");
    EXPECT_EQ(response.getDict(1)->count(), 1);
}

TEST(CommonHttpDataResponseTest, ResponsesGiveTheirTreesBackAndHoldersKeepTheirOwn)
{
    const int before = eng::Ref::getLiveCount();
    eng::Dictionary* kept = nullptr;
    {
        CommonHttpDataNormalResponse normal;
        normal.init("{\"a\":\"1\"}");
        // A second answer replaces the first tree, which goes at once.
        normal.init("{\"b\":\"2\"}");
        // Two live objects make up the remaining tree: the dictionary and its one text. Four would
        // mean that the first tree was still there.
        EXPECT_EQ(eng::Ref::getLiveCount(), before + 2);
        kept = normal.getDictionary();
        kept->retain();

        CommonHttpDataArrayResponse array;
        array.init("[{\"a\":\"1\"},{\"b\":\"2\"}]");
        array.init("[{\"c\":\"3\"}]");
        EXPECT_EQ(array.getDictsSize(), 1);
        // A rejected text also drops the row parsed just before it, so a response that is used
        // again shows no stale rows.
        array.init("[{\"c\":\"3\"},\"x\"]");
        EXPECT_EQ(array.getDictsSize(), 0);
    }
    // The holder's reference outlives the response.
    ASSERT_EQ(eng::Ref::getLiveCount(), before + 2);
    EXPECT_EQ(text(kept, "b"), "2");
    kept->release();
    EXPECT_EQ(eng::Ref::getLiveCount(), before);
}

TEST(CommonHttpDataForceUpdateNormalResponseTest, UrlIsTheTextOfUrlOnly)
{
    struct Case {
        const char* text;
        const char* url;
    };
    // A url that holds an array or an object counts as no url; nothing is picked out of it.
    // getUrl() also has to work when the text gave no dictionary at all.
    const Case cases[] = {
        {"{\"url\":\"https://127.0.0.1/update/index.html\"}", "https://127.0.0.1/update/index.html"},
        {"{\"url\":\"\"}", ""},
        {"{\"message\":\"force update\"}", ""},
        {"{\"url\":[\"https://127.0.0.1/\"]}", ""},
        {"{\"url\":{\"href\":\"https://127.0.0.1/\"}}", ""},
        {"[{\"url\":\"https://127.0.0.1/\"}]", ""},
        {"not json", ""},
    };
    for (const Case& c : cases) {
        CommonHttpDataForceUpdateNormalResponse response;
        response.init(c.text);
        EXPECT_EQ(response.getUrl(), c.url) << c.text;
    }
}
