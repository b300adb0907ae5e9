#pragma once

#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/files/KeyValueStore.h"
#include "platform/engine/base/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// Each test gets its own empty writable folder and a fresh key-value store;
// restart() plays a new run of the app on the same device.
class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/velkaris-store-XXXXXX";
        const char* dir = mkdtemp(pattern);
        ASSERT_NE(dir, nullptr);
        m_dir = std::string(dir) + "/";
        m_previousWritablePath = eng::FileUtils::getInstance()->getWritablePath();
        eng::FileUtils::getInstance()->setWritablePath(m_dir);
        eng::KeyValueStore::purgeInstance();
        eng::Log::getInstance()->clear();
    }

    void TearDown() override
    {
        eng::AutoreleasePool::getInstance()->clear();
        eng::KeyValueStore::purgeInstance();
        eng::FileUtils::getInstance()->removeDirectory(m_dir);
        eng::FileUtils::getInstance()->setWritablePath(m_previousWritablePath);
    }

    static void restart() { eng::KeyValueStore::purgeInstance(); }
    static eng::KeyValueStore* store() { return eng::KeyValueStore::getInstance(); }

    std::string m_dir;

private:
    std::string m_previousWritablePath;
};
