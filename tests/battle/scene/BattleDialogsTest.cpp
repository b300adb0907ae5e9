/*
 * Opens the battle's dialogs on a test scene, taps their buttons and the screen beside them, and
 * checks which answer reaches the owner, when it comes and what becomes of the dialog. One Answers
 * object acts as the delegate of all of them and records each call with the virtual time. With
 * layout animations off an answer comes within the tap; with them on it follows the closing
 * animation, so those tests run the clock for 0.2 s before they look. screenPresses() counts the
 * touches that no dialog kept from the screen below.
 */
#include "DialogStage.h"

#include "battle/model/QuestCardModel.h"
#include "battle/model/QuestCardSprite.h"
#include "battle/model/QuestMassNormalModel.h"
#include "battle/scene/QuestBattleDeckConfirmDialogLayer.h"
#include "battle/scene/QuestBattleDeckConfirmDialogLayerDelegate.h"
#include "battle/scene/QuestBattleItemUseConfirmLayer.h"
#include "battle/scene/QuestBattleItemUseConfirmLayerDelegate.h"
#include "battle/scene/QuestBattleMenuDialogLayer.h"
#include "battle/scene/QuestBattleMenuDialogLayerDelegate.h"
#include "battle/scene/QuestBattlePhaseEndDialogLayer.h"
#include "battle/scene/QuestBattlePhaseEndDialogLayerDelegate.h"
#include "battle/scene/QuestBattleRecoveryConfirmLayer.h"
#include "battle/scene/QuestBattleRecoveryConfirmLayerDelegate.h"
#include "battle/scene/QuestBattleVonuCoinPurchaseLayer.h"
#include "battle/scene/QuestBattleVonuCoinPurchaseLayerDelegate.h"
#include "battle/scene/SkillClassErrorDialogLayer.h"
#include "battle/scene/SkillClassErrorDialogLayerDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Helper.h"
#include "platform/ui/Text.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace velkaris;

// Every answer of every dialog, as "<operation>@<virtual time>", and whether
// the dialog was still on the scene then.
class Answers final : public QuestBattleMenuDialogLayerDelegate,
                      public QuestBattlePhaseEndDialogLayerDelegate,
                      public SkillClassErrorDialogLayerDelegate,
                      public QuestBattleRecoveryConfirmLayerDelegate,
                      public QuestBattleItemUseConfirmLayerDelegate,
                      public QuestBattleVonuCoinPurchaseLayerDelegate,
                      public QuestBattleDeckConfirmDialogLayerDelegate {
public:
    void onClickButton1_QuestBattleMenuDialogLayer() override { note("menu1"); }
    void onClickButton2_QuestBattleMenuDialogLayer() override { note("menu2"); }
    void onClickButton3_QuestBattleMenuDialogLayer() override { note("menu3"); }
    void phaseEndDialogLayerEndCallBack() override { note("phaseEnd"); }
    void onSkillClassErrorDialogOneBtnLeftButton() override { note("error"); }
    void onClickButton1_QuestBattleRecoveryConfirmLayer() override { note("revive"); }
    void onClickButton2_QuestBattleRecoveryConfirmLayer() override { note("giveUp"); }
    void onClickButton1_QuestBattleItemUseConfirmLayer() override { note("consume"); }
    void onClickButton2_QuestBattleItemUseConfirmLayer() override { note("keep"); }
    void onClickButton1_QuestBattleVonuCoinPurchaseLayer() override { note("buy"); }
    void onClickButton2_QuestBattleVonuCoinPurchaseLayer() override { note("notBuy"); }
    void onClickButton1_QuestBattleDeckConfirmDialogLayer() override { note("deck1"); }
    void onClickButton2_QuestBattleDeckConfirmDialogLayer() override { note("deck2"); }

    // Not owned, and read whenever an answer arrives, so it has to point to a dialog that is still
    // alive then. While it is null, present records false.
    eng::Node* watched = nullptr;
    // The three lists grow together in note(): the same index in calls, times and present belongs
    // to the same answer.
    std::vector<std::string> calls;
    std::vector<double> times;
    std::vector<bool> present;

private:
    void note(const std::string& call)
    {
        calls.push_back(call);
        times.push_back(eng::Clock::getInstance()->now());
        // Being on the scene is not enough here: a dialog that is hidden but still has a parent
        // counts as absent.
        present.push_back(watched != nullptr && watched->getParent() != nullptr && watched->isVisible());
    }
};

using screentest::textOf;

std::string titleOf(eng::Node* root, const std::string& name)
{
    auto* button = dynamic_cast<ui::Button*>(ui::Helper::seekWidgetByName(root, name));
    return button != nullptr ? button->getTitleText() : "<none>";
}

class BattleDialogsTest : public DialogStage {
protected:
    Answers answers;
};

// --- the battle menu -----------------------------------------------------------------

TEST_F(BattleDialogsTest, MenuShowsItsTextsAndAnswersOnceAfterItsClose)
{
    for (const bool layoutAnimations : {false, true}) {
        SCOPED_TRACE(layoutAnimations);
        animations(layoutAnimations);
        // Clears the answers of the round before, along with the pointer to its dialog. The
        // object's address stays the same, so it can serve as the delegate again.
        answers = Answers();
        QuestBattleMenuDialogLayer* menu = QuestBattleMenuDialogLayer::create("", "森の入口", "WAVE 2/3", 250);
        ASSERT_NE(menu, nullptr);
        // Held, so that it can be asked after it has removed itself.
        menu->retain();
        answers.watched = menu;
        menu->setDelegate(&answers);
        scene()->addChild(menu, 60);
        frame();
        EXPECT_TRUE(logged("ダイアログの生成:ccs/BattleMenuDialogUi_1/BattleMenuDialogUi_1.json"));
        EXPECT_EQ(textOf(menu, "number"), "");
        EXPECT_EQ(textOf(menu, "name"), "森の入口");
        EXPECT_EQ(textOf(menu, "wave"), "WAVE 2/3");

        // A touch beside the buttons stays with the menu.
        tapCorner();
        EXPECT_EQ(screenPresses(), 0);
        EXPECT_TRUE(logged("QuestBattleMenuDialogLayer::onTouchBegan"));

        // Virtual time stands still between this line and the taps, so an answer given within the
        // tap carries exactly this time. The comparison below relies on that: equal without layout
        // animations, later with them.
        const double pressed = now();
        tapWidget(menu, "close");
        // The second tap falls on a menu that is already closing and must not lead to a second
        // answer.
        tapWidget(menu, "close");
        if (layoutAnimations) {
            EXPECT_TRUE(answers.calls.empty()) << "the delegate waits for battleMenuDialogClose";
            runFor(0.2);
        }
        ASSERT_EQ(answers.calls, std::vector<std::string>{"menu3"}) << "one answer for two presses";
        EXPECT_TRUE(answers.present[0]) << "the dialog fades out while its owner acts";
        EXPECT_EQ(answers.times[0] == pressed, !layoutAnimations);
        // The answer comes before the menu leaves. This covers the rest of its fade, after which
        // only the reference taken by retain() keeps the pointer usable.
        runFor(0.2);
        EXPECT_FALSE(onScene(menu));
        menu->release();
    }
}

TEST_F(BattleDialogsTest, MenuButton1IsTheRetireAnswer)
{
    QuestBattleMenuDialogLayer* menu = QuestBattleMenuDialogLayer::create("", "", "WAVE 1/1", 0);
    ASSERT_NE(menu, nullptr);
    menu->setDelegate(&answers);
    scene()->addChild(menu, 60);
    frame();
    // Drops the sounds made so far, so the counts below belong to this one press.
    eng::AudioEngine::getInstance()->clearCalls();
    // Press and release are sent separately, because the sound belongs to the press: the count is
    // 1 before the release and must still be 1 after it.
    eng::InputDriver::getInstance()->touchBegan(1,
                                                screentest::centreOf(ui::Helper::seekWidgetByName(menu, "button1")).x,
                                                screentest::centreOf(ui::Helper::seekWidgetByName(menu, "button1")).y);
    EXPECT_EQ(count(sounds(), "se/click"), 1) << "the click sounds on the press";
    const eng::Vec2 at = screentest::centreOf(ui::Helper::seekWidgetByName(menu, "button1"));
    eng::InputDriver::getInstance()->touchEnded(1, at.x, at.y);
    EXPECT_EQ(count(sounds(), "se/click"), 1);
    EXPECT_EQ(answers.calls, std::vector<std::string>{"menu1"});
}

// --- the phase-end question ------------------------------------------------------------

class PhaseEndDialogTest : public BattleDialogsTest {
protected:
    void SetUp() override
    {
        BattleDialogsTest::SetUp();
        // The fixture owns the grid through a plain pointer and frees it in TearDown.
        m_grid = new QuestMassNormalModel();
        m_grid->init();
        m_side = QuestCardModel::create(QuestCardSprite::SIDE_TYPE_SELF);
        scene()->addChild(m_side);
        for (int massNo : {31, 33}) {
            QuestCardSprite* card = QuestCardSprite::create(m_grid);
            card->setSideType(QuestCardSprite::SIDE_TYPE_SELF);
            // Each card gets its own id from the side's sequence; a fixed id would make the two
            // cards indistinguishable to a lookup by id.
            card->setSpriteId(m_side->getSeqSpriteId());
            card->setCurrentMassNo(massNo, 1);
            card->setHpValue(100);
            card->initStatus();
            m_side->addQuestCardSprite(card);
            scene()->addChild(card);
        }
        // Puts the side into its moving phase. Until then isOperateAll() would not tell whether a
        // dialog ended the phase; the tests expect false from here until the button is used.
        m_side->startOperateAll();
    }
    void TearDown() override
    {
        BattleDialogsTest::TearDown();
        // The grid goes last: the cards were created on it, and the base class takes down the
        // scene that holds them first.
        delete m_grid;
    }

    QuestMassNormalModel* m_grid = nullptr;
    QuestCardModel* m_side = nullptr;
};

TEST_F(PhaseEndDialogTest, TheButtonEndsThePhaseAndGoesAtOnce)
{
    QuestBattlePhaseEndDialogLayer* dialog = QuestBattlePhaseEndDialogLayer::create(m_side);
    ASSERT_NE(dialog, nullptr);
    dialog->setQuestBattlePhaseEndDialogLayerDelegate(&answers);
    scene()->addChild(dialog, 60);
    frame();
    ASSERT_FALSE(m_side->isOperateAll());
    // The button has two effects, both checked before another frame runs: the dialog ends the
    // moves of the side it was created with, and it tells its delegate.
    tapWidget(dialog, "phase_end_button");
    EXPECT_EQ(answers.calls, std::vector<std::string>{"phaseEnd"});
    EXPECT_TRUE(m_side->isOperateAll());
    EXPECT_EQ(dialog->getParent(), nullptr) << "gone in the same event";
    frame();
    // The dialog left during the touch, yet that touch must not count as a press on the screen
    // below.
    EXPECT_EQ(screenPresses(), 0);
}

TEST_F(PhaseEndDialogTest, ATouchBesideTheButtonOnlyCloses)
{
    QuestBattlePhaseEndDialogLayer* dialog = QuestBattlePhaseEndDialogLayer::create(m_side);
    ASSERT_NE(dialog, nullptr);
    // Keeps the dialog valid for the onScene() check after it has removed itself; the release at
    // the end of the test balances it.
    dialog->retain();
    dialog->setQuestBattlePhaseEndDialogLayerDelegate(&answers);
    scene()->addChild(dialog, 60);
    frame();
    // During the opening: the opening stops and the fade starts from there.
    tapCorner();
    // If the opening action were still running, it would work against the fade over the dialog's
    // look.
    EXPECT_EQ(dialog->getActionByTag(QuestBattlePhaseEndDialogLayer::kOpenActionTag), nullptr);
    EXPECT_EQ(screenPresses(), 0);
    // The button while the dialog fades ends nothing.
    tapWidget(dialog, "phase_end_button");
    // The two waits bracket the fade: the dialog is still there after 0.05 s and gone after 0.15 s
    // in all.
    runFor(0.05);
    EXPECT_TRUE(onScene(dialog));
    runFor(0.1);
    EXPECT_FALSE(onScene(dialog));
    EXPECT_TRUE(answers.calls.empty());
    EXPECT_FALSE(m_side->isOperateAll());
    dialog->release();
}

TEST_F(PhaseEndDialogTest, AButtonTouchReleasedAwayDoesNothing)
{
    QuestBattlePhaseEndDialogLayer* dialog = QuestBattlePhaseEndDialogLayer::create(m_side);
    ASSERT_NE(dialog, nullptr);
    dialog->setQuestBattlePhaseEndDialogLayerDelegate(&answers);
    scene()->addChild(dialog, 60);
    frame();
    const eng::Vec2 at = screentest::centreOf(ui::Helper::seekWidgetByName(dialog, "phase_end_button"));
    eng::InputDriver::getInstance()->touchBegan(1, at.x, at.y);
    // The press began on the button, so letting go elsewhere is not a touch beside it and must not
    // close the dialog either. The 0.3 s that follow are twice the time in which the closing test
    // sees the dialog disappear.
    eng::InputDriver::getInstance()->touchEnded(1, 8.0f, 8.0f);
    runFor(0.3);
    EXPECT_TRUE(onScene(dialog));
    EXPECT_TRUE(answers.calls.empty());
    EXPECT_FALSE(m_side->isOperateAll());
}

// --- the script error dialog -------------------------------------------------------------

TEST_F(BattleDialogsTest, ErrorDialogTellsItsOwnerOnceAndStays)
{
    for (const bool layoutAnimations : {false, true}) {
        SCOPED_TRACE(layoutAnimations);
        animations(layoutAnimations);
        answers = Answers();
        SkillClassErrorDialogLayer* dialog = SkillClassErrorDialogLayer::create(
            "ご不便おかけして申し訳ありません\nエラーが発生しましたのでバトルを終了します", "戻る");
        ASSERT_NE(dialog, nullptr);
        answers.watched = dialog;
        dialog->setDelegate(&answers);
        dialog->setVisible(true);
        scene()->addChild(dialog, 58);
        frame();
        EXPECT_EQ(textOf(dialog, "label"),
                  "ご不便おかけして申し訳ありません\nエラーが発生しましたのでバトルを終了します");
        EXPECT_EQ(titleOf(dialog, "button1"), "戻る");
        tapCorner();
        EXPECT_EQ(screenPresses(), 0);
        tapWidget(dialog, "button1");
        // A second tap while the dialog stays on the scene: it is the dialog that has to remember
        // that it has answered.
        tapWidget(dialog, "button1");
        if (layoutAnimations) {
            EXPECT_TRUE(answers.calls.empty());
            runFor(0.2);
        }
        EXPECT_EQ(answers.calls, std::vector<std::string>{"error"});
        runFor(0.5);
        EXPECT_TRUE(onScene(dialog)) << "it goes with the scene its owner replaces";
        // The dialog does not leave by itself, so the test takes it away; otherwise it would still
        // lie on the scene in the next round.
        dialog->removeFromParent();
    }
}

// --- the defeat dialog --------------------------------------------------------------------

TEST_F(BattleDialogsTest, DefeatDialogCountsAreNeverBelowZero)
{
    // Each case gives the total, the player's own count and the text. The first number shown is
    // the total less the own count, held at zero: 5 - 2 gives 3, while 1 - 3 would be -2 and shows
    // 0. The own count is shown as given, even when it is above the total.
    const std::vector<std::tuple<int, int, std::string>> cases = {
        {5, 2, "3個（自分用2個）"}, {1, 3, "0個（自分用3個）"}, {0, 0, "0個（自分用0個）"}, {7, 0, "7個（自分用0個）"}};
    for (const auto& [all, own, text] : cases) {
        QuestBattleRecoveryConfirmLayer* dialog =
            QuestBattleRecoveryConfirmLayer::create("", "", "", all, own, "復活する", "あきらめる");
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(textOf(dialog, "item_num"), text);
        EXPECT_EQ(titleOf(dialog, "button1"), "復活する");
        EXPECT_EQ(titleOf(dialog, "button2"), "あきらめる");
    }
}

TEST_F(BattleDialogsTest, DefeatDialogAnswersOnceAtTheStartOfItsShrink)
{
    for (const bool layoutAnimations : {false, true}) {
        SCOPED_TRACE(layoutAnimations);
        animations(layoutAnimations);
        answers = Answers();
        QuestBattleRecoveryConfirmLayer* dialog =
            QuestBattleRecoveryConfirmLayer::create("", "", "", 3, 1, "復活する", "あきらめる");
        ASSERT_NE(dialog, nullptr);
        answers.watched = dialog;
        dialog->setDelegate(&answers);
        dialog->setVisible(true);
        // With this option the dialog stays on the scene after its answer and is merely made
        // invisible, so its owner can still reach it.
        dialog->setRemoveOption(QuestBattleRecoveryConfirmLayer::REMOVE_OPTION_HIDE);
        scene()->addChild(dialog);
        frame();
        // Pressed during the 0.25 s opening.
        tapWidget(dialog, "button2");
        // The other button is tapped second, so a dialog that took the last press instead of the
        // first would answer "revive" here.
        tapWidget(dialog, "button1");
        if (layoutAnimations) {
            EXPECT_TRUE(answers.calls.empty());
            runFor(0.2);
        }
        ASSERT_EQ(answers.calls, std::vector<std::string>{"giveUp"}) << "one answer, the first button pressed";
        EXPECT_TRUE(answers.present[0]);
        // The press came during the opening, so the opening action has to be stopped before the
        // shrink takes over the same dialog.
        EXPECT_EQ(dialog->getActionByTag(QuestBattleRecoveryConfirmLayer::kOpenActionTag), nullptr);
        runFor(0.2);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_TRUE(onScene(dialog)) << "remove option 1 hides it";
        // Hidden, it claims nothing.
        tapCorner();
        // The count runs on through both rounds. The first round, without animations, brings it to
        // 1 and the second to 2, which also shows that no tap made while the dialog was visible
        // got through.
        EXPECT_EQ(screenPresses(), layoutAnimations ? 2 : 1);
        dialog->removeFromParent();
    }
}

TEST_F(BattleDialogsTest, DefeatDialogTakesTouchesWhileShown)
{
    QuestBattleRecoveryConfirmLayer* dialog = QuestBattleRecoveryConfirmLayer::create("", "", "", 0, 0, "a", "b");
    ASSERT_NE(dialog, nullptr);
    scene()->addChild(dialog);
    frame();
    tapCorner();
    EXPECT_EQ(screenPresses(), 0);
    EXPECT_TRUE(logged("QuestBattleRecoveryConfirmLayer::onTouchBegan"));
    // The test holds no reference of its own, so removal lets go of the dialog, and the frame
    // after it gives the destructor time to run and log.
    dialog->removeFromParent();
    frame();
    EXPECT_TRUE(logged("QuestBattleRecoveryConfirmLayer destructor"));
}

// --- the continue questions and the deck question --------------------------------------------

TEST_F(BattleDialogsTest, ContinueQuestionsReadAsTheyShouldAndHideWhenAnswered)
{
    QuestBattleItemUseConfirmLayer* item = QuestBattleItemUseConfirmLayer::create("消費する", "消費しない");
    // The first number is what the player owns and the second the price, but the text names the
    // price first: 12 and 5 read as 5 coins to pay with 12 in hand.
    QuestBattleVonuCoinPurchaseLayer* coin = QuestBattleVonuCoinPurchaseLayer::create(12, 5, "購入する", "購入しない");
    QuestBattleVonuCoinPurchaseLayer* none = QuestBattleVonuCoinPurchaseLayer::create(0, 0, "購入する", "購入しない");
    ASSERT_NE(item, nullptr);
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(textOf(item, "label"), "本当に消費してよろしいですか？");
    EXPECT_EQ(titleOf(item, "button1"), "消費する");
    EXPECT_EQ(titleOf(item, "button2"), "消費しない");
    EXPECT_EQ(textOf(coin, "label"), "5ヴォヌコインで購入してよろしいですか？ (所持：12)");
    EXPECT_EQ(textOf(none, "label"), "0ヴォヌコインで購入してよろしいですか？ (所持：0)");

    item->setDelegate(&answers);
    item->setRemoveOption(QuestBattleItemUseConfirmLayer::REMOVE_OPTION_HIDE);
    scene()->addChild(item);
    coin->setDelegate(&answers);
    coin->setRemoveOption(QuestBattleVonuCoinPurchaseLayer::REMOVE_OPTION_HIDE);
    // Both questions are on the scene, but only one is visible, so the touches below test a shown
    // and a hidden dialog together.
    coin->setVisible(false);
    scene()->addChild(coin);
    frame();
    tapCorner();
    EXPECT_EQ(screenPresses(), 0) << "the shown question takes the touch";
    tapWidget(item, "button2");
    EXPECT_EQ(answers.calls, std::vector<std::string>{"keep"}) << "at once without layout animations";
    EXPECT_FALSE(item->isVisible());
    // The item question has hidden itself and the coin question was hidden from the start, so this
    // touch has nothing left to stop it.
    tapCorner();
    EXPECT_EQ(screenPresses(), 1) << "hidden questions let touches through";
    EXPECT_TRUE(logged("QuestBattleItemUseConfirmLayer::onTouchBegan"));
    // The coin question is never made visible in this test, so its log line shows that a hidden
    // dialog is still asked about a touch and has to decline it itself.
    EXPECT_TRUE(logged("QuestBattleVonuCoinPurchaseLayer::onTouchBegan"));
}

TEST_F(BattleDialogsTest, DeckQuestionRemovesItselfWhenAnswered)
{
    animations(true);
    QuestBattleDeckConfirmDialogLayer* deck = QuestBattleDeckConfirmDialogLayer::create("デッキ1", "はい", "いいえ");
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(textOf(deck, "label"), "デッキ1で出撃してよろしいですか？");
    answers.watched = deck;
    // No remove option is set, so this covers the default: the dialog takes itself off the scene
    // instead of hiding.
    deck->setDelegate(&answers);
    scene()->addChild(deck);
    frame();
    tapWidget(deck, "button1");
    // With layout animations on, the tap merely starts the closing; the delegate hears of it
    // during the 0.2 s that follow.
    EXPECT_TRUE(answers.calls.empty());
    runFor(0.2);
    EXPECT_EQ(answers.calls, std::vector<std::string>{"deck1"});
    // Gone from the scene, and then gone: its destructor runs at the frame's end.
    frame();
    EXPECT_TRUE(logged("QuestBattleDeckConfirmDialogLayer destructor"));
}

} // namespace
