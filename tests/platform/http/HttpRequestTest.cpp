#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class Watched : public eng::Ref {
public:
    explicit Watched(bool* destroyed) : m_destroyed(destroyed) {}
    ~Watched() override { *m_destroyed = true; }

private:
    bool* m_destroyed;
};

TEST(HttpRequestTest, KeepsItsTargetUntilDestroyedAndReleasesAReplacedOne)
{
    bool firstGone = false;
    bool secondGone = false;
    Watched* first = new Watched(&firstGone);
    Watched* second = new Watched(&secondGone);
    eng::HttpRequest* request = new eng::HttpRequest();

    request->setResponseCallback(first, nullptr);
    first->release();
    EXPECT_FALSE(firstGone);
    // The same target again must not drop its last reference on the way.
    request->setResponseCallback(first, nullptr);
    EXPECT_FALSE(firstGone);
    EXPECT_EQ(request->getTarget(), first);

    request->setResponseCallback(second, nullptr);
    second->release();
    EXPECT_TRUE(firstGone);
    EXPECT_FALSE(secondGone);

    request->release();
    EXPECT_TRUE(secondGone);
}

TEST(HttpRequestTest, RequestDataKeepsZeroBytesAndIsACopy)
{
    eng::HttpRequest* request = new eng::HttpRequest();
    char bytes[] = {'a', '\0', 'b', '&'};
    request->setRequestData(bytes, sizeof bytes);
    bytes[0] = 'z';
    ASSERT_EQ(request->getRequestDataSize(), 4u);
    EXPECT_EQ(std::string(request->getRequestData(), 4), std::string("a\0b&", 4));

    request->setRequestData(nullptr, 10);
    EXPECT_EQ(request->getRequestDataSize(), 0u);
    request->release();
}

TEST(HttpRequestTest, ResponseKeepsItsRequestAlive)
{
    const int before = eng::Ref::getLiveCount();
    eng::HttpRequest* request = new eng::HttpRequest();
    request->setTag("kept");
    eng::HttpResponse* response = new eng::HttpResponse(request);
    request->release();
    EXPECT_STREQ(response->getHttpRequest()->getTag(), "kept");
    EXPECT_FALSE(response->isSucceed());
    EXPECT_EQ(response->getResponseCode(), 0);
    EXPECT_STREQ(response->getErrorBuffer(), "");
    response->release();
    EXPECT_EQ(eng::Ref::getLiveCount(), before);
}

} // namespace
