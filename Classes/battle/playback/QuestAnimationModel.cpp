/*
 * Plays the log of one side's battle actions on the battle layer: skill titles, hit effects,
 * numbers, status effects and drops. Each action is presented, its values are issued, and a
 * delayed callback then moves on to the next, so the sequence runs through engine actions on the
 * layer. As the next action may start before the values of the last have ended, completion is
 * judged by two counters, issued and finished values, together with the list of boxes still
 * flying. A play needs an init first, updateBuffPlayTimer once a frame while it runs, and polling
 * of isAnimationFinished.
 */
#include "battle/playback/QuestAnimationModel.h"

#include "battle/log/ActionCharacterLog.h"
#include "battle/log/ActionCharacterLogSummary.h"
#include "battle/log/ChainImageLog.h"
#include "battle/log/ChainImageLogSummary.h"
#include "battle/log/TargetCharacterLog.h"
#include "battle/log/TargetCharacterLogSummary.h"
#include "battle/log/VarEffectStartSkillLog.h"
#include "battle/log/VarEffectStartSkillLogSummary.h"
#include "battle/model/BattleNumberLabel.h"
#include "battle/model/QuestBattleModelDelegate.h"
#include "battle/model/QuestBattleTrace.h"
#include "battle/model/QuestCardModel.h"
#include "battle/model/QuestCardSprite.h"
#include "battle/playback/QuestAttackSortInitAnimationModel.h"
#include "battle/playback/QuestPlaybackUtils.h"
#include "common/ui/CommonSoundManager.h"
#include "common/util/ProbUtils.h"
#include "platform/effects/Armature.h"
#include "platform/effects/ArmatureAnimation.h"
#include "platform/effects/ArmatureDataManager.h"
#include "platform/effects/ParticleSystemQuad.h"
#include "platform/effects/Player.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/actions/DelayTime.h"
#include "platform/engine/actions/EaseBackIn.h"
#include "platform/engine/actions/EaseBackOut.h"
#include "platform/engine/actions/EaseCircleActionIn.h"
#include "platform/engine/actions/EaseCubicActionIn.h"
#include "platform/engine/actions/EaseExponentialOut.h"
#include "platform/engine/actions/EaseQuarticActionIn.h"
#include "platform/engine/actions/EaseQuinticActionIn.h"
#include "platform/engine/actions/FadeIn.h"
#include "platform/engine/actions/FadeOut.h"
#include "platform/engine/actions/FadeTo.h"
#include "platform/engine/actions/Hide.h"
#include "platform/engine/actions/JumpBy.h"
#include "platform/engine/actions/MoveBy.h"
#include "platform/engine/actions/MoveTo.h"
#include "platform/engine/actions/RemoveSelf.h"
#include "platform/engine/actions/RotateBy.h"
#include "platform/engine/actions/RotateTo.h"
#include "platform/engine/actions/ScaleTo.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/actions/Show.h"
#include "platform/engine/actions/Spawn.h"
#include "platform/engine/base/Color4B.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/textures/Label.h"
#include "ui/VelkarisEffectUtils.h"
#include "ui/VelkarisSprite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace velkaris {

namespace {

const char* const kSkillFont = "HiraKakuProN-W6";
const char* const kChainCutInPlaceholder = "images/dummy_chainCutIn_460x100.png";
const char* const kRangeEffect = "battle_range";
const char* const kCriticalEffect = "battle_effect_mu";
const char* const kBlowHitParticle = "effects/plist/blowhit1/particle_blowhit1.plist";
// Seven rows of five squares. rowOf and columnOf carry the five columns as a literal, so a change
// of the board has to touch them too.
const int kSquareCount = 35;

// Square numbers start at 1 and run along rows of five, hence the minus 1: square 5 is row 0,
// column 4, and square 6 is row 1, column 0.
int rowOf(int massNo) { return (massNo - 1) / 5; }
int columnOf(int massNo) { return (massNo - 1) % 5; }

// Script colours are ints; the channel is their low byte.
unsigned char lowByte(int value) { return static_cast<unsigned char>(value & 0xff); }

// A log may come without this summary. That reads as 0 rows, so a result above 0 also tells the
// caller that the summary is not null.
int chainRowCount(const ActionCharacterLog* log)
{
    const ChainImageLogSummary* rows = log->getChainImageLogSummary();
    return rows != nullptr ? rows->getChainImageLogListCount() : 0;
}

// Same rule as for the chain rows. playSkillNamePlate relies on it: it reads target 0 without a
// check because its caller has seen a count above 0.
int targetCount(const ActionCharacterLog* log)
{
    const TargetCharacterLogSummary* targets = log->getTargetCharacterLogSummary();
    return targets != nullptr ? targets->getTargetCharacterLogListCount() : 0;
}

// The treasure box and its burst by drop status.
const char* dropIconTexture(int status)
{
    // popDropItem lets only 1 to 3 through, so the default branch stands for 3.
    switch (status) {
    case 1:
        return "images/battle_info_treasure_normal.png";
    case 2:
        return "images/battle_info_treasure_silver.png";
    default:
        return "images/battle_info_treasure_gold.png";
    }
}

const char* dropBurstParticle(int status)
{
    return status == 3 ? "effects/plist/drop/drop_rare.plist" : "effects/plist/drop/drop_normal.plist";
}

} // namespace

// --- DrawValueState ---------------------------------------------------------------------

QuestAnimationModel::DrawValueState::DrawValueState(DRAW_TEXT_TYPE type, const std::string& text,
                                                    const eng::Color3B& color, int sizeType,
                                                    TargetCharacterLog* targetLog, bool presented, float startDelayTime,
                                                    int removeFlag)
    : m_type(type), m_text(text), m_color(color), m_sizeType(sizeType), m_presented(presented), m_targetLog(targetLog),
      m_startDelayTime(startDelayTime), m_removeFlag(removeFlag)
{
}

// Picks what a target's number says. The flags are tried in a fixed order and the first one set
// wins: instant death, miss, recovery, damage. A target with both the miss and the damage flag
// therefore shows MISS. With no flag set the text stays empty, in white and size 1, and the value
// still runs through drawDamage so that its drops and its HP bar are brought up to date.
QuestAnimationModel::DrawValueState QuestAnimationModel::DrawValueState::fromTargetLog(TargetCharacterLog* targetLog,
                                                                                       bool presented)
{
    const eng::Color3B damageColor(lowByte(targetLog->getDamageColorR()), lowByte(targetLog->getDamageColorG()),
                                   lowByte(targetLog->getDamageColorB()));
    DRAW_TEXT_TYPE type = DRAW_TEXT_TYPE_DAMAGE;
    std::string text;
    eng::Color3B color = eng::Color3B::WHITE;
    int sizeType = 1;
    if (targetLog->getInstantDeathFlag() != 0) {
        type = DRAW_TEXT_TYPE_DEATH;
        text = "DEATH";
        color = damageColor;
        sizeType = targetLog->getDamageTextType();
    } else if (targetLog->getAvoidFlag() != 0) {
        type = DRAW_TEXT_TYPE_MISS;
        text = "MISS";
        color = damageColor;
        sizeType = targetLog->getDamageTextType();
    } else if (targetLog->getRecoveryFlag() != 0) {
        type = DRAW_TEXT_TYPE_RECOVERY;
        text = std::to_string(targetLog->getRecoveryValue());
        color = eng::Color3B(lowByte(targetLog->getRecoveryColorR()), lowByte(targetLog->getRecoveryColorG()),
                             lowByte(targetLog->getRecoveryColorB()));
        sizeType = targetLog->getRecoveryTextType();
    } else if (targetLog->getDamageFlag() != 0) {
        text = std::to_string(targetLog->getDamageValue());
        color = damageColor;
        sizeType = targetLog->getDamageTextType();
    }
    // Damage type 2 wipes the text after the type and colour have been chosen. drawDamage then
    // still plays the card's reaction and schedules afterValue, but its early return on an empty
    // text leaves out the sound and the shake.
    if (targetLog->getDamageType() == 2) {
        text.clear();
    }
    return DrawValueState(type, text, color, sizeType, targetLog, presented, targetLog->getStartDelayTime(),
                          targetLog->getRemoveFlag());
}

// Turns the size type into a scale on a curve that grows faster for larger types: 1 gives 4/5 =
// 0.8, 2 gives 6/5 = 1.2 and 3 gives 10/5 = 2.0.
float QuestAnimationModel::DrawValueState::getScale() const
{
    const float t = static_cast<float>(m_sizeType);
    return (t * t - t + 4.0f) / 5.0f;
}

// --- the model ----------------------------------------------------------------------------

QuestAnimationModel* QuestAnimationModel::m_instance = nullptr;

// The shared model is made on first use and nothing here frees it, so whatever it keeps from one
// play (counters, timers, boxes) is still there for the next init to deal with.
QuestAnimationModel* QuestAnimationModel::getInstance()
{
    if (m_instance == nullptr) {
        m_instance = new QuestAnimationModel();
    }
    return m_instance;
}

// A separate model with its own counters, timers and boxes. It is autoreleased, so a caller that
// wants to keep it has to retain it or give it a parent. Null when init fails.
QuestAnimationModel* QuestAnimationModel::create(eng::Node* layer, QuestMassNormalModel* grid,
                                                 QuestCardModel* selfCardModel, QuestCardModel* enemyCardModel,
                                                 ActionCharacterLogSummary* summary, bool tutorial)
{
    QuestAnimationModel* model = new QuestAnimationModel();
    if (!model->init(layer, grid, selfCardModel, enemyCardModel, summary, tutorial)) {
        delete model;
        return nullptr;
    }
    model->autorelease();
    return model;
}

QuestAnimationModel::QuestAnimationModel() = default;

// Gives back the references this model took with retain: the presentation nodes and the boxes
// still listed. The callbacks it has scheduled hold the model by plain pointer, so it has to
// outlive the actions it started on the layer.
QuestAnimationModel::~QuestAnimationModel()
{
    eng::log("QuestAnimationModel destructor");
    releasePresentationNodes();
    for (sDropItems& item : m_dropItems) {
        item.sprite->release();
    }
}

// Prepares a play and may be called again on the same model. Layer, grid, card models and summary
// are kept as plain pointers without a retain, so they have to stay valid until the play is over.
// The layer must be set before createPresentationNodes, which builds on it.
bool QuestAnimationModel::init(eng::Node* layer, QuestMassNormalModel* grid, QuestCardModel* selfCardModel,
                               QuestCardModel* enemyCardModel, ActionCharacterLogSummary* summary, bool tutorial)
{
    if (!eng::Node::init()) {
        return false;
    }
    m_layer = layer;
    m_questMassModel = grid;
    m_questCardSelfModel = selfCardModel;
    m_questCardEnemyModel = enemyCardModel;
    m_summary = summary;
    m_state = STATE_IDLE;
    m_criticalPositionIndex = 0;
    m_allIssued = false;
    // Ordinary plays start both counters at 0. A tutorial play does so only the first time for
    // this object; later ones count on from the old totals. After a play that ended at 4 issued
    // and 4 finished, a tutorial play with 2 values ends at 6 and 6, so the comparison in
    // isAnimationFinished still works.
    if (!tutorial || !m_tutorialCountersReset) {
        m_issuedValueCount = 0;
        m_finishedValueCount = 0;
        if (tutorial) {
            m_tutorialCountersReset = true;
        }
    }
    // A playback the wave gave up on (its time limit) may still hold timers
    // and boxes; timers belong to it, and boxes whose layer has gone never land.
    m_buffPlayTimers.clear();
    forgetGivenUpDrops();
    createPresentationNodes();
    return true;
}

// Drops the boxes that no longer run in a scene, together with the reference popDropItem took for
// them. A box still in flight stays listed, so the new play is not finished until that one has
// landed as well.
void QuestAnimationModel::forgetGivenUpDrops()
{
    auto gone = std::remove_if(m_dropItems.begin(), m_dropItems.end(), [](const sDropItems& item) {
        if (item.sprite->isRunning()) {
            return false;
        }
        item.sprite->release();
        return true;
    });
    m_dropItems.erase(gone, m_dropItems.end());
}

// Takes the nodes off their parents and gives up this model's references. Null entries are skipped
// and the members are cleared at the end, so a repeated call, or one before anything was built,
// does nothing. The removal comes first, while our reference still keeps the node alive.
void QuestAnimationModel::releasePresentationNodes()
{
    std::vector<eng::Node*> nodes = {m_dimSprite, m_bannerBack, m_bannerNode, m_bannerLabel};
    for (const auto& entry : m_rowLabels) {
        nodes.push_back(entry.second);
    }
    for (eng::Node* node : nodes) {
        if (node != nullptr) {
            node->removeFromParent();
            node->release();
        }
    }
    m_dimSprite = nullptr;
    m_bannerBack = nullptr;
    m_bannerNode = nullptr;
    m_bannerLabel = nullptr;
    m_rowLabels.clear();
}

// Builds the hidden nodes that the chain cut-ins share from one action to the next. The depths
// matter: the dimming sheet at 49 lies under the cut-ins at 50, and the row labels start at 51.
// Nodes of an earlier play are released first, so that they don't pile up on the layer. Without a
// layer the members stay null, which is harmless because executeBattleActionLoop then starts no
// action.
void QuestAnimationModel::createPresentationNodes()
{
    releasePresentationNodes();
    if (m_layer == nullptr) {
        return;
    }
    const eng::Size size = m_layer->getContentSize();
    const float width = size.width;
    const float height = size.height;

    m_dimSprite = QuestPlaybackUtils::createRectangle(eng::Size(width, height), eng::Color3B::BLACK);
    m_dimSprite->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
    m_dimSprite->setPosition(eng::Vec2(0.0f, 0.0f));
    m_dimSprite->setOpacity(0);
    m_dimSprite->setVisible(false);
    m_layer->addChild(m_dimSprite, 49);

    m_bannerBack = QuestPlaybackUtils::createRectangle(eng::Size(width, 56.0f), eng::Color3B::BLACK);
    m_bannerBack->setPosition(eng::Vec2(width / 2.0f, height - 144.0f));
    m_bannerBack->setOpacity(0);
    m_bannerBack->setVisible(false);
    m_layer->addChild(m_bannerBack, 57);

    // An empty parent for the banner text. Scale, turn and fade are run on this node and reach the
    // label through the cascade, while the label's own horizontal scale is free to squeeze a long
    // text.
    m_bannerNode = eng::Node::create();
    m_bannerNode->setPosition(eng::Vec2(width / 2.0f, height - 144.0f));
    m_bannerNode->setCascadeColorEnabled(true);
    m_bannerNode->setCascadeOpacityEnabled(true);
    m_layer->addChild(m_bannerNode, 58);

    m_bannerLabel = eng::Label::createWithSystemFont("", kSkillFont, 48.0f, eng::Size(0.0f, 0.0f),
                                                     eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP);
    m_bannerLabel->setPosition(eng::Vec2(0.0f, 0.0f));
    m_bannerLabel->setColor(eng::Color3B::WHITE);
    m_bannerLabel->enableOutline(eng::Color4B::BLACK, 2);
    m_bannerNode->addChild(m_bannerLabel, 3);

    for (int key = 0; key < ROW_LABEL_COUNT; ++key) {
        eng::Label* label = eng::Label::createWithSystemFont("", kSkillFont, 24.0f, eng::Size(width, 96.0f),
                                                             eng::TextHAlignment::LEFT, eng::TextVAlignment::BOTTOM);
        label->setPosition(eng::Vec2(0.0f, 0.0f));
        label->setColor(eng::Color3B::WHITE);
        label->enableOutline(eng::Color4B::BLACK, 4);
        m_layer->addChild(label, 51 + key);
        label->retain();
        m_rowLabels[key] = label;
    }
    // These references are on top of the parent's. If the layer drops its children, the members
    // still point at live nodes until releasePresentationNodes lets them go.
    m_dimSprite->retain();
    m_bannerBack->retain();
    m_bannerNode->retain();
    m_bannerLabel->retain();
}

eng::Label* QuestAnimationModel::getRowLabel(int key) const
{
    const auto found = m_rowLabels.find(key);
    return found != m_rowLabels.end() ? found->second : nullptr;
}

// Null for an index out of range. The pointer stays good only until the timers are cleared, which
// init and a finished play both do.
const QuestAnimationModel::sBuffPlayTimer* QuestAnimationModel::getBuffPlayTimer(int index) const
{
    if (index < 0 || index >= getBuffPlayTimerCount()) {
        return nullptr;
    }
    return m_buffPlayTimers[static_cast<std::size_t>(index)].get();
}

QuestBattleModelDelegate* QuestAnimationModel::getDelegate() const
{
    return m_summary != nullptr ? m_summary->getQuestBattleModelDelegate() : nullptr;
}

// Used for effects that play in the middle of the screen; the zero vector stands in when there is
// no layer.
eng::Vec2 QuestAnimationModel::getLayerCentre() const
{
    if (m_layer == nullptr) {
        return eng::Vec2::ZERO;
    }
    const eng::Size size = m_layer->getContentSize();
    return eng::Vec2(size.width / 2.0f, size.height / 2.0f);
}

// Keeps the chain of steps alive when an effect did not take over its follow-up. Without it the
// value would never be drawn or counted, and isAnimationFinished would stay false. It must be used
// only when the effect has not taken next, or the same step would run twice.
void QuestAnimationModel::runFallback(float wait, eng::FiniteTimeAction* next)
{
    if (m_layer != nullptr) {
        m_layer->runAction(eng::Sequence::create(eng::DelayTime::create(wait), next, nullptr));
    }
}

// --- sequencing ---------------------------------------------------------------------------

void QuestAnimationModel::executeAnimationSelf() { executeBattleAction(m_questCardSelfModel, m_questCardEnemyModel); }

void QuestAnimationModel::executeAnimationEnemy() { executeBattleAction(m_questCardEnemyModel, m_questCardSelfModel); }

// Starts the log from its first entry. The counters and m_allIssued are left as they are; clearing
// them is the work of init, which has to run before each play.
void QuestAnimationModel::executeBattleAction(QuestCardModel* acting, QuestCardModel* other)
{
    m_state = STATE_PLAYING;
    m_actionIndex = 0;
    executeBattleActionLoop(acting, other);
}

// Starts one log entry and returns. Each branch leads, now or after its title, to one call of
// setBattleAction, which raises m_actionIndex and schedules this method again. Past the last entry
// it only sets m_allIssued, as numbers and effects of earlier actions may still be on screen.
void QuestAnimationModel::executeBattleActionLoop(QuestCardModel* acting, QuestCardModel* other)
{
    // Without a layer nothing can be shown or timed: the log counts as played.
    const int count = m_summary != nullptr && m_layer != nullptr ? m_summary->getActionCharacterLogListCount() : 0;
    if (m_actionIndex >= count) {
        m_allIssued = true;
        return;
    }
    ActionCharacterLog* log = m_summary->getActionCharacterLog(m_actionIndex);
    QuestBattleTrace::recordAction(log, acting, other);
    if (log->getChainCnt() != 0) {
        // A follower inside a skill chain: the chain's first action showed it.
        setBattleAction(acting, other, log, false);
    } else if (chainRowCount(log) > 0) {
        playChainCutIn(acting, other, log);
    } else if (targetCount(log) == 0 || log->getSkillName().empty()) {
        // The name plate needs both a name and a first target, from which it takes the range
        // colour. An entry without either goes straight to its action.
        setBattleAction(acting, other, log, false);
    } else {
        playSkillNamePlate(acting, other, log);
    }
}

// Shows one cut-in picture per chain skill, one row below the other, and puts the joined skill
// name together in the banner. Only the last row carries the continuation to setBattleAction, so
// the chain's action is issued once, after all rows have gone.
void QuestAnimationModel::playChainCutIn(QuestCardModel* acting, QuestCardModel* other, ActionCharacterLog* log)
{
    const ChainImageLogSummary* rows = log->getChainImageLogSummary();
    // The layout has six rows; rows past them are not shown, not even in
    // the banner text.
    const int n = std::min(rows->getChainImageLogListCount(), CHAIN_ROW_MAX);
    corvane::CommonSoundManager::getInstance()->playSe("se/start_ablity", true);
    const eng::Size size = m_layer->getContentSize();
    const float width = size.width;
    const float height = size.height;
    const float rowHeight = height / 7.0f;
    // Centres n rows on the screen. With height 700 a row is 100 high; for two rows top is 700 -
    // 200 = 500 and the centres come to 400 and 300, evenly around 350. For six rows top is 700
    // and the centres run from 600 down to 100.
    const float top = height - rowHeight * static_cast<float>(6 - n) / 2.0f;

    // The banner and the labels are reused, so whatever the last chain left behind is undone here:
    // position, size, rotation, opacity, texts, and the horizontal squeeze of a long banner text.
    // The large scale and the 179 degree turn are the start of the banner's spin into place.
    m_bannerBack->setOpacity(0);
    m_bannerBack->setPosition(eng::Vec2(width / 2.0f, height - 144.0f));
    m_bannerBack->setScale(width, 56.0f);
    m_bannerBack->setVisible(false);
    m_bannerNode->setOpacity(0);
    m_bannerNode->setScale(10.0f);
    m_bannerNode->setRotation(179.0f);
    m_bannerNode->setVisible(false);
    m_bannerLabel->setString("");
    m_bannerLabel->setScale(1.0f);
    for (const auto& entry : m_rowLabels) {
        eng::Label* label = entry.second;
        label->setString("");
        label->setScale(1.0f);
        label->setOpacity(0);
        label->setColor(eng::Color3B::WHITE);
        label->setVisible(false);
    }

    for (int j = 0; j < n; ++j) {
        ChainImageLog* row = rows->getChainImageLog(j);
        const bool last = j + 1 >= n;
        // Rows come in 0.12 s apart but leave together, because the two delays add up to the same
        // sum for each row. With three rows they are 0 and 0.24, 0.12 and 0.12, 0.24 and 0.
        const float startDelay = 0.12f * static_cast<float>(j);
        const float restDelay = 0.12f * static_cast<float>(n - 1 - j);
        const eng::Vec2 centre(width / 2.0f, top - rowHeight * static_cast<float>(j + 1));
        eng::log("(%s) - [%s][%s][%s]", row->getSkillName().c_str(), row->getSkillNameTop().c_str(),
                 row->getSkillNameMiddle().c_str(), row->getSkillNameLast().c_str());
        // Joins the banner text from parts: the first row gives its top part, the rows between
        // their middle parts and the last row its last part. A chain of one row shows the top part
        // alone. The text has to be complete before the last row's animation is set up below,
        // which measures it.
        if (j == 0) {
            m_bannerLabel->setString(row->getSkillNameTop());
        } else {
            m_bannerLabel->setString(m_bannerLabel->getString() +
                                     (last ? row->getSkillNameLast() : row->getSkillNameMiddle()));
        }
        // Rows use the labels 0, 3, 6 and so on, so ROW_LABEL_COUNT has to stay above 3 *
        // (CHAIN_ROW_MAX - 1) for the lookup to find one.
        eng::Label* rowLabel = getRowLabel(3 * j);
        rowLabel->setString(row->getSkillNameUnion());

        // The placeholder stands until load has brought in the row's own picture, whose path and
        // file name must be set before that call.
        VelkarisSprite* cutIn = QuestPlaybackUtils::createSprite(kChainCutInPlaceholder);
        cutIn->setPath(row->getImgPath());
        cutIn->setFileName(row->getImgFile());
        cutIn->load();
        cutIn->setPosition(centre);
        cutIn->setScale(5.0f);
        cutIn->setOpacity(0);
        cutIn->setVisible(false);
        m_layer->addChild(cutIn, 50);

        VelkarisSprite* flash = QuestPlaybackUtils::createRectangle(eng::Size(462.0f, 102.0f), eng::Color3B::WHITE);
        flash->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
        flash->setPosition(eng::Vec2(0.0f, 0.0f));
        flash->setOpacity(0);
        flash->setVisible(false);
        flash->setBlendFunc(eng::BlendFunc::ADDITIVE);
        cutIn->addChild(flash);
        // The screen's left edge in the cut-in's own space.
        const eng::Vec2 flashTarget(230.0f - centre.x, 0.0f);

        // Stays null for the rows before the last; settingChainCutInAnimation takes a non-null
        // value as the sign that this is the last row and starts the banner with it.
        eng::FiniteTimeAction* continuation = nullptr;
        if (last) {
            continuation = eng::Sequence::create(
                eng::DelayTime::create(0.5f),
                eng::CallFunc::create([this, acting, other, log]() { setBattleAction(acting, other, log, true); }),
                nullptr);
        }
        settingChainCutInAnimation(cutIn, flash, rowLabel, startDelay, restDelay, centre, flashTarget, continuation,
                                   row->getChainSePath());
    }

    // The dimming outlasts the cut-ins. With three rows it starts to lift at 0.15 + 0.96 = 1.11 s,
    // just after the pictures have gone at 1.09 s.
    m_dimSprite->setOpacity(0);
    m_dimSprite->runAction(eng::Sequence::create(eng::Show::create(), eng::FadeTo::create(0.15f, 89),
                                                 eng::DelayTime::create(0.6f + 0.12f * static_cast<float>(n)),
                                                 eng::FadeOut::create(0.15f), eng::Hide::create(), nullptr));
}

// Schedules the whole life of one row: the label, the flash that turns into a band, and the cut-in
// itself. startDelay is the wait before the row appears and restDelay the wait for the rows after
// it. The last row also starts the banner, as only then is its text complete.
void QuestAnimationModel::settingChainCutInAnimation(VelkarisSprite* cutInSprite, VelkarisSprite* flashSprite,
                                                     eng::Label* rowLabel, float startDelay, float restDelay,
                                                     const eng::Vec2& rowCentre, const eng::Vec2& flashTarget,
                                                     eng::FiniteTimeAction* continuation,
                                                     const std::string& chainSePath)
{
    const eng::Size size = m_layer->getContentSize();
    const float width = size.width;

    // The label comes in 0.15 s after its picture, which has nearly settled by then, and sits a
    // little right of the row's centre.
    rowLabel->setPosition(rowCentre + eng::Vec2(24.0f, 0.0f));
    rowLabel->runAction(eng::Sequence::create(eng::DelayTime::create(startDelay + 0.15f), eng::Show::create(),
                                              eng::FadeIn::create(0.2f), eng::DelayTime::create(restDelay + 0.2f),
                                              eng::FadeOut::create(0.4f), eng::Hide::create(), nullptr));

    // The white flash widens into a dark band across the screen behind the row.
    flashSprite->runAction(eng::Sequence::create(eng::DelayTime::create(startDelay), eng::Show::create(),
                                                 eng::Spawn::create(eng::FadeIn::create(0.25f),
                                                                    eng::ScaleTo::create(0.25f, width + 1.0f, 102.0f),
                                                                    eng::MoveTo::create(0.25f, flashTarget), nullptr),
                                                 eng::CallFunc::create([cutInSprite, flashSprite]() {
                                                     // The flash has reached full width here. Moved to a
                                                     // negative order it goes behind the picture that is
                                                     // its parent, and the change from additive white to
                                                     // dark, mostly opaque black makes it the backdrop of
                                                     // the row.
                                                     cutInSprite->reorderChild(flashSprite, -1);
                                                     flashSprite->setColor(eng::Color3B::BLACK);
                                                     flashSprite->setBlendFunc(eng::BlendFunc::ALPHA_PREMULTIPLIED);
                                                     flashSprite->setOpacity(204);
                                                 }),
                                                 eng::DelayTime::create(restDelay + 0.2f), eng::FadeOut::create(0.4f),
                                                 eng::Hide::create(), eng::RemoveSelf::create(), nullptr));

    // In total the picture takes 0.2 s to settle, waits for the other rows plus 0.5 s, and zooms
    // out in 0.15 s. With three rows all are gone at 0.24 + 0.85 = 1.09 s. The row's sound plays
    // once the picture has settled.
    std::vector<eng::FiniteTimeAction*> cutIn = {
        eng::DelayTime::create(startDelay),
        eng::Show::create(),
        eng::Spawn::create(eng::FadeIn::create(0.2f), eng::EaseExponentialOut::create(eng::ScaleTo::create(0.2f, 1.0f)),
                           nullptr),
        playSound(SOUND_TYPE_SE, chainSePath),
        eng::DelayTime::create(restDelay + 0.5f),
        eng::Spawn::create(eng::ScaleTo::create(0.15f, 1.6f), eng::FadeOut::create(0.15f), nullptr),
        eng::Hide::create(),
    };
    if (continuation != nullptr) {
        cutIn.push_back(continuation);

        const std::string bannerText = m_bannerLabel->getString();
        // Reckons 48 units, the font size, for each character. On a layer 640 wide the limit is
        // 620, so 20 characters (960) are squeezed to about 0.65 of their width; the height is
        // kept. An empty text starts no banner at all.
        const float bannerWidth = static_cast<float>(m_bannerLabel->getStringLength()) * 48.0f;
        if (bannerWidth > 0.0f) {
            if (bannerWidth > width - 20.0f) {
                m_bannerLabel->setScaleX((width - 20.0f) / bannerWidth);
            }
            // For the last row restDelay is 0, so the banner comes 0.5 s after that row began to
            // appear. Text and background run side by side for the same time: both begin to fade
            // 1.15 s after this moment and are hidden 0.15 s later.
            const float entry = startDelay + restDelay + 0.5f;
            m_bannerNode->runAction(eng::Sequence::create(
                eng::DelayTime::create(entry), eng::Show::create(),
                eng::EaseCircleActionIn::create(eng::Spawn::create(eng::ScaleTo::create(0.25f, 1.0f),
                                                                   eng::FadeIn::create(0.25f),
                                                                   eng::RotateTo::create(0.25f, 0.0f), nullptr)),
                eng::DelayTime::create(0.7f), eng::DelayTime::create(0.2f), eng::FadeOut::create(0.15f),
                eng::Hide::create(), nullptr));
            // The rectangle's scale is its size in units, so these steps make it swell from 56 to
            // 67.2 in height and back while the text lands on it.
            m_bannerBack->runAction(eng::Sequence::createWithVector({
                eng::DelayTime::create(entry),
                eng::Show::create(),
                eng::FadeTo::create(0.15f, 153),
                eng::DelayTime::create(0.1f),
                eng::ScaleTo::create(0.1f, width, 67.2f),
                eng::ScaleTo::create(0.1f, width, 56.0f),
                eng::DelayTime::create(0.5f),
                eng::DelayTime::create(0.2f),
                eng::FadeOut::create(0.15f),
                eng::Hide::create(),
            }));
        }
    }
    // The remover has to be the last step. The continuation is part of this sprite's own sequence,
    // and taking the sprite away earlier would end the sequence before the action is issued.
    cutIn.push_back(eng::RemoveSelf::create());
    cutInSprite->runAction(eng::Sequence::createWithVector(cutIn));
}

// Announces a single skill: the card flashes, the squares in range light up and a plate with name
// and level opens above the card. The action itself is issued when the plate begins to fade, so
// the hit overlaps the end of the title.
void QuestAnimationModel::playSkillNamePlate(QuestCardModel* acting, QuestCardModel* other, ActionCharacterLog* log)
{
    QuestCardSprite* card = acting != nullptr ? acting->getQuestCardSpriteWithSpriteId(log->getSpriteId()) : nullptr;
    if (card == nullptr) {
        // The log names no card of the acting side: nothing to put a plate on.
        setBattleAction(acting, other, log, false);
        return;
    }
    char text[512];
    // A name too long for the buffer is cut off at its end by snprintf, and the level may be cut
    // with it.
    std::snprintf(text, sizeof text, "%sLv%d", log->getSkillName().c_str(), log->getSkillLevel());

    corvane::CommonSoundManager::getInstance()->playSe("se/start_ablity", true);
    const float appeal = setCardAppealAction(card->getTexture(), card->getPosition());
    // The first target decides for the whole range whether it is shown as healing or as an attack.
    const TargetCharacterLog* firstTarget = log->getTargetCharacterLogSummary()->getTargetCharacterLog(0);
    showRangeOverlay(log, card->getCurrentMassNo(), firstTarget->getRecoveryFlag() != 0);

    eng::Node* plate = eng::Node::create();
    plate->setPosition(card->getPosition() + eng::Vec2(0.0f, 50.0f));
    plate->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    plate->setCascadeOpacityEnabled(true);
    m_layer->addChild(plate, 39);

    eng::Label* name = eng::Label::createWithSystemFont(text, kSkillFont, 18.0f, eng::Size(0.0f, 0.0f),
                                                        eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP);
    name->setPosition(eng::Vec2(0.0f, -10.0f));
    name->setColor(eng::Color3B::WHITE);
    name->enableOutline(eng::Color4B::BLACK, 2);
    name->setOpacity(0);
    name->setScaleY(8.0f);
    plate->addChild(name, 2);
    name->runAction(eng::Spawn::create(eng::MoveTo::create(0.2f, eng::Vec2(0.0f, 0.0f)),
                                       eng::ScaleTo::create(0.2f, 1.0f), eng::FadeIn::create(0.4f), nullptr));
    // Name and bar have their actions set up but held, so that both open at the same moment, when
    // the card's flash is over. The plate's sequence below resumes them.
    name->pause();

    // Reckons 18 units a character and 30 for the margins, with 144 as the least. Five characters
    // give 120 and so 144; ten give 210.
    const float barWidth = std::max(static_cast<float>(name->getStringLength()) * 18.0f + 30.0f, 144.0f);
    VelkarisSprite* bar = QuestPlaybackUtils::createRectangle(eng::Size(barWidth, 52.0f), eng::Color3B::BLACK);
    bar->setPosition(eng::Vec2(0.0f, -5.0f));
    bar->setOpacity(0);
    plate->addChild(bar, 1);
    bar->runAction(eng::Spawn::create(
        eng::MoveTo::create(0.2f, eng::Vec2(0.0f, 0.0f)),
        eng::EaseBackOut::create(eng::EaseCubicActionIn::create(eng::ScaleTo::create(0.3f, barWidth, 26.0f))),
        eng::FadeTo::create(0.2f, 204), nullptr));
    bar->pause();

    // Waits 0.2 s for the flash and 0.85 s for reading. The callback stands inside the Spawn, so
    // setBattleAction runs as the fade starts, at 1.05 s, and not after it. The remover then takes
    // the plate with both its children.
    plate->runAction(eng::Sequence::create(
        eng::DelayTime::create(appeal), eng::CallFunc::create([name, bar]() {
            name->resume();
            bar->resume();
        }),
        eng::DelayTime::create(0.85f),
        eng::Spawn::create(
            eng::FadeOut::create(0.15f), eng::ScaleTo::create(0.15f, 1.25f),
            eng::CallFunc::create([this, acting, other, log]() { setBattleAction(acting, other, log, true); }),
            nullptr),
        eng::RemoveSelf::create(), nullptr));
}

// Puts a marker on each square of the action's range, spreading outwards from the acting card. A
// square that can't be found, or a marker that can't be made, is skipped; the range is decoration
// and nothing waits for it.
void QuestAnimationModel::showRangeOverlay(ActionCharacterLog* log, int actingMassNo, bool heal)
{
    for (const int massNo : log->getAttackRangeList()) {
        // Only squares have sprites tagged 1 to 35; another number from the
        // scripts must not pick up some other child of the layer.
        eng::Node* square = massNo >= 1 && massNo <= kSquareCount ? m_layer->getChildByTag(massNo) : nullptr;
        if (square == nullptr) {
            eng::log("Null Pointer Exception:%d", massNo);
            continue;
        }
        // Distance in steps along rows and columns, used as the delay. From square 13 (row 2,
        // column 2) to square 1 (row 0, column 0) it is 4, so that marker appears after 0.4 s.
        const int distance =
            std::abs(rowOf(massNo) - rowOf(actingMassNo)) + std::abs(columnOf(massNo) - columnOf(actingMassNo));
        fx::Player* overlay = VelkarisEffectUtils::createEffectPlayer(kRangeEffect);
        if (overlay == nullptr) {
            continue;
        }
        overlay->setPosition(square->getPosition());
        overlay->play(heal ? "battle_range_heal/heal" : "battle_range_attack/attack", 1, 0);
        // Hidden until its delay is over; the Show in the sequence brings it up. Without this the
        // markers would all be visible at once.
        overlay->setVisible(false);
        m_layer->addChild(overlay, 38);
        overlay->runAction(eng::Sequence::create(
            eng::DelayTime::create(0.1f * static_cast<float>(distance)), eng::Show::create(),
            eng::Spawn::create(
                eng::Sequence::create(
                    eng::Spawn::create(eng::ScaleTo::create(0.2f, 1.0f), eng::FadeTo::create(0.2f, 204), nullptr),
                    eng::DelayTime::create(0.5f),
                    eng::Spawn::create(eng::EaseBackIn::create(eng::ScaleTo::create(0.2f, 0.1f)),
                                       eng::FadeOut::create(0.2f), nullptr),
                    nullptr),
                eng::RotateBy::create(0.7f, 94.5f), nullptr),
            eng::RemoveSelf::create(), nullptr));
    }
}

// Lets a bright copy of the card grow and fade over the card itself, which is not touched. The
// return value is the length of the flash, and callers add it to their own delays; it has to match
// the 0.2 s of the actions below.
float QuestAnimationModel::setCardAppealAction(eng::Texture2D* texture, const eng::Vec2& position)
{
    eng::Sprite* flash = eng::Sprite::createWithTexture(texture);
    flash->setPosition(position);
    flash->setScale(0.5f);
    flash->setBlendFunc(eng::BlendFunc::ADDITIVE);
    flash->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::ScaleTo::create(0.2f, 0.675f), eng::FadeOut::create(0.2f), nullptr),
        eng::RemoveSelf::create(), nullptr));
    if (m_layer != nullptr) {
        m_layer->addChild(flash, 30);
    }
    return 0.2f;
}

// Collects target indexes by group id. The map orders the groups by ascending id, and within a
// group the indexes keep the order of the log. Group ids 2, 1, 2 give 1 with index 1, and 2 with
// indexes 0 and 2. Null targets are left out.
std::map<int, std::vector<int>> QuestAnimationModel::GroupIdSplitMap(TargetCharacterLogSummary* targets, int count)
{
    std::map<int, std::vector<int>> groups;
    for (int i = 0; i < count && targets != nullptr; ++i) {
        const TargetCharacterLog* target = targets->getTargetCharacterLog(i);
        if (target != nullptr) {
            groups[target->getTargetGroupId()].push_back(i);
        }
    }
    return groups;
}

// Issues the values of one action and schedules the next one without waiting for those values to
// end. presented says that a title or cut-in came first; it travels along in the DrawValueState
// and later decides whether the hit shakes the screen.
void QuestAnimationModel::setBattleAction(QuestCardModel* acting, QuestCardModel* other, ActionCharacterLog* log,
                                          bool presented)
{
    TargetCharacterLogSummary* targets = log->getTargetCharacterLogSummary();
    const std::map<int, std::vector<int>> groups = GroupIdSplitMap(targets, targetCount(log));
    QuestCardSprite* attacker =
        acting != nullptr ? acting->getQuestCardSpriteWithSpriteId(log->getSpriteId()) : nullptr;
    std::vector<eng::FiniteTimeAction*> steps;
    for (const auto& group : groups) {
        std::vector<DamageSet> damageSets;
        for (const int index : group.second) {
            TargetCharacterLog* targetLog = targets->getTargetCharacterLog(index);
            // The target type is relative to the acting side: 1 means one of its own cards, as
            // with healing, and other values mean a card of the opposing side.
            QuestCardModel* side = targetLog->getTargetType() == 1 ? acting : other;
            QuestCardSprite* target =
                side != nullptr ? side->getQuestCardSpriteWithSpriteId(targetLog->getSpriteId()) : nullptr;
            // Counted before its drawing is even scheduled. From here on each path has to reach
            // countValueFinished exactly once for this value, or the play would never end or would
            // end too early.
            ++m_issuedValueCount;
            if (target == nullptr) {
                // No card to show it on: the value is over before it began.
                countValueFinished();
                continue;
            }
            damageSets.emplace_back(attacker, target, DrawValueState::fromTargetLog(targetLog, presented));
        }
        // The sets are copied into the callback, as the vector is gone when it runs. The cards and
        // logs inside are plain pointers and have to stay valid for the rest of the play.
        steps.push_back(eng::Sequence::create(
            eng::CallFunc::create([this, log, damageSets]() { drawBattleValue(log, damageSets); }), nullptr));
    }
    // Goes on with the log after the wait below. By then m_actionIndex has been raised at the end
    // of this method, so the callback finds the next entry.
    eng::FiniteTimeAction* next =
        eng::CallFunc::create([this, acting, other]() { executeBattleActionLoop(acting, other); });
    if (m_layer != nullptr) {
        if (steps.empty()) {
            m_layer->runAction(eng::Sequence::create(eng::DelayTime::create(0.15f), next, nullptr));
        } else {
            // The groups all start at once; none waits for another. The last one is put in front
            // of the pause so that the next action follows 0.2 s later. An action without targets
            // has no groups and gets its own 0.15 s pause.
            for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
                m_layer->runAction(steps[i]);
            }
            m_layer->runAction(eng::Sequence::create(steps.back(), eng::DelayTime::create(0.2f), next, nullptr));
        }
    }
    // Takes one icon off the attack order display for each action issued, in step with the index.
    QuestAttackSortInitAnimationModel::getInstance()->popAnimationIcon();
    ++m_actionIndex;
}

// Wraps a sound as a step for a sequence. The name is copied into the callback, so the caller's
// string may go away, and an empty name makes a step that does nothing, which spares callers a
// check.
eng::CallFunc* QuestAnimationModel::playSound(SOUND_TYPE type, const std::string& name)
{
    return eng::CallFunc::create([type, name]() {
        if (name.empty()) {
            return;
        }
        if (type == SOUND_TYPE_VOICE) {
            corvane::CommonSoundManager::getInstance()->playVoice(name, true);
        } else {
            corvane::CommonSoundManager::getInstance()->playSe(name, true);
        }
    });
}

// More than a query: the call that finds the play complete also sets the finished state, and the
// answer then stays true until init or a new play. The counters alone are not enough. Between two
// actions they may be equal, say 2 and 2, with more entries to come, so m_allIssued is needed as
// well. Boxes still listed hold the play open too.
bool QuestAnimationModel::isAnimationFinished()
{
    if (m_allIssued && m_dropItems.empty() && m_finishedValueCount >= m_issuedValueCount) {
        m_allIssued = false;
        m_state = STATE_FINISHED;
    }
    if (m_state == STATE_FINISHED) {
        // What is left of the timers belongs to values already counted, so none of them may start
        // an effect after the end.
        m_buffPlayTimers.clear();
        return true;
    }
    return false;
}

void QuestAnimationModel::countValueFinished() { ++m_finishedValueCount; }

// --- values -------------------------------------------------------------------------------

void QuestAnimationModel::drawBattleValue(ActionCharacterLog* log, const std::vector<DamageSet>& damageSets)
{
    for (const DamageSet& damageSet : damageSets) {
        drawBattleValue(log, damageSet.getAttacker(), damageSet.getTarget(), damageSet.getState());
    }
}

// Chooses the route of one value by the skill's position type. Types 1 and 3 go straight to the
// hit effect, at the target or in the middle of the screen. Type 2 goes through three stages: an
// effect at the attacker, one that travels and the hit. All routes end in drawDamage.
void QuestAnimationModel::drawBattleValue(ActionCharacterLog* log, QuestCardSprite* attacker, QuestCardSprite* target,
                                          const DrawValueState& state)
{
    const eng::Vec2 targetPosition = target->getPosition();
    const eng::Vec2 attackerPosition = attacker != nullptr ? attacker->getPosition() : targetPosition;
    const eng::Vec2 centre = getLayerCentre();
    // Kind 3 effects are named by their own pair of fields, the other kinds by directory and file.
    // The two strings are handed on in the same parameters and read according to the kind.
    const int kind = log->getSkillPlistType3();
    const std::string first = kind == 3 ? log->getSkillSsbsFileName3() : log->getSkillPlistDir3();
    const std::string second = kind == 3 ? log->getSkillSsbsAnimeName3() : log->getSkillPlistFile3();
    const std::string sound = log->getSePath3();

    // The step runs later and copies what it needs. The positions are taken now, so the effect
    // plays where the card stood when the value was issued, even if it moves in the meantime.
    std::function<void()> step;
    float delay = 0.0f;
    switch (log->getSkillPlayPositionType()) {
    case 1:
        step = [=]() { showHitEffect(kind, first, second, sound, targetPosition, target, state); };
        delay = state.getStartDelayTime();
        break;
    case 3:
        // The hit shows in the middle of the screen.
        step = [=]() { showHitEffect(kind, first, second, sound, centre, target, state); };
        delay = state.getStartDelayTime();
        break;
    case 2:
        // The value's start delay is not added here, because showFromToEffect waits for it before
        // the travel.
        step = [=]() { showAttackStartEffect(log, attacker, target, state); };
        break;
    default:
        // An unknown place for the effect: the value shows without one, so
        // its drops, HP bar and death still come.
        step = [=]() { drawDamage(target, state); };
        break;
    }
    // The flash of the attacker comes first, then the value's own delay: 0.2 s and a start delay
    // of 0.3 s put the effect at 0.5 s. Without an attacker card there is no flash and no wait for
    // it.
    const float appeal = attacker != nullptr ? setCardAppealAction(attacker->getTexture(), attackerPosition) : 0.0f;
    if (m_layer != nullptr) {
        m_layer->runAction(
            eng::Sequence::create(eng::DelayTime::create(appeal + delay), eng::CallFunc::create(step), nullptr));
    }
}

// Shows the number and the card's reaction, and hands over to afterValue 0.5 s later. That timing
// hangs on the holder and not on the label, so a value is still counted when its text is empty or
// no label could be made.
void QuestAnimationModel::drawDamage(QuestCardSprite* target, const DrawValueState& state)
{
    eng::Vec2 position = target->getPosition();
    const float scale = state.getScale();
    const bool critical = state.isCritical();
    int rx = corvane::ProbUtils::getRandNum() + 2;
    int ry = corvane::ProbUtils::getRandNum() + 2;
    // Critical numbers are scattered around the card. For non-negative random numbers x shifts by
    // -25 to 25 and y by -15 to 35; 60, for example, gives 25 - 9 = 16 in x. The corner offset
    // steps through its four places in turn, so that numbers following each other don't cover one
    // another. Other numbers stay on the card and use the random part, 0 to 19, for the size of
    // their bounce.
    if (critical) {
        static const eng::Vec2 kCornerOffsets[CRITICAL_POSITION_COUNT] = {
            eng::Vec2(20.0f, 30.0f), eng::Vec2(-20.0f, -30.0f), eng::Vec2(-20.0f, 30.0f), eng::Vec2(20.0f, -30.0f)};
        const eng::Vec2 offset = kCornerOffsets[m_criticalPositionIndex];
        m_criticalPositionIndex = (m_criticalPositionIndex + 1) % CRITICAL_POSITION_COUNT;
        rx = 25 - rx % 51;
        ry = 35 - ry % 51;
        position = position + eng::Vec2(static_cast<float>(rx), static_cast<float>(ry)) + offset;
    } else {
        rx %= 20;
        ry %= 20;
    }

    VelkarisSprite* holder = QuestPlaybackUtils::createSprite(QuestPlaybackUtils::kWhiteDotImage);
    holder->setPosition(position);
    holder->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    if (m_layer != nullptr) {
        m_layer->addChild(holder, 34);
    }
    if (critical) {
        playSsbpEffect(kCriticalEffect, "critical/critical", "", position, eng::Vec2::ZERO, nullptr);
    }

    // The label may be null, so it is tested again before the letters are animated.
    BattleNumberLabel* number = BattleNumberLabel::create();
    if (number != nullptr) {
        number->setString(state.getText());
        number->setScale(scale);
        number->setTextColor(eng::Color4B(state.getColor(), 255));
        number->enableOutline(eng::Color4B::BLACK, 2);
        const eng::Size holderSize = holder->getContentSize();
        number->setPosition(eng::Vec2(holderSize.width / 2.0f, holderSize.height / 2.0f));
        holder->addChild(number);
    }

    // Two matching animations: one for the holder as a whole and one as a pattern for the letters.
    // The holder's must last longer than the 0.5 s before afterValue, as the holder removes itself
    // at its end and would take the pending callback with it. The shortest, for critical hits,
    // lasts 0.775 s.
    eng::FiniteTimeAction* letterStep = nullptr;
    eng::FiniteTimeAction* holderStep = nullptr;
    if (critical) {
        holder->setScale(4.0f);
        letterStep = eng::Sequence::create(eng::DelayTime::create(0.275f),
                                           eng::EaseQuinticActionIn::create(eng::FadeOut::create(0.5f)), nullptr);
        holderStep = eng::Sequence::create(eng::ScaleTo::create(0.125f, 1.0f), eng::DelayTime::create(0.15f),
                                           eng::EaseQuinticActionIn::create(eng::FadeOut::create(0.5f)), nullptr);
    } else if (state.getType() == DRAW_TEXT_TYPE_RECOVERY) {
        holder->setScale(1.75f);
        letterStep = eng::Sequence::create(eng::DelayTime::create(0.275f),
                                           eng::EaseQuinticActionIn::create(eng::FadeOut::create(1.25f)), nullptr);
        holderStep =
            eng::Sequence::create(eng::ScaleTo::create(0.125f, 1.0f), eng::DelayTime::create(0.15f),
                                  eng::Spawn::create(eng::EaseQuinticActionIn::create(eng::FadeOut::create(1.25f)),
                                                     eng::MoveBy::create(0.75f, eng::Vec2(0.0f, 60.0f)), nullptr),
                                  nullptr);
    } else {
        // A number that bounces to the right, each hop smaller.
        holder->setScale(1.0f);
        // Each hop has 0.45 of the height and width of the one before. With ry at 10 the heights
        // are 100, 45, 20.25 and so on. The constant 0.05 s keeps the last hops from becoming too
        // short to see. All seven take about 1.02 s, and the fade is stretched over the same
        // total.
        const float hopTime = 0.4f;
        const float damping = 0.45f;
        const float height = static_cast<float>(ry) + 90.0f;
        const eng::Vec2 hop(static_cast<float>(rx) + 20.0f, 0.0f);
        std::vector<eng::FiniteTimeAction*> hops = {eng::JumpBy::create(hopTime, hop, height, 1)};
        float total = hopTime;
        for (int i = 1; i <= 6; ++i) {
            const float f = std::pow(damping, static_cast<float>(i));
            const float duration = hopTime * f + 0.05f;
            total += duration;
            hops.push_back(eng::JumpBy::create(duration, hop * f + eng::Vec2(0.2f, 0.0f), height * f, 1));
        }
        letterStep = eng::Spawn::create(eng::Sequence::createWithVector(hops),
                                        eng::EaseQuinticActionIn::create(eng::FadeOut::create(total)), nullptr);
        holderStep = eng::EaseQuinticActionIn::create(eng::FadeOut::create(total));
    }

    // Two strands on the holder: its look, ending in its removal, and the follow-up of the value
    // after 0.5 s, while the number is still visible.
    holder->runAction(eng::Spawn::create(
        eng::Sequence::create(holderStep, eng::RemoveSelf::create(), nullptr),
        eng::Sequence::create(eng::DelayTime::create(0.5f),
                              eng::CallFunc::create([this, target, state]() { afterValue(target, state); }), nullptr),
        nullptr));
    if (number != nullptr) {
        for (int i = 0; i < number->getLetterCount(); ++i) {
            eng::Sprite* letter = number->getLetter(i);
            if (letter == nullptr) {
                continue;
            }
            // Each letter gets its own clone of the pattern and starts 0.035 s after the one
            // before, so the fourth begins at 0.105 s and the number moves as a wave.
            letter->runAction(eng::Sequence::create(eng::DelayTime::create(0.035f * static_cast<float>(i)),
                                                    letterStep->clone(), eng::RemoveSelf::create(), nullptr));
        }
    }

    // Everything but healing makes the card react, a miss and an empty text included.
    if (state.getType() != DRAW_TEXT_TYPE_RECOVERY) {
        target->damageAnime(critical);
    }
    // The square the card is thrown to, or 0 when it stays. The particle is only decoration, so
    // its result is not looked at and it has no follow-up.
    const int blowTo = state.getTargetLog() != nullptr ? state.getTargetLog()->getMassNoAfterBodyBlow() : 0;
    if (blowTo > 0) {
        playParticleEffect(kBlowHitParticle, "", position, eng::Vec2::ZERO, nullptr);
        target->blowAway(blowTo);
    }
    // Leaves only after the follow-up has been scheduled and the card has reacted; a value without
    // text lacks just the sound and the shake.
    if (state.getText().empty()) {
        return;
    }
    if (state.getType() == DRAW_TEXT_TYPE_RECOVERY) {
        corvane::CommonSoundManager::getInstance()->playSe("se/item_get01", true);
    } else {
        corvane::CommonSoundManager::getInstance()->playSe(
            target->getSideType() == QuestCardSprite::SIDE_TYPE_SELF ? "se/damage" : "se/enemy_damage", true);
    }
    if (state.getType() != DRAW_TEXT_TYPE_RECOVERY && state.isPresented()) {
        shakeScreen();
    }
}

// Shakes the layer's parent, so the layer and everything on it move together and positions within
// the layer stay valid. The moves are absolute and end at the zero vector, which is therefore
// taken as the parent's place at rest.
void QuestAnimationModel::shakeScreen()
{
    eng::Node* screen = m_layer != nullptr ? m_layer->getParent() : nullptr;
    if (screen == nullptr) {
        return;
    }
    // A quarter of a second split over five offsets; the move back to rest adds a sixth step, 0.3
    // s in all.
    const float stepTime = 0.25f / 5.0f;
    // At least 2, so that half of it is never 0.
    const int boundX = std::max((corvane::ProbUtils::getRandNum() + 2) % 1000, 2);
    const int boundY = std::max((corvane::ProbUtils::getRandNum() + 2) % 1000, 2);
    static const int kSigns[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    const int corner = corvane::ProbUtils::getRandNum() % 4;
    float signX = static_cast<float>(kSigns[corner][0]);
    float signY = static_cast<float>(kSigns[corner][1]);
    eng::Vec2 offsets[5];
    // Each offset lies between 3 and just under 8 units and the signs flip from one to the next,
    // which gives the back and forth. With boundX at 500 and a random number of 775, x is (777 %
    // 250 + 300) * 0.01 = 3.27.
    for (eng::Vec2& offset : offsets) {
        offset.x = static_cast<float>((corvane::ProbUtils::getRandNum() + 2) % (boundX / 2) + 300) * signX * 0.01f;
        offset.y = static_cast<float>((corvane::ProbUtils::getRandNum() + 2) % (boundY / 2) + 300) * signY * 0.01f;
        signX = -signX;
        signY = -signY;
    }
    // Ends a shake still under way, so that two of them don't pull at the same node. As the moves
    // are absolute, the new one can start from wherever the old one stopped.
    screen->stopActionByTag(SHAKE_ACTION_TAG);
    eng::Action* shake = eng::Sequence::createWithVector({
        eng::MoveTo::create(stepTime, offsets[4]),
        eng::MoveTo::create(stepTime, offsets[3]),
        eng::MoveTo::create(stepTime, offsets[2]),
        eng::MoveTo::create(stepTime, offsets[1]),
        eng::MoveTo::create(stepTime, offsets[0]),
        eng::MoveTo::create(stepTime, eng::Vec2::ZERO),
    });
    shake->setTag(SHAKE_ACTION_TAG);
    screen->runAction(shake);
}

// Does what follows a value: gold, treasure box, status effects, HP bar and possible removal of
// the card. It counts the value as finished unless a status effect takes over that duty.
void QuestAnimationModel::afterValue(QuestCardSprite* target, const DrawValueState& state)
{
    TargetCharacterLog* targetLog = state.getTargetLog();
    if (targetLog == nullptr) {
        countValueFinished();
        target->updateDisplayStatus(state.getRemoveFlag());
        return;
    }
    updateDropGold(targetLog->getDropGold());
    popDropItem(target->getPosition(), targetLog);
    // True means that the last status effect will count the value when it ends. Counting here as
    // well would let the play finish too early.
    if (!playBuffEffect(target, target->getPosition(), targetLog)) {
        countValueFinished();
    }
    target->updateDisplayStatus(state.getRemoveFlag());
}

// --- effects ------------------------------------------------------------------------------

void QuestAnimationModel::showAttackStartEffect(ActionCharacterLog* log, QuestCardSprite* attacker,
                                                QuestCardSprite* target, const DrawValueState& state)
{
    // First of three stages, played at the attacker, or at the target when the attacker has no
    // card. It hands on to showFromToEffect through next, either at the end of the effect or after
    // the fallback's 0.25 s.
    const eng::Vec2 from = attacker != nullptr ? attacker->getPosition() : target->getPosition();
    eng::FiniteTimeAction* next = eng::CallFunc::create(
        [this, log, attacker, target, state]() { showFromToEffect(log, attacker, target, state); });
    const int kind = log->getSkillPlistType1();
    bool played = false;
    if (kind == 3) {
        played = playSsbpEffect(log->getSkillPlistFile1(), log->getSkillPlistDir1(), log->getSePath1(), from,
                                eng::Vec2::ZERO, next);
    } else {
        const std::string path = getConnectFilePath(kind, log->getSkillPlistDir1(), log->getSkillPlistFile1());
        if (checkLinkPath(path)) {
            if (kind == 1) {
                played = playParticleEffect(path, log->getSePath1(), from, eng::Vec2::ZERO, next);
            } else if (kind == 2) {
                // This kind of effect never runs next, so played stays false on purpose and the
                // fallback below moves the chain on while the effect plays.
                playSpriteEffect(path, log->getSkillPlistFile1(), log->getSePath1(), from, eng::Vec2::ZERO, next);
            }
        }
    }
    if (!played) {
        runFallback(0.25f, next);
    }
}

// Second stage: the effect that goes from attacker to target. Both positions are fixed now, before
// the start delay, and the hit is shown at the same spot the travel aimed at. When the cards are
// the same, from and to are equal and the effect just stays there.
void QuestAnimationModel::showFromToEffect(ActionCharacterLog* log, QuestCardSprite* attacker, QuestCardSprite* target,
                                           const DrawValueState& state)
{
    const eng::Vec2 to = target->getPosition();
    const eng::Vec2 from = attacker != nullptr ? attacker->getPosition() : to;
    auto travel = [this, log, target, state, from, to]() {
        eng::FiniteTimeAction* next = eng::CallFunc::create([this, log, target, state, to]() {
            showHitEffect(log->getSkillPlistType3(), log->getSkillPlistDir3(), log->getSkillPlistFile3(),
                          log->getSePath3(), to, target, state);
        });
        const int kind = log->getSkillPlistType2();
        bool played = false;
        if (kind == 3) {
            played =
                playSsbpEffect(log->getSkillPlistFile2(), log->getSkillPlistDir2(), log->getSePath2(), from, to, next);
        } else {
            const std::string path = getConnectFilePath(kind, log->getSkillPlistDir2(), log->getSkillPlistFile2());
            if (checkLinkPath(path)) {
                if (kind == 1) {
                    played = playParticleEffect(path, log->getSePath2(), from, to, next);
                } else if (kind == 2) {
                    playSpriteEffect(path, log->getSkillPlistFile2(), log->getSePath2(), from, to, next);
                }
            }
        }
        if (!played) {
            runFallback(0.25f, next);
        }
    };
    if (m_layer != nullptr) {
        m_layer->runAction(eng::Sequence::create(eng::DelayTime::create(state.getStartDelayTime()),
                                                 eng::CallFunc::create(travel), nullptr));
    }
}

// Last stage, and for position types 1 and 3 the only one. The number always follows: from the
// effect's end if one takes next, otherwise after 0.2 s. A missing effect file thus costs the
// picture but not the value.
void QuestAnimationModel::showHitEffect(int kind, const std::string& directory, const std::string& file,
                                        const std::string& sound, const eng::Vec2& position, QuestCardSprite* target,
                                        const DrawValueState& state)
{
    eng::FiniteTimeAction* next = eng::CallFunc::create([this, target, state]() { drawDamage(target, state); });
    bool played = false;
    if (kind == 3) {
        played = playSsbpEffect(directory, file, sound, position, eng::Vec2::ZERO, next);
    } else {
        const std::string path = getConnectFilePath(kind, directory, file);
        if (checkLinkPath(path)) {
            if (kind == 1) {
                played = playParticleEffect(path, sound, position, eng::Vec2::ZERO, next);
            } else if (kind == 2) {
                playSpriteEffect(path, file, sound, position, eng::Vec2::ZERO, next);
            }
        }
    }
    if (!played) {
        runFallback(0.2f, next);
    }
}

// Directory and file are joined without a separator, so the directory has to bring its own slash:
// "fx/" and "hit" give "fx/hit.plist" for kind 1. Other kinds have no single file to check, and
// the caller falls back.
std::string QuestAnimationModel::getConnectFilePath(int kind, const std::string& directory, const std::string& file)
{
    eng::log("ファイル名合体[%d][%s][%s]", kind, directory.c_str(), file.c_str());
    if (kind == 1) {
        return directory + file + ".plist";
    }
    if (kind == 2) {
        return directory + file + ".ExportJson";
    }
    return "";
}

bool QuestAnimationModel::checkLinkPath(const std::string& path)
{
    return VelkarisEffectUtils::isEffectFileExists(path);
}

// Plays a particle file at a position, or moves it to moveTarget when that is not the zero vector;
// a travel to exactly (0, 0) can't be expressed. True means the particle runs next itself. False
// means next was not used, and the caller has to see to it.
bool QuestAnimationModel::playParticleEffect(const std::string& path, const std::string& sound,
                                             const eng::Vec2& position, const eng::Vec2& moveTarget,
                                             eng::FiniteTimeAction* next)
{
    if (!checkLinkPath(path)) {
        return false;
    }
    fx::ParticleSystemQuad* particle = fx::ParticleSystemQuad::create(path);
    if (particle == nullptr) {
        return false;
    }
    particle->setPosition(position);
    const float duration = particle->getDuration();
    // The longest time a single particle can live. Added to the emission time, it lets the last
    // ones die out: 0.5 s of emission with a life of 1 s and a variance of 0.25 s makes 1.75 s.
    const float life = particle->getLife() + particle->getLifeVar();
    eng::FiniteTimeAction* timing = nullptr;
    if (moveTarget != eng::Vec2::ZERO) {
        // A travelling effect ends on arrival after 0.15 s, whatever its own length, so an endless
        // emitter is fine here.
        timing = QuestPlaybackUtils::sequenceOf(eng::MoveTo::create(0.15f, moveTarget), next);
    } else if (duration <= 0.0f) {
        // An endless emitter that stays in place would never end its step.
        return false;
    } else {
        timing = QuestPlaybackUtils::sequenceOf(eng::DelayTime::create(duration + life), next);
    }
    // next stands inside timing and so runs before the remover, which would otherwise end the
    // sequence first.
    particle->runAction(
        eng::Sequence::create(playSound(SOUND_TYPE_SE, sound), timing, eng::RemoveSelf::create(), nullptr));
    if (m_layer != nullptr) {
        m_layer->addChild(particle, 30);
    }
    return true;
}

// Plays an armature file. The follow-up is not run from here: callers let runFallback do that
// after a fixed time, so the animation's length has no influence on when the hit comes.
bool QuestAnimationModel::playSpriteEffect(const std::string& path, const std::string& name, const std::string& sound,
                                           const eng::Vec2& position, const eng::Vec2& moveTarget,
                                           eng::FiniteTimeAction* /*next*/)
{
    eng::log("filePathName(%s), fileName(%s)", path.c_str(), name.c_str());
    if (!checkLinkPath(path)) {
        return false;
    }
    eng::log("filePathName(%s), fileName(%s)", path.c_str(), name.c_str());
    // The file has to be registered before an armature can be created from it by name.
    fx::ArmatureDataManager::getInstance()->addArmatureFileInfo(path);
    fx::Armature* armature = fx::Armature::create(name);
    if (armature == nullptr) {
        return false;
    }
    armature->getAnimation()->playWithIndex(0);
    armature->setPosition(position);
    armature->getAnimation()->setMovementEventCallFunc([](fx::Armature* played, fx::MovementEventType type,
                                                          const std::string&) {
        // Any event but the start counts as the end, so a looping animation goes after its first
        // round. The removal is a new action on the armature and comes 0.2 s later.
        if (type != fx::MovementEventType::START) {
            played->runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::RemoveSelf::create(), nullptr));
        }
    });
    armature->runAction(QuestPlaybackUtils::sequenceOf(
        playSound(SOUND_TYPE_SE, sound),
        moveTarget != eng::Vec2::ZERO ? eng::MoveTo::create(0.15f, moveTarget) : nullptr));
    if (m_layer != nullptr) {
        m_layer->addChild(armature, 30);
    }
    return true;
}

// Plays an animation whose end, and not a fixed time, triggers next. The player's actions are held
// back until playSsbpEffectEndFunc resumes them. False means that no player could be made and next
// is still the caller's to run.
bool QuestAnimationModel::playSsbpEffect(const std::string& effectFile, const std::string& animation,
                                         const std::string& sound, const eng::Vec2& position,
                                         const eng::Vec2& moveTarget, eng::FiniteTimeAction* next)
{
    eng::log("createSsPlayer(%s), play(%s)", effectFile.c_str(), animation.c_str());
    fx::Player* player = VelkarisEffectUtils::createEffectPlayer(effectFile);
    if (player == nullptr) {
        return false;
    }
    eng::Node* holder = eng::Node::create();
    holder->setPosition(position);
    if (m_layer != nullptr) {
        m_layer->addChild(holder, 30);
    }
    holder->addChild(player);
    player->setPlayEndCallback([this](fx::Player* ended) { playSsbpEffectEndFunc(ended); });
    player->play(animation, 1, 0);
    // The holder carries the slot's sound and the travel's move, but it is
    // held from the start: these effects play in place, with only the sounds
    // of their own user data.
    holder->runAction(QuestPlaybackUtils::sequenceOf(
        playSound(SOUND_TYPE_SE, sound),
        moveTarget != eng::Vec2::ZERO ? eng::MoveTo::create(0.15f, moveTarget) : nullptr));
    holder->pause();
    // The next step waits for the animation's end, which resumes the player.
    player->runAction(QuestPlaybackUtils::sequenceOf(next, eng::RemoveSelf::create()));
    player->pause();
    return true;
}

// Releases the actions that playSsbpEffect put on the player and held: the next step, then the
// player's removal.
void QuestAnimationModel::playSsbpEffectEndFunc(fx::Player* player) { player->resume(); }

void QuestAnimationModel::effectSequencesFinished() {}

// --- timed effects and drops --------------------------------------------------------------

bool QuestAnimationModel::playBuffEffect(QuestCardSprite* card, const eng::Vec2& position,
                                         TargetCharacterLog* targetLog)
{
    // Plays a target's status effects one after another, beginning with the first that can be
    // opened. Each start frame is the end of the effect before: lengths of 30, 20 and 25 frames
    // give starts at 0, 30 and 50. Returns true if at least one opened, and exactly one of them is
    // then responsible for counting the value. No effects, or none that opens, gives false and
    // leaves the counting to afterValue.
    VarEffectStartSkillLogSummary* effects = targetLog->getVarEffectStartSkillLogSummary();
    const int count = effects != nullptr ? effects->getVarEffectStartSkillLogListCount() : 0;
    if (count == 0) {
        return false;
    }
    bool first = true;
    bool last = false;
    int start = 0;
    sBuffPlayTimer* lastOpened = nullptr;
    fx::Player* playingAtOnce = nullptr;
    for (int i = 0; i < count; ++i) {
        VarEffectStartSkillLog* effect = effects->getVarEffectStartSkillLog(i);
        last = i == count - 1;
        const bool opensFirst = first;
        // Cleared before each call, so that afterwards it tells whether this very effect started a
        // player at once.
        m_firstBuffPlayer = nullptr;
        const int end = updateBuffState(card, effect, position, start, first, false, last);
        if (end < 0) {
            last = true;
        } else {
            // A later effect starts at least one frame on: a timer of 0
            // frames is never started.
            start = std::max(end, 1);
            // Only an effect that opened ends the search for the first. If the first record fails,
            // the second plays at once in its place, still from frame 0.
            first = false;
            // The timers are held through unique_ptr, so this pointer stays good when the vector
            // grows.
            lastOpened = m_buffPlayTimers.back().get();
            playingAtOnce = opensFirst ? m_firstBuffPlayer : nullptr;
        }
        // The sounds are all asked for now, not when their timers start, and also for an effect
        // that could not be opened.
        corvane::CommonSoundManager::getInstance()->playSe(effect->getVarEffectSePath(), true);
    }
    m_firstBuffPlayer = nullptr;
    if (lastOpened != nullptr && !lastOpened->last) {
        // The last effects could not be opened: the last one that could
        // counts the value instead, or nothing ever would.
        lastOpened->last = true;
        // The only effect that opened is already playing, with a callback that merely removes it.
        // Its timer has 0 frames and is never looked at again, so the mark alone would do nothing
        // and the callback has to be exchanged.
        if (playingAtOnce != nullptr) {
            playingAtOnce->setPlayEndCallback([this](fx::Player* ended) { SSCallbackBuffEndFunc(ended); });
        }
    }
    return lastOpened != nullptr;
}

// Opens one effect, notes a timer for it and returns the frame at which it ends, or -1 if no
// player could be made. In that case neither a timer nor an icon is added. Otherwise the card's
// status icon changes at once, even for an effect that plays later.
int QuestAnimationModel::updateBuffState(QuestCardSprite* card, VarEffectStartSkillLog* effectLog,
                                         const eng::Vec2& position, int startFrame, bool first, bool hideIcon,
                                         bool last)
{
    // The record's names are the other way round: the "anime" field holds
    // the effect file, the "file" field the animation.
    const std::string file = effectLog->getSkillSsbsAnimeName();
    const std::string animation = effectLog->getSkillSsbsFileName();
    fx::Player* player = VelkarisEffectUtils::createEffectPlayer(file);
    if (player == nullptr) {
        return -1;
    }
    player->play(animation, 1, 0);
    player->pauseAnimation();
    const eng::Vec2 where = position + eng::Vec2(55.0f, 60.0f);
    m_buffPlayTimers.push_back(std::make_unique<sBuffPlayTimer>(startFrame, file, animation, where, last));
    player->setPosition(where);
    // The first effect plays right away with the player made here. Its timer keeps the start frame
    // 0, which updateBuffPlayTimer passes over, so it is not played a second time.
    if (first) {
        m_firstBuffPlayer = player;
        if (last) {
            player->setPlayEndCallback([this](fx::Player* ended) { SSCallbackBuffEndFunc(ended); });
        } else {
            player->setPlayEndCallback([this](fx::Player* ended) { SSCallbackFunc(ended); });
        }
        if (m_layer != nullptr) {
            m_layer->addChild(player, 30);
        }
        player->resumeAnimation();
    }
    // A later effect's player only gives its length here; its timer starts
    // the one that plays.
    const int end = startFrame + player->getMaxFrame();
    card->updateStateIcon(effectLog->getVarEffectKindType(), effectLog->getVarEffectStatus(), !hideIcon);
    return end;
}

// Counts the waiting effects down by one per call and starts those that are due. The time step is
// not used: one call stands for one frame of an effect, so the method has to be called once a
// frame.
void QuestAnimationModel::updateBuffPlayTimer(float /*dt*/)
{
    for (const std::unique_ptr<sBuffPlayTimer>& timer : m_buffPlayTimers) {
        if (timer->frames <= 0) {
            continue;
        }
        // A timer of 30 is lowered by 29 calls and starts on the 30th. Zero marks the effect
        // already playing and -1 one that was started, and both are skipped above.
        if (timer->frames > 1) {
            --timer->frames;
            continue;
        }
        // Marked as started before the player is made, so that a failure is not tried again on
        // each later frame.
        timer->frames = -1;
        fx::Player* player = VelkarisEffectUtils::createEffectPlayer(timer->effectFile);
        if (player == nullptr) {
            // No player means no end callback. If this was the effect that should count the value,
            // it is counted here, or the play would never finish.
            if (timer->last) {
                countValueFinished();
            }
            continue;
        }
        if (timer->last) {
            player->setPlayEndCallback([this](fx::Player* ended) { SSCallbackBuffEndFunc(ended); });
        } else {
            player->setPlayEndCallback([this](fx::Player* ended) { SSCallbackFunc(ended); });
        }
        player->play(timer->animation, 1, 0);
        player->setPosition(timer->position);
        if (m_layer != nullptr) {
            m_layer->addChild(player, 30);
        }
    }
}

void QuestAnimationModel::SSCallbackFunc(fx::Player* player) { player->removeFromParent(); }

// End of the last effect of a value: besides the removal it makes the count that afterValue left
// open.
void QuestAnimationModel::SSCallbackBuffEndFunc(fx::Player* player)
{
    player->removeFromParent();
    countValueFinished();
}

// Lets a treasure box jump out of the card and fly to its icon on the battle screen. Returns false
// for a status outside 1 to 3, which means no drop. While the box is in m_dropItems the play is
// not finished.
bool QuestAnimationModel::popDropItem(const eng::Vec2& position, TargetCharacterLog* targetLog)
{
    const int status = targetLog->getDropItemStatus();
    if (status < 1 || status > 3) {
        return false;
    }
    QuestBattleModelDelegate* delegate = getDelegate();
    const eng::Vec2 target = delegate != nullptr ? delegate->getDropItemIconLocation(status) : eng::Vec2::ZERO;

    VelkarisSprite* icon = QuestPlaybackUtils::createSprite(dropIconTexture(status));
    icon->setPosition(position);
    icon->setRotation(40.0f);
    icon->setOpacity(0);
    if (m_layer != nullptr) {
        m_layer->addChild(icon, 29);
    }
    // The list keeps its own reference, so the pointer stays good even if the layer goes away in
    // mid-flight; forgetGivenUpDrops can then still ask the box whether it runs.
    icon->retain();
    m_dropItems.emplace_back(icon, 1, status, 1, target);

    // The angle from the top of the jump, 40 above the card, to the icon, turned from radians into
    // degrees.
    const float angle = eng::Vec2::angle(position + eng::Vec2(0.0f, 40.0f), target) * 180.0f / 3.14159265358979f;
    corvane::CommonSoundManager::getInstance()->playSe("se/choice", true);
    // The box rises for 0.5 s, turns for 0.2 s and flies for 0.35 s, so it lands at 1.05 s, and
    // the drop is reported then. It swells and fades for another 0.75 s, so its entry holds the
    // play open for 1.8 s.
    icon->runAction(eng::Spawn::create(
        eng::FadeIn::create(0.15f),
        eng::Sequence::createWithVector({
            eng::EaseBackOut::create(eng::Spawn::create(eng::MoveBy::create(0.5f, eng::Vec2(0.0f, 40.0f)),
                                                        eng::RotateTo::create(0.5f, 0.0f), nullptr)),
            eng::RotateTo::create(0.2f, angle),
            eng::EaseQuarticActionIn::create(
                eng::Spawn::create(eng::MoveTo::create(0.35f, target), eng::RotateTo::create(0.35f, 0.0f), nullptr)),
            eng::CallFunc::create([this, icon, status]() {
                corvane::CommonSoundManager::getInstance()->playSe("se/item_get01", true);
                icon->setBlendFunc(eng::BlendFunc::ADDITIVE);
                updateDropItemStatus(1, status, 1);
            }),
            eng::Spawn::create(eng::ScaleTo::create(0.75f, 2.5f), eng::FadeOut::create(0.75f), nullptr),
            eng::CallFunc::create([this, icon]() {
                // Its own entry: an init in between may have forgotten it.
                for (auto item = m_dropItems.begin(); item != m_dropItems.end(); ++item) {
                    if (item->sprite == icon) {
                        m_dropItems.erase(item);
                        icon->release();
                        break;
                    }
                }
            }),
            eng::RemoveSelf::create(),
        }),
        nullptr));
    playParticleEffect(dropBurstParticle(status), "", position, eng::Vec2::ZERO, nullptr);
    return true;
}

// Passes a drop on to the battle screen: kind 1 is an item of the given type, any other kind is
// gold, where only the amount counts. Type 0 or a missing delegate reports nothing.
void QuestAnimationModel::updateDropItemStatus(int kind, int type, int count)
{
    QuestBattleModelDelegate* delegate = getDelegate();
    if (type == 0 || delegate == nullptr) {
        return;
    }
    if (kind == 1) {
        delegate->onDropItem(type, count);
    } else {
        delegate->onDropGold(count);
    }
}

// Called for each value that has a log, with an amount of 0 as well; the delegate has to cope with
// that.
void QuestAnimationModel::updateDropGold(int gold)
{
    QuestBattleModelDelegate* delegate = getDelegate();
    if (delegate != nullptr) {
        delegate->onDropGold(gold);
    }
}

bool QuestAnimationModel::playGetDrapItemAnime() { return false; }

void QuestAnimationModel::testEffect() {}

} // namespace velkaris
