#include "battle/scene/QuestBattleSceneUtils.h"

#include "battle/model/QuestBattleModel.h"
#include "battle/model/QuestNormalBattleInputDto.h"
#include "battle/script/LuaConnectionManager.h"
#include "platform/engine/nodes/Sprite.h"

namespace velkaris {

void QuestBattleSceneUtils::releaseBattle(QuestBattleModel* battleModel, QuestNormalBattleInputDto* inputDto)
{
    // First: closing the state lets go of what the scripts were handed, so
    // nothing in it may reach a battle already freed.
    LuaConnectionManager::getInstance()->close();
    if (battleModel != nullptr) {
        battleModel->setQuestBattleSceneDelegate(nullptr);
        battleModel->release();
        battleModel->eng::Ref::release();
    }
    delete inputDto;
}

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

} // namespace velkaris
