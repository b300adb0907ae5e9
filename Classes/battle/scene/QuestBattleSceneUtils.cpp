/*
 * Adds a picture to a layer as its backdrop, centred and stretched on each axis separately to fill
 * the visible size; if the sprite cannot be created, the layer stays unchanged.
 */
#include "battle/scene/QuestBattleSceneUtils.h"

#include "platform/engine/nodes/Sprite.h"

namespace velkaris {

void QuestBattleSceneUtils::addBattleBackground(eng::Node* layer, const std::string& path, const eng::Size& visibleSize)
{
    eng::Sprite* background = eng::Sprite::create(path);
    if (background == nullptr) {
        return;
    }
    const eng::Size size = background->getContentSize();
    // A side of 0 would divide by zero, so such a picture keeps its own scale.
    if (size.width > 0.0f && size.height > 0.0f) {
        background->setScale(visibleSize.width / size.width, visibleSize.height / size.height);
    }
    background->setPosition(eng::Vec2(visibleSize.width / 2, visibleSize.height / 2));
    layer->addChild(background);
}

} // namespace velkaris
