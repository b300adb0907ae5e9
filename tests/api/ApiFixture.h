#pragma once

#include "support/RecordingDelegate.h"
#include "support/ServerFixture.h"
#include "tools/gameserver/RequestRecord.h"

#include <string>
#include <vector>

// The game-server stand-in, a fresh writable folder and store, the start-up
// configuration the game's clients read (web API root and media roots on
// the stand-in), both caches set up, and no request left over for the next
// test.
class ApiFixture : public ServerFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The only record of path; a failure when there is not exactly one.
    gameserver::RequestRecord onlyRecord(const std::string& path);

    static const char* const kAppName;
    static const char* const kAppVersion;
};
