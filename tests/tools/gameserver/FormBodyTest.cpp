/*
 * Checks the pieces a request passes through on its way in: the signature over the raw JSON, the
 * decoding of the form body, and the search for JSON values that are not strings. All three are
 * called directly on literal texts. Refusals are checked for their side effects too: an error text
 * or a path must be set, and a failed decode leaves no fields.
 */
#include "tools/gameserver/FormBody.h"
#include "tools/gameserver/ScalarCheck.h"
#include "tools/gameserver/Signature.h"

#include <gtest/gtest.h>

namespace {

// The digests below were made with this salt, so changing one character of it means computing them
// again.
const char* const kSalt = "0123456789abcdefABCDEF0123456789";

TEST(SignatureTest, IsTheSha1OfSaltAmpersandAndTheRawJson)
{
    EXPECT_EQ("a8b5600e4b486677aacc56c89af4e070cb970b23", gameserver::Signature::compute(kSalt, "{}"));
    EXPECT_EQ("9b6f427f14ed71e6309b98cdd0dd00e98d4cea5a",
        gameserver::Signature::compute(kSalt, "{\"last_version_no\":\"0\"}"));
    EXPECT_TRUE(gameserver::Signature::matches(kSalt, "{}", "a8b5600e4b486677aacc56c89af4e070cb970b23"));
    // Upper-case hex is not what the client writes.
    EXPECT_FALSE(gameserver::Signature::matches(kSalt, "{}", "A8B5600E4B486677AACC56C89AF4E070CB970B23"));
    // The same JSON value with one space more has another signature: the bytes are signed, not the
    // meaning.
    EXPECT_FALSE(gameserver::Signature::matches(kSalt, "{ }", "a8b5600e4b486677aacc56c89af4e070cb970b23"));
}

TEST(FormBodyTest, DecodesFieldsInBodyOrder)
{
    gameserver::FormBody form;
    std::string error;
    // "+" decodes to a space and %e3%81%82 to three bytes of one UTF-8 character, so the value
    // becomes an object whose "a" holds that character, a space and "b".
    ASSERT_TRUE(form.decode("json_data=%7b%22a%22%3a%22%e3%81%82+b%22%7d&key=bundle&signature=00", &error)) << error;
    ASSERT_EQ(3u, form.getFields().size());
    EXPECT_EQ((std::vector<std::string> { "json_data", "key", "signature" }), form.getNames());
    EXPECT_EQ("{\"a\":\"\xe3\x81\x82 b\"}", form.get("json_data"));
    EXPECT_EQ("bundle", form.get("key"));
    EXPECT_TRUE(form.has("signature"));
    EXPECT_FALSE(form.has("mp"));
    // get() gives an empty text for a missing field as well, so only has() tells it from one sent
    // empty, as "mp=" is in the next test.
    EXPECT_EQ("", form.get("mp"));
}

TEST(FormBodyTest, KeepsEmptyValues)
{
    gameserver::FormBody form;
    std::string error;
    ASSERT_TRUE(form.decode("json_data=%7b%7d&signature=ab&mp=", &error)) << error;
    EXPECT_TRUE(form.has("mp"));
    EXPECT_EQ("", form.get("mp"));
}

TEST(FormBodyTest, RefusesMalformedBodies)
{
    const char* const bodies[] = {
        "",                      // no field at all
        "json_data",             // no "="
        "json_data=%7b%7d&&signature=1", // empty segment
        "json_data=%7b%7d&",     // trailing "&"
        "json_data=%7",          // cut escape
        "json_data=%zz",         // not hex
        "json_data=%7b%7d&signature=%",
    };
    for (const char* body : bodies) {
        gameserver::FormBody form;
        std::string error;
        EXPECT_FALSE(form.decode(body, &error)) << body;
        EXPECT_FALSE(error.empty()) << body;
        // Fields read before the bad part must not stay: the last body has a good json_data in
        // front of its cut escape.
        EXPECT_TRUE(form.getFields().empty()) << body;
    }
}

// The path names the place of the first offender: keys are joined by dots and array positions
// count from 0, so the second card's boolean is "deck_key[1].card_id".
TEST(ScalarCheckTest, NamesTheFirstValueThatIsNotAString)
{
    struct Case {
        const char* json;
        bool ok;
        const char* where;
    };
    const Case cases[] = {
        { "{}", true, "" },
        { "[]", true, "" },
        { "{\"a\":\"1\",\"b\":[{\"c\":\"\"}]}", true, "" },
        { "{\"a\":1}", false, "a" },
        { "{\"a\":\"1\",\"deck_key\":[{\"card_id\":\"1\"},{\"card_id\":true}]}", false, "deck_key[1].card_id" },
        { "[{\"x\":null}]", false, "[0].x" },
        { "\"text\"", true, "" },
        { "3", false, "(top level)" },
    };
    for (const Case& c : cases) {
        picojson::value value;
        ASSERT_TRUE(picojson::parse(value, c.json).empty()) << c.json;
        std::string where;
        EXPECT_EQ(c.ok, gameserver::ScalarCheck::allStrings(value, &where)) << c.json;
        // On success the path must stay empty, which the rows with ok set to true expect.
        EXPECT_EQ(c.where, where) << c.json;
    }
}

} // namespace
