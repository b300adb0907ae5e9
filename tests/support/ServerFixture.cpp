/*
 * Gives each test loaded settings, a running game server and temporary folders, then takes them
 * down again. SetUp goes in order: settings first, then the writable folder, then the server,
 * whose addresses go into the settings last. TearDown checks that each held path was asked for,
 * stops the server and puts the old writable path back. replaceDocuments moves the server to a
 * copied data folder, which TearDown removes as well.
 */
#include "support/ServerFixture.h"
#include "support/SourceTree.h"

#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/files/KeyValueStore.h"
#include "platform/engine/base/Log.h"
#include "platform/settings/Settings.h"
#include "tools/gameserver/Fault.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

void ServerFixture::SetUp()
{
    settings::Settings* settings = settings::Settings::getInstance();
    std::string error;
    const std::string path = testsupport::sourcePath(settings::Settings::defaultPath());
    ASSERT_TRUE(settings->load(path, &error)) << error;

    // mkdtemp writes the chosen name over the X's in place, so this has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/velkaris-test-XXXXXX";
    const char* dir = mkdtemp(pattern);
    ASSERT_NE(dir, nullptr);
    m_writablePath = std::string(dir) + "/";
    m_previousWritablePath = eng::FileUtils::getInstance()->getWritablePath();
    eng::FileUtils::getInstance()->setWritablePath(m_writablePath);
    eng::KeyValueStore::purgeInstance();
    eng::Log::getInstance()->clear();
    if (!eng::Director::getInstance()->isAnimationRunning()) {
        eng::Director::getInstance()->startAnimation();
    }

    // Port 0 leaves the choice of port open, so the two root addresses are asked for only after
    // start has returned.
    ASSERT_TRUE(m_server.start(0, &error)) << error;
    ASSERT_TRUE(settings->setGameServerRoot(m_server.getRootUrl(), &error)) << error;
    ASSERT_TRUE(settings->setMediaHostRoot(m_server.getMediaRootUrl(), &error)) << error;
}

void ServerFixture::TearDown()
{
    for (const std::string& path : m_held) {
        EXPECT_FALSE(m_server.getRecords(path).empty()) << "the held " << path << " was never asked for";
    }
    m_held.clear();
    m_server.stop();
    eng::AutoreleasePool::getInstance()->clear();
    eng::KeyValueStore::purgeInstance();
    // Still empty when SetUp stopped before it made the folder: gtest runs TearDown even then, and
    // there is no saved path to put back.
    if (!m_writablePath.empty()) {
        eng::FileUtils::getInstance()->removeDirectory(m_writablePath);
        eng::FileUtils::getInstance()->setWritablePath(m_previousWritablePath);
    }
    if (!m_dataDir.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_dataDir, ignored);
        m_dataDir.clear();
    }
}

void ServerFixture::replaceDocuments(const std::map<std::string, std::string>& documents)
{
    // The copy is made once per test. A second call writes into the same copy, so documents from
    // the first call that it does not name stay replaced.
    if (m_dataDir.empty()) {
        char pattern[] = "/tmp/velkaris-data-XXXXXX";
        const char* dir = mkdtemp(pattern);
        ASSERT_NE(dir, nullptr);
        m_dataDir = dir;
        std::filesystem::copy(m_server.getDataDir(), m_dataDir, std::filesystem::copy_options::recursive);
    }
    for (const auto& document : documents) {
        std::ofstream out(m_dataDir + "/" + document.first, std::ios::binary | std::ios::trunc);
        out << document.second;
        ASSERT_TRUE(out.good()) << document.first;
    }
    m_server.setDataDir(m_dataDir);
}

void ServerFixture::hold(const std::string& path, int times)
{
    // Longer than any test looks: a forgotten release ends in the
    // transport's read time-out, not in a test that hangs.
    gameserver::Fault held = gameserver::Fault::delay(30000);
    held.setTimes(times);
    m_server.setFault(path, held);
    m_held.push_back(path);
}

void ServerFixture::pumpFrames(int count)
{
    for (int i = 0; i < count; ++i) {
        eng::Director::getInstance()->mainLoop(1.0 / 60);
    }
}

std::string ServerFixture::dataFile(const std::string& path)
{
    std::ifstream in(m_server.getDataDir() + "/" + path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
