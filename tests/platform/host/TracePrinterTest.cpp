/*
 * Records entries in the shared trace at chosen clock times, lets a printer write them to a memory
 * stream and compares the whole text. The clock and the trace are singletons, so the fixture
 * resets them before a test and empties the trace again after it. A printer remembers how far it
 * has read: repeated calls to printNew add only what is new, and end closes with the scene stack
 * and, if given, the page.
 */
#include "platform/host/TracePrinter.h"

#include "platform/engine/base/Trace.h"
#include "platform/engine/scheduling/Clock.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>

namespace {

// A printer writing to memory, over a trace that starts empty at 0 s.
class TracePrinterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        eng::Clock::getInstance()->reset();
        eng::Trace::getInstance()->clear();
        // mkdtemp replaces the X's in place, so the name has to be a writable array and not a
        // pointer to a literal.
        char folder[] = "/tmp/velkaris-trace-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
        // The stream keeps the addresses of m_buffer and m_size and brings them up to date only on
        // a flush or a close.
        m_out = open_memstream(&m_buffer, &m_size);
        ASSERT_NE(m_out, nullptr);
    }
    void TearDown() override
    {
        // The close comes before the free: it may still write to the buffer, which the stream
        // allocates but leaves to its user to free.
        std::fclose(m_out);
        std::free(m_buffer);
        std::system(("rm -rf '" + m_folder + "'").c_str());
        eng::Trace::getInstance()->clear();
    }
    // Returns everything written since the stream was opened, not just the latest lines, so
    // expected texts grow from one check to the next.
    std::string printed()
    {
        std::fflush(m_out);
        return std::string(m_buffer, m_size);
    }
    // Takes an absolute time and advances the clock by the difference, so calls within a test go
    // in rising order of time.
    static void at(double seconds, const std::string& category, const std::string& text)
    {
        eng::Clock* clock = eng::Clock::getInstance();
        clock->advance(seconds - clock->now());
        eng::Trace::getInstance()->record(category, text);
    }

    std::string m_folder;
    std::FILE* m_out = nullptr;
    char* m_buffer = nullptr;
    std::size_t m_size = 0;
};

TEST_F(TracePrinterTest, EachEntryIsPrintedOnceAsSoonAsItsFrameHasRun)
{
    TracePrinter printer(m_out, {}, "", "/src/Resources/");
    printer.begin();
    at(0.017, "scene", "CorvaneSplashScene");
    printer.printNew(0.017);
    EXPECT_EQ(printed(), "== trace ==\n    0.017 scene    CorvaneSplashScene\n");
    at(2.017, "dialog", "一行目\n二行目");
    printer.printNew(2.017);
    // No entry was recorded since the call before, so this one adds nothing to the output.
    printer.printNew(2.033);
    EXPECT_EQ(printed(), "== trace ==\n    0.017 scene    CorvaneSplashScene\n"
                         "    2.017 dialog   一行目 / 二行目\n");
    // The page lies under the resource folder given to the printer; it is printed from that
    // folder's own name on, without what stands before it.
    const std::string page = "file:///src/Resources/html/blank.html";
    printer.end("[WebViewScene, QuestMapScene]", &page);
    EXPECT_EQ(printed().substr(printed().find("== scene stack")),
              "== scene stack ==\n[WebViewScene, QuestMapScene]\n== page ==\nResources/html/blank.html\n");
    EXPECT_EQ(printer.pageName("http://127.0.0.1:41234/mypage"), "http://127.0.0.1:41234/mypage");
}

TEST_F(TracePrinterTest, QuietKindsAreLeftOutAndFilesReadAsOneLinePerBurst)
{
    at(8.45, "request", "GET /media/a.png 200 0.00s");
    at(8.47, "sound", "playEffect se/click.ogg 1.00");
    at(8.50, "request", "GET /media/b.png 200 0.01s");
    at(8.60, "request", "GET /media/c.png 404 0.00s");
    at(8.70, "request", "GET /media/d.png 200 0.00s");
    at(9.80, "scene", "TitleScene");
    at(9.90, "request", "GET /media/e.png 0 10.00s timed out");
    struct Case {
        std::string quiet;
        std::string expected;
    };
    const Case cases[] = {
        {"", "    8.450 request  GET /media/a.png 200 0 ms\n"
             "    8.470 sound    playEffect se/click.ogg 1.00\n"
             "    8.500 request  GET /media/b.png 200 10 ms\n"
             "    8.600 request  GET /media/c.png 404 0 ms\n"
             "    8.700 request  GET /media/d.png 200 0 ms\n"
             "    9.800 scene    TitleScene\n"
             "    9.900 request  GET /media/e.png 0 10000 ms (timed out)\n"},
        // A failed download still shows: the files before it come first.
        {"sound,files", "    8.500 files    2 files downloaded since 8.450 s\n"
                        "    8.600 request  GET /media/c.png 404 0 ms\n"
                        "    8.700 files    1 file downloaded at 8.700 s\n"
                        "    9.800 scene    TitleScene\n"
                        "    9.900 request  GET /media/e.png 0 10000 ms (timed out)\n"},
        {"request,scene", "    8.470 sound    playEffect se/click.ogg 1.00\n"},
    };
    // The trace is filled once and read again by a new printer for each case, while the stream is
    // closed and reopened so that each expected text starts from nothing.
    for (const Case& c : cases) {
        std::set<std::string> quiet;
        std::string error;
        ASSERT_TRUE(TracePrinter::parseKinds(c.quiet, &quiet, &error)) << error;
        std::fclose(m_out);
        std::free(m_buffer);
        m_buffer = nullptr;
        m_out = open_memstream(&m_buffer, &m_size);
        TracePrinter printer(m_out, quiet, "", "");
        printer.printNew(9.9);
        printer.end("[TitleScene]", nullptr);
        EXPECT_EQ(printed(), c.expected + "== scene stack ==\n[TitleScene]\n") << c.quiet;
    }

    std::set<std::string> quiet;
    std::string error;
    // One unknown name refuses the whole list, even after a known one, and the message lists the
    // kinds that exist.
    EXPECT_FALSE(TracePrinter::parseKinds("sound,sounds", &quiet, &error));
    EXPECT_NE(error.find("--quiet: no kind of line \"sounds\" (the kinds: scene, fade, request, files,"),
              std::string::npos)
        << error;
}

TEST_F(TracePrinterTest, ABurstOfFilesIsSaidOnceASecondHasPassedWithoutOne)
{
    TracePrinter printer(m_out, {"files"}, "", "");
    at(1.0, "request", "GET /media/a.png 200 0.00s");
    at(1.5, "request", "GET /media/b.png 200 0.00s");
    // The last file came at 1.5, so at 2.0 only half a second has passed and the burst may still
    // grow. At 2.5 the second is full; the line then carries the time of the last file, 1.500, and
    // names the first, 1.000.
    printer.printNew(2.0);
    EXPECT_EQ(printed(), "");
    printer.printNew(2.5);
    EXPECT_EQ(printed(), "    1.500 files    2 files downloaded since 1.000 s\n");
}

// The stand-in writes each request's record before it answers; the file is
// read as it grows, whole lines only, and the k-th POST of a path takes the
// k-th record of that path.
TEST_F(TracePrinterTest, PostLinesShowTheJsonTheServerRecordedWhileTheFileGrows)
{
    const std::string records = m_folder + "/requests.jsonl";
    std::ofstream file(records);
    // One whole POST record, a GET that must not count as a POST of the path, and the first half
    // of a second POST record, left without its line end.
    file << R"({"method":"POST","path":"newquest/deck","fields":{"json_data":"{\"deck_id\":\"1\"}"}})" "\n"
         << R"({"method":"GET","path":"media/a.png"})" "\n"
         << R"({"method":"POST","path":"newquest/deck","fields":{"json_data":"{\"deck_id\":)";
    file.flush();
    TracePrinter printer(m_out, {}, records, "");
    at(1.0, "request", "POST /newquest/deck 200 0.00s");
    printer.printNew(1.0);
    at(2.0, "request", "POST /newquest/deck 200 0.00s");
    // The second record is still half a line, so this request is printed without its JSON and does
    // not wait for the rest.
    printer.printNew(2.0);
    // Completes the second record and adds a third. The third request must take the third record,
    // not the second one that has only now become readable.
    file << R"(\"2\"}"},"error":"a field too many"})" "\n"
         << R"({"method":"POST","path":"newquest/deck","fields":{"json_data":"{\"deck_id\":\"3\"}"}})" "\n";
    file.flush();
    at(3.0, "request", "POST /newquest/deck 200 0.00s");
    printer.printNew(3.0);
    EXPECT_EQ(printed(), "    1.000 request  POST /newquest/deck 200 0 ms  {\"deck_id\":\"1\"}\n"
                         "    2.000 request  POST /newquest/deck 200 0 ms\n"
                         "    3.000 request  POST /newquest/deck 200 0 ms  {\"deck_id\":\"3\"}\n");
}

} // namespace
