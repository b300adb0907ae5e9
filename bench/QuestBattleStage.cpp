#include "QuestBattleStage.h"

#include "AnswerTexts.h"

#include "api/SingletonUserCache.h"
#include "api/requests/HttpJsonNewQuestDeck.h"
#include "api/requests/HttpJsonNewQuestEnemy.h"
#include "battle/model/QuestBattleModel.h"
#include "battle/model/QuestCardModel.h"
#include "battle/model/QuestCardSprite.h"
#include "battle/model/QuestMassNormalModel.h"
#include "battle/model/QuestNormalBattleInputDto.h"
#include "battle/model/QuestWaveModel.h"
#include "battle/scene/QuestNormalBattleScene.h"
#include "battle/script/LuaBattleManager.h"
#include "battle/script/LuaConnectionManager.h"
#include "common/store/CommonConfigManager.h"
#include "common/store/CommonSettingManager.h"
#include "common/store/SingletonCommonCache.h"
#include "common/ui/CommonAnimationManager.h"
#include "common/ui/CommonSoundManager.h"
#include "flow/VelkarisGameSceneFlow.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/base/Trace.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/files/KeyValueStore.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/scheduling/Clock.h"
#include "platform/engine/scheduling/MainThreadQueue.h"
#include "platform/http/HttpClient.h"
#include "platform/java/JavaVirtualMachine.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Helper.h"
#include "platform/ui/Widget.h"
#include "store/QuestInfoSettingManager.h"
#include "store/S2logModel.h"
#include "story/StoryScene.h"
#include "ui/VelkarisSceneFunction.h"

#include <picojson.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <thread>

namespace {

using velkaris::QuestCardSprite;
using velkaris::QuestNormalBattleScene;
using velkaris::QuestWaveModel;

// The time step handed to the main loop, whatever the frame really took, so the battle's course
// doesn't depend on the speed of the machine.
const double kFrameSeconds = 1.0 / 60.0;
const int kQuestId = 1;
// Frames of 0.1 s between looks at the battle: far more than two waves take.
const int kMaxSteps = 4000;
// The 41st turn ends the battle as a failure, so a battle that can't be won stops long before the
// step limit.
const int kMaxTurns = 40;

// Every skill class the answers name, in their order, as the preparation
// screen collects them.
std::vector<std::string> skillClassesOf(const std::vector<std::string>& answers)
{
    // Names are kept as often as they occur: two cards with the same skill class give it twice.
    std::vector<std::string> names;
    for (const std::string& answer : answers) {
        picojson::value rows;
        // picojson returns its error text from parse, empty on success. An answer that doesn't
        // parse or isn't an array adds no names and is passed over without a word.
        if (!picojson::parse(rows, answer).empty() || !rows.is<picojson::array>()) {
            continue;
        }
        for (const picojson::value& row : rows.get<picojson::array>()) {
            if (!row.get("skill_key").is<picojson::array>()) {
                continue;
            }
            for (const picojson::value& skill : row.get("skill_key").get<picojson::array>()) {
                const std::string name = skill.get("skill_class").to_str();
                // The type is checked as well as the text, because to_str turns any value into a
                // string: a null would come out as "null" and be taken for a class name.
                if (skill.get("skill_class").is<std::string>() && !name.empty()) {
                    names.push_back(name);
                }
            }
        }
    }
    return names;
}

// Finds the screen of the given type among the direct children of the running scene; deeper nodes
// aren't searched. Null means there is no running scene or it holds no such screen, which
// playToWin uses to tell the battle from the story after it.
template <class Screen>
Screen* screenOf()
{
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    if (running == nullptr) {
        return nullptr;
    }
    for (eng::Node* child : running->getChildren()) {
        if (auto* screen = dynamic_cast<Screen*>(child)) {
            return screen;
        }
    }
    return nullptr;
}

// Every transfer on the wire is waited for (the wait is no CPU time of the
// game's), so that each answer of the stand-in is delivered in the frame
// after its request: played twice, a battle is the same battle.
void waitOnTheWire()
{
    const eng::HttpClient* client = eng::HttpClient::getInstance();
    // A transfer that hangs holds the frame up for at most five seconds; after that the frame runs
    // without the answer and the battle may differ from an earlier play.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (client->getUnarrivedCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

} // namespace

QuestBattleStage* QuestBattleStage::getInstance()
{
    static QuestBattleStage instance;
    return &instance;
}

QuestBattleStage::QuestBattleStage() = default;

// m_begun is set only once both the server runs and the folder exists, so a begin that failed
// earlier leaves nothing to undo here.
QuestBattleStage::~QuestBattleStage()
{
    if (m_begun) {
        m_server.stop();
        eng::FileUtils::getInstance()->removeDirectory(m_writablePath);
    }
}

// CPU time of the calling thread alone: sleeping and the work of other threads don't count. Two
// readings must come from the same thread for their difference to mean anything. For example, 2 s
// and 500 ns read as 2000000500.
double QuestBattleStage::threadCpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

// Monotonic, so a change of the system's date can't make a measured span negative.
double QuestBattleStage::wallNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

bool QuestBattleStage::begin(std::string* reason)
{
    // The set-up is done once per process; later battles come straight through. After a failure
    // m_begun is still false, so the next call tries again from the top.
    if (m_begun) {
        return true;
    }
    // The Java side is up before any screen, as on the phone (the battle's
    // records ask it for the device's details).
    if (eng::JavaVirtualMachine::getInstance()->getEnv() == nullptr) {
        *reason = "the Java side's VM did not start";
        return false;
    }

    // The battle screen hands its end to the flow, as after the app-init hook.
    if (velkaris::VelkarisSceneFlow::getInstance() == nullptr) {
        velkaris::VelkarisSceneFlow::setInstance(velkaris::VelkarisGameSceneFlow::getInstance());
    }

    m_deck = AnswerTexts::serverDocument("api/newquest/deck.json");
    m_enemies = {AnswerTexts::serverDocument("api/newquest/enemy/enemy_id/12500000.json"),
                 AnswerTexts::serverDocument("api/newquest/enemy/enemy_id/13200000.json")};
    if (m_deck.empty() || m_enemies[0].empty() || m_enemies[1].empty()) {
        *reason = "the stand-in's deck or enemy answers of quest 1 are missing";
        return false;
    }
    std::vector<std::string> answers = m_enemies;
    // The deck goes in front, so the class names come out in the order deck, first wave, second
    // wave.
    answers.insert(answers.begin(), m_deck);
    m_skillClasses = skillClassesOf(answers);

    m_server.setDataDir(AnswerTexts::sourceDir() + "/tools/gameserver/data");
    std::string error;
    if (!m_server.start(0, &error)) {
        *reason = "the game-server stand-in did not start: " + error;
        return false;
    }
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char folder[] = "/tmp/velkaris-bench-battle-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        // m_begun isn't set yet, so the destructor wouldn't stop the server; it has to be stopped
        // here.
        m_server.stop();
        *reason = "no temporary folder";
        return false;
    }
    m_begun = true;
    m_writablePath = std::string(folder) + "/";
    eng::FileUtils::getInstance()->setWritablePath(m_writablePath);
    eng::KeyValueStore::purgeInstance();
    settings::Settings* appSettings = settings::Settings::getInstance();
    // The addresses are asked of the server only now that it has started; the settings and the
    // game's configuration must both point at it before a battle sends its first request.
    appSettings->setGameServerRoot(m_server.getRootUrl(), &error);
    appSettings->setMediaHostRoot(m_server.getMediaRootUrl(), &error);
    corvane::CommonConfigManager* config = corvane::CommonConfigManager::getInstance();
    config->setUserAgentAppName("velkaris");
    config->setAppVersion("1.0.0");
    config->setWebApiRootUrl(m_server.getRootUrl());
    config->setMediaRootUrl(m_server.getMediaRootUrl());
    config->setBakMediaRootUrl(m_server.getRootUrl() + "static/img/");
    corvane::CommonSettingManager::getInstance()->setDictionary(nullptr);
    corvane::SingletonCommonCache::getInstance()->init();
    velkaris::SingletonUserCache::getInstance()->init();

    // The screens' stage, once: later battles find what the earlier left.
    eng::Director* director = eng::Director::getInstance();
    director->reset();
    if (!director->isAnimationRunning()) {
        director->startAnimation();
    }
    director->setDesignResolutionSize(640.0f, 1136.0f, eng::ResolutionPolicy::EXACT_FIT);
    eng::FileUtils::getInstance()->setResourceRoot(AnswerTexts::sourceDir() + "/Resources/");
    eng::InputDriver::getInstance()->reset();
    eng::AudioEngine::getInstance()->reset();
    corvane::CommonSoundManager::getInstance()->setExtension();
    corvane::CommonAnimationManager::getInstance()->init(false);
    velkaris::QuestInfoSettingManager::getInstance()->init(
        "[{\"quest_id\": \"1\", \"quest_name\": \"森の入口\", \"mission_id\": \"1\", \"quest_type\": \"1\", "
        "\"before_battle_voice_type\": \"1\", \"quest_bg\": \"1\"}]");
    director->runWithScene(eng::Scene::create());
    // Runs the empty scene once. play sets its hooks only after begin, so this frame isn't
    // reported.
    frame();
    return true;
}

bool QuestBattleStage::open(std::string* reason)
{
    // What a battle leaves in the run's log and trace is the host's record,
    // not the battle's memory.
    eng::Log::getInstance()->clear();
    eng::Trace::getInstance()->clear();
    // Each battle from the same instant: the game seeds its random numbers
    // from the clock, and two plays must be the same battle.
    eng::Clock::getInstance()->reset();
    srand48(7);
    // The battle scripts where the download puts them.
    eng::FileUtils::getInstance()->setSearchPaths(
        {AnswerTexts::sourceDir() + "/tools/gameserver/data/media/ios_velka/"});
    velkaris::LuaConnectionManager* scripts = velkaris::LuaConnectionManager::getInstance();
    scripts->init();
    // loadLua answers with the name of the script that failed, or an empty string when all of them
    // loaded.
    const std::string failed = scripts->loadLua(m_skillClasses);
    if (!failed.empty()) {
        *reason = "the battle script " + failed + " did not load";
        return false;
    }
    // The state is handed out after loading and before any battle object exists, so what the hook
    // wraps is in place before the scripts' first call from this battle.
    if (m_hooks.scriptsLoaded) {
        m_hooks.scriptsLoaded(scripts->getLuaState());
    }

    // From here on release has something to take down; the stage owns this object and deletes it
    // there.
    m_input = new velkaris::QuestNormalBattleInputDto();
    m_input->setIsTutorialFlag(false);
    m_input->setQuestBg("1");
    m_input->setMapId(1);
    m_input->setMissionId(4);
    m_input->setBattleId("b-77");
    m_input->setQuestId(kQuestId);
    m_input->setFriendUserId("-1");
    m_input->setDeckId("d1");
    // The input owns its answers.
    auto* deckAnswer = new velkaris::HttpDataNewQuestDeckArrayResponse();
    deckAnswer->init(m_deck);
    m_input->setQuestDeckArray(deckAnswer);
    std::vector<velkaris::HttpDataNewQuestEnemyArrayResponse*> enemyAnswers;
    for (const std::string& wave : m_enemies) {
        auto* enemyAnswer = new velkaris::HttpDataNewQuestEnemyArrayResponse();
        enemyAnswer->init(wave);
        enemyAnswers.push_back(enemyAnswer);
    }
    m_input->setQuestEnemyArrayList(enemyAnswers);

    m_battle = velkaris::QuestBattleModel::create();
    // The stage's own reference, given back in release. It keeps the model alive for playToWin,
    // which reads the current wave from it at every step.
    m_battle->retain();
    m_battle->setQuestId(kQuestId);
    m_battle->setMapId(1);
    m_battle->setMissionId(4);
    // Waves are numbered from 1 and only the last one is marked so. With two answers, i = 0 gives
    // wave 1, not last (1 is not 2), and i = 1 gives wave 2, last.
    for (std::size_t i = 0; i < m_enemies.size(); ++i) {
        QuestWaveModel* wave = QuestWaveModel::create();
        wave->setWaveNo(static_cast<int>(i) + 1);
        wave->setLastWave(i + 1 == m_enemies.size());
        wave->setBgmPath("bgm/battle");
        wave->setTutorialFlag(false);
        wave->setQuestBattleModelDelegate(m_battle);
        m_battle->addQuestWaveModel(wave);
    }

    // As the preparation does before it hands the battle over, and the
    // screen flow when it takes it (the stage keeps the battle itself).
    struct Screen : velkaris::VelkarisSceneFunction {
    };
    QuestNormalBattleScene::preloadResources(Screen().getBattleBgImagePath(m_input->getQuestBg()));
    velkaris::S2logModel::holdCarrierName();
    // The battle screen is made in the frame that opens it.
    const double start = threadCpuNanoseconds();
    const double wallStart = wallNanoseconds();
    eng::Director::getInstance()->pushScene(
        QuestNormalBattleScene::createScene(&m_webView, m_input, m_battle, false, false));
    // Building the scene happens outside the main loop, so its cost is put aside here and the
    // frame below adds it to its own. The hook sees one long opening frame, as a player would.
    m_inputNanoseconds = threadCpuNanoseconds() - start;
    m_inputWallNanoseconds = wallNanoseconds() - wallStart;
    frame();
    if (screenOf<QuestNormalBattleScene>() == nullptr) {
        *reason = "the battle screen did not open";
        return false;
    }
    return true;
}

bool QuestBattleStage::play(const Hooks& hooks, std::string* reason)
{
    // Reset ahead of begin, so that a failed set-up doesn't leave the turn count of the battle
    // before.
    m_turns = 0;
    if (!begin(reason)) {
        return false;
    }
    m_hooks = hooks;
    // The && keeps playToWin from running on a battle that didn't open. release follows in either
    // case, so a half-built battle is taken down too.
    const bool won = open(reason) && playToWin(reason);
    release();
    m_hooks = Hooks();
    // Counts lost and failed battles as well; only a failed begin isn't counted.
    ++m_battlesPlayed;
    return won;
}

// Looks at the battle, acts if it is the player's move, then lets 0.1 s pass, until the story
// screen shows. Every way out with false has written its reason first.
bool QuestBattleStage::playToWin(std::string* reason)
{
    for (int step = 0; step < kMaxSteps && screenOf<velkaris::StoryScene>() == nullptr; ++step) {
        QuestNormalBattleScene* screen = screenOf<QuestNormalBattleScene>();
        QuestWaveModel* current = m_battle->getCurrentQuestWaveModel();
        if (screen == nullptr || current == nullptr) {
            *reason = "the battle screen went before the win story";
            return false;
        }
        const int state = current->getWaveBattleState();
        if (state == QuestWaveModel::QUEST_LOST || state == QuestWaveModel::GAME_OVER) {
            *reason = "the battle was lost";
            return false;
        }
        if (state == QuestWaveModel::SCRIPT_ERROR) {
            *reason = "a battle script failed: " + velkaris::LuaBattleManager::getInstance()->getLuaErrorMessage();
            return false;
        }
        // The player's phase alone isn't enough: once all cards have acted, the phase can last
        // some steps more, and those mustn't count as new turns.
        if (state == QuestWaveModel::SELF_MOVE && !screen->getQuestCardSelfModel()->isOperateAll()) {
            if (++m_turns > kMaxTurns) {
                *reason = "the battle was not won in " + std::to_string(kMaxTurns) + " turns";
                return false;
            }
            // Called before the first touch of the turn, so that whatever the turn sets off falls
            // under its number, counted from 1.
            if (m_hooks.turn) {
                m_hooks.turn(velkaris::LuaConnectionManager::getInstance()->getLuaState(), m_turns);
            }
            playTurn(screen);
        }
        frames(0.1);
    }
    // The loop also ends when its steps run out, so the story is looked for once more to tell a
    // win from a timeout.
    if (screenOf<velkaris::StoryScene>() == nullptr) {
        *reason = "the win story never showed";
        return false;
    }
    return true;
}

// Moves each card that can still act by dragging it to a square, then ends the phase by its
// buttons if some card hasn't acted.
void QuestBattleStage::playTurn(QuestNormalBattleScene* screen)
{
    velkaris::QuestMassNormalModel* grid = screen->getMassModel();
    eng::InputDriver* input = eng::InputDriver::getInstance();
    for (QuestCardSprite* card : screen->getQuestCardSelfModel()->getAliveQuestCardSpriteList()) {
        if (card->isOperated() || card->isDontMoveAbnormal()) {
            continue;
        }
        // What a player sees: the free square in reach nearest to an enemy.
        int best = 0;
        float bestDistance = std::numeric_limits<float>::max();
        for (int massNo : grid->getCanMoveMassNoListForCross(card->getCurrentMassNo(), card->getCardMoveRange(),
                                                             card->getCardMoveType(), 1)) {
            // A square holding a sprite of either type is passed over, so a card is never dragged
            // onto another.
            if (grid->getSpriteIdWithMassNoAndExistsType(massNo, 1) != 0
                || grid->getSpriteIdWithMassNoAndExistsType(massNo, 2) != 0) {
                continue;
            }
            for (QuestCardSprite* enemy : screen->getQuestCardEnemyModel()->getAliveQuestCardSpriteList()) {
                const float distance = screen->getChildByTag(massNo)->getPosition().getDistance(
                    screen->getChildByTag(enemy->getCurrentMassNo())->getPosition());
                // Strictly less, so of equal distances the first one met wins: with 80, 60 and 60
                // the second square is kept. That makes the choice depend only on the order of the
                // list, the same in every play.
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = massNo;
                }
            }
        }
        if (best == 0) {
            continue;
        }
        const eng::Vec2 from = card->getPosition();
        const eng::Vec2 to = screen->getChildByTag(best)->getPosition();
        const double start = threadCpuNanoseconds();
        const double wallStart = wallNanoseconds();
        input->touchBegan(1, from.x, from.y);
        input->touchMoved(1, to.x, to.y);
        input->touchEnded(1, to.x, to.y);
        // The touches are handled at once, outside the main loop. Their time is added up and goes
        // to the next frame, which is the first of the run below.
        m_inputNanoseconds += threadCpuNanoseconds() - start;
        m_inputWallNanoseconds += wallNanoseconds() - wallStart;
        frames(0.3);
    }
    // Cards that were skipped above keep the phase open; without these taps the battle would stay
    // in the player's phase. The 0.3 s between them gives the second button time to appear.
    if (!screen->getQuestCardSelfModel()->isOperateAll()) {
        tapWidget("btn_phase");
        frames(0.3);
        tapWidget("phase_end_button");
    }
}

void QuestBattleStage::tapWidget(const std::string& name)
{
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    const ui::Widget* widget = running != nullptr ? ui::Helper::seekWidgetByName(running, name) : nullptr;
    // A button that is missing or hidden is no error: the tap is dropped, and playToWin tries
    // again on a later step if the phase is still open.
    if (widget == nullptr || !widget->isVisible()) {
        return;
    }
    const eng::Size size = widget->getContentSize();
    // The content size is in the widget's own coordinates, so its middle, (100, 40) for a 200 by
    // 80 button, is converted to world coordinates before the tap.
    const eng::Vec2 centre = widget->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
    eng::InputDriver::getInstance()->tap(centre.x, centre.y);
}

void QuestBattleStage::frames(double seconds)
{
    // The 0.5 rounds to the nearest whole frame, since the cast cuts off the fraction: 0.1 s gives
    // 6.5 and so 6 frames, 0.3 s gives 18. Without it a product just under 18 would lose a frame.
    for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
        frame();
    }
}

void QuestBattleStage::frame()
{
    // Must come before both clocks are read, or the waiting would show up in the wall time.
    waitOnTheWire();
    const double start = threadCpuNanoseconds();
    const double wallStart = wallNanoseconds();
    eng::Director::getInstance()->mainLoop(kFrameSeconds);
    // With 0.4 ms of touches since the last frame and 3 ms in the main loop, the hook is told 3.4
    // ms. Both sums are then set to zero, so no input is counted twice.
    const double spent = threadCpuNanoseconds() - start + m_inputNanoseconds;
    const double wall = wallNanoseconds() - wallStart + m_inputWallNanoseconds;
    m_inputNanoseconds = 0.0;
    m_inputWallNanoseconds = 0.0;
    // Called after the clocks are read, so the hook's own work isn't in the frame it reports.
    if (m_hooks.frame) {
        m_hooks.frame(spent, wall);
    }
}

void QuestBattleStage::release()
{
    // Nothing to do when open stopped at the scripts, before the input was made, or when the
    // battle has already been released.
    if (m_battle == nullptr && m_input == nullptr) {
        return;
    }
    // As the way out of a battle: the quest map takes over, the scripts
    // close, the triple goes.
    m_hooks = Hooks();
    eng::InputDriver::getInstance()->reset();
    eng::Director* director = eng::Director::getInstance();
    director->popToRootScene();
    frame();
    director->replaceScene(eng::Scene::create());
    frames(0.5);
    // Requests still under way are given up to 600 frames to finish while the scripts and models
    // still exist; the limit keeps a request that never ends from holding the stage for good.
    for (int i = 0; i < 600 && eng::HttpClient::getInstance()->getPendingCount() > 0; ++i) {
        frame();
    }
    // Closed only after the battle's scene has been replaced and the frames above have run, since
    // the battle screen works with this script state.
    velkaris::LuaConnectionManager::getInstance()->close();
    velkaris::S2logModel::releaseCarrierName();
    if (m_battle != nullptr) {
        m_battle->release();
        // Both pointers are set to null, which is what makes a second release return at once.
        m_battle = nullptr;
    }
    delete m_input;
    m_input = nullptr;
    velkaris::SingletonUserCache::getInstance()->clearRecoveryId();
    velkaris::SingletonUserCache::getInstance()->clearVonuCoinId();
    // Takes back the script folder that open put in the search paths; the next open sets it again.
    eng::FileUtils::getInstance()->setSearchPaths({});
}
