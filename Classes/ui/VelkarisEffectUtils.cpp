/*
 * Turns a one-word effect name into a ready player. The project file is registered with the
 * resource manager under that word, then a new player is bound to the same word and given a hook
 * that turns user data into sounds. Nothing is stored here: the registration itself is the memory,
 * so a later request for the same word skips the file check.
 */
#include "ui/VelkarisEffectUtils.h"

#include "common/ui/CommonSoundManager.h"
#include "platform/effects/Player.h"
#include "platform/effects/ResourceManager.h"
#include "platform/effects/UserData.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/files/FileUtils.h"

namespace velkaris {

bool VelkarisEffectUtils::loadEffectProject(const std::string& name)
{
    fx::ResourceManager* resources = fx::ResourceManager::getInstance();
    if (resources->isDataKeyExists(name)) {
        return true;
    }
    const std::string path = "effects/ssbp/" + name + "/" + name + ".ssbp";
    if (!isEffectFileExists(path)) {
        return false;
    }
    // The default image folder is the file's own.
    return !resources->addData(path).empty();
}

fx::Player* VelkarisEffectUtils::createEffectPlayer(const std::string& name)
{
    if (!loadEffectProject(name)) {
        return nullptr;
    }
    fx::Player* player = fx::Player::create();
    if (player == nullptr) {
        return nullptr;
    }
    player->setData(name);
    player->setUserDataCallback(&VelkarisEffectUtils::onEffectUserData);
    return player;
}

void VelkarisEffectUtils::onEffectUserData(fx::Player*, const fx::UserData* userData)
{
    if (userData == nullptr || userData->str == nullptr || userData->strSize < 1) {
        return;
    }
    // The text comes as a pointer and a length, so it is copied by size and needs no terminating
    // zero: "hit" with size 3 plays "se/hit".
    const std::string text(userData->str, static_cast<std::size_t>(userData->strSize));
    corvane::CommonSoundManager::getInstance()->playSe("se/" + text, true);
}

bool VelkarisEffectUtils::isEffectFileExists(const std::string& path)
{
    eng::FileUtils* files = eng::FileUtils::getInstance();
    if (!files->isFileExist(files->fullPathForFilename(path))) {
        eng::log("このファイル存在しないぞー >> %s", path.c_str());
        return false;
    }
    return true;
}

} // namespace velkaris
