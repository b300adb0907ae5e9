#pragma once

#include "support/ServerFixture.h"

#include <string>

// A developer page against the game-server stand-in: the stage of
// DebugStage.h, the web API, web view and media roots on the stand-in, both
// caches fresh. The pages' requests carry the device headers from the Java
// side, so these tests run only in the child started with the JVM's JNI
// checks on (DebugChecks starts it).
class DebugServerFixture : public ServerFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The JSON text the stand-in received in the only request of path.
    std::string onlyJsonOf(const std::string& path);
};
