/*
 * Sends a stream of sprites towards one target sprite. init places the button, the target and a
 * batch node and schedules updateOnce, which finds the target and the batch again by tag, creates
 * the flying sprites and gives each its own delayed action sequence. The end of a sequence calls
 * back into the layer for a sound and a log line. The layer is also the target's delegate, so
 * collision reports arrive here as tags, not pointers.
 */
#include "debug/Debug1Scene.h"

#include "common/ui/CommonSoundManager.h"
#include "debug/DebugPageUtils.h"
#include "debug/DebugScene.h"
#include "debug/DebugSprite.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/actions/CallFuncN.h"
#include "platform/engine/actions/DelayTime.h"
#include "platform/engine/actions/EaseIn.h"
#include "platform/engine/actions/Hide.h"
#include "platform/engine/actions/MoveTo.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/nodes/SpriteBatchNode.h"

namespace velkaris {

namespace {

const char* const kFlyingPicture = "images/caution_1.png";
const int kBatchCapacity = 29;

} // namespace

eng::Scene* Debug1Scene::createScene() { return DebugPageUtils::sceneWith(create()); }

Debug1Scene* Debug1Scene::create() { return eng::createObject<Debug1Scene>(); }

Debug1Scene::Debug1Scene() = default;

Debug1Scene::~Debug1Scene() = default;

bool Debug1Scene::init()
{
    if (!CommonXTLayer::init()) {
        return false;
    }
    DebugPageUtils::addImageButton(
        this, "debug_next0.png", [this](eng::Ref* sender) { clickNext0(sender); },
        DebugPageUtils::percentOf(m_visibleSize, 50.0f, 10.0f));
    DebugSprite* target = DebugSprite::create();
    // Without a target the page still opens; updateOnce then finds no child under kTargetTag and
    // starts nothing.
    if (target != nullptr) {
        target->setTexture("debug_t0.png");
        target->setPosition(DebugPageUtils::percentOf(m_visibleSize, 50.0f, 90.0f));
        addChild(target, 0, kTargetTag);
    }
    // updateOnce only borrows the texture of this node; the flying sprites are added to the layer
    // itself, not to the batch.
    eng::SpriteBatchNode* batch = eng::SpriteBatchNode::create(kFlyingPicture, kBatchCapacity);
    addChild(batch, 0, kBatchTag);
    xtTouchEnabled(true);
    xtTouchMode(eng::TouchDispatchMode::ONE_BY_ONE);
    scheduleOnce(&Debug1Scene::updateOnce, 0.2f);
    return true;
}

void Debug1Scene::onEnter() { CommonXTLayer::onEnter(); }

void Debug1Scene::onExit() { CommonXTLayer::onExit(); }

std::string Debug1Scene::getPlayDefaultBgm() { return "bgm/quest"; }

void Debug1Scene::clickNext0(eng::Ref*) { eng::Director::getInstance()->replaceScene(DebugScene::createScene()); }

void Debug1Scene::updateOnce(float)
{
    auto* target = dynamic_cast<corvane::CommonBaseSprite*>(getChildByTag(kTargetTag));
    auto* batch = dynamic_cast<eng::SpriteBatchNode*>(getChildByTag(kBatchTag));
    if (target == nullptr || batch == nullptr) {
        return;
    }
    target->setDelegate(this);
    // The same percentages as the target's position in init; if only one of the two is changed,
    // the flights end beside the target.
    const eng::Vec2 goal = DebugPageUtils::percentOf(m_visibleSize, 50.0f, 90.0f);
    for (int i = 0; i < kFlyingCount; ++i) {
        eng::Sprite* sprite = eng::Sprite::createWithTexture(batch->getTexture());
        // Each start lies 12 % of the width further right: i = 0 at 12 %, i = 7 at 96 %, and i = 8
        // at 108 %, already beyond the right edge.
        sprite->setPosition(DebugPageUtils::percentOf(m_visibleSize, 12.0f * i + 12.0f, 18.0f));
        sprite->setTag(kFirstFlyingTag + i);
        target->addFromSprite(sprite);
        addChild(sprite);
        // Starts are 0.1 s apart: i = 0 waits 0.4 s, i = 99 waits 10.3 s and arrives at 11.3 s.
        // Hide only makes the sprite invisible, so it stays a child with its tag. The closing
        // nullptr ends the argument list.
        sprite->runAction(eng::Sequence::create(
            eng::DelayTime::create(0.1f * i + 0.4f), eng::EaseIn::create(eng::MoveTo::create(1.0f, goal), 3.0f),
            eng::Hide::create(), eng::CallFunc::create([this] { actionCallback(); }),
            eng::CallFuncN::create([this](eng::Node* node) { actionCallbackN(node); }), nullptr));
    }
    target->runUpdate();
}

void Debug1Scene::actionCallback() { corvane::CommonSoundManager::getInstance()->playSe("65.m4a", false); }

void Debug1Scene::actionCallbackN(eng::Node* node)
{
    eng::log("actionCallback! sprite=%d", node != nullptr ? node->getTag() : 0);
}

void Debug1Scene::actionCallbackO(eng::Ref* sender)
{
    const auto* node = dynamic_cast<const eng::Node*>(sender);
    eng::log("actionCallback! sprite=%d i=%d", node != nullptr ? node->getTag() : 0, 0);
}

void Debug1Scene::onSpriteCollisionEnter(int tag, int)
{
    eng::log("[自動で動いてたもの]衝突したスプライトのタグID=%d", tag);
}

// tags is the method's own copy, so removeFromSprite cannot disturb the loop. When ownerTag names
// no fitting child, the tags are still logged but nothing is removed.
void Debug1Scene::onSpriteCollisionEnded(std::vector<int> tags, int ownerTag)
{
    auto* target = dynamic_cast<corvane::CommonBaseSprite*>(getChildByTag(ownerTag));
    for (const int tag : tags) {
        eng::log("[自動で動いてたもの]衝突処理が完了したスプライトのタグID=%d", tag);
        if (target != nullptr) {
            target->removeFromSprite(tag);
        }
    }
}

} // namespace velkaris
