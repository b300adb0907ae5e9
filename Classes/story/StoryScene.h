#pragma once

#include "common/ui/CommonFrameLayer.h"
#include "platform/ui/Widget.h"
#include "ui/VelkarisDialogTwoBtnLayerDelegate.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace eng {
class Action;
class CallFunc;
class ClippingNode;
class Event;
class Label;
class Node;
class Ref;
class Scene;
class Sprite;
class Touch;
} // namespace eng

namespace ui {
class Button;
}

namespace velkaris {

class QuestStorySummary;
class StoryActionBase;
class StorySceneInputDto;
class VelkarisSprite;

// The full-screen player of one story, before a battle or after a won one.
// It builds its whole picture at once from the story's resource lists: a
// frame at the bottom whose curved stage window holds the talk balloons, the
// backgrounds and the characters above it. It fades in from black (0.2 s),
// plays the commands one by one (a talk waits for a tap, a wait for its
// time, everything else goes straight on), keeps every message in a log the
// player can drag and flick through, and at the end fades to black (0.5 s)
// and asks its input object for the next screen, once. A skip button asks
// whether to skip the rest.
class StoryScene : public corvane::CommonFrameLayer, public VelkarisDialogTwoBtnLayerDelegate {
public:
    // Recorded only: the input object alone chooses the next screen.
    enum StorySceneNextType : int32_t { STORY_SCENE_NEXT_TYPE_BEFORE_BATTLE = 0, STORY_SCENE_NEXT_TYPE_WIN_BATTLE = 1 };

    // The look of one message; any other value looks like 0.
    enum BALLOON_TYPE : int32_t {
        BALLOON_TYPE_NORMAL_LEFT = 0,
        BALLOON_TYPE_NORMAL_CENTER = 1,
        BALLOON_TYPE_NORMAL_RIGHT = 2,
        BALLOON_TYPE_SHOUT_LEFT = 3,
        BALLOON_TYPE_SHOUT_CENTER = 4,
        BALLOON_TYPE_SHOUT_RIGHT = 5,
        BALLOON_TYPE_NARRATION = 6,
        BALLOON_TYPE_NARRATION_SHOUT = 7
    };

    // One loaded picture: a background, or a character (whose node carries
    // its place, colour and opacity and holds the sprite).
    struct StoryObject {
        int32_t index = 0;
        VelkarisSprite* sprite = nullptr;
        eng::Node* node = nullptr;
        // Set by the first shake without end; never cleared.
        bool endlessShake = false;
    };

    // One message of the log.
    struct MessageBalloonData {
        BALLOON_TYPE type = BALLOON_TYPE_NORMAL_LEFT;
        std::string name;
        std::string text;
    };

    // One of the few balloon views recycled over the log while it scrolls.
    struct MessageBalloonObject {
        static constexpr int kTailCount = 6;
        static constexpr int kBodyCount = 4;

        // Hides the ten images (tails and bodies).
        void frameAllVisible();

        int number = 0;
        // The log entry the view stands for; outside the log nothing shows.
        int shownIndex = -1;
        eng::Node* textNode = nullptr;
        eng::Label* nameLabel = nullptr;
        eng::Label* textLabel = nullptr;
        eng::Node* balloonNode = nullptr;
        // Normal l, c, r, then shout l, c, r.
        VelkarisSprite* tails[kTailCount] = {};
        // Normal, shout, narration, shouted narration.
        VelkarisSprite* bodies[kBodyCount] = {};
        // What moves: the balloon node (z 0) and the text node (z 1).
        eng::Node* container = nullptr;
    };

    static constexpr int kCurtainTag = 999;
    // Animation tags: fades on a character node, moves on a node and
    // scalings on a sprite, shakes on a sprite, snaps on a balloon view.
    static constexpr int kFadeActionTag = 667;
    static constexpr int kMoveActionTag = 668;
    static constexpr int kShakeActionTag = 5656;
    static constexpr int kSnapActionTag = 1001;
    // Distance between two stacked messages.
    static constexpr float kBalloonStep = 220.0f;
    // The most steps one shake builds: a row asking for more shakes over its
    // whole time in this many steps.
    static constexpr int kMaxShakeSteps = 1000;

    // A new scene holding create(nextType, input).
    static eng::Scene* createScene(StorySceneNextType nextType, StorySceneInputDto* input);
    // Null (and the input deleted) when init fails.
    static StoryScene* create(StorySceneNextType nextType, StorySceneInputDto* input);

    StoryScene();
    // Deletes the input object and lets the picture load callbacks go.
    ~StoryScene() override;

    void onEnter() override;
    void onExit() override;
    // False: the music that plays goes on.
    bool isPlayDefaultBgm() override;

    // The layer's own touch handlers; the story's touches go to
    // onTouchWindow, onTouchMove and onTouchNext.
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event);

    using corvane::CommonFrameLayer::init;
    // Takes the input object; builds everything and starts the story, or
    // ends it at once when there is no story.
    virtual bool init(StorySceneNextType nextType, StorySceneInputDto* input);
    // Builds the picture from the story; false when there is none.
    bool initData();
    // The opening fade; then the skip button shows and the first command plays.
    void StoryStart();
    // The closing fade, then the input object's replaceScene. Only the first
    // call does anything: the story ends at most once.
    void StoryEnd();

    // Began: the skip question; ended: skip requested. Nothing once the
    // story ends.
    void onStorySkipButton(eng::Ref* sender, ui::Widget::TouchEventType type);
    // "ストーリーをスキップしますか？": the story waits meanwhile.
    void showSkipDialog();
    // "キャンセル": the story waits for a tap where it was.
    void onVelkarisDialogTwoBtnLeftButton() override;
    // "スキップ": the story ends.
    void onVelkarisDialogTwoBtnRightButton() override;

    // --- the command player ------------------------------------------------
    // Plays the next commands: those that go straight on in the same call,
    // up to a talk, a wait or the end of the story. Nothing before the
    // opening fade has ended, nor while the message log is scrolled away
    // from its head (the story then waits for a tap).
    void nextAction();
    void changeBG(StoryActionBase* action);
    void changeBGM(StoryActionBase* action);
    void setCharacterPos(StoryActionBase* action);
    void showCharacter(StoryActionBase* action);
    void addTalkMessage(StoryActionBase* action);
    void playFadeIn(StoryActionBase* action);
    void playFadeOut(StoryActionBase* action);
    void playMoveBy(StoryActionBase* action);
    void playScaleBy(StoryActionBase* action);
    void playShake(StoryActionBase* action);
    // The next command follows when the wait has ended.
    void playWait(StoryActionBase* action);
    // The character at the index; null for a negative index or one past the list.
    StoryObject* checkCharacterIndex(int index);
    // The x of a stage position for a picture of the width now at currentX.
    float getStagePositionX(float spriteWidth, float currentX, int posTagId) const;
    // Where a move to the stage position leaves the character: that x for its
    // picture, its y kept.
    eng::Vec2 getStageTarget(const StoryObject* character, int posTagId) const;
    // Dims every character and lights the command's own, brought to the front.
    void CharacterSpotlight(StoryActionBase* action);

    // --- balloons and the message log ----------------------------------------
    // The look of a talk from its direction and its lines.
    static BALLOON_TYPE getBalloonType(int hukidashi, int talkLines);
    void makeMessageBalloon(int viewNumber, int imageNumber, const std::string& tailFile, float tailY,
                            const std::string& bodyFile, float bodyY);
    // Logs the message and slides it in at the top (0.35 s); the story then
    // waits for a tap.
    void viewMessageBalloon(BALLOON_TYPE type, const std::string& name, const std::string& text);
    // The view shows log entry index (or nothing, outside the log).
    void setMessagelog(int index, MessageBalloonObject* view);
    // Wraps a view that left the stack at one end round to the other; true
    // when it did. The third argument is not used.
    bool checkBalloonPosition(MessageBalloonObject* view, float dy, bool unused, bool noUpWrap);
    // The log entry a wrapped view shows next, by the scroll direction.
    int getNextViewIndex(int index) const;
    void moveBalloonYpos(MessageBalloonObject* view, float dy);
    void updateBackDistanceY(float dy);
    // dy cut so that the stack stays within its limits.
    float checkUpperLower(float dy) const;
    void logScrollY(int viewNumber, float dy);
    // A drag's end: a flick faster than 0.5 points per ms runs on, else the
    // stack snaps.
    void setLogFlickReverberation(float distance);
    // The flick's frame.
    void logFlickReverberation(float dt);
    void stopLogFlickReverberation();
    // The snap (0.2 s) to the nearest resting place.
    void balloonAttachment();
    bool onTouchWindow(eng::Touch* touch, eng::Event* event);
    void onTouchMove(eng::Touch* touch, eng::Event* event);
    void onTouchNext(eng::Touch* touch, eng::Event* event);

    // --- read-outs ---------------------------------------------------------
    StorySceneNextType getNextType() const;
    StorySceneInputDto* getInputDto() const;
    bool isShortScreen() const;
    int getBalloonViewCount() const;
    bool isReady() const;
    bool isSkipRequested() const;
    bool isEnding() const;
    int getCommandIndex() const;
    const std::string& getCurrentBackground() const;
    VelkarisSprite* getCurtain() const;
    eng::Sprite* getTapWaitSprite() const;
    VelkarisSprite* getStoryFrame() const;
    eng::Node* getStageNode() const;
    eng::ClippingNode* getClippingNode() const;
    ui::Button* getSkipButton() const;
    eng::Node* getBackgroundLayer() const;
    eng::Node* getCharacterLayer() const;
    // Null for a path not in the background list.
    const StoryObject* getBackground(const std::string& path) const;
    const std::vector<StoryObject>& getCharacters() const;
    const std::vector<MessageBalloonObject>& getBalloonViews() const;
    const std::vector<MessageBalloonData>& getMessageLog() const;
    int getHeadView() const;
    float getBackDistance() const;
    float getFlickSpeed() const;
    int getScrollDirection() const;
    // B and U: the frame's height above the screen bottom, and the rest.
    float getFrameHeight() const;
    float getUpperHeight() const;
    // Where a new message enters (B + 40); it comes to rest one step lower.
    float getTopY() const;
    // Set by the first touch any story recorded; never cleared.
    static bool getTouchFlag();

private:
    // One step of nextAction; true when the story goes straight on.
    bool playNextCommand();
    QuestStorySummary* summary() const;
    void buildStageWindow();
    void buildBalloonViews();
    void buildBackgrounds(const std::vector<std::string>& paths);
    void buildCharacters(const std::vector<std::string>& paths);
    // A sprite showing the one-pixel placeholder that then loads path from
    // the media host (or the device's cache), fitted by fit either way.
    VelkarisSprite* createStoryPicture(const std::string& path, void (StoryScene::*fit)(VelkarisSprite*),
                                       std::vector<eng::CallFunc*>& callbacks);
    void fitBackground(VelkarisSprite* sprite);
    void fitCharacter(VelkarisSprite* sprite);
    void spotlightCharacter(int index);
    // Runs the animation on target, tagged unless one with the tag runs there.
    static void runTagged(eng::Node* target, eng::Action* action, int tag);
    void setTapWaitVisible(bool visible);

    static bool touchFlag;

    StorySceneNextType m_nextType = STORY_SCENE_NEXT_TYPE_BEFORE_BATTLE;
    StorySceneInputDto* m_input = nullptr;
    bool m_shortScreen = false;
    int m_balloonViewCount = 4;
    VelkarisSprite* m_curtain = nullptr;
    eng::Sprite* m_tapWaitSprite = nullptr;
    VelkarisSprite* m_storyFrame = nullptr;
    eng::Node* m_stageNode = nullptr;
    eng::ClippingNode* m_clippingNode = nullptr;
    eng::Node* m_backgroundLayer = nullptr;
    eng::Node* m_characterLayer = nullptr;
    ui::Button* m_skipButton = nullptr;
    std::map<std::string, StoryObject> m_backgrounds;
    std::vector<StoryObject> m_characters;
    std::string m_currentBackground;
    int m_commandIndex = 0;
    bool m_ready = false;
    bool m_skipRequested = false;
    bool m_ending = false;
    std::vector<eng::CallFunc*> m_characterLoadCallbacks;
    std::vector<eng::CallFunc*> m_backgroundLoadCallbacks;
    float m_frameHeight = 0.0f;
    float m_upperHeight = 0.0f;

    std::vector<MessageBalloonObject> m_balloonViews;
    std::vector<MessageBalloonData> m_messageLog;
    int m_headView = 0;
    float m_topY = 0.0f;
    float m_backDistance = 0.0f;
    int m_scrollDirection = 1;
    float m_flickSpeed = 0.0f;
    bool m_touching = false;
    float m_lastTouchY = 0.0f;
    int64_t m_touchStartTime = 0;
    int m_touchCount = 0;
};

} // namespace velkaris
