#include "webview/WebViewBridgeMessage.h"
#include "webview/WebViewPageGuard.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

using velkaris::WebViewBridgeMessage;
using velkaris::WebViewPageGuard;

struct Found {
    bool matched;
    std::string text;
    std::string method;
    std::string parameter;
};

bool operator==(const Found& a, const Found& b)
{
    return a.matched == b.matched && a.text == b.text && a.method == b.method && a.parameter == b.parameter;
}

std::ostream& operator<<(std::ostream& out, const Found& f)
{
    return out << (f.matched ? "match [" : "none [") << f.text << "] [" << f.method << "] [" << f.parameter << "]";
}

Found byRegex(const std::string& message)
{
    static const std::regex pattern("android:\\/\\/(.+)\\((.+)\\)");
    std::smatch match;
    if (!std::regex_search(message, match, pattern)) {
        return {false, "", "", ""};
    }
    return {true, match[0].str(), match[1].str(), match[2].str()};
}

Found byBridge(const std::string& message)
{
    WebViewBridgeMessage call;
    if (!call.match(message)) {
        return {false, "", "", ""};
    }
    return {true, call.getMatchedText(), call.getMethod(), call.getParameterText()};
}

TEST(WebViewBridgeMessageTest, FindsTheCallExactlyWhereThePagesPatternDoes)
{
    const struct {
        const char* message;
        Found expected;
    } cases[] = {
        {"android://update_user_info({})", {true, "android://update_user_info({})", "update_user_info", "{}"}},
        // Both groups need a character.
        {"android://update_user_info()", {false, "", "", ""}},
        {"android://({})", {false, "", "", ""}},
        // A ")" inside a value is harmless; a "(" moves the split.
        {"android://start_bgm_sound({\"sound_name\":\"a)b\"})",
         {true, "android://start_bgm_sound({\"sound_name\":\"a)b\"})", "start_bgm_sound", "{\"sound_name\":\"a)b\"}"}},
        {"android://start_bgm_sound({\"sound_name\":\"a(b\"})",
         {true, "android://start_bgm_sound({\"sound_name\":\"a(b\"})", "start_bgm_sound({\"sound_name\":\"a",
          "b\"}"}},
        {"android://a(b)(c)", {true, "android://a(b)(c)", "a(b)", "c"}},
        {"android://a((b))", {true, "android://a((b))", "a(", "b)"}},
        {"android://m({}))", {true, "android://m({}))", "m", "{})"}},
        // Text around the call is not part of it.
        {"javascript:void(0);android://m({\"a\":\"1\"}) trailing",
         {true, "android://m({\"a\":\"1\"})", "m", "{\"a\":\"1\"}"}},
        // Neither group crosses a line end; the first line that holds a call wins.
        {"android://m({})\nandroid://n({\"x\":\"1\"})", {true, "android://m({})", "m", "{}"}},
        {"android://m(\n{})", {false, "", "", ""}},
        {"android://m(\r{})android://n({})", {true, "android://n({})", "n", "{}"}},
        {"android://m({})\r", {true, "android://m({})", "m", "{}"}},
        {"ANDROID://m({})", {false, "", "", ""}},
        {"android:/m({})", {false, "", "", ""}},
        {"android://android://m({})", {true, "android://android://m({})", "android://m", "{}"}},
        {"", {false, "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(byBridge(c.message), c.expected);
        EXPECT_EQ(byRegex(c.message), c.expected);
    }
}

TEST(WebViewBridgeMessageTest, ALongAddressIsReadWithoutDeepRecursion)
{
    const std::string value(200000, 'x');
    const std::string message = "android://start_effect_sound({\"sound_name\":\"" + value + "\"})";
    WebViewBridgeMessage call;
    ASSERT_TRUE(call.match(message));
    EXPECT_EQ(call.getMethod(), "start_effect_sound");
    std::string error;
    ASSERT_TRUE(call.readParameter(&error)) << error;
    EXPECT_EQ(call.getString("sound_name", ""), value);
}

TEST(WebViewBridgeMessageTest, MembersAreReadAsTextsWithTheirDefaults)
{
    WebViewBridgeMessage call;
    ASSERT_TRUE(call.match("android://update_display({\"header\":\"1\",\"footer\":0,\"href\":null,\"x\":{}})"));
    std::string error;
    ASSERT_TRUE(call.readParameter(&error)) << error;
    EXPECT_EQ(call.getString("header", "2"), "1");
    // Not texts: the default, as for a missing member.
    EXPECT_EQ(call.getString("footer", "2"), "2");
    EXPECT_EQ(call.getString("href", ""), "");
    EXPECT_EQ(call.getString("x", "d"), "d");
    EXPECT_EQ(call.getString("missing", "d"), "d");

    for (const char* notAnObject : {"android://m([\"1\"])", "android://m(\"1\")", "android://m(1)"}) {
        SCOPED_TRACE(notAnObject);
        ASSERT_TRUE(call.match(notAnObject));
        EXPECT_FALSE(call.readParameter(&error));
        EXPECT_EQ(error, "");
        EXPECT_EQ(call.getString("url", "d"), "d");
    }
}

TEST(WebViewBridgeMessageTest, WhatTheJsonReaderRefusesComesBackWithItsReason)
{
    std::string deep;
    for (int i = 0; i < 20000; ++i) {
        deep += "{\"url\":";
    }
    deep += "\"https://example.com/\"" + std::string(20000, '}');
    const struct {
        std::string message;
        std::string error;
    } cases[] = {
        {"android://a(1e999)", "a number beyond the range of a double at line 1, column 6"},
        {"android://browser_execute({\"url\":\"https://example.com/\",\"n\":-1e999})",
         "a number beyond the range of a double at line 1, column 41"},
        {"android://browser_execute(" + deep + ")", "arrays or objects nested deeper than 100 at line 1, column 702"},
        {"android://m({)", "syntax error at line 1, column 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.substr(0, 60));
        WebViewBridgeMessage call;
        ASSERT_TRUE(call.match(c.message));
        std::string error;
        EXPECT_FALSE(call.readParameter(&error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(call.getString("url", "d"), "d");
    }
}

TEST(WebViewPageGuardTest, PagesCountAsOursOnlyOnTheRootsOwnOrigin)
{
    const std::string root = "http://127.0.0.1:8080/web/";
    const struct {
        const char* page;
        bool ours;
    } cases[] = {
        {"http://127.0.0.1:8080/web/mypage", true},
        {"http://127.0.0.1:8080/other/page?x=1", true},
        {"HTTP://127.0.0.1:8080/web/", true},
        {"http://127.0.0.1:8080", true},
        {"http://127.0.0.1:8080?q", true},
        {"http://127.0.0.1:8081/web/mypage", false},
        {"https://127.0.0.1:8080/web/mypage", false},
        {"http://127.0.0.1/web/mypage", false},
        // Holding the root somewhere is not being under it.
        {"http://evil.example/?http://127.0.0.1:8080/web/", false},
        {"http://evil.example/http://127.0.0.1:8080/web/", false},
        {"http://127.0.0.1:8080.evil.example/web/", false},
        {"http://127.0.0.1:8080@evil.example/web/", false},
        {"http://user@127.0.0.1:8080/web/", false},
        {"file:///data/html/blank.html", false},
        {"html/blank.html", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(WebViewPageGuard::isSameOrigin(root, c.page), c.ours);
    }
    // The scheme's own port is the same origin written differently.
    EXPECT_TRUE(WebViewPageGuard::isSameOrigin("https://web.example.jp/", "https://WEB.example.jp:443/a"));
    EXPECT_TRUE(WebViewPageGuard::isSameOrigin("http://web.example.jp:80/", "http://web.example.jp/a"));
    // Without a root nothing is ours.
    EXPECT_FALSE(WebViewPageGuard::isSameOrigin("", "http://127.0.0.1:8080/"));
}

TEST(WebViewPageGuardTest, OnlyAbsoluteWebAddressesLeaveTheAppAndOnlyPlainNamesPlay)
{
    const struct {
        const char* address;
        bool opens;
    } addresses[] = {
        {"https://example.com/campaign?id=1", true},
        {"http://example.com", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"market://details?id=x", false},
        {"//example.com/", false},
        {"example.com", false},
        {"https:///path", false},
        {"https://exa mple.com/", false},
    };
    for (const auto& a : addresses) {
        SCOPED_TRACE(a.address);
        EXPECT_EQ(WebViewPageGuard::isOutsideAddress(a.address), a.opens);
    }

    const struct {
        std::string name;
        bool plays;
    } names[] = {
        {"quest", true},
        {"battle/boss_01", true},
        {"", true},
        {"../bgm/quest", false},
        {"a/../../x", false},
        {"..", false},
        {"/etc/passwd", false},
        {"a\\b", false},
        {std::string("a\x01" "b"), false},
        {"a\nb", false},
        {std::string("a\0b", 3), false},
        {"a\x7f", false},
    };
    for (const auto& n : names) {
        SCOPED_TRACE(n.name);
        EXPECT_EQ(WebViewPageGuard::isPlainSoundName(n.name), n.plays);
    }
}

} // namespace
