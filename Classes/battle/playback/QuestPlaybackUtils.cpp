/*
 * Holds the small building blocks the animation models share: sprites from a picture, rectangles
 * stretched from a single pixel, action sequences with optional steps, a next-frame callback and
 * the choice of a random voice. It keeps no state between calls. The voice is chosen in two steps,
 * a draw turned into an index and the index into a name, where an empty name means that nothing is
 * played.
 */
#include "battle/playback/QuestPlaybackUtils.h"

#include "common/ui/CommonSoundManager.h"
#include "platform/effects/Player.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/nodes/Node.h"
#include "ui/VelkarisEffectUtils.h"
#include "ui/VelkarisSprite.h"

#include <cstdlib>
#include <vector>

namespace velkaris {

const char* const QuestPlaybackUtils::kWhiteDotImage = "images/common_whiteDot.png";

VelkarisSprite* QuestPlaybackUtils::createSprite(const std::string& fileName)
{
    VelkarisSprite* sprite = VelkarisSprite::create();
    if (sprite != nullptr) {
        sprite->setTexture(fileName);
    }
    return sprite;
}

VelkarisSprite* QuestPlaybackUtils::createRectangle(const eng::Size& size, const eng::Color3B& color)
{
    VelkarisSprite* rectangle = createSprite(kWhiteDotImage);
    if (rectangle != nullptr) {
        // The scale equals the wanted size only because the picture is one pixel: for 640 by 960
        // the factors are 640 and 960. A larger picture would make every rectangle too big by its
        // own size.
        rectangle->setScale(size.width, size.height);
        rectangle->setColor(color);
    }
    return rectangle;
}

eng::FiniteTimeAction* QuestPlaybackUtils::sequenceOf(eng::FiniteTimeAction* first, eng::FiniteTimeAction* second,
                                                      eng::FiniteTimeAction* third, eng::FiniteTimeAction* fourth)
{
    std::vector<eng::FiniteTimeAction*> steps;
    // Nulls are dropped here because a null ends the argument list of Sequence::create: with
    // first, null, third, the third step would be lost there, while here the result is first, then
    // third.
    for (eng::FiniteTimeAction* step : {first, second, third, fourth}) {
        if (step != nullptr) {
            steps.push_back(step);
        }
    }
    if (steps.empty()) {
        return nullptr;
    }
    return eng::Sequence::createWithVector(steps);
}

void QuestPlaybackUtils::runNextFrame(eng::Node* node, const std::function<void()>& callback)
{
    if (node == nullptr) {
        // Runs inside this call, so a caller must have finished its own setup before it comes
        // here.
        callback();
        return;
    }
    node->runAction(eng::Sequence::create(eng::CallFunc::create(callback), nullptr));
}

int QuestPlaybackUtils::getRandomVoiceIndex(long drawn)
{
    // Single precision on purpose: the draws closest to 2^31 round up to 1.0.
    const float ratio = static_cast<float>(drawn) / 2147483648.0f;
    // The cut to int splits the draws into three nearly equal parts: 1073741824 gives 0.5, then
    // 1.5, and so index 1. The highest draw, 2147483647, becomes 1.0 as a float and gives 3, which
    // getRandomVoiceName answers with an empty name.
    return static_cast<int>(ratio * 3.0f);
}

std::string QuestPlaybackUtils::getRandomVoiceName(const std::string& prefix, int index)
{
    if (index < 0 || index > 2) {
        return "";
    }
    return prefix + "_" + std::to_string(index + 1);
}

void QuestPlaybackUtils::playRandomVoice(const std::string& prefix)
{
    const std::string voice = getRandomVoiceName(prefix, getRandomVoiceIndex(lrand48()));
    if (!voice.empty()) {
        corvane::CommonSoundManager::getInstance()->playVoice(voice, true);
    }
}

fx::Player* QuestPlaybackUtils::createBannerPlayer(eng::Node* layer, const std::function<void(fx::Player*)>& onEnd)
{
    fx::Player* player = VelkarisEffectUtils::createEffectPlayer("battle_wave");
    if (player == nullptr || layer == nullptr) {
        return nullptr;
    }
    const eng::Size size = layer->getContentSize();
    player->setPosition(eng::Vec2(size.width * 0.5f, size.height * 0.5f));
    player->setPlayEndCallback(onEnd);
    return player;
}

} // namespace velkaris
