#include "battle/scene/QuestBattleSceneUtils.h"

#include "platform/engine/nodes/Sprite.h"
#include "ui/VelkarisLoadingLayer.h"

namespace velkaris {

void QuestBattleSceneUtils::addBattleBackground(eng::Node* layer, const std::string& path, const eng::Size& visibleSize)
{
    eng::Sprite* background = eng::Sprite::create(path);
    if (background == nullptr) {
        return;
    }
    const eng::Size size = background->getContentSize();
    if (size.width > 0.0f && size.height > 0.0f) {
        background->setScale(visibleSize.width / size.width, visibleSize.height / size.height);
    }
    background->setPosition(eng::Vec2(visibleSize.width / 2, visibleSize.height / 2));
    layer->addChild(background);
}

void QuestBattleSceneUtils::keepLoadingLayer(VelkarisLoadingLayer** kept, VelkarisLoadingLayer* layer)
{
    if (layer != nullptr) {
        layer->retain();
    }
    if (*kept != nullptr) {
        (*kept)->setDelegate(nullptr);
        (*kept)->release();
    }
    *kept = layer;
}

VelkarisLoadingLayer* QuestBattleSceneUtils::showLoadingLayer(eng::Node* parent, VelkarisLoadingLayerDelegate* delegate,
                                                              int requestType, VelkarisLoadingLayer** kept,
                                                              bool animate)
{
    VelkarisLoadingLayer* layer = VelkarisLoadingLayer::create(requestType);
    if (layer == nullptr) {
        return nullptr;
    }
    keepLoadingLayer(kept, layer);
    layer->setDelegate(delegate);
    layer->setVisible(true);
    if (animate) {
        layer->startAnimation();
    }
    parent->addChild(layer);
    return layer;
}

} // namespace velkaris
