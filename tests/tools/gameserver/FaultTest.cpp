/*
 * Checks how a fault is read from its option text and what it does to an answer body, with no
 * server involved. Option strings go through Fault::parse and are read back with the getters;
 * faults made by the named functions, such as Fault::status, are checked through alterBody,
 * altersBody and describe. An altered body is parsed again with picojson where only its values
 * matter, and compared as text where it must be exact.
 */
#include "tools/gameserver/Fault.h"

#include <picojson.h>

#include <gtest/gtest.h>

namespace {

using gameserver::Fault;

// The part after "*" is the number of requests the fault lasts, and 0 stands for no count given:
// "500*2" gives status 500 with times 2, "503" gives times 0.
TEST(FaultTest, ParsesTheOptionForms)
{
    struct Case {
        const char* text;
        Fault::Kind kind;
        int status;
        int delay;
        int times;
    };
    const Case cases[] = {
        { "503", Fault::FAULT_STATUS, 503, 0, 0 },
        { "412", Fault::FAULT_STATUS, 412, 0, 0 },
        { "500*2", Fault::FAULT_STATUS, 500, 0, 2 },
        { "delay", Fault::FAULT_DELAY, 0, Fault::kDefaultDelayMilliseconds, 0 },
        { "delay:1500", Fault::FAULT_DELAY, 0, 1500, 0 },
        { "trickle:500", Fault::FAULT_TRICKLE, 0, 500, 0 },
        { "close*1", Fault::FAULT_CLOSE, 0, 0, 1 },
        { "notjson", Fault::FAULT_NOT_JSON, 0, 0, 0 },
        { "number", Fault::FAULT_NON_STRING_SCALAR, 0, 0, 0 },
        { "empty", Fault::FAULT_EMPTY_ARRAY, 0, 0, 0 },
    };
    for (const Case& c : cases) {
        Fault fault;
        std::string error;
        // Stops the whole test on a refusal, because the getters would then tell nothing about the
        // text.
        ASSERT_TRUE(Fault::parse(c.text, &fault, &error)) << c.text << ": " << error;
        EXPECT_EQ(c.kind, fault.getKind()) << c.text;
        EXPECT_EQ(c.status, fault.getStatus()) << c.text;
        EXPECT_EQ(c.delay, fault.getDelayMilliseconds()) << c.text;
        EXPECT_EQ(c.times, fault.getTimes()) << c.text;
    }
    // Stands apart from the table because its type is kept as text: "result:2*1" gives the string
    // "2" and the count 1.
    Fault result;
    std::string error;
    ASSERT_TRUE(Fault::parse("result:2*1", &result, &error)) << error;
    EXPECT_EQ(Fault::FAULT_RESULT_TYPE, result.getKind());
    EXPECT_EQ("2", result.getResultType());
    EXPECT_EQ(1, result.getTimes());
    // The default delay must outlast the JSON transports' 10 s read time-out.
    EXPECT_GT(Fault::kDefaultDelayMilliseconds, 10000);
}

TEST(FaultTest, RefusesWhatItDoesNotKnow)
{
    // 99 and 600 lie just outside the status range. A count of 0 is refused when written out,
    // although getTimes() gives 0 for a text without one. "delay" may stand alone, but "delay:"
    // with nothing behind it may not.
    for (const char* text : { "", "99", "600", "abc", "delay:", "delay:x", "trickle:", "trickle:0", "503*", "503*0", "503*-1", "close*x", "result:", "result" }) {
        Fault fault;
        // A new string for each text, so an error left by an earlier one cannot satisfy the check
        // below.
        std::string error;
        EXPECT_FALSE(Fault::parse(text, &fault, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(FaultTest, NonStringScalarTurnsOneTextOfTheDocumentIntoANumber)
{
    const Fault fault = Fault::nonStringScalar();
    picojson::value value;
    // picojson::parse returns its error text, so empty means success. The text "1" must come back
    // as the number 1, under the same key.
    ASSERT_TRUE(picojson::parse(value, fault.alterBody("{\"tutorial_progress\":\"1\"}")).empty());
    ASSERT_TRUE(value.is<picojson::object>());
    EXPECT_TRUE(value.get("tutorial_progress").is<double>());
    EXPECT_EQ(1.0, value.get("tutorial_progress").get<double>());

    // A document without any text still carries a number.
    ASSERT_TRUE(picojson::parse(value, fault.alterBody("[]")).empty());
    // Here the body gains an element: an object whose "value" is a number.
    ASSERT_TRUE(value.is<picojson::array>());
    EXPECT_TRUE(value.get(0).get("value").is<double>());
}

TEST(FaultTest, BodyFaultsAndTheirDescriptions)
{
    picojson::value value;
    // For this fault a parse error is the wanted outcome, hence the check that the text is not
    // empty.
    EXPECT_FALSE(picojson::parse(value, Fault::notJson().alterBody("{}")).empty());
    EXPECT_EQ("[]", Fault::emptyArray().alterBody("[{\"a\":\"b\"}]"));
    EXPECT_EQ("{}", Fault::status(503).alterBody("{}"));
    EXPECT_FALSE(Fault::status(503).altersBody());
    EXPECT_TRUE(Fault::emptyArray().altersBody());
    EXPECT_EQ("503", Fault::status(503).describe());
    EXPECT_EQ("delay:200", Fault::delay(200).describe());
    EXPECT_EQ("trickle:40", Fault::trickle(40).describe());
    EXPECT_EQ("close", Fault::closeConnection().describe());

    // Another result type in an answer object; anything else stays as it is.
    const Fault result = Fault::resultType("0");
    EXPECT_TRUE(result.altersBody());
    EXPECT_EQ("result:0", result.describe());
    ASSERT_TRUE(picojson::parse(value, result.alterBody("{\"result_type\":\"1\",\"gain_gold\":\"5\"}")).empty());
    EXPECT_EQ("0", value.get("result_type").get<std::string>());
    EXPECT_EQ("5", value.get("gain_gold").get<std::string>());
    // An object without result_type gets one, while an array, as below, comes back byte for byte.
    ASSERT_TRUE(picojson::parse(value, result.alterBody("{}")).empty());
    EXPECT_EQ("0", value.get("result_type").get<std::string>());
    EXPECT_EQ("[{\"a\":\"b\"}]", result.alterBody("[{\"a\":\"b\"}]"));
}

} // namespace
