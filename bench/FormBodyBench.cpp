// Form bodies: CommonBaseHttp::getRequestData (percent-encoding and the
// signature) against OpenSSL's SHA-1 of the same JSON bytes alone, with the
// two halves of the body measured apart so that a miss shows its cause.
#include "AnswerTexts.h"
#include "FloorTable.h"
#include "OpensslSha1.h"

#include "common/http/CommonBaseHttp.h"
#include "common/util/CryptoUtils.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/base/Ref.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace {

// Makes each size's text on first request and keeps it, so making it is not timed and the
// benchmarks of one size work on the same bytes. References into a std::map stay valid when other
// sizes are added later.
const std::string& requestText(int bytes)
{
    static std::map<int, std::string> texts;
    auto found = texts.find(bytes);
    if (found == texts.end()) {
        found = texts.emplace(bytes, AnswerTexts::requestJson(static_cast<std::size_t>(bytes))).first;
    }
    return found->second;
}

void requestData(benchmark::State& state)
{
    const std::string& json = requestText(static_cast<int>(state.range(0)));
    corvane::CommonBaseHttp* http = eng::createObject<corvane::CommonBaseHttp>();
    // Taken before the pool is cleared, so that this function holds a reference of its own through
    // the loop; the release after the loop gives it back.
    http->retain();
    eng::AutoreleasePool::getInstance()->clear();
    for (auto _ : state) {
        std::string body = http->getRequestData(json, "");
        benchmark::DoNotOptimize(body);
    }
    http->release();
    // Counts the JSON bytes that went in, not the longer encoded body, so the throughput compares
    // directly with that of opensslDigest.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
}

void percentEncoding(benchmark::State& state)
{
    const std::string& json = requestText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string encoded = corvane::CryptoUtils::urlEncode(json);
        benchmark::DoNotOptimize(encoded);
    }
}

void signature(benchmark::State& state)
{
    const std::string& json = requestText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string signed_ = corvane::CryptoUtils::sha1Corvane(json);
        benchmark::DoNotOptimize(signed_);
    }
}

void opensslDigest(benchmark::State& state)
{
    const std::string& json = requestText(static_cast<int>(state.range(0)));
    OpensslSha1 sha1;
    unsigned char digest[20];
    // One digest ahead of the loop finds out whether SHA-1 is available, so the timed loop need
    // not check each result.
    if (!sha1.digest(json.data(), json.size(), digest)) {
        state.SkipWithError("OpenSSL has no SHA-1");
        return;
    }
    for (auto _ : state) {
        sha1.digest(json.data(), json.size(), digest);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
}

// The library appends the argument to the name, as in "form/getRequestData/1024". addRows builds
// the same strings as keys, so a changed name or size must be changed there too.
BENCHMARK(requestData)->Name("form/getRequestData")->Arg(1024)->Arg(65536);
BENCHMARK(percentEncoding)->Name("form/urlEncode")->Arg(1024)->Arg(65536);
BENCHMARK(signature)->Name("form/sha1Corvane")->Arg(1024)->Arg(65536);
BENCHMARK(opensslDigest)->Name("form/openssl_sha1")->Arg(1024)->Arg(65536);

bool addRows()
{
    FloorTable* table = FloorTable::getInstance();
    for (const int bytes : {1024, 65536}) {
        // 65536 gives the label "64 KB" and the key suffix "/65536".
        const std::string size = std::to_string(bytes / 1024) + " KB";
        const std::string arg = "/" + std::to_string(bytes);
        FloorTable::Row row;
        row.section = "2. form bodies: getRequestData vs OpenSSL SHA-1 of the JSON alone";
        row.label = "getRequestData, " + size + " JSON";
        row.figure = "form/getRequestData" + arg;
        row.floor = "form/openssl_sha1" + arg;
        // No target: a request body is tens of bytes, about a microsecond,
        // and no player sees it; the figures stay to show a change.
        table->addRow(row);
        // The copy keeps the section and the floor, so both halves are also shown as a ratio to
        // the OpenSSL digest of the whole JSON.
        FloorTable::Row part = row;
        part.label = "  of it: percent-encoding (urlEncode), " + size;
        part.figure = "form/urlEncode" + arg;
        table->addRow(part);
        part.label = "  of it: signature (sha1Corvane: salt, \"&\", JSON), " + size;
        part.figure = "form/sha1Corvane" + arg;
        table->addRow(part);
    }
    return true;
}

// Exists for its initialiser, which adds the rows while the program's static objects are set up.
const bool g_rows = addRows();

} // namespace
