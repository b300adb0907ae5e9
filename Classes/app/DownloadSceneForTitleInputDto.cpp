#include "app/DownloadSceneForTitleInputDto.h"

#include "app/TitleScene.h"
#include "common/store/CommonConfigManager.h"
#include "platform/engine/director/Director.h"
#include "webview/WebViewScene.h"

namespace velkaris {

DownloadSceneForTitleInputDto::DownloadSceneForTitleInputDto() = default;

void DownloadSceneForTitleInputDto::replaceScene()
{
    eng::Director* director = eng::Director::getInstance();
    const std::string root = corvane::CommonConfigManager::getInstance()->getWebViewRootUrl();
    director->replaceScene(WebViewScene::createScene(root, true));
    director->pushScene(TitleScene::createScene());
}

} // namespace velkaris
