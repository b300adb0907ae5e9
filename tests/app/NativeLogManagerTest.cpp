/*
 * Logs four different messages and expects the same fixed line for each, so no message text
 * reaches the log.
 */
#include "app/NativeLogManager.h"

#include "platform/engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(NativeLogManagerTest, EveryMessageBecomesTheOneDisabledLineAndNothingOfItIsWritten)
{
    // Includes an empty text, format specifiers and a line break.
    const std::string messages[] = {"user token abc123", "", "%s%s%n", "ログ\nsecond line"};
    for (const std::string& message : messages) {
        SCOPED_TRACE(message);
        // Cleared on each pass, because the whole log is compared.
        eng::Log::getInstance()->clear();
        velkaris::NativeLogManager::getInstance()->outLog(message);
        const std::vector<std::string> expected = {"Android NativeLog is disabled"};
        EXPECT_EQ(eng::Log::getInstance()->getLines(), expected);
    }
}

} // namespace
