/*
 * Holds the quoted host output in the docs against fresh runs of the built host. Markers are
 * parsed into quotes, each quote's options are turned into one run against an in-process server,
 * the wanted lines are cut out of that run's output, and the two are compared line by line with
 * figures blanked out. In write mode the cut lines replace the quoted ones instead. Runs are kept
 * by their option text, so quotes sharing options are cut from the same output, while the server
 * and the temporary folder are reused and must be reset before each new run.
 */
#include "support/BuiltProgram.h"
#include "support/TextFile.h"
#include "support/RoadWorld.h"
#include "support/SourceTree.h"
#include "tools/gameserver/Fault.h"
#include "tools/gameserver/GameServer.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The docs quote runs of the host. Each quote is a code block under a line
//   <!-- quote: HOST OPTIONS | from TEXT | to TEXT | only KINDS | stderr -->
// (all but the options may be left out): the host run with those options
// against the stand-in (--fail PATH=FAULT sets a fault of the stand-in, as
// tools/run does), its trace from the first line holding "from" to the
// first after it holding "to", only the lines of those kinds; with stderr,
// its "host:" lines instead. Timings and figures vary from run to run: a
// quote must match a run in everything else. tools/docs writes the quotes
// anew from a run (VELKARIS_DOCS_WRITE=1).
namespace {

// Both streams of one finished run, unfiltered, so that several quotes can each take their own
// part.
struct HostRun {
    std::string out;
    std::string err;
};

const char* const kDocs[] = {"README.md", "platform/host/README.md", "tools/gameserver/README.md"};
// The trailing space belongs to the marker, and the comparison is made at column 0, so an indented
// marker is not seen.
const char* const kMarker = "<!-- quote: ";
const char* const kFence = "```";

// first and count index the document's lines as they were read; they hold only as long as nothing
// above the quote has changed length.
struct Quote {
    std::string file;
    std::size_t first = 0; // the quote's first line, 0-based, after the fence
    std::size_t count = 0;
    std::string options;
    // An empty from starts at the first line and an empty to runs to the last; an empty only lets
    // all kinds through.
    std::string from;
    std::string to;
    std::vector<std::string> only;
    bool stderrLines = false;
    std::vector<std::string> lines;
};

// A final newline adds no empty last line, so joined() gives back a text that ended in one
// unchanged.
std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}

// Strips spaces alone, not tabs; a text of nothing but spaces becomes empty.
std::string trim(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// Gives at least one part even for empty text, which is why readQuotes may take fields[0]
// unchecked.
std::vector<std::string> split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The quotes of a file; a marker without its code block is a failure.
std::vector<Quote> readQuotes(const std::string& file, const std::vector<std::string>& lines)
{
    std::vector<Quote> quotes;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].compare(0, std::string(kMarker).size(), kMarker) != 0) {
            continue;
        }
        const std::size_t close = lines[i].rfind(" -->");
        // The marker is at i, the opening fence at i + 1 and the text from i + 2. With a marker at
        // index 10 and the closing fence at 15, first is 12 and count is 3.
        std::size_t end = i + 2;
        while (end < lines.size() && lines[end] != kFence) {
            ++end;
        }
        // Both fences must be the bare three backticks, so an opening fence with a language name
        // is refused. Reading resumes on the next line, and later markers still count.
        if (close == std::string::npos || i + 1 >= lines.size() || lines[i + 1] != kFence || end >= lines.size()) {
            ADD_FAILURE() << file << ":" << i + 1 << ": a quote marker wants \" -->\" and a code block below it";
            continue;
        }
        Quote quote;
        quote.file = file;
        quote.first = i + 2;
        quote.count = end - quote.first;
        quote.lines.assign(lines.begin() + static_cast<long>(quote.first), lines.begin() + static_cast<long>(end));
        const std::string marker = lines[i].substr(std::string(kMarker).size(), close - std::string(kMarker).size());
        const std::vector<std::string> fields = split(marker, " | ");
        quote.options = trim(fields[0]);
        for (std::size_t f = 1; f < fields.size(); ++f) {
            const std::string field = fields[f];
            if (field.compare(0, 5, "from ") == 0) {
                quote.from = field.substr(5);
            } else if (field.compare(0, 3, "to ") == 0) {
                quote.to = field.substr(3);
            } else if (field.compare(0, 5, "only ") == 0) {
                // The kinds are not trimmed, while kindOf() returns trimmed ones: "only a, b"
                // would look for " b" and never match it.
                quote.only = split(field.substr(5), ",");
            } else if (field == "stderr") {
                quote.stderrLines = true;
            } else {
                ADD_FAILURE() << file << ":" << i + 1 << ": unknown field of a quote marker: " << field;
            }
        }
        quotes.push_back(quote);
        // Jumps to the closing fence, so a marker shown inside a quoted block is not taken for a
        // real one.
        i = end;
    }
    return quotes;
}

// "   12.345 battle   text": its kind, "" for a line of another shape.
std::string kindOf(const std::string& line)
{
    // The point sits at index 5 and a space at 9; the kind fills the eight columns from 10, and
    // the text starts at 19.
    if (line.size() < 19 || line[5] != '.' || line[9] != ' ') {
        return std::string();
    }
    return trim(line.substr(10, 8));
}

// What the quote takes of a run.
std::vector<std::string> select(const Quote& quote, const HostRun& run)
{
    std::vector<std::string> lines;
    for (const std::string& line : splitLines(quote.stderrLines ? run.err : run.out)) {
        // Filtering comes before the search for the bounds, so from and to can match only lines
        // that may be quoted.
        if (quote.stderrLines ? line.compare(0, 6, "host: ") == 0 : line != "== trace ==") {
            lines.push_back(line);
        }
    }
    std::size_t start = 0;
    // If no line holds the text, start reaches the end and nothing is selected, which the test
    // reports as a failure.
    while (!quote.from.empty() && start < lines.size() && lines[start].find(quote.from) == std::string::npos) {
        ++start;
    }
    std::size_t end = start;
    // The search begins on the start line itself, so a line holding both texts makes a quote of
    // one line.
    while (!quote.to.empty() && end < lines.size() && lines[end].find(quote.to) == std::string::npos) {
        ++end;
    }
    // Turns end into one past the last line wanted: from at 4 and to at 9 give 4 up to 10. A to
    // that is never found takes the rest, the minimum keeping end within the lines.
    end = quote.to.empty() ? lines.size() : std::min(end + 1, lines.size());
    std::vector<std::string> selected;
    for (std::size_t i = start; i < end; ++i) {
        bool wanted = quote.only.empty();
        for (const std::string& kind : quote.only) {
            // Lines of another shape have the kind "", so naming kinds also drops those.
            wanted = wanted || kindOf(lines[i]) == kind;
        }
        if (wanted) {
            selected.push_back(lines[i]);
        }
    }
    return selected;
}

// A line without what varies: the time column's width and every figure.
std::string shapeOf(const std::string& line)
{
    std::string shape;
    const std::string trimmed = trim(line);
    for (std::size_t i = 0; i < trimmed.size(); ++i) {
        // A run of digits becomes one '#', so "9.5 ms" and "12.25 ms" both read "#.# ms". The cast
        // is needed because bytes of non-ASCII text can be negative as char, which isdigit does
        // not accept.
        if (std::isdigit(static_cast<unsigned char>(trimmed[i]))) {
            if (shape.empty() || shape.back() != '#') {
                shape += '#';
            }
        } else {
            shape += trimmed[i];
        }
    }
    return shape;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

// The built host (beside this program) against a stand-in of this process.
class DocsQuoteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_host = testsupport::builtProgramPath("host");
        ASSERT_EQ(access(m_host.c_str(), X_OK), 0) << m_host << " is not built";
        // A writable array, since mkdtemp puts the chosen name in place of the X's.
        char folder[] = "/tmp/velkaris-docs-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
        std::string error;
        ASSERT_TRUE(m_server.start(0, &error)) << error;
    }
    void TearDown() override
    {
        m_server.stop();
        std::system(("rm -rf '" + m_folder + "'").c_str());
    }

    // The host run with the quote's options, once per set of options, on a
    // new device.
    const HostRun& runFor(const std::string& options)
    {
        // The key is the option text as written; the same options in another order make a run of
        // their own.
        const auto found = m_runs.find(options);
        if (found != m_runs.end()) {
            return found->second;
        }
        std::string hostOptions;
        std::string road;
        // The server outlives the run, so faults set for an earlier quote would otherwise still
        // apply to this one.
        m_server.clearFaults();
        std::istringstream words(options);
        std::string word;
        while (words >> word) {
            // The condition also moves word on to the option's value. Faults are meant for the
            // server and are not passed to the host.
            if (word == "--fail" && words >> word) {
                // Splits at the first '=', so the fault's own text may hold more of them but the
                // path may not.
                const std::size_t equals = word.find('=');
                gameserver::Fault fault;
                std::string error;
                EXPECT_TRUE(equals != std::string::npos &&
                            gameserver::Fault::parse(word.substr(equals + 1), &fault, &error))
                    << word << ": " << error;
                if (equals != std::string::npos) {
                    m_server.setFault(word.substr(0, equals), fault);
                }
                continue;
            }
            if (word == "--taps" && words >> word) {
                hostOptions += " --taps '" + testsupport::sourcePath(word) + "'";
                continue;
            }
            // The road goes to the host and is also kept for preparing the server below; it stays
            // empty when the option is absent.
            if (word == "--road" && words >> road) {
                hostOptions += " --road " + road;
                continue;
            }
            hostOptions += " " + word;
        }
        std::string error;
        EXPECT_TRUE(testsupport::prepareServerForRoad(&m_server, road, &error)) << error;
        const std::string records = m_folder + "/requests.jsonl";
        EXPECT_TRUE(m_server.setRecordFile(records));
        // Removes what the previous run saved, so that the host starts without any stored state.
        std::system(("rm -rf '" + m_folder + "/writable'").c_str());
        // With exec the host takes the shell's place, so the status is the host's own and a death
        // by signal shows as one.
        const std::string command = "exec '" + m_host + "' --writable '" + m_folder + "/writable' --server-root " +
                                    m_server.getRootUrl() + " --media-root " + m_server.getMediaRootUrl() +
                                    " --server-records '" + records + "' --log '" + m_folder + "/host.log'" +
                                    hostOptions + " >'" + m_folder + "/out.txt' 2>'" + m_folder + "/err.txt'";
        const int status = std::system(command.c_str());
        // Any exit code is accepted; what fails here is a host that did not exit by itself.
        EXPECT_TRUE(WIFEXITED(status)) << command;
        // The output files are overwritten by the next run, so they are read into the map now.
        // References into a std::map stay valid as more runs are added.
        HostRun& run = m_runs[options];
        run.out = testsupport::readTextFile(m_folder + "/out.txt");
        run.err = testsupport::readTextFile(m_folder + "/err.txt");
        return run;
    }

    std::string m_host;
    std::string m_folder;
    gameserver::GameServer m_server;
    std::map<std::string, HostRun> m_runs;
};

TEST_F(DocsQuoteTest, EveryQuotedRunReadsAsTheHostPrintsItNow)
{
    // Being set is enough: an empty value or "0" also switches to writing.
    const bool write = std::getenv("VELKARIS_DOCS_WRITE") != nullptr;
    int quoted = 0;
    for (const char* doc : kDocs) {
        const std::string path = testsupport::sourcePath(doc);
        std::vector<std::string> lines = splitLines(testsupport::readTextFile(path));
        const std::vector<Quote> quotes = readQuotes(doc, lines);
        // From the last, so that a quote's new length moves nothing above it.
        for (auto quote = quotes.rbegin(); quote != quotes.rend(); ++quote) {
            ++quoted;
            const std::vector<std::string> now = select(*quote, runFor(quote->options));
            if (write) {
                // Only the lines between the fences are replaced, and nothing is compared in this
                // mode. If three lines at 12 become five, the closing fence moves from 15 to 17
                // while quotes above keep their indexes.
                lines.erase(lines.begin() + static_cast<long>(quote->first),
                            lines.begin() + static_cast<long>(quote->first + quote->count));
                lines.insert(lines.begin() + static_cast<long>(quote->first), now.begin(), now.end());
                continue;
            }
            EXPECT_FALSE(now.empty()) << doc << ":" << quote->first << ": the run shows nothing of the quote";
            // Counts the leading lines that agree in shape. The quote matches when this reaches
            // the end of both lists, so a missing or an extra line fails too.
            std::size_t same = 0;
            while (same < now.size() && same < quote->lines.size() &&
                   shapeOf(now[same]) == shapeOf(quote->lines[same])) {
                ++same;
            }
            if (same < now.size() || same < quote->lines.size()) {
                ADD_FAILURE() << doc << ":" << quote->first + same + 1 << ": the quote of \"" << quote->options
                              << "\" no longer reads as the host prints it (tools/docs writes it anew)\n  quoted: "
                              << (same < quote->lines.size() ? quote->lines[same] : "(nothing)")
                              << "\n  now:    " << (same < now.size() ? now[same] : "(nothing)")
                              << "\nthe run printed:\n"
                              << joined(now);
            }
        }
        // Written once per document, after all its quotes have been replaced in memory.
        if (write) {
            std::ofstream(path) << joined(lines);
        }
    }
    // Without this the test would pass with nothing checked if the markers were lost or misspelt.
    EXPECT_GT(quoted, 0) << "no quote marker found";
}

} // namespace
