/*
 * Adds a running scene with a recording loading layer to the API set-up, and helpers that turn
 * what happened into strings a test can compare. The layer and the test's screens append to one
 * static event list, which waitForEvents polls while frames run. Dialog texts come from the trace
 * instead, so both the trace and the list are emptied at the end of SetUp.
 */
#include "api/ApiManagerFixture.h"
#include "support/SourceTree.h"

#include "common/ui/CommonAnimationManager.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/base/Trace.h"
#include "platform/ui/LayoutAnimationManager.h"

#include <cstdlib>

const char* const ApiManagerFixture::kRetryText = "接続に失敗しました。再接続しますか？";
const char* const ApiManagerFixture::kMaintenanceText = "ただいまメンテナンス中です(ErrorCode:503)";
const char* const ApiManagerFixture::kForceUpdateText = "バージョンアップが必要です(ErrorCode:412)";

void ApiManagerFixture::RecordingLoadingLayer::removeLoadingWindow()
{
    // Recorded before the base call, so the entry stands ahead of anything that call leads to.
    events().push_back("removeLoadingWindow");
    VelkarisLoadingLayer::removeLoadingWindow();
}

void ApiManagerFixture::SetUp()
{
    ApiFixture::SetUp();
    if (HasFatalFailure()) {
        return;
    }
    eng::Director* director = eng::Director::getInstance();
    director->reset();
    director->setDesignResolutionSize(640.0f, 1136.0f, eng::ResolutionPolicy::EXACT_FIT);
    eng::FileUtils::getInstance()->setResourceRoot(testsupport::sourcePath("Resources/"));
    eng::FileUtils::getInstance()->setSearchPaths({});
    corvane::CommonAnimationManager::getInstance()->init(false);
    eng::Scene* scene = eng::Scene::create();
    director->runWithScene(scene);
    pumpFrames(1);
    m_layer = eng::createObject<RecordingLoadingLayer>(0);
    ASSERT_NE(m_layer, nullptr);
    m_layer->setRemoveOption(velkaris::VelkarisLoadingLayer::REMOVE_OPTION_HIDE);
    scene->addChild(m_layer, 100);
    // Done last, so that nothing the scene's own start-up traced or recorded counts towards the
    // test.
    eng::Trace::getInstance()->clear();
    events().clear();
}

void ApiManagerFixture::TearDown()
{
    // The client is waited for first, while the scene and the layer have not yet been reset.
    ApiFixture::TearDown();
    ui::LayoutAnimationManager::getInstance()->releaseActions();
    eng::Director::getInstance()->reset();
    eng::AutoreleasePool::getInstance()->clear();
    events().clear();
}

std::vector<std::string>& ApiManagerFixture::events()
{
    static std::vector<std::string> list;
    return list;
}

bool ApiManagerFixture::waitForEvents(size_t count)
{
    return pumpUntil([count] { return events().size() >= count; });
}

std::string ApiManagerFixture::shownDialogs()
{
    std::string texts;
    for (const std::string& text : eng::Trace::getInstance()->getTexts("dialog")) {
        // The separator goes before each text but the first: A and B give "A | B", and no dialog
        // gives an empty string.
        texts += (texts.empty() ? "" : " | ") + text;
    }
    return texts;
}

std::string ApiManagerFixture::failedLine(int statusCode)
{
    return "failed " + std::to_string(statusCode) + " after " + shownDialogs();
}
