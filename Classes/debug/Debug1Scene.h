#pragma once

#include "common/ui/CommonBaseSpriteDelegate.h"
#include "common/ui/CommonXTLayer.h"

#include <string>
#include <vector>

namespace eng {
class Node;
class Ref;
class Scene;
} // namespace eng

namespace velkaris {

// A hundred small sprites fly one after another to a target at the top of
// the screen, each registered with the target for its collision test. The
// target's collision test is never scheduled (runUpdate does nothing), so
// the two collision reports are written for a test that does not run.
class Debug1Scene : public corvane::CommonXTLayer, public corvane::CommonBaseSpriteDelegate {
public:
    static constexpr int kTargetTag = 100;
    static constexpr int kBatchTag = 101;
    static constexpr int kFirstFlyingTag = 1000;
    static constexpr int kFlyingCount = 100;

    // A new scene holding create().
    static eng::Scene* createScene();
    // Autoreleased; null when init fails.
    static Debug1Scene* create();

    Debug1Scene();
    ~Debug1Scene() override;

    // The next button, the target and the batch node; the flights start
    // 0.2 s later. False only when the gesture layer's init fails.
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // "bgm/quest".
    std::string getPlayDefaultBgm() override;

    // Replaces the running scene with the developer test page.
    void clickNext0(eng::Ref* sender);
    // The hundred flights.
    void updateOnce(float dt);
    // The end of one flight: the sound "65.m4a" as it is named.
    void actionCallback();
    // Logs "actionCallback! sprite=%d" with the node's tag.
    void actionCallbackN(eng::Node* node);
    // Logs the sender's tag and 0; no action uses it.
    void actionCallbackO(eng::Ref* sender);

    // Logs the tag.
    void onSpriteCollisionEnter(int tag, int ownerTag) override;
    // Logs each tag and takes it off the target's list.
    void onSpriteCollisionEnded(std::vector<int> tags, int ownerTag) override;
};

} // namespace velkaris
