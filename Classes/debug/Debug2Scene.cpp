/*
 * Lets a developer hear and set the three volumes by touch. init places the knobs from the sound
 * manager's current volumes; onTouchBegan then decides whether a touch plays a sound or takes hold
 * of a knob, and onTouchMoved turns the held knob's position into a new volume. The decision
 * travels between the touch methods in two file-level variables, so a move depends on the touch
 * that began before it. Children are found by tag each time, and no pointers to them are kept.
 */
#include "debug/Debug2Scene.h"

#include "common/ui/CommonSoundManager.h"
#include "debug/DebugPageUtils.h"
#include "debug/DebugScene.h"
#include "debug/DebugSprite.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/input/Touch.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/textures/Label.h"

namespace velkaris {

namespace {

// Shared by every instance and kept between visits.
int g_selectedKnob = -1;
// Decided anew by each onTouchBegan. g_selectedKnob counts for a move only while this is true,
// because a touch elsewhere leaves the old tag in place.
bool g_dragging = false;

const char* const kDamageSound = "se/damage";

} // namespace

eng::Scene* Debug2Scene::createScene() { return DebugPageUtils::sceneWith(create()); }

Debug2Scene* Debug2Scene::create() { return eng::createObject<Debug2Scene>(); }

Debug2Scene::Debug2Scene() = default;

Debug2Scene::~Debug2Scene() = default;

bool Debug2Scene::init()
{
    if (!CommonXTLayer::init()) {
        return false;
    }
    DebugPageUtils::addImageButton(
        this, "debug_next0.png", [this](eng::Ref* sender) { clickNext0(sender); },
        DebugPageUtils::percentOf(m_visibleSize, 50.0f, 10.0f));
    const struct {
        const char* picture;
        float b;
        int tag;
    } pictures[] = {{"debug_t0.png", 85.0f, kSeTag}, {"images/caution_1.png", 75.0f, kVoiceTag}};
    for (const auto& picture : pictures) {
        DebugSprite* sprite = DebugSprite::create();
        if (sprite != nullptr) {
            sprite->setTexture(picture.picture);
            sprite->setPosition(DebugPageUtils::percentOf(m_visibleSize, 50.0f, picture.b));
            addChild(sprite, 0, picture.tag);
        }
    }
    eng::Label* label = eng::Label::createWithSystemFont("上からBGM,SE,Voice。動かしにくくてすまん", "Arial", 24.0f,
                                                         eng::Size(0.0f, 0.0f), eng::TextHAlignment::CENTER,
                                                         eng::TextVAlignment::TOP);
    label->setPosition(DebugPageUtils::percentOf(m_visibleSize, 50.0f, 65.0f));
    addChild(label);

    // The volumes are read once, here, so a later change made elsewhere does not move a knob. The
    // heights follow the order the label names from the top: music 40 %, sound effects 30 %, voice
    // 20 %.
    const corvane::CommonSoundManager* sound = corvane::CommonSoundManager::getInstance();
    const struct {
        const char* picture;
        float volume;
        float b;
        int tag;
    } knobs[] = {{"debug_tumami1.png", sound->getBgmVolume(), 40.0f, kBgmKnobTag},
                 {"debug_tumami2.png", sound->getSeVolume(), 30.0f, kSeKnobTag},
                 {"debug_tumami3.png", sound->getVoiceVolume(), 20.0f, kVoiceKnobTag}};
    for (const auto& knob : knobs) {
        eng::Sprite* sprite = eng::Sprite::create(knob.picture);
        // The inverse of the volume formula in onTouchMoved, and the two must change together:
        // with a width of 640, volume 0.25 puts the knob at x = 160, and a drag to 160 gives 0.25
        // back.
        sprite->setPosition(m_visibleSize.width * knob.volume, m_visibleSize.height * knob.b / 100.0f);
        addChild(sprite, 0, knob.tag);
    }
    xtTouchEnabled(true);
    xtTouchMode(eng::TouchDispatchMode::ONE_BY_ONE);
    return true;
}

void Debug2Scene::onEnter() { CommonXTLayer::onEnter(); }

void Debug2Scene::onExit() { CommonXTLayer::onExit(); }

std::string Debug2Scene::getPlayDefaultBgm() { return "bgm/battle_user1"; }

void Debug2Scene::clickNext0(eng::Ref*) { eng::Director::getInstance()->replaceScene(DebugScene::createScene()); }

bool Debug2Scene::onTouchBegan(eng::Touch* touch, eng::Event* event)
{
    const eng::Vec2 location = touch->getLocation();
    const auto contains = [this, &location](int tag) {
        const eng::Node* node = getChildByTag(tag);
        return node != nullptr && node->getBoundingBox().containsPoint(location);
    };
    corvane::CommonSoundManager* sound = corvane::CommonSoundManager::getInstance();
    // The pictures are tested before the knobs, so where they overlap the picture wins and no drag
    // begins.
    if (contains(kSeTag)) {
        sound->playSe(kDamageSound, true);
        g_dragging = false;
    } else if (contains(kVoiceTag)) {
        sound->playVoice(kDamageSound, true);
        g_dragging = false;
    } else {
        g_dragging = false;
        // The first knob hit in this order is taken, so one touch never holds two knobs.
        for (const int tag : {kBgmKnobTag, kSeKnobTag, kVoiceKnobTag}) {
            if (contains(tag)) {
                g_dragging = true;
                g_selectedKnob = tag;
                break;
            }
        }
    }
    return CommonXTLayer::onTouchBegan(touch, event);
}

// Moves outside a drag go on to the gesture layer; moves during a drag are used up here, even when
// the finger has left the knob and nothing changes.
void Debug2Scene::onTouchMoved(eng::Touch* touch, eng::Event* event)
{
    if (!g_dragging) {
        eng::log("touch moved");
        CommonXTLayer::onTouchMoved(touch, event);
        return;
    }
    const eng::Vec2 location = touch->getLocation();
    eng::Node* knob = getChildByTag(g_selectedKnob);
    // A quick finger leaves the knob behind.
    if (knob == nullptr || !knob->getBoundingBox().containsPoint(location)) {
        return;
    }
    float x = location.x;
    // The knob's box extends to both sides of its position, so a finger can be on the knob and yet
    // outside the visible width. The clamp keeps the volume within 0 to 1: on a width of 640, x =
    // 650 becomes 640 and the volume 1.
    if (x < m_visibleSize.width * 0.0f / 100.0f) {
        x = 0.0f;
    } else if (x > m_visibleSize.width * 100.0f / 100.0f) {
        x = m_visibleSize.width;
    }
    knob->setPositionX(x);
    // A width of zero gives volume 0 instead of a division by zero.
    const float volume = m_visibleSize.width > 0.0f ? x / m_visibleSize.width : 0.0f;
    corvane::CommonSoundManager* sound = corvane::CommonSoundManager::getInstance();
    if (g_selectedKnob == kVoiceKnobTag) {
        sound->setVoiceVolume(volume);
    } else if (g_selectedKnob == kSeKnobTag) {
        sound->setSeVolume(volume);
    } else if (g_selectedKnob == kBgmKnobTag) {
        sound->setBgmVolume(volume);
    }
}

// The end of a drag is not passed to the gesture layer, and g_dragging stays true until the next
// onTouchBegan or resetDragState.
void Debug2Scene::onTouchEnded(eng::Touch* touch, eng::Event* event)
{
    if (g_dragging) {
        return;
    }
    eng::log("touch ended");
    CommonXTLayer::onTouchEnded(touch, event);
}

void Debug2Scene::onTouchCancelled(eng::Touch* touch, eng::Event* event)
{
    eng::log("touch cancelled");
    CommonXTLayer::onTouchCancelled(touch, event);
}

int Debug2Scene::getSelectedKnob() { return g_selectedKnob; }

bool Debug2Scene::isDragging() { return g_dragging; }

// Leaving the page does not clear this state, so a caller that needs a fresh start has to call
// this. The value -1 equals none of the knob tags.
void Debug2Scene::resetDragState()
{
    g_selectedKnob = -1;
    g_dragging = false;
}

} // namespace velkaris
