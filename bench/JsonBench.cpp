// Server answers to engine values: JsonUtils::parseToObject against
// picojson's own parse of the same text. Both figures parse and free, so
// each pays for the trees it builds.
#include "AnswerTexts.h"
#include "FloorTable.h"

#include "common/util/JsonUtils.h"
#include "platform/engine/base/Ref.h"

#include <benchmark/benchmark.h>
#include <picojson.h>

#include <map>
#include <string>

namespace {

// Limit for parseToObject's time over picojson's on the same text: with picojson at 2 ms, up to 3
// ms keeps within it.
const double kMaxRatio = 1.5;

// Each text is made once per kind and row count and kept, so both benchmarks of a pair parse the
// same bytes. The reference stays valid when later texts are added, because std::map does not move
// its elements. An empty text is kept too, so a missing document is not looked for again.
const std::string& answer(const std::string& kind, int rows)
{
    static std::map<std::string, std::string> texts;
    const std::string key = kind + "/" + std::to_string(rows);
    auto found = texts.find(key);
    if (found == texts.end()) {
        std::string text;
        if (kind == "quest") {
            text = AnswerTexts::questList(rows);
        } else if (kind == "deck") {
            text = AnswerTexts::serverDocument("api/newquest/deck.json");
        } else {
            text = AnswerTexts::serverDocument("api/setting/get_info.json");
        }
        found = texts.emplace(key, text).first;
    }
    return found->second;
}

// Steps of 1024, one decimal above plain bytes: 1023 gives "1023 B", 1536 gives "1.5 KB", 1048576
// gives "1.0 MB".
std::string sizeOf(const std::string& text)
{
    char size[32];
    if (text.size() >= 1024 * 1024) {
        std::snprintf(size, sizeof size, "%.1f MB", text.size() / (1024.0 * 1024.0));
    } else if (text.size() >= 1024) {
        std::snprintf(size, sizeof size, "%.1f KB", text.size() / 1024.0);
    } else {
        std::snprintf(size, sizeof size, "%zu B", text.size());
    }
    return size;
}

void run(benchmark::State& state, const std::string& kind, bool engineValues)
{
    const std::string& text = answer(kind, static_cast<int>(state.range(0)));
    if (text.empty()) {
        state.SkipWithError("the answer document is missing");
        return;
    }
    if (engineValues) {
        // A trial parse before the timed loop: the loop releases its object without a null test,
        // so a text that is refused has to be caught here.
        eng::Ref* check = corvane::JsonUtils::parseToObject(text);
        if (check == nullptr) {
            state.SkipWithError("parseToObject refused the answer");
            return;
        }
        check->release();
        for (auto _ : state) {
            eng::Ref* object = corvane::JsonUtils::parseToObject(text);
            benchmark::DoNotOptimize(object);
            object->release();
        }
    } else {
        for (auto _ : state) {
            // Declared inside the loop so that destroying the tree falls within the timed
            // iteration that built it.
            picojson::value value;
            std::string error;
            picojson::parse(value, text.begin(), text.end(), &error);
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    // Both halves of a pair store the size under the parseToObject name, since that is the figure
    // the rows show.
    FloorTable::getInstance()->setDetail("json/parseToObject/" + kind + "/" + std::to_string(state.range(0)),
                                         sizeOf(text));
}

void questToObject(benchmark::State& state) { run(state, "quest", true); }
void questPicojson(benchmark::State& state) { run(state, "quest", false); }
void deckToObject(benchmark::State& state) { run(state, "deck", true); }
void deckPicojson(benchmark::State& state) { run(state, "deck", false); }
void settingsToObject(benchmark::State& state) { run(state, "settings", true); }
void settingsPicojson(benchmark::State& state) { run(state, "settings", false); }

// The argument becomes the last part of the name, as in json/parseToObject/quest/5000, and addRows
// spells the same names out. The counts lie a factor of ten apart because the growth rows compare
// each with the next.
BENCHMARK(questToObject)->Name("json/parseToObject/quest")->Arg(500)->Arg(5000)->Arg(50000);
BENCHMARK(questPicojson)->Name("json/picojson/quest")->Arg(500)->Arg(5000)->Arg(50000);
BENCHMARK(deckToObject)->Name("json/parseToObject/deck")->Arg(0);
BENCHMARK(deckPicojson)->Name("json/picojson/deck")->Arg(0);
BENCHMARK(settingsToObject)->Name("json/parseToObject/settings")->Arg(0);
BENCHMARK(settingsPicojson)->Name("json/picojson/settings")->Arg(0);

// 50000 as "50,000".
std::string rowCount(int rows)
{
    std::string digits = std::to_string(rows);
    // The position is signed so that short numbers end the loop instead of wrapping round. For
    // 50000 it starts at 2, giving "50,000", and then goes to -1; for 500 it starts at 0, so no
    // comma is put in front.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return digits;
}

bool addRows()
{
    FloorTable* table = FloorTable::getInstance();
    const std::string section = "1. server answers to engine values: parseToObject vs picojson alone (parse + free)";
    for (const int rows : {500, 5000, 50000}) {
        const std::string arg = "quest/" + std::to_string(rows);
        FloorTable::Row row;
        row.section = section;
        row.label = "quest master list, " + rowCount(rows) + " rows";
        row.figure = "json/parseToObject/" + arg;
        row.floor = "json/picojson/" + arg;
        row.maxRatio = kMaxRatio;
        table->addRow(row);
    }
    FloorTable::Row deck;
    deck.section = section;
    deck.label = "deck answer, nested skill lists";
    deck.figure = "json/parseToObject/deck/0";
    deck.floor = "json/picojson/deck/0";
    deck.maxRatio = kMaxRatio;
    table->addRow(deck);
    FloorTable::Row settings = deck;
    settings.label = "settings object";
    settings.figure = "json/parseToObject/settings/0";
    settings.floor = "json/picojson/settings/0";
    table->addRow(settings);

    // Time per row at ten times the rows over time per row: about 1 when the
    // cost grows with the rows, 10 when it grows with their square.
    for (const int rows : {500, 5000}) {
        const std::string small = std::to_string(rows);
        const std::string large = std::to_string(rows * 10);
        for (const char* const name : {"parseToObject", "picojson"}) {
            table->addQuotient(std::string("json/growth/") + name + "/" + small,
                               std::string("json/") + name + "/quest/" + large,
                               std::string("json/") + name + "/quest/" + small, 0.1);
        }
        FloorTable::Row growth;
        growth.section = section;
        growth.label = "growth: time per row at " + rowCount(rows * 10) + " rows / at " + rowCount(rows) + " rows";
        growth.figure = "json/growth/parseToObject/" + small;
        growth.floor = "json/growth/picojson/" + small;
        growth.unit = FloorTable::Unit::Factor;
        // Between linear growth, about 1, and quadratic growth, about 10: 3.0 allows ten times the
        // rows to take up to thirty times as long.
        growth.maxFigure = 3.0;
        table->addRow(growth);
    }
    return true;
}

// The initialiser is what matters: it adds the rows before main runs, and the value itself only
// gives the call a place to stand.
const bool g_rows = addRows();

} // namespace
