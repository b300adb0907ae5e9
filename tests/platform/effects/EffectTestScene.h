/*
 * Puts the engine's shared objects into a known state around each test and lets the test drive
 * time by hand. A test writes a description through the helpers, passes the returned relative path
 * to the class it tests, adds the node to the scene and steps frames. The director, registries and
 * log are singletons that outlive a test, so state left in them would reach the next one.
 */
#pragma once

#include "platform/effects/ArmatureDataManager.h"
#include "platform/effects/Player.h"
#include "platform/effects/ResourceManager.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/FileTestFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A running scene, empty effect and armature registries, and description
// files written into a temporary resource folder.
class EffectTestScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = std::make_unique<FileTestFolder>();
        eng::Director::getInstance()->reset();
        fx::ResourceManager::getInstance()->removeAllData();
        fx::ArmatureDataManager::getInstance()->removeAllArmatureFileInfo();
        eng::Log::getInstance()->clear();
        m_scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(m_scene);
        // Uses up one frame on starting the scene, so a test's own count begins with the scene
        // already running.
        frame();
    }

    void TearDown() override
    {
        // The director lets go of the scene first, then the pool drops its pending objects, and
        // only then are the registries emptied and the folder removed.
        eng::Director::getInstance()->reset();
        eng::AutoreleasePool::getInstance()->clear();
        fx::ResourceManager::getInstance()->removeAllData();
        fx::ArmatureDataManager::getInstance()->removeAllArmatureFileInfo();
        m_folder.reset();
    }

    // A fixed step, independent of the clock: 30 frames are always 0.5 s of engine time.
    static void frame() { eng::Director::getInstance()->mainLoop(1.0f / 60.0f); }
    static void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            frame();
        }
    }

    // Writes effects/ssbp/<name>/<name>.ssbp and returns that relative path.
    std::string writeEffect(const std::string& name, const std::string& json) const
    {
        return writeResource("effects/ssbp/" + name + "/" + name + ".ssbp", json);
    }

    // Writes a file under the resource folder and returns its relative path.
    std::string writeResource(const std::string& path, const std::string& text) const
    {
        FileTestFolder::put(m_folder->resources() + path, text);
        return path;
    }

    // The animations of an effect, as document text.
    static std::string effect(const std::string& animations)
    {
        return R"({"format": "velkaris-effect", "version": 1, "animations": [)" + animations + "]}";
    }

    eng::Scene* scene() const { return m_scene; }
    const FileTestFolder& folder() const { return *m_folder; }

private:
    std::unique_ptr<FileTestFolder> m_folder;
    // Holds no reference of its own, so it must not be used once TearDown has reset the director.
    eng::Scene* m_scene = nullptr;
};
