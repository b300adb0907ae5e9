// The library's SHA-1 module against OpenSSL's SHA-1 on the same bytes. The
// module's correctness is held by its tests (tests/modules/sha1); this only
// tells its speed.
#include "FloorTable.h"
#include "OpensslSha1.h"

#include "modules/sha1/Sha1.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string message(std::size_t bytes)
{
    std::string text(bytes, '\0');
    for (std::size_t i = 0; i < bytes; ++i) {
        // Bytes start 7, 138, 13 (269 & 0xff); as 131 is odd, all 256 values occur before the
        // pattern repeats. Both benchmarks thus hash identical, reproducible input.
        text[i] = static_cast<char>((i * 131 + 7) & 0xff);
    }
    return text;
}

void module(benchmark::State& state)
{
    // Built before the loop, so filling the buffer is not timed.
    const std::string bytes = message(static_cast<std::size_t>(state.range(0)));
    corvane::Sha1 sha1;
    unsigned char digest[corvane::Sha1::kDigestSize];
    for (auto _ : state) {
        // One object serves all iterations; without the reset each digest would also cover the
        // bytes of the earlier ones.
        sha1.reset();
        sha1.update(bytes.data(), bytes.size());
        sha1.getDigest(digest);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void openssl(benchmark::State& state)
{
    const std::string bytes = message(static_cast<std::size_t>(state.range(0)));
    OpensslSha1 sha1;
    unsigned char digest[20];
    // A trial digest outside the timing: a failure skips the benchmark here, which lets the loop
    // ignore the result.
    if (!sha1.digest(bytes.data(), bytes.size(), digest)) {
        state.SkipWithError("OpenSSL has no SHA-1");
        return;
    }
    for (auto _ : state) {
        sha1.digest(bytes.data(), bytes.size(), digest);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

BENCHMARK(module)->Name("sha1/module")->Arg(64)->Arg(1024)->Arg(1 << 20);
BENCHMARK(openssl)->Name("sha1/openssl")->Arg(64)->Arg(1024)->Arg(1 << 20);

bool addRows()
{
    FloorTable* table = FloorTable::getInstance();
    // The sizes must equal the Arg values above, since the keys are built from them: 1 << 20
    // becomes "sha1/module/1048576".
    for (const auto& size : {std::make_pair(64, "64 B"), std::make_pair(1024, "1 KB"), std::make_pair(1 << 20, "1 MB")}) {
        FloorTable::Row row;
        row.section = "3. SHA-1: the library's module vs OpenSSL";
        row.label = std::string("Sha1 module, ") + size.second;
        row.figure = "sha1/module/" + std::to_string(size.first);
        row.floor = "sha1/openssl/" + std::to_string(size.first);
        table->addRow(row);
    }
    return true;
}

// Initialising this constant is what adds the rows, before any benchmark is run.
const bool g_rows = addRows();

} // namespace
