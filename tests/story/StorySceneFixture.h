#pragma once

#include "StoryStage.h"

#include "platform/engine/director/Director.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/textures/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/Helper.h"
#include "platform/ui/Text.h"
#include "story/QuestStorySummary.h"
#include "story/StoryActionBase.h"
#include "story/StoryScene.h"
#include "story/StorySceneInputDto.h"
#include "ui/VelkarisDialogTwoBtnLayer.h"

#include <memory>
#include <string>
#include <vector>

// One server row of a story.
struct StoryRow {
    std::string funcName;
    std::string settingName;
    std::string charaId;
    std::string charaName;
    std::string message;
};

// A story scene playing a story of the test's own rows, through an input
// object that records when the scene asks for the next screen. Pictures:
// "bg/tall.png" (640x960) and "bg/short.png" (640x200) as backgrounds,
// "chara/a.png", "chara/b.png", "chara/c.png" (200x300) as characters, all
// already on the device.
class StorySceneFixture : public StoryStage {
protected:
    // What the scene asked of its input object, kept past the scene.
    struct Handover {
        int replaced = 0;
        double at = -1.0;
    };

    class RecordingInput : public velkaris::StorySceneInputDto {
    public:
        RecordingInput(velkaris::QuestStorySummary* story, Handover* seen) : m_story(story), m_seen(seen) {}
        velkaris::QuestStorySummary* getStoryDataSource() override { return m_story; }
        void replaceScene() override
        {
            ++m_seen->replaced;
            m_seen->at = now();
        }

    private:
        velkaris::QuestStorySummary* m_story;
        Handover* m_seen;
    };

    void SetUp() override
    {
        StoryStage::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        cachePictures();
    }

    // A new stage for the next case of a table: no scene, nothing handed over.
    void restartStage()
    {
        screentest::tearDownStage();
        screentest::setUpStage();
        m_handover = Handover();
        cachePictures();
    }

    static void cachePictures()
    {
        cacheMediaPicture("bg/tall.png", "bg/1_640x960.jpg");
        cacheMediaPicture("bg/short.png", "bg/1_640x200.png");
        for (const char* name : {"chara/a.png", "chara/b.png", "chara/c.png"}) {
            cacheMediaPicture(name, "images/tutorial/tutorial_chara_212.png");
        }
    }

    // The resource rows of the pictures above.
    static std::vector<StoryRow> resources()
    {
        return {{"bgImgData", "bg/tall.png,bg/short.png", "", "", ""},
                {"charaImgData", "chara/a.png,chara/b.png,chara/c.png", "", "", ""},
                {"bgmData", "bgm/quest2,bgm/quest3", "", "", ""}};
    }
    // The resource rows followed by rows.
    static std::vector<StoryRow> withResources(const std::vector<StoryRow>& rows)
    {
        std::vector<StoryRow> all = resources();
        all.insert(all.end(), rows.begin(), rows.end());
        return all;
    }

    // A story of the rows, kept for the test's length.
    velkaris::QuestStorySummary* story(const std::vector<StoryRow>& rows)
    {
        m_stories.emplace_back(new velkaris::QuestStorySummary());
        for (const StoryRow& row : rows) {
            m_stories.back()->addStory(row.funcName, row.settingName, row.charaId, row.charaName, row.message);
        }
        return m_stories.back().get();
    }

    // The scene made as the battle preparation makes it, running; null story:
    // none.
    velkaris::StoryScene* open(velkaris::QuestStorySummary* story)
    {
        return openWith(new RecordingInput(story, &m_handover));
    }
    velkaris::StoryScene* openWith(velkaris::StorySceneInputDto* input)
    {
        m_openedAt = now();
        eng::Scene* scene =
            velkaris::StoryScene::createScene(velkaris::StoryScene::STORY_SCENE_NEXT_TYPE_BEFORE_BATTLE, input);
        eng::Director::getInstance()->runWithScene(scene);
        frame();
        return scene->getChildren().empty() ? nullptr
                                            : dynamic_cast<velkaris::StoryScene*>(scene->getChildren().at(0));
    }
    // Opened and past its opening fade.
    velkaris::StoryScene* openPlaying(const std::vector<StoryRow>& rows)
    {
        velkaris::StoryScene* scene = open(story(rows));
        if (scene != nullptr) {
            EXPECT_GE(runUntil([scene] { return scene->isReady(); }, 1.0), 0.0);
        }
        return scene;
    }
    // Until the story waits for a tap.
    static bool waitForTap(velkaris::StoryScene* scene, double seconds = 3.0)
    {
        return runUntil([scene] { return scene->getTapWaitSprite()->isVisible(); }, seconds) >= 0.0;
    }
    // A tap in the middle of the screen, away from the skip button.
    static void tapStory() { eng::InputDriver::getInstance()->tap(320.0f, 600.0f); }
    // Talks, each after the balloon before it has arrived.
    static void tapThrough(velkaris::StoryScene* scene, int taps)
    {
        for (int i = 0; i < taps; ++i) {
            ASSERT_TRUE(waitForTap(scene));
            tapStory();
        }
    }

    static eng::Vec2 skipButtonCentre(velkaris::StoryScene* scene)
    {
        return screentest::centreOf(scene->getSkipButton());
    }
    // The skip dialogs the scene holds, oldest first.
    static std::vector<velkaris::VelkarisDialogTwoBtnLayer*> skipDialogs(velkaris::StoryScene* scene)
    {
        std::vector<velkaris::VelkarisDialogTwoBtnLayer*> found;
        for (eng::Node* child : scene->getChildren()) {
            if (auto* dialog = dynamic_cast<velkaris::VelkarisDialogTwoBtnLayer*>(child)) {
                found.push_back(dialog);
            }
        }
        return found;
    }
    // Answers the dialog and lets it close.
    static void answer(velkaris::VelkarisDialogTwoBtnLayer* dialog, const char* button)
    {
        runFor(0.3);
        screentest::tapWidget(dialog, button);
        runFor(0.2);
    }

    Handover m_handover;
    double m_openedAt = 0.0;

private:
    std::vector<std::unique_ptr<velkaris::QuestStorySummary>> m_stories;
};
