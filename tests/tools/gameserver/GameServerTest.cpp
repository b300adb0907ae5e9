/*
 * Tests the GameServer class inside the test process over real HTTP on the loopback address. Each
 * test gets a server of its own on a free port, sends requests through httplib or a bare socket,
 * and compares the answers with the files in the data folder. It then looks at the server's
 * records, which tell what was received, which status went out and which fault was played. Faults,
 * worlds and saved documents change what a path answers, and are set by direct calls or through
 * the /_control/ paths. Timing tests use wide margins so that a slow machine does not fail them.
 */
#include "platform/settings/Settings.h"
#include "tools/gameserver/GameServer.h"
#include "tools/gameserver/Signature.h"

#include <httplib.h>
#include <picojson.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

using gameserver::Fault;
using gameserver::GameServer;
using gameserver::RequestRecord;

// Given to the fixture's server and used by signedBody() by default, so both sides agree without
// the settings file.
const char* const kSalt = "0123456789abcdefABCDEF0123456789";
const char* const kForm = "application/x-www-form-urlencoded";

// As the client's transport writes it: unreserved bytes kept, the rest as
// lowercase %-escapes.
std::string urlEncode(const std::string& text)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    // Unsigned, so that c >> 4 stays between 0 and 15 for bytes above 127: 0xe6 gives the digits
    // "e" and "6".
    for (unsigned char c : text) {
        const bool keep = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-'
            || c == '_' || c == '.' || c == '~';
        if (keep) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

// Builds json_data, then key if given, then signature, the order the server insists on. The key
// goes in as it is, so a caller has to escape it, and an mp field is appended by the caller. The
// signature is computed over the JSON before it is escaped.
std::string signedBody(const std::string& json, const std::string& key = std::string(), const char* salt = kSalt)
{
    std::string body = "json_data=" + urlEncode(json);
    if (!key.empty()) {
        body += "&key=" + key;
    }
    return body + "&signature=" + gameserver::Signature::compute(salt, json);
}

// A missing file gives an empty text, so a test that compares with a file should also make sure
// that it is not empty.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Gives an empty text when the body is no JSON object or its message is missing or no string, so a
// search for a fragment in it fails instead of picojson throwing.
std::string messageOf(const std::string& body)
{
    picojson::value value;
    if (!picojson::parse(value, body).empty() || !value.is<picojson::object>()) {
        return std::string();
    }
    return value.get("message").is<std::string>() ? value.get("message").get<std::string>() : std::string();
}

// Holds a running server for each test. Since the fixture is made anew every time, faults,
// records, saved documents and the chosen world do not carry over to the next test.
class GameServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before the start; a server without a salt of its own takes the one from the settings
        // file.
        m_server.setSigningSalt(kSalt);
        std::string error;
        // Port 0 asks the system for a free port, so tests can run side by side; getPort() tells
        // which one it was.
        ASSERT_TRUE(m_server.start(0, &error)) << error;
        ASSERT_GT(m_server.getPort(), 0);
    }

    httplib::Client client() const
    {
        httplib::Client client("127.0.0.1", m_server.getPort());
        // Longer than the delay a patient client sits through here (1.5 s), yet short enough that
        // a server which hangs fails the test soon.
        client.set_read_timeout(5, 0);
        return client;
    }

    // Takes the path without its leading slash, as faults and records name it. Each call uses a
    // new client and so a new connection.
    httplib::Result post(const std::string& path, const std::string& body, const char* type = kForm)
    {
        return client().Post(("/" + path).c_str(), body, type);
    }

    // Reads the expected answer from the plain data folder. It does not look at worlds, so it
    // tells whether an answer came from a world or from the folder.
    std::string document(const std::string& path) const
    {
        return readFile(m_server.getDataDir() + "/api/" + path + ".json");
    }

    GameServer m_server;
};

TEST_F(GameServerTest, ListensOnLoopbackOnly)
{
    EXPECT_EQ("http://127.0.0.1:" + std::to_string(m_server.getPort()) + "/", m_server.getRootUrl());
    EXPECT_EQ(m_server.getRootUrl() + "media/", m_server.getMediaRootUrl());
    EXPECT_TRUE(m_server.isRunning());
    std::string error;
    // A second start of a running server is refused with an error text.
    EXPECT_FALSE(m_server.start(0, &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(GameServerTest, SignedRequestIsAnsweredWithTheDocumentAndRecorded)
{
    // Kept in a variable because the record must hold exactly this text again after the server has
    // undone the escapes.
    const std::string json = "{\"last_version_no\":\"0\"}";
    httplib::Headers headers = { { "Uiid", "dev-uiid" }, { "header-size", "88.000000" } };
    const auto result = client().Post("/setting/get_info", headers, signedBody(json), kForm);
    ASSERT_TRUE(result);
    EXPECT_EQ(200, result->status);
    EXPECT_EQ(document("setting/get_info"), result->body);
    // Compared from the start only, so a charset may follow the type.
    EXPECT_EQ(0u, result->get_header_value("Content-Type").find("application/json"));

    const std::vector<RequestRecord> records = m_server.getRecords("setting/get_info");
    ASSERT_EQ(1u, records.size());
    const RequestRecord& record = records[0];
    EXPECT_EQ("POST", record.getMethod());
    EXPECT_EQ(200, record.getStatus());
    EXPECT_EQ(json, record.getField("json_data"));
    // A field that was not sent is absent from the record, not present with an empty value.
    EXPECT_FALSE(record.hasField("key"));
    // Header names are looked up without regard to case: sent as "Uiid", asked for as "uiid".
    EXPECT_EQ("dev-uiid", record.getHeader("uiid"));
    EXPECT_EQ("88.000000", record.getHeader("Header-Size"));
    EXPECT_EQ(kForm, record.getHeader("Content-Type"));
    // httplib's server adds REMOTE_ADDR to the headers of a request by itself; the record must
    // hold only what the client sent.
    EXPECT_FALSE(record.hasHeader("REMOTE_ADDR"));
    EXPECT_EQ("", record.getError());
}

TEST_F(GameServerTest, TakesTheSaltFromTheSettingsFileWhenNoneIsSet)
{
    // Tests run in the source tree, where the default settings file lies.
    settings::Settings fromFile;
    std::string error;
    ASSERT_TRUE(fromFile.load(settings::Settings::defaultPath(), &error)) << error;
    // This server gets no setSigningSalt() call, unlike the fixture's, which is what makes it turn
    // to the settings file.
    GameServer other;
    ASSERT_TRUE(other.start(0, &error)) << error;
    httplib::Client client("127.0.0.1", other.getPort());
    const auto good = client.Post("/tutorial/get_info", signedBody("{}", "", fromFile.getSigningSalt().c_str()), kForm);
    ASSERT_TRUE(good);
    EXPECT_EQ(200, good->status);
    // The same request signed with kSalt must fail, which shows that the file's salt is in force.
    // This needs the two salts to differ.
    const auto bad = client.Post("/tutorial/get_info", signedBody("{}"), kForm);
    ASSERT_TRUE(bad);
    EXPECT_EQ(400, bad->status);
}

TEST_F(GameServerTest, RefusesRequestsThatTheClientMustNotSend)
{
    const std::string json = "{\"last_version_no\":\"0\"}";
    // A correct signature, so that the rows using it fail for their field order or escape and not
    // for the signature.
    const std::string signature = gameserver::Signature::compute(kSalt, json);
    struct Case {
        const char* name;
        std::string path;
        std::string body;
        const char* type;
        const char* message;
    };
    // Apart from the first few rows and the one without a signature, the rows break a single rule
    // and are otherwise in order, signed over their own JSON where they reach that check. So the
    // message shows which check refused them. It is searched for as a fragment, and where a value
    // is at fault it contains the path to it, as in "battle_reward_settings.love_pt".
    const Case cases[] = {
        { "wrong signature", "setting/get_info", "json_data=" + urlEncode(json) + "&signature=" + std::string(40, '0'),
            kForm, "signature does not match" },
        { "signature over the encoded text", "setting/get_info",
            "json_data=" + urlEncode(json) + "&signature=" + gameserver::Signature::compute(kSalt, urlEncode(json)),
            kForm, "signature does not match" },
        { "other salt", "setting/get_info", signedBody(json, "", "abcdefghij0123456789abcdefghij01"), kForm,
            "signature does not match" },
        { "number in json_data", "setting/get_info", signedBody("{\"last_version_no\":0}"), kForm,
            "last_version_no is not a JSON string" },
        { "nested boolean", "newquest/battle_id",
            signedBody("{\"quest_id\":\"1\",\"battle_reward_settings\":{\"love_pt\":true}}"), kForm,
            "battle_reward_settings.love_pt is not a JSON string" },
        { "json_data not JSON", "setting/get_info", signedBody("{last_version_no}"), kForm, "not a JSON object" },
        { "json_data an array", "setting/get_info", signedBody("[]"), kForm, "not a JSON object" },
        // A number beyond a double or deep nesting is refused, not thrown on.
        { "json_data with 1e999", "setting/get_info", signedBody("{\"a\":1e999}"), kForm, "not a JSON object" },
        { "json_data nested deep", "setting/get_info", signedBody(std::string(5000, '[') + std::string(5000, ']')), kForm,
            "not a JSON object" },
        { "content type", "setting/get_info", signedBody(json), "application/json", "Content-Type" },
        { "no signature", "setting/get_info", "json_data=" + urlEncode(json), kForm, "form fields" },
        { "signature first", "setting/get_info", "signature=" + signature + "&json_data=" + urlEncode(json), kForm,
            "form fields" },
        { "key after signature", "bundle/get_info", signedBody(json) + "&key=bundle", kForm, "form fields" },
        { "unknown field", "setting/get_info", signedBody(json) + "&extra=1", kForm, "form fields" },
        { "mp outside the upload", "setting/get_info", signedBody(json) + "&mp=", kForm, "form fields" },
        { "malformed escape", "setting/get_info", "json_data=%7&signature=" + signature, kForm, "%-escape" },
        { "mp with a number", "s2log/quest/battle/set_data", signedBody("{}") + "&mp=" + urlEncode("[{\"a\":1}]"),
            kForm, "mp value [0].a" },
        { "mp not an array", "s2log/quest/battle/set_data", signedBody("{}") + "&mp=" + urlEncode("{}"), kForm,
            "mp is not a JSON array" },
    };
    for (const Case& c : cases) {
        // Leaves this row's request as the only record, so the count and index below are certain.
        m_server.clearRecords();
        const auto result = post(c.path, c.body, c.type);
        ASSERT_TRUE(result) << c.name;
        EXPECT_EQ(400, result->status) << c.name;
        EXPECT_NE(std::string::npos, messageOf(result->body).find(c.message)) << c.name << ": " << result->body;
        // A refused request is recorded as well, with its status and the reason.
        const std::vector<RequestRecord> records = m_server.getRecords();
        ASSERT_EQ(1u, records.size()) << c.name;
        EXPECT_EQ(400, records[0].getStatus()) << c.name;
        EXPECT_FALSE(records[0].getError().empty()) << c.name;
    }
}

// Three ways to miss a document: the wrong method gives 405, an endpoint without a file 404, and a
// path that climbs with ".." must not be answered.
TEST_F(GameServerTest, ApiAnswersNeedAPostAndADocument)
{
    const auto get = client().Get("/setting/get_info");
    ASSERT_TRUE(get);
    EXPECT_EQ(405, get->status);
    const auto missing = post("newquest/no_such_endpoint", signedBody("{}"));
    ASSERT_TRUE(missing);
    EXPECT_EQ(404, missing->status);
    EXPECT_NE(std::string::npos, messageOf(missing->body).find("no document for newquest/no_such_endpoint"));
    const auto escape = post("newquest/../setting/get_info", signedBody("{}"));
    ASSERT_TRUE(escape);
    // The target of this path does exist, so a 200 would mean that ".." was followed. Which error
    // comes back is left open.
    EXPECT_NE(200, escape->status);
}

TEST_F(GameServerTest, AcceptsTheBundleKeyAndTheBattleRecordUpload)
{
    const std::string bundle = "{\"resolution_name\":\"iPhone5\",\"last_version_no\":\"0\","
                               "\"frame_size_width\":\"640.000000\",\"frame_size_height\":\"1136.000000\"}";
    const auto list = post("bundle/get_info", signedBody(bundle, "bundle"));
    ASSERT_TRUE(list);
    EXPECT_EQ(200, list->status);
    // The key is a legal field between json_data and signature, and the record keeps it by name.
    EXPECT_EQ("bundle", m_server.getRecords("bundle/get_info").at(0).getField("key"));

    // Holds UTF-8 bytes, to show that the upload survives escaping, decoding and recording
    // unchanged.
    const std::string records = "[{\"type\":\"1\",\"message1\":\"\xe6\x94\xbb\xe6\x92\x83\"},{\"type\":\"2\"}]";
    const auto upload = post("s2log/quest/battle/set_data", signedBody("{}") + "&mp=" + urlEncode(records));
    ASSERT_TRUE(upload);
    EXPECT_EQ(200, upload->status);
    EXPECT_EQ(document("s2log/quest/battle/set_data"), upload->body);
    EXPECT_EQ(records, m_server.getRecords("s2log/quest/battle/set_data").at(0).getField("mp"));

    // No record folder on the device: the upload carries an empty "mp".
    const auto empty = post("s2log/quest/battle/set_data", signedBody("{}") + "&mp=");
    ASSERT_TRUE(empty);
    EXPECT_EQ(200, empty->status);
}

TEST_F(GameServerTest, WritesOneJsonLinePerRequestToTheRecordFile)
{
    // mkdtemp() fills in the X's in place, hence an array and not a pointer to a literal.
    char folder[] = "/tmp/gameserver_records_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    const std::string path = std::string(folder) + "/records.jsonl";
    ASSERT_TRUE(m_server.setRecordFile(path));
    EXPECT_EQ(path, m_server.getRecordFile());

    // A good request, a refused one and a plain GET must each leave a line. These asserts ask only
    // that an answer came; the status is read from the file later.
    ASSERT_TRUE(post("tutorial/get_info", signedBody("{}")));
    ASSERT_TRUE(post("tutorial/get_info", "json_data=%7b%7d&signature=bad"));
    ASSERT_TRUE(client().Get("/media/ios_velka/box/silver_40.png"));

    // The server is still running here, so a line must have reached the file by the time its
    // answer arrives.
    std::ifstream in(path);
    std::vector<RequestRecord> lines;
    std::string line;
    while (std::getline(in, line)) {
        RequestRecord record;
        ASSERT_TRUE(RequestRecord::fromJsonLine(line, &record)) << line;
        lines.push_back(record);
    }
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ("tutorial/get_info", lines[0].getPath());
    EXPECT_EQ(200, lines[0].getStatus());
    EXPECT_EQ("{}", lines[0].getField("json_data"));
    EXPECT_EQ(400, lines[1].getStatus());
    EXPECT_EQ("bad", lines[1].getField("signature"));
    EXPECT_NE(std::string::npos, lines[1].getError().find("signature"));
    EXPECT_EQ("GET", lines[2].getMethod());
    EXPECT_EQ("media/ios_velka/box/silver_40.png", lines[2].getPath());
    // The salt never reaches a record.
    EXPECT_EQ(std::string::npos, readFile(path).find(kSalt));
    std::remove(path.c_str());
    // Works only on an empty folder, so the record file has to go first.
    rmdir(folder);
}

TEST_F(GameServerTest, ServesTheFileRoots)
{
    struct Case {
        const char* url;
        const char* file; // below the data folder
        const char* type;
    };
    const Case cases[] = {
        { "staticjson/debug/Title2/TitleUi_2.json", "staticjson/debug/Title2/TitleUi_2.json", "application/json" },
        { "media/ios_velka/box/silver_80.png", "media/ios_velka/box/silver_80.png", "image/png" },
        { "media/ios_velka/top/type1/sp/01.jpg", "media/ios_velka/top/type1/sp/01.jpg", "image/jpeg" },
        // The backup media root mirrors the media host.
        { "static/img/box/beast_80.png", "media/ios_velka/box/beast_80.png", "image/png" },
        { "update/index.html", "update/index.html", "text/html" },
    };
    for (const Case& c : cases) {
        const std::string expected = readFile(m_server.getDataDir() + "/" + c.file);
        // Without this a missing file would compare equal to an empty answer.
        ASSERT_FALSE(expected.empty()) << c.file;
        const auto get = client().Get((std::string("/") + c.url).c_str());
        ASSERT_TRUE(get) << c.url;
        EXPECT_EQ(200, get->status) << c.url;
        EXPECT_EQ(expected, get->body) << c.url;
        EXPECT_EQ(0u, get->get_header_value("Content-Type").find(c.type)) << c.url;
        // The static contents transport sends no body; POST is served alike.
        const auto postResult = client().Post((std::string("/") + c.url).c_str(), "", kForm);
        ASSERT_TRUE(postResult) << c.url;
        EXPECT_EQ(expected, postResult->body) << c.url;
    }
    // Covers a missing file, folders instead of files, and paths that climb out of their root with
    // plain or escaped dots ("%2e%2e" is ".."). The api document they aim at exists, so a 404
    // shows that the way out is closed.
    for (const char* missing : { "/media/ios_velka/box/none.png", "/staticjson/", "/media/ios_velka/box",
             "/media/ios_velka/%2e%2e/%2e%2e/api/setting/get_info.json", "/static/img/../../api/setting/get_info.json" }) {
        const auto get = client().Get(missing);
        ASSERT_TRUE(get) << missing;
        EXPECT_EQ(404, get->status) << missing;
    }
}

TEST_F(GameServerTest, NoFaultIsActiveByDefault)
{
    // The endpoints get an object that fits them: setting/get_info is sent a last_version_no, the
    // others an empty object.
    for (const char* path : { "setting/get_info", "tutorial/get_info", "device/api/delete_image_info",
             "newquest/mission", "newquest/quest", "user/json/get_header" }) {
        const auto result = post(path, signedBody(std::string(path) == "setting/get_info"
                    ? "{\"last_version_no\":\"0\"}" : "{}"));
        ASSERT_TRUE(result) << path;
        EXPECT_EQ(200, result->status) << path;
        EXPECT_EQ(document(path), result->body) << path;
    }
    // Without a fault the field is empty, also for requests answered from a document.
    for (const RequestRecord& record : m_server.getRecords()) {
        EXPECT_EQ("", record.getFault()) << record.getPath();
    }
}

TEST_F(GameServerTest, PlaysEachAnswerFaultOnItsPathOnly)
{
    struct Case {
        const char* name;
        Fault fault;
        int status;
    };
    // The status column is what the client sees: faults that only change the body keep 200.
    const Case cases[] = {
        { "503", Fault::status(503), 503 },
        { "500", Fault::status(500), 500 },
        { "412", Fault::status(412), 412 },
        { "412 with url", Fault::status(412, "https://store.example.com/app"), 412 },
        { "not json", Fault::notJson(), 200 },
        { "number", Fault::nonStringScalar(), 200 },
        { "empty", Fault::emptyArray(), 200 },
        { "result", Fault::resultType("2"), 200 },
    };
    for (const Case& c : cases) {
        // The records are read with at(0) below, so those of earlier rows must be gone.
        m_server.clearRecords();
        // A path holds one fault at a time; this replaces the one of the row before.
        m_server.setFault("tutorial/get_info", c.fault);
        const auto faulty = post("tutorial/get_info", signedBody("{}"));
        ASSERT_TRUE(faulty) << c.name;
        EXPECT_EQ(c.status, faulty->status) << c.name;
        picojson::value value;
        // Parsed once for all kinds; whether an error is right or wrong depends on the fault and
        // is decided in the switch.
        const std::string parseError = picojson::parse(value, faulty->body);
        switch (c.fault.getKind()) {
        case Fault::FAULT_STATUS:
            ASSERT_TRUE(parseError.empty()) << c.name;
            if (c.status == 412) {
                // A 412 needs an address for the update: the one set in the fault, or else the
                // server's own update page.
                const std::string url = c.fault.getUrl().empty() ? m_server.getRootUrl() + "update/index.html"
                                                                 : c.fault.getUrl();
                EXPECT_EQ(url, value.get("url").get<std::string>()) << c.name;
            }
            break;
        case Fault::FAULT_NOT_JSON:
            EXPECT_FALSE(parseError.empty()) << c.name;
            break;
        case Fault::FAULT_NON_STRING_SCALAR:
            ASSERT_TRUE(parseError.empty()) << c.name;
            EXPECT_TRUE(value.get("tutorial_progress").is<double>()) << c.name;
            break;
        case Fault::FAULT_RESULT_TYPE:
            ASSERT_TRUE(parseError.empty()) << c.name;
            EXPECT_EQ("2", value.get("result_type").get<std::string>()) << c.name;
            // Only the result type changes; the other fields keep the document's values.
            EXPECT_EQ("1", value.get("tutorial_progress").get<std::string>()) << c.name;
            break;
        // Reached by the empty array in this table. A row of a new kind would land here too and be
        // compared with "[]", so it needs a case of its own.
        default:
            EXPECT_EQ("[]", faulty->body) << c.name;
            break;
        }
        // Sent while the fault is still set, to show that it stays on its own path.
        const auto other = post("newquest/mission", signedBody("{\"last_version_no\":\"0\"}"));
        ASSERT_TRUE(other) << c.name;
        EXPECT_EQ(200, other->status) << c.name;
        EXPECT_EQ(document("newquest/mission"), other->body) << c.name;
        EXPECT_EQ(c.fault.describe(), m_server.getRecords("tutorial/get_info").at(0).getFault()) << c.name;
        EXPECT_EQ(c.status, m_server.getRecords("tutorial/get_info").at(0).getStatus()) << c.name;
    }
    // Clearing brings the document back at once, without a restart.
    m_server.clearFaults();
    const auto healed = post("tutorial/get_info", signedBody("{}"));
    ASSERT_TRUE(healed);
    EXPECT_EQ(200, healed->status);
    EXPECT_EQ(document("tutorial/get_info"), healed->body);
}

// A request whose field names a document of its own gets that document;
// other texts, and texts that are no plain segment, get the endpoint's.
TEST_F(GameServerTest, AnswersFromTheDocumentOfARequestField)
{
    struct Case {
        const char* json;
        std::string expected;
    };
    // The field's name and text make the path: enemy_id "12500001" leads to
    // newquest/enemy/enemy_id/12500001. "0" has no such document, and "../enemy" and ".." are not
    // taken as a name, so all three fall back to newquest/enemy.
    const Case cases[] = {
        { "{\"battle_id\":\"1\",\"enemy_id\":\"12500001\"}", document("newquest/enemy/enemy_id/12500001") },
        { "{\"battle_id\":\"1\",\"enemy_id\":\"14100003\"}", document("newquest/enemy/enemy_id/14100003") },
        { "{\"battle_id\":\"1\",\"enemy_id\":\"0\"}", document("newquest/enemy") },
        { "{\"battle_id\":\"1\",\"enemy_id\":\"../enemy\"}", document("newquest/enemy") },
        { "{\"battle_id\":\"1\",\"enemy_id\":\"..\"}", document("newquest/enemy") },
        { "{\"battle_id\":\"1\"}", document("newquest/enemy") },
    };
    for (const Case& c : cases) {
        const auto result = post("newquest/enemy", signedBody(c.json));
        ASSERT_TRUE(result) << c.json;
        EXPECT_EQ(200, result->status) << c.json;
        // An expected document that is missing would read as empty and hide a wrong path in the
        // table.
        EXPECT_FALSE(c.expected.empty()) << c.json;
        EXPECT_EQ(c.expected, result->body) << c.json;
    }
    const auto tutorial = post("newquest/deck", signedBody("{\"battle_id\":\"7\",\"deck_id\":\"tutorial\"}"));
    ASSERT_TRUE(tutorial);
    EXPECT_EQ(document("newquest/deck/deck_id/tutorial"), tutorial->body);
    // Makes sure that the two documents differ; otherwise the check above could pass with the
    // endpoint's own.
    EXPECT_NE(document("newquest/deck"), tutorial->body);

    // Faults play on top of the field's document.
    m_server.setFault("newquest/story", Fault::emptyArray());
    const auto story = post("newquest/story", signedBody("{\"story_id\":\"1001\"}"));
    ASSERT_TRUE(story);
    EXPECT_EQ("[]", story->body);
}

TEST_F(GameServerTest, AFaultWithACountEndsAfterThatManyRequests)
{
    Fault fault = Fault::status(503);
    // Two requests use the fault up, so the third gets the file: 503, 503, 200.
    fault.setTimes(2);
    // A fault on a neighbouring path, which must neither be played here nor disturb the count.
    m_server.setFault("media/ios_velka/sp/none.png", Fault::status(500));
    m_server.setFault("media/ios_velka/box/silver_80.png", fault);
    std::vector<int> statuses;
    for (int i = 0; i < 3; ++i) {
        const auto result = client().Get("/media/ios_velka/box/silver_80.png");
        ASSERT_TRUE(result);
        statuses.push_back(result->status);
    }
    EXPECT_EQ((std::vector<int> { 503, 503, 200 }), statuses);
}

// The checks on a request come before its fault: a wrong signature gives 400 and not the 503, and
// the record names no fault as none was played.
TEST_F(GameServerTest, AMalformedRequestIsRefusedEvenWhenItsPathHasAFault)
{
    m_server.setFault("setting/get_info", Fault::status(503));
    const auto result = post("setting/get_info", "json_data=%7b%7d&signature=0");
    ASSERT_TRUE(result);
    EXPECT_EQ(400, result->status);
    EXPECT_EQ("", m_server.getRecords().at(0).getFault());
}

TEST_F(GameServerTest, DelayOutlastsTheClientsReadTimeOut)
{
    m_server.setFault("newquest/quest", Fault::delay(1500));
    httplib::Client slow("127.0.0.1", m_server.getPort());
    // Seconds and microseconds: this client gives up after 0.3 s, well before the 1.5 s of the
    // delay.
    slow.set_read_timeout(0, 300 * 1000);
    const auto late = slow.Post("/newquest/quest", signedBody("{\"last_version_no\":\"0\"}"), kForm);
    EXPECT_FALSE(late);
    EXPECT_EQ(httplib::Error::Read, late.error());
    // The record is already there although the server is still holding the answer back, so it is
    // made before the pause. Other tests rely on this to see that a request is being held.
    EXPECT_EQ("delay:1500", m_server.getRecords("newquest/quest").at(0).getFault());

    // A patient client gets the document after the pause.
    const auto start = std::chrono::steady_clock::now();
    // The fault has no count and so also delays this second request; post() waits 5 s, long enough
    // for it.
    const auto patient = post("newquest/quest", signedBody("{\"last_version_no\":\"0\"}"));
    const auto waited = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(patient);
    EXPECT_EQ(200, patient->status);
    EXPECT_EQ(document("newquest/quest"), patient->body);
    // A little less than the 1500 ms set, to allow for rounding of clocks and timers.
    EXPECT_GE(waited, std::chrono::milliseconds(1400));
}

TEST_F(GameServerTest, ReleaseAnswersOnlyThatPathsHeldRequestsAndClearsItsFault)
{
    // 60 s is longer than the 30 s the clients below wait, so an answer with 200 can only come
    // from the release.
    m_server.setFault("newquest/quest", Fault::delay(60000));
    m_server.setFault("newquest/mission", Fault::delay(60000));
    int questStatus = 0;
    // A held request blocks its caller, so it needs a thread. questStatus is read only after
    // join(), which makes the plain int enough.
    std::thread quest([this, &questStatus] {
        httplib::Client held("127.0.0.1", m_server.getPort());
        held.set_read_timeout(30, 0);
        const auto result = held.Post("/newquest/quest", signedBody("{\"last_version_no\":\"0\"}"), kForm);
        questStatus = result ? result->status : -1;
    });
    std::thread mission([this] {
        httplib::Client held("127.0.0.1", m_server.getPort());
        held.set_read_timeout(30, 0);
        held.Post("/newquest/mission", signedBody("{\"last_version_no\":\"0\"}"), kForm);
    });
    // Waits up to 10 s for both requests to be recorded, which happens before their delay.
    // Releasing earlier could miss a request that has not arrived yet.
    for (int i = 0; i < 1000 && m_server.getRecords().size() < 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(2u, m_server.getRecords().size());

    m_server.release("newquest/quest");
    quest.join();
    EXPECT_EQ(200, questStatus);
    // The release also removed the fault; otherwise this request would be held and post() would
    // give up after 5 s.
    const auto again = post("newquest/quest", signedBody("{\"last_version_no\":\"0\"}"));
    ASSERT_TRUE(again);
    EXPECT_EQ("", m_server.getRecords("newquest/quest").back().getFault()) << "the fault went with the release";
    ASSERT_EQ(1u, m_server.getFaults().size());
    EXPECT_EQ("newquest/mission", m_server.getFaults().front().first) << "the other path is still held";
    // Ends the delay of the other path, without which the join below would wait for that client's
    // time-out.
    m_server.stop();
    mission.join();
}

TEST_F(GameServerTest, StopCutsADelayShort)
{
    m_server.setFault("newquest/quest", Fault::delay(60000));
    std::thread waiting([this] {
        httplib::Client slow("127.0.0.1", m_server.getPort());
        slow.set_read_timeout(30, 0);
        slow.Post("/newquest/quest", signedBody("{\"last_version_no\":\"0\"}"), kForm);
    });
    // The request must be held before stop() is called, or there would be no delay to cut short.
    for (int i = 0; i < 200 && m_server.getRecords().empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(1u, m_server.getRecords().size());
    const auto start = std::chrono::steady_clock::now();
    m_server.stop();
    // 5 s is far above what a stop needs and far below the 60 s of the delay, so a loaded machine
    // does not fail the test.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_FALSE(m_server.isRunning());
    waiting.join();
    // Stopping a server that has already stopped must be harmless.
    m_server.stop();
}

// A client keeps its connection open for more requests: they are recorded
// with its one port, and a stop closes the connection instead of waiting
// for the library's keep-alive time (5 s) to run out.
TEST_F(GameServerTest, StopClosesTheConnectionsAClientKeepsOpen)
{
    httplib::Client kept = client();
    // httplib closes the connection after each request unless told otherwise; the test needs it to
    // stay open after the second answer.
    kept.set_keep_alive(true);
    for (int i = 0; i < 2; ++i) {
        const auto answer = kept.Get("/media/ios_velka/top/type1/sp/01.jpg");
        ASSERT_TRUE(answer);
        EXPECT_EQ(200, answer->status);
    }
    const std::vector<RequestRecord> records = m_server.getRecords();
    ASSERT_EQ(2u, records.size());
    EXPECT_GT(records[0].getClientPort(), 0);
    // The same port on the client's side for both requests shows that they shared a connection,
    // which is the state the stop has to deal with.
    EXPECT_EQ(records[0].getClientPort(), records[1].getClientPort());
    const auto start = std::chrono::steady_clock::now();
    m_server.stop();
    // Must stay below the library's 5 s, or a stop that merely waits for them would pass.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(GameServerTest, CloseDropsTheConnectionWithoutAnAnswer)
{
    m_server.setFault("bundle/get_info", Fault::closeConnection());
    const auto closed = post("bundle/get_info", signedBody("{}", "bundle"));
    EXPECT_FALSE(closed);
    // Status 0 in the record means that no answer was sent; the request itself is still recorded.
    EXPECT_EQ(0, m_server.getRecords("bundle/get_info").at(0).getStatus());
    EXPECT_EQ("close", m_server.getRecords("bundle/get_info").at(0).getFault());
    // The server goes on serving.
    m_server.clearFaults();
    const auto again = post("bundle/get_info", signedBody("{}", "bundle"));
    ASSERT_TRUE(again);
    EXPECT_EQ(200, again->status);
}

TEST_F(GameServerTest, ControlEndpointSetsAndClearsFaults)
{
    httplib::Client control = client();
    // A control request carries no signature. Its fields may stand in the query, as here, with the
    // fault in the same text form as the --fail option.
    const auto set = control.Post("/_control/fault?path=setting/get_info&fault=503*1", "", kForm);
    ASSERT_TRUE(set);
    EXPECT_EQ(200, set->status);
    // The address is escaped here because it is a query value; the fault must hold it decoded, as
    // the check of "url" below shows.
    const auto url = control.Post("/_control/fault?path=tutorial/get_info&fault=412&url=https%3A%2F%2Fstore.example.com%2F",
        "", kForm);
    ASSERT_TRUE(url);
    EXPECT_EQ(200, url->status);
    // An unknown fault is refused and leaves the one already set on that path, since the next
    // request there still gets 503.
    const auto wrong = control.Post("/_control/fault?path=setting/get_info&fault=teapot", "", kForm);
    ASSERT_TRUE(wrong);
    EXPECT_EQ(400, wrong->status);

    const auto first = post("setting/get_info", signedBody("{\"last_version_no\":\"0\"}"));
    const auto second = post("setting/get_info", signedBody("{\"last_version_no\":\"0\"}"));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(503, first->status);
    EXPECT_EQ(200, second->status);
    const auto update = post("tutorial/get_info", signedBody("{}"));
    ASSERT_TRUE(update);
    EXPECT_EQ(412, update->status);
    picojson::value body;
    ASSERT_TRUE(picojson::parse(body, update->body).empty());
    EXPECT_EQ("https://store.example.com/", body.get("url").get<std::string>());

    const auto records = control.Get("/_control/records");
    ASSERT_TRUE(records);
    // One line for each of the three game requests above; the control requests are not among them.
    EXPECT_EQ(3, std::count(records->body.begin(), records->body.end(), '\n'));

    // Clears the faults but keeps the records: the total below counts the three earlier requests
    // and the one that follows.
    ASSERT_TRUE(control.Post("/_control/clear", "", kForm));
    const auto cleared = post("tutorial/get_info", signedBody("{}"));
    ASSERT_TRUE(cleared);
    EXPECT_EQ(200, cleared->status);
    // Control requests themselves are not recorded.
    EXPECT_EQ(4u, m_server.getRecords().size());
    const auto unknown = control.Get("/_control/nothing");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(404, unknown->status);
}

// What "curl -X POST URL" sends: a POST that announces no body. The answer
// comes at once (the HTTP library alone would wait for the peer to close).
std::string rawRequest(int port, const std::string& text)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Ends a receive after 3 s without data, so a server that does not answer fails the test
    // instead of hanging it.
    timeval wait { 3, 0 };
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    std::string answer;
    // If the connection or the sending fails, the answer stays empty and the caller's check for
    // "HTTP/1.1 200" fails.
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
        && ::send(fd, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size())) {
        char buffer[4096];
        // One answer: up to the end of its body, whose length it announces.
        while (true) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            // 0 means that the peer closed and a negative value an error or the time-out; either
            // way what has arrived so far is returned.
            if (n <= 0) {
                break;
            }
            answer.append(buffer, static_cast<size_t>(n));
            // Searched in the whole answer each time, because a receive may end anywhere, even
            // inside the blank line.
            const size_t headerEnd = answer.find("\r\n\r\n");
            const size_t length = answer.find("Content-Length: ");
            // 16 is the length of "Content-Length: ", and 4 that of the blank line's bytes. With
            // the headers ending at 100 and a length of 20, the answer is complete at 124 bytes.
            // Stopping there matters, as the server may keep the connection open.
            if (headerEnd != std::string::npos && length != std::string::npos
                && answer.size() >= headerEnd + 4 + std::stoul(answer.substr(length + 16))) {
                break;
            }
        }
    }
    ::close(fd);
    return answer;
}

// Gives an empty text when the headers never ended, which then fails to parse as JSON in the
// caller.
std::string bodyOf(const std::string& answer)
{
    const size_t headerEnd = answer.find("\r\n\r\n");
    return headerEnd == std::string::npos ? std::string() : answer.substr(headerEnd + 4);
}

TEST_F(GameServerTest, ControlEndpointAnswersABarePostAndListsTheActiveFaults)
{
    const auto start = std::chrono::steady_clock::now();
    const std::string set = rawRequest(m_server.getPort(),
        "POST /_control/fault?path=newquest/quest&fault=503*2 HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: */*\r\n\r\n");
    // Less than the 3 s receive time-out in rawRequest(), so an answer that came only after
    // waiting would not pass.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    ASSERT_EQ(0u, set.find("HTTP/1.1 200")) << set;
    picojson::value answer;
    ASSERT_TRUE(picojson::parse(answer, bodyOf(set)).empty()) << set;
    EXPECT_EQ("fault 503*2 set on newquest/quest", answer.get("message").to_str());
    EXPECT_EQ("503*2", answer.get("faults").get("newquest/quest").to_str());
    // The warning belongs to paths that are not served, and this one is.
    EXPECT_FALSE(answer.contains("warning"));

    // The same by a form body (curl -d path=... -d fault=...).
    httplib::Client control = client();
    // "%2F" in the form value must be decoded, because the fault is listed under the path with
    // plain slashes.
    const auto form = control.Post("/_control/fault", "path=media%2Fios_velka%2Fsp%2F01.jpg&fault=close", kForm);
    ASSERT_TRUE(form);
    EXPECT_EQ(200, form->status);

    const auto listed = control.Get("/_control/faults");
    ASSERT_TRUE(listed);
    ASSERT_TRUE(picojson::parse(answer, listed->body).empty()) << listed->body;
    ASSERT_TRUE(answer.get("faults").is<picojson::object>());
    EXPECT_EQ(2u, answer.get("faults").get<picojson::object>().size());
    EXPECT_EQ("close", answer.get("faults").get("media/ios_velka/sp/01.jpg").to_str());
    EXPECT_EQ("503*2", answer.get("faults").get("newquest/quest").to_str());
    EXPECT_EQ(2u, m_server.getFaults().size());

    // One request of the path counts down what is listed.
    ASSERT_TRUE(post("newquest/quest", signedBody("{\"last_version_no\":\"0\"}")));
    // The list shows what is left and not what was set: "503*2" becomes "503*1" after one request.
    ASSERT_TRUE(picojson::parse(answer, control.Get("/_control/faults")->body).empty());
    EXPECT_EQ("503*1", answer.get("faults").get("newquest/quest").to_str());

    const std::string cleared = rawRequest(m_server.getPort(),
        "POST /_control/clear HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    ASSERT_EQ(0u, cleared.find("HTTP/1.1 200")) << cleared;
    EXPECT_TRUE(m_server.getFaults().empty());
}

// A misspelt path would fail nothing: the game never asks for it.
TEST_F(GameServerTest, AFaultOnAPathItNeverServesIsSetWithAWarning)
{
    // A misspelt endpoint, a missing file and a bare word. Each fault is set all the same, with
    // status 200, and only the answer's "warning" tells of the mistake.
    for (const char* path : { "newquest/quests", "media/ios_velka/sp/99.jpg", "nothing" }) {
        EXPECT_FALSE(m_server.serves(path)) << path;
        const auto set = client().Post(("/_control/fault?path=" + std::string(path) + "&fault=500").c_str(), "", kForm);
        ASSERT_TRUE(set);
        EXPECT_EQ(200, set->status);
        picojson::value answer;
        ASSERT_TRUE(picojson::parse(answer, set->body).empty());
        EXPECT_EQ(GameServer::unservedWarning(path), answer.get("warning").to_str()) << path;
    }
    // One path for each way of being served: an API document, a media file, its mirror under
    // static/img and the update page.
    for (const char* path : { "newquest/quest", "media/ios_velka/top/type1/sp/01.jpg", "static/img/top/type1/sp/01.jpg",
             "update/index.html" }) {
        EXPECT_TRUE(m_server.serves(path)) << path;
    }
}

// The developer build's document save keeps each document by its name and
// serves it for the answer it has the shape of, when it fits.
TEST_F(GameServerTest, SavedDocumentsAreKeptByNameAndServedWhereTheirShapeFits)
{
    // The key field is the name under which the JSON is kept; the answer is a fixed success object
    // and not the document.
    const auto saved = post("kanvo_debug/appli_save", signedBody("{\"battle_id\":\"9\"}", "questbattleid"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(200, saved->status);
    EXPECT_EQ("{\"result_type\":\"1\"}", saved->body);
    std::string json;
    ASSERT_TRUE(m_server.getSavedDocument("questbattleid", &json));
    EXPECT_EQ("{\"battle_id\":\"9\"}", json);
    // A document saved as "questbattleid" now replaces the file's answer for this endpoint, byte
    // for byte.
    const auto served = post("newquest/battle_id", signedBody("{}"));
    ASSERT_TRUE(served);
    EXPECT_EQ("{\"battle_id\":\"9\"}", served->body);

    // A list is a document too; the later one of a name replaces the earlier.
    const std::string story = "[{\"func_name\":\"bgmData\",\"setting_name\":\"bgm/menu\",\"chara_id\":\"\","
                              "\"chara_name\":\"\",\"message\":\"\"}]";
    ASSERT_EQ(200, post("kanvo_debug/appli_save", signedBody("[]", "queststory"))->status);
    ASSERT_EQ(200, post("kanvo_debug/appli_save", signedBody(story, "queststory"))->status);
    EXPECT_EQ(story, post("newquest/story", signedBody("{\"story_id\":\"1001\"}"))->body);

    // Rows without every key of the stand-in's own are kept, not served.
    ASSERT_EQ(200, post("kanvo_debug/appli_save", signedBody("[{\"position_no\":\"21\"}]", "questdeck"))->status);
    // The saved row has only position_no, so the endpoint still answers from its file, while the
    // saved text can be fetched by its name.
    EXPECT_EQ(document("newquest/deck"), post("newquest/deck", signedBody("{}"))->body);
    ASSERT_TRUE(m_server.getSavedDocument("questdeck", &json));

    httplib::Client control = client();
    const auto one = control.Get("/_control/saved?key=questdeck");
    ASSERT_TRUE(one);
    EXPECT_EQ("[{\"position_no\":\"21\"}]", one->body);
    const auto names = control.Get("/_control/saved");
    ASSERT_TRUE(names);
    // The names come sorted and not in the order of saving: "questdeck" was saved after
    // "queststory" but is listed before it.
    EXPECT_EQ("[\"questbattleid\",\"questdeck\",\"queststory\"]", names->body);
    EXPECT_EQ(404, control.Get("/_control/saved?key=setting")->status);

    // The key "..%2Fx" decodes to "../x", which is not accepted as a name. The bodies are signed
    // correctly, so the refusals come from the key or the JSON.
    const struct {
        const char* name;
        std::string body;
        const char* message;
    } refused[] = {
        {"no key", signedBody("{}"), "key must name the document"},
        {"a key that is no name", signedBody("{}", "..%2Fx"), "key must name the document"},
        {"a number", signedBody("[{\"a\":1}]", "bundle"), "[0].a is not a JSON string"},
        {"not JSON", signedBody("[", "bundle"), "not a JSON object or array"},
    };
    for (const auto& c : refused) {
        const auto answer = post("kanvo_debug/appli_save", c.body);
        ASSERT_TRUE(answer) << c.name;
        EXPECT_EQ(400, answer->status) << c.name;
        EXPECT_NE(messageOf(answer->body).find(c.message), std::string::npos) << c.name << ": " << answer->body;
    }
    // An array is accepted only by the save endpoint; this one refuses it even though its
    // signature is right.
    EXPECT_EQ(400, post("newquest/battle_id", signedBody("[]"))->status) << "other endpoints take objects only";
    // The names of the three good saves; the refused requests stored nothing.
    EXPECT_EQ(3u, m_server.getSavedDocumentNames().size());
}

// httplib limits form bodies it reads itself to 8192 bytes, so a longer one shows that the server
// reads its forms without that limit.
TEST_F(GameServerTest, AFormBodyBeyondEightKilobytesIsRead)
{
    std::string rows = "[";
    for (int i = 0; i < 400; ++i) {
        // The three Japanese letters are nine bytes and grow to 27 characters when escaped, which
        // helps 400 rows to pass the limit.
        rows += std::string(i == 0 ? "" : ",") + "{\"file_name\":\"テスト" + std::to_string(i) + ".png\"}";
    }
    rows += "]";
    // Guards the test itself: with a shorter body it would prove nothing about the limit.
    ASSERT_GT(signedBody(rows, "bundle").size(), 8192u);
    const auto answer = post("kanvo_debug/appli_save", signedBody(rows, "bundle"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(200, answer->status) << answer->body;
    std::string json;
    ASSERT_TRUE(m_server.getSavedDocument("bundle", &json));
    EXPECT_EQ(rows, json);
    // A control request may still name its fields in a form body.
    const auto fault = post("_control/fault", "path=setting/get_info&fault=503");
    ASSERT_TRUE(fault);
    EXPECT_EQ(200, fault->status) << fault->body;
    EXPECT_EQ(503, post("setting/get_info", signedBody("{\"last_version_no\":\"0\"}"))->status);
}

TEST_F(GameServerTest, ThePlaceholderServiceDrawsAPictureOfTheSizeAsked)
{
    const auto picture = client().Get("/debug/placeholder/150x60.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(200, picture->status);
    EXPECT_EQ("image/png", picture->get_header_value("Content-Type"));
    // A PNG starts with an 8-byte signature, then 4 bytes of length and 4 of type, and then width
    // and height of 4 bytes each: 24 bytes that the checks below read.
    ASSERT_GT(picture->body.size(), 24u);
    // The first byte is above 127 and the text holds control bytes, so exactly 8 bytes are
    // compared.
    EXPECT_EQ(0, picture->body.compare(0, 8, "\x89PNG\r\n\x1a\n", 8));
    // Puts four bytes together with the highest first, as PNG stores numbers: 00 00 00 96 gives
    // 150. The bytes are read as unsigned, or 0x96 would turn negative.
    const auto side = [&picture](std::size_t at) {
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(picture->body.data()) + at;
        return (bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3];
    };
    EXPECT_EQ(150, side(16));
    EXPECT_EQ(60, side(20));
    // No size at all, a zero side, a leading zero, a side too large, another file type, a third
    // side and a minus sign.
    for (const char* name : {"x.png", "0x5.png", "01x2.png", "3000x1.png", "2x2.jpg", "2x2x2.png", "-1x2.png"}) {
        const auto missing = client().Get((std::string("/debug/placeholder/") + name).c_str());
        ASSERT_TRUE(missing) << name;
        EXPECT_EQ(404, missing->status) << name;
    }
    // The one good request and the seven refused ones; a 404 is recorded too.
    EXPECT_EQ(8u, m_server.getRecords().size());
    EXPECT_EQ(200, m_server.getRecords("debug/placeholder/150x60.png").front().getStatus());
}

} // namespace

namespace {

// Returns a text that is no world's name when the answer is missing or no object, so a comparison
// fails with a readable value.
std::string worldOf(const httplib::Result& answer)
{
    picojson::value value;
    if (!answer || !picojson::parse(value, answer->body).empty() || !value.is<picojson::object>()) {
        return "<no answer>";
    }
    return value.get("world").to_str();
}

TEST_F(GameServerTest, TheWorldIsChosenBeforeOrAfterTheStartAndUnknownNamesAreRefused)
{
    EXPECT_EQ("battle", m_server.getWorld());
    const std::vector<std::string> worlds = m_server.getWorlds();
    ASSERT_GE(worlds.size(), 4u);
    // The default world comes first in the list.
    EXPECT_EQ("battle", worlds[0]);
    for (const char* world : { "defeat", "new-player", "script-error" }) {
        EXPECT_NE(std::find(worlds.begin(), worlds.end(), world), worlds.end()) << world;
    }
    std::string error;
    EXPECT_FALSE(m_server.setWorld("defeats", &error));
    EXPECT_NE(error.find("unknown world \"defeats\"; the worlds are battle, defeat,"), std::string::npos) << error;
    // A refused name must leave the chosen world as it was.
    EXPECT_EQ("battle", m_server.getWorld());
    EXPECT_EQ("battle", worldOf(client().Get("/_control/world")));

    // Asks the server anew on each call, so the same lambda shows the value before and after a
    // switch. An answer that fails or does not parse gives an empty text, which matches neither
    // "0" nor "1".
    const auto tutorial = [this] {
        picojson::value value;
        const auto answer = post("tutorial/get_info", signedBody("{}"));
        return answer && picojson::parse(value, answer->body).empty() ? value.get("tutorial_progress").to_str() : "";
    };
    EXPECT_EQ("1", tutorial());
    // The server is already running, so the switch must take effect with the next request.
    ASSERT_TRUE(m_server.setWorld("new-player", &error)) << error;
    EXPECT_EQ("0", tutorial());
    EXPECT_EQ("new-player", worldOf(client().Get("/_control/world")));

    // The control endpoint switches too; a bad name leaves the world.
    const auto refused = client().Post("/_control/world?world=nowhere");
    ASSERT_TRUE(refused);
    EXPECT_EQ(400, refused->status);
    EXPECT_NE(messageOf(refused->body).find("the worlds are battle"), std::string::npos) << refused->body;
    EXPECT_EQ("new-player", m_server.getWorld());
    const auto switched = client().Post("/_control/world", "world=battle", kForm);
    ASSERT_TRUE(switched);
    EXPECT_EQ(200, switched->status);
    // The answer to a switch already names the new world.
    EXPECT_EQ("battle", worldOf(switched));
    EXPECT_EQ("1", tutorial());
    EXPECT_TRUE(m_server.getRecords("_control/world").empty()) << "control requests are not recorded";
}

// A world lies over the data folder: what it has is answered from there, and the rest comes from
// the folder as before.
TEST_F(GameServerTest, AWorldOverlaysDocumentsFieldDocumentsAndFiles)
{
    std::string error;
    ASSERT_TRUE(m_server.setWorld("script-error", &error)) << error;
    const auto deck = post("newquest/deck", signedBody("{\"battle_id\":\"1\",\"deck_id\":\"1\"}"));
    ASSERT_TRUE(deck);
    EXPECT_NE(deck->body.find("logics.battle.actions.BrokenBlade"), std::string::npos);
    // The field's document of the data folder is still answered.
    const auto tutorialDeck = post("newquest/deck", signedBody("{\"battle_id\":\"1\",\"deck_id\":\"tutorial\"}"));
    ASSERT_TRUE(tutorialDeck);
    EXPECT_EQ(document("newquest/deck/deck_id/tutorial"), tutorialDeck->body);
    const auto script = client().Get("/media/ios_velka/lua/src/skill/logics.battle.actions.BrokenBlade.lua");
    ASSERT_TRUE(script);
    EXPECT_EQ(200, script->status);
    EXPECT_TRUE(m_server.serves("media/ios_velka/lua/src/skill/logics.battle.actions.BrokenBlade.lua"));
    // The world does not need to bring every script: this one is served along with its own.
    const auto common = client().Get("/media/ios_velka/lua/src/constants.lua");
    ASSERT_TRUE(common);
    EXPECT_EQ(200, common->status);

    ASSERT_TRUE(m_server.setWorld("defeat", &error)) << error;
    // In this world one enemy's document is replaced, and the check of the next enemy shows that
    // the others still come from the data folder.
    const auto enemies = post("newquest/enemy", signedBody("{\"battle_id\":\"1\",\"enemy_id\":\"12500000\"}"));
    ASSERT_TRUE(enemies);
    EXPECT_NE(enemies->body.find("logics.battle.actions.Annihilation"), std::string::npos);
    const auto secondWave = post("newquest/enemy", signedBody("{\"battle_id\":\"1\",\"enemy_id\":\"13200000\"}"));
    ASSERT_TRUE(secondWave);
    EXPECT_EQ(document("newquest/enemy/enemy_id/13200000"), secondWave->body);
    // Files of the world left behind must be gone after the switch, both for serves() and for the
    // request below.
    EXPECT_FALSE(m_server.serves("media/ios_velka/lua/src/skill/logics.battle.actions.BrokenBlade.lua"))
        << "another world's file";
    const auto other = client().Get("/media/ios_velka/lua/src/skill/logics.battle.actions.BrokenBlade.lua");
    ASSERT_TRUE(other);
    EXPECT_EQ(404, other->status);
    // The files of the worlds may be reached only through the chosen world, not by a path that
    // climbs to them or names their folder. The exact error is left open.
    for (const char* path : { "/media/../worlds/script-error/api/newquest/deck.json",
             "/media/ios_velka/../../worlds/defeat/api/bundle/get_info.json", "/worlds/defeat/api/bundle/get_info.json" }) {
        const auto escaped = client().Get(path);
        ASSERT_TRUE(escaped) << path;
        EXPECT_NE(200, escaped->status) << path;
    }
}

} // namespace
