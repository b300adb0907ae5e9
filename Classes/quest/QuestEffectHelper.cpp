/*
 * Turns an effect name into a player that also plays the sounds named in the effect's data. The
 * shared resource manager is asked first, so the file is looked for only while the name is still
 * unregistered; a missing file ends in a log line and a null player.
 */
#include "quest/QuestEffectHelper.h"

#include "common/ui/CommonSoundManager.h"
#include "platform/effects/Player.h"
#include "platform/effects/ResourceManager.h"
#include "platform/effects/UserData.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/files/FileUtils.h"

#include <cstdio>

namespace velkaris {

bool QuestEffectHelper::isEffectFileExists(const std::string& path)
{
    eng::FileUtils* files = eng::FileUtils::getInstance();
    if (!files->isFileExist(files->fullPathForFilename(path))) {
        eng::log("このファイル存在しないぞー >> %s", path.c_str());
        return false;
    }
    return true;
}

bool QuestEffectHelper::loadEffectProject(const std::string& name)
{
    fx::ResourceManager* resources = fx::ResourceManager::getInstance();
    if (resources->isDataKeyExists(name)) {
        return true;
    }
    char path[512];
    std::snprintf(path, sizeof path, "effects/ssbp/%s/%s.ssbp", name.c_str(), name.c_str());
    if (!isEffectFileExists(path)) {
        return false;
    }
    return !resources->addData(path).empty();
}

fx::Player* QuestEffectHelper::createEffectPlayer(const std::string& name)
{
    if (!loadEffectProject(name)) {
        return nullptr;
    }
    fx::Player* player = fx::Player::create();
    if (player == nullptr) {
        return nullptr;
    }
    // The player gets its data by name, so the registration above has to come first.
    player->setData(name);
    player->setUserDataCallback(&QuestEffectHelper::onEffectUserData);
    return player;
}

void QuestEffectHelper::onEffectUserData(fx::Player*, const fx::UserData* userData)
{
    // An entry need not carry a text; such entries end here, before a null string could reach the
    // format below.
    if (userData == nullptr || userData->str == nullptr || userData->strSize <= 0) {
        return;
    }
    char name[512];
    std::snprintf(name, sizeof name, "se/%s", userData->str);
    corvane::CommonSoundManager::getInstance()->playSe(name, true);
}

} // namespace velkaris
