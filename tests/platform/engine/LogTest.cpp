#include "platform/engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string numbered(std::size_t i) { return "line " + std::to_string(i); }

} // namespace

// A long run keeps only the most recent lines, so memory does not grow with
// every request; what is kept reads as before, and a reader that follows the
// log by its count (the host) gets every line it has not had.
TEST(LogTest, KeepsTheMostRecentLinesOnlyAndCountsEveryLine)
{
    eng::Log* log = eng::Log::getInstance();
    log->clear();
    const std::size_t total = eng::Log::kKeptLines * 3 + 17;
    std::size_t followed = 0;
    std::vector<std::string> copied;
    // The body of a large answer, as a line.
    log->write("the first line " + std::string(100000, 'x'));
    for (std::size_t i = 1; i < total; ++i) {
        eng::log("line %zu", i);
        // A reader that looks every 100 lines misses none of them.
        if (i % 100 == 99 || i + 1 == total) {
            for (const std::string& line : log->getLinesSince(followed)) {
                copied.push_back(line);
            }
            followed = log->getWrittenCount();
        }
    }
    EXPECT_EQ(log->getWrittenCount(), total);
    const std::vector<std::string> kept = log->getLines();
    ASSERT_EQ(kept.size(), eng::Log::kKeptLines);
    EXPECT_EQ(kept.front(), numbered(total - eng::Log::kKeptLines));
    EXPECT_EQ(kept.back(), numbered(total - 1));
    EXPECT_TRUE(log->contains(numbered(total - 1)));
    EXPECT_FALSE(log->contains("the first line"));
    ASSERT_EQ(copied.size(), total);
    EXPECT_EQ(copied[0].substr(0, 14), "the first line");
    EXPECT_EQ(copied[total / 2], numbered(total / 2));

    // A reader that fell behind by more than is kept gets what is kept.
    EXPECT_EQ(log->getLinesSince(0).size(), eng::Log::kKeptLines);
    EXPECT_TRUE(log->getLinesSince(total).empty());
    EXPECT_TRUE(log->getLinesSince(total + 5).empty());
    log->clear();
    EXPECT_EQ(log->getWrittenCount(), 0u);
    EXPECT_TRUE(log->getLines().empty());
}

TEST(LogTest, PlatformLinesCarryTheirPriorityAndTag)
{
    eng::Log* log = eng::Log::getInstance();
    log->clear();
    eng::platformLog(eng::LogPriority::Debug, "main", "velkaris_app_init");
    eng::platformLog(eng::LogPriority::Error, "net", "down");
    EXPECT_EQ(log->getLines(), (std::vector<std::string>{"D/main: velkaris_app_init", "E/net: down"}));
    log->clear();
}
