#pragma once

#include "battle/scene/QuestBattleScreenLayer.h"
#include "ui/VelkarisLoadingLayerDelegate.h"
#include "ui/VelkarisSceneFunction.h"

#include <string>

namespace velkaris {

class KanvoSceneDelegate;
class QuestBattleModel;
class QuestNormalBattleInputDto;
class VelkarisLoadingLayer;

// What the screens of a lost battle's continue share (the defeat screen and
// the two revival screens): the battle they hold and hand on unchanged (the
// model, the input object, the scene delegate), the battle background, one
// by one touches, a kept loading layer per request, and their questions,
// which hide themselves when answered.
class QuestBattleContinueScreenLayer : public QuestBattleScreenLayer,
                                       public VelkarisSceneFunction,
                                       public VelkarisLoadingLayerDelegate {
public:
    // Lets the kept loading layer go (detached from this screen).
    ~QuestBattleContinueScreenLayer() override;

    using QuestBattleScreenLayer::init;
    // Keeps the battle, lays the background, switches touches on and starts
    // the loading layer of request type 0, whose start sends the screen's
    // first request.
    virtual bool init(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input, QuestBattleModel* model);

    // Logs "<screen>::onStopLoading".
    void onStopLoading() override;
    using VelkarisSceneFunction::onClickKanvoMenuButton;
    // Forwards with the screen's scene delegate.
    virtual void onClickKanvoMenuButton(WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type,
                                        std::string name);

    VelkarisLoadingLayer* getLoadingLayer() const;
    QuestBattleModel* getBattleModel() const;
    QuestNormalBattleInputDto* getBattleInput() const;

protected:
    // My page, the way out of a battle that ends here.
    static const WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE kMyPage;

    // screenName names the screen in its log lines.
    explicit QuestBattleContinueScreenLayer(const char* screenName);

    // A new loading layer of that request type, kept and shown, started
    // (its delegate operation sends the request) when start holds. Null when
    // none could be made; the kept one stays then.
    VelkarisLoadingLayer* startLoading(int requestType, bool start = true);
    // Once: true when this call starts the way out.
    bool leave();
    // Leaving: the battle is the flow's to end, the screen forgets it.
    void forgetBattle();
    // Once: the native screen closed (the flow ends the battle), then my
    // page.
    void leaveToMyPage();
    // Puts up a question heard by listener, hidden when answered, and keeps
    // it in *shown; a question that could not be made changes nothing.
    template <class Dialog, class Listener>
    void showQuestion(Dialog* dialog, Listener* listener, Dialog** shown)
    {
        if (dialog == nullptr) {
            return;
        }
        *shown = dialog;
        dialog->setDelegate(listener);
        dialog->setVisible(true);
        dialog->setRemoveOption(Dialog::REMOVE_OPTION_HIDE);
        addChild(dialog);
    }
    // The battle's id, "" without an input object.
    std::string getBattleId() const;

    VelkarisLoadingLayer* m_loadingLayer = nullptr; // retained while kept
    QuestBattleModel* m_battleModel = nullptr;
    QuestNormalBattleInputDto* m_battleInput = nullptr;
    KanvoSceneDelegate* m_sceneDelegate = nullptr;
    bool m_isLeaving = false;

private:
    const char* m_screenName;
};

} // namespace velkaris
