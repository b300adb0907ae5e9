/*
 * Gives the UI tests a clean engine and a way to touch it. SetUp and TearDown reset the singletons
 * that tests share, and the touch methods drive one finger through the real dispatcher, so
 * listener order and swallowing behave as in a running scene. A touch goes from touchBegan through
 * any moves to touchEnded or touchCancelled, and the fixture owns it in between.
 */
#pragma once

#include "platform/engine/base/AutoreleasePool.h"
#include "support/SourceTree.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/input/EventTouch.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/textures/TextureCache.h"
#include "platform/engine/input/Touch.h"
#include "platform/ui/LayoutAnimationManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// A running 640x1136 scene on the packaged resources, and touches sent
// straight to the engine's dispatcher (design coordinates).
class UiTestScene : public ::testing::Test {
protected:
    // The director is reset before it is configured, and the log is cleared so that a test counts
    // its own lines. One turn of the main loop runs before the test body.
    void SetUp() override
    {
        eng::Director* director = eng::Director::getInstance();
        director->reset();
        director->setDesignResolutionSize(640.0f, 1136.0f, eng::ResolutionPolicy::EXACT_FIT);
        eng::FileUtils::getInstance()->setResourceRoot(testsupport::sourcePath("Resources/"));
        eng::FileUtils::getInstance()->setSearchPaths({});
        eng::Log::getInstance()->clear();
        m_scene = eng::Scene::create();
        director->runWithScene(m_scene);
        frame();
    }

    // The open touch is cancelled first, while the scene and its listeners are still there to hear
    // it.
    void TearDown() override
    {
        cancelTouch();
        ui::LayoutAnimationManager::getInstance()->releaseActions();
        eng::Director::getInstance()->reset();
        eng::AutoreleasePool::getInstance()->clear();
        // The cache is a static object: what it still holds at exit would
        // count as leaked.
        eng::TextureCache::getInstance()->removeAllTextures();
    }

    static void frame(float dt = 1.0f / 60.0f) { eng::Director::getInstance()->mainLoop(dt); }
    static void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            frame();
        }
    }

    // Cancels an unfinished touch, so no more than one is open. The new touch's reference belongs
    // to the fixture until the end or cancel.
    void touchBegan(float x, float y)
    {
        cancelTouch();
        m_touch = new eng::Touch();
        m_touch->setTouchInfo(0, x, y);
        send(eng::EventTouch::EventCode::BEGAN);
    }
    // Needs an open touch: m_touch is null before touchBegan.
    void touchMoved(float x, float y)
    {
        m_touch->setTouchInfo(0, x, y);
        send(eng::EventTouch::EventCode::MOVED);
    }
    void touchEnded(float x, float y)
    {
        m_touch->setTouchInfo(0, x, y);
        send(eng::EventTouch::EventCode::ENDED);
        // Released after the dispatch, since listeners read the touch. The null tells cancelTouch
        // that nothing is open.
        m_touch->release();
        m_touch = nullptr;
    }
    // Keeps the touch's last position.
    void touchCancelled()
    {
        send(eng::EventTouch::EventCode::CANCELLED);
        m_touch->release();
        m_touch = nullptr;
    }
    // Sends no MOVED, so a tapped widget reports began and ended alone.
    void tap(float x, float y)
    {
        touchBegan(x, y);
        touchEnded(x, y);
    }

    eng::Scene* scene() const { return m_scene; }

private:
    void send(eng::EventTouch::EventCode code)
    {
        eng::EventTouch event(code);
        event.setTouches({m_touch});
        eng::Director::getInstance()->getEventDispatcher()->dispatchTouchEvent(&event);
    }
    void cancelTouch()
    {
        if (m_touch) {
            touchCancelled();
        }
    }

    eng::Scene* m_scene = nullptr;
    // Null whenever no touch is open.
    eng::Touch* m_touch = nullptr;
};
