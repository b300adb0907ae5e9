/*
 * Takes the place of the installed VelkarisSceneFlow and forwards to it. A recorded operation
 * first makes an EndWatch, which remembers the battle the next flow holds, then appends a Call
 * through note(), then calls the same operation on m_next. The watch is destroyed last and adds
 * "battleEnded" if that battle is no longer held. Since the note comes before the forwarding,
 * whatever is recorded while the next flow works stands after the operation that caused it. The
 * getters for the home screen and the battle are passed on without a note.
 */
#pragma once

// A screen flow that notes every hand-over a screen asks of it and passes it
// on to the flow installed before it (the game's), so the next screen still
// opens as it would; a test overrides an operation to put a stand-in in its
// place. Installed while it lives. A battle the flow held and ended during
// an operation is noted right after it, as "battleEnded" with that battle's
// input and model. Header only: the programs that use it link the game's
// library, test_support does not.

#include "platform/engine/scheduling/Clock.h"
#include "quest/QuestBattleResultInput.h"
#include "ui/VelkarisSceneFlow.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// An override in a derived class replaces the note and the watch together with the forwarding. One
// that still wants them calls this class's operation, or makes an EndWatch, calls note() and,
// where the game's flow should act, goes through next().
class RecordingSceneFlow : public velkaris::VelkarisSceneFlow {
public:
    // One hand-over: the operation, its plain arguments as text (the order
    // of the declaration, spaces between), the battle it was given and the
    // virtual time it was asked at.
    struct Call {
        // The operation's own name, or "battleEnded" for the entry an EndWatch adds.
        std::string name;
        std::string args;
        // Null for operations that are given no delegate, and for "battleEnded".
        velkaris::KanvoSceneDelegate* delegate = nullptr;
        // Input and model are stored as bare pointers and nothing here keeps the objects alive, so
        // once a battle has ended they serve for comparing, not for reading through.
        velkaris::QuestNormalBattleInputDto* input = nullptr;
        velkaris::QuestBattleModel* model = nullptr;
        // Stays -1 only in a Call that note() did not make.
        double at = -1.0;
    };

    // m_next is initialised before the body runs, so getInstance() still gives the former flow.
    // Installing first would make the recorder its own next flow, and each forwarded call would
    // recurse without end.
    RecordingSceneFlow() : m_next(getInstance()) { setInstance(this); }
    // Puts the former flow back, which must therefore still exist. Recorders that overlap have to
    // go in reverse order: with A made before B, destroying A first would uninstall B, and B's
    // destructor would then install the dead A.
    virtual ~RecordingSceneFlow() { setInstance(m_next); }
    // A copy's destructor would reinstall the former flow while the original is still in use.
    RecordingSceneFlow(const RecordingSceneFlow&) = delete;
    RecordingSceneFlow& operator=(const RecordingSceneFlow&) = delete;

    std::vector<Call> calls;

    // The names of the calls, in order.
    std::vector<std::string> names() const
    {
        std::vector<std::string> list;
        for (const Call& call : calls) {
            list.push_back(call.name);
        }
        return list;
    }
    // The calls of one operation.
    std::vector<Call> callsOf(const std::string& name) const
    {
        // Copies, so the result stays valid and unchanged when later operations make calls grow.
        std::vector<Call> list;
        for (const Call& call : calls) {
            if (call.name == name) {
                list.push_back(call);
            }
        }
        return list;
    }

    eng::Scene* createCautionSplash() override
    {
        // The watch has to be a named local made before the forwarding: it lives to the end of the
        // function, so its destructor compares after m_next has returned and the return value is
        // ready. The same holds in each operation below.
        const EndWatch watch(*this);
        note("createCautionSplash", "");
        return m_next->createCautionSplash();
    }
    void openDownloadForTitle() override
    {
        const EndWatch watch(*this);
        note("openDownloadForTitle", "");
        m_next->openDownloadForTitle();
    }
    void openHomeWithTitle() override
    {
        const EndWatch watch(*this);
        note("openHomeWithTitle", "");
        m_next->openHomeWithTitle();
    }
    void openTitle() override
    {
        const EndWatch watch(*this);
        note("openTitle", "");
        m_next->openTitle();
    }
    // A query, not a hand-over, so it leaves no entry in calls.
    velkaris::KanvoSceneDelegate* getHomeScreen() override { return m_next->getHomeScreen(); }

    bool openQuestMap(velkaris::KanvoSceneDelegate* delegate, bool missionClear, bool tutorialClear,
                      std::vector<velkaris::QuestClearReward> rewards) override
    {
        // Each image file name brings its own leading space. With missionClear false,
        // tutorialClear true and the files a.png and b.png the text is "0 1 rewards a.png b.png";
        // without rewards it ends at "rewards".
        std::string files;
        for (const velkaris::QuestClearReward& reward : rewards) {
            files += " " + reward.itemImgFile;
        }
        const EndWatch watch(*this);
        note("openQuestMap", text(missionClear, tutorialClear) + " rewards" + files, delegate);
        // The rewards are moved only here, after their file names have been read for the note.
        return m_next->openQuestMap(delegate, missionClear, tutorialClear, std::move(rewards));
    }
    bool openQuestMapAfterRecords(velkaris::KanvoSceneDelegate* delegate) override
    {
        const EndWatch watch(*this);
        note("openQuestMapAfterRecords", "", delegate);
        return m_next->openQuestMapAfterRecords(delegate);
    }
    bool openQuestList(velkaris::KanvoSceneDelegate* delegate, int mapId, int missionId, float spotX, float spotY,
                       bool returning) override
    {
        const EndWatch watch(*this);
        // For map 3, mission 12, the spot at 320.5 and 480 and returning false, the text is "3 12
        // 320.5 480 0".
        note("openQuestList", text(mapId, missionId, spotX, spotY, returning), delegate);
        return m_next->openQuestList(delegate, mapId, missionId, spotX, spotY, returning);
    }
    bool openFriend(velkaris::KanvoSceneDelegate* delegate, int mapId, float spotX, float spotY, int missionId,
                    int questId, int progressType) override
    {
        const EndWatch watch(*this);
        note("openFriend", text(mapId, spotX, spotY, missionId, questId, progressType), delegate);
        return m_next->openFriend(delegate, mapId, spotX, spotY, missionId, questId, progressType);
    }
    bool openDeck(velkaris::KanvoSceneDelegate* delegate, int mapId, float spotX, float spotY, int missionId,
                  int questId, int progressType, int friendRow,
                  velkaris::HttpDataNewQuestFriendArrayResponse* friends) override
    {
        const EndWatch watch(*this);
        // The friends response is passed on but leaves no trace in the call; the text ends with
        // friendRow.
        note("openDeck", text(mapId, spotX, spotY, missionId, questId, progressType, friendRow), delegate);
        return m_next->openDeck(delegate, mapId, spotX, spotY, missionId, questId, progressType, friendRow, friends);
    }
    bool openPreparation(velkaris::KanvoSceneDelegate* delegate, int mapId, int missionId, int questId,
                         int progressType, std::string friendUserId, std::string deckId, bool tutorial) override
    {
        const EndWatch watch(*this);
        // The two ids go in as they are, between the numbers and the flag: 1, 2, 3, 0, "u7", "d4"
        // and true give "1 2 3 0 u7 d4 1". An empty id leaves two spaces in a row. The text is
        // built before the strings are moved into the forwarded call.
        note("openPreparation",
             text(mapId, missionId, questId, progressType) + " " + friendUserId + " " + deckId + " " +
                 text(tutorial),
             delegate);
        return m_next->openPreparation(delegate, mapId, missionId, questId, progressType, std::move(friendUserId),
                                       std::move(deckId), tutorial);
    }

    void beginBattle(velkaris::QuestNormalBattleInputDto* input, velkaris::QuestBattleModel* model) override
    {
        // The watch holds the battle from before this call. If another one was held and the next
        // flow now replaces it, "battleEnded" follows with the old pointers; if none was held,
        // nothing follows.
        const EndWatch watch(*this);
        note("beginBattle", "", nullptr, input, model);
        m_next->beginBattle(input, model);
    }
    velkaris::QuestNormalBattleInputDto* getBattleInput() override { return m_next->getBattleInput(); }
    velkaris::QuestBattleModel* getBattleModel() override { return m_next->getBattleModel(); }
    void battleAbandoned() override
    {
        const EndWatch watch(*this);
        // Noted without a battle, since the operation is given none; the pointers appear in the
        // "battleEnded" entry, if the next flow lets the battle go.
        note("battleAbandoned", "");
        m_next->battleAbandoned();
    }
    bool startBattle(velkaris::KanvoSceneDelegate* delegate, velkaris::QuestNormalBattleInputDto* input,
                     velkaris::QuestBattleModel* model, bool tutorial) override
    {
        const EndWatch watch(*this);
        note("startBattle", text(tutorial), delegate, input, model);
        return m_next->startBattle(delegate, input, model, tutorial);
    }
    void storyBeforeBattleEnded(velkaris::KanvoSceneDelegate* delegate, velkaris::QuestNormalBattleInputDto* input,
                                velkaris::QuestBattleModel* model) override
    {
        const EndWatch watch(*this);
        note("storyBeforeBattleEnded", "", delegate, input, model);
        m_next->storyBeforeBattleEnded(delegate, input, model);
    }
    void waveWon(velkaris::KanvoSceneDelegate* delegate, velkaris::QuestNormalBattleInputDto* input,
                 velkaris::QuestBattleModel* model, bool tutorial) override
    {
        const EndWatch watch(*this);
        note("waveWon", text(tutorial), delegate, input, model);
        m_next->waveWon(delegate, input, model, tutorial);
    }
    void waveLost(velkaris::KanvoSceneDelegate* delegate, velkaris::QuestNormalBattleInputDto* input,
                  velkaris::QuestBattleModel* model) override
    {
        const EndWatch watch(*this);
        note("waveLost", "", delegate, input, model);
        m_next->waveLost(delegate, input, model);
    }
    void openRecoveryConfirm(velkaris::KanvoSceneDelegate* delegate, velkaris::QuestNormalBattleInputDto* input,
                             velkaris::QuestBattleModel* model) override
    {
        const EndWatch watch(*this);
        note("openRecoveryConfirm", "", delegate, input, model);
        m_next->openRecoveryConfirm(delegate, input, model);
    }
    void openItemUse(velkaris::KanvoSceneDelegate* delegate, velkaris::QuestNormalBattleInputDto* input,
                     velkaris::QuestBattleModel* model) override
    {
        const EndWatch watch(*this);
        note("openItemUse", "", delegate, input, model);
        m_next->openItemUse(delegate, input, model);
    }
    void openCoinPurchase(velkaris::KanvoSceneDelegate* delegate, velkaris::QuestNormalBattleInputDto* input,
                          velkaris::QuestBattleModel* model) override
    {
        const EndWatch watch(*this);
        note("openCoinPurchase", "", delegate, input, model);
        m_next->openCoinPurchase(delegate, input, model);
    }
    void resumeBattle(velkaris::KanvoSceneDelegate* delegate, velkaris::QuestNormalBattleInputDto* input,
                      velkaris::QuestBattleModel* model) override
    {
        const EndWatch watch(*this);
        note("resumeBattle", "", delegate, input, model);
        m_next->resumeBattle(delegate, input, model);
    }
    void battleWon(velkaris::KanvoSceneDelegate* delegate, velkaris::QuestNormalBattleInputDto* input,
                   velkaris::QuestBattleModel* model) override
    {
        const EndWatch watch(*this);
        note("battleWon", "", delegate, input, model);
        m_next->battleWon(delegate, input, model);
    }
    bool storyAfterBattleEnded(velkaris::KanvoSceneDelegate* delegate, velkaris::QuestNormalBattleInputDto* input,
                               velkaris::QuestBattleModel* model) override
    {
        const EndWatch watch(*this);
        note("storyAfterBattleEnded", "", delegate, input, model);
        return m_next->storyAfterBattleEnded(delegate, input, model);
    }
    bool openWinResult(const velkaris::QuestBattleResultInput& battle,
                       velkaris::HttpDataNewQuestResultSettingNormalResponse* result) override
    {
        const EndWatch watch(*this);
        // The delegate, input and model come out of the result input, so the entry can be compared
        // with those of the other battle operations. The result response is not noted.
        note("openWinResult", "", battle.sceneDelegate, battle.inputDto, battle.battleModel);
        return m_next->openWinResult(battle, result);
    }
    bool openSkillChain(const velkaris::QuestBattleResultInput& battle,
                        velkaris::HttpDataNewQuestResultSettingNormalResponse* result) override
    {
        const EndWatch watch(*this);
        note("openSkillChain", "", battle.sceneDelegate, battle.inputDto, battle.battleModel);
        return m_next->openSkillChain(battle, result);
    }
    void battleGivenUp(velkaris::KanvoSceneDelegate* delegate) override
    {
        const EndWatch watch(*this);
        note("battleGivenUp", "", delegate);
        m_next->battleGivenUp(delegate);
    }
    void battleRetired(velkaris::KanvoSceneDelegate* delegate, int mapId, int missionId) override
    {
        const EndWatch watch(*this);
        note("battleRetired", text(mapId, missionId), delegate);
        m_next->battleRetired(delegate, mapId, missionId);
    }

    void openRecordsSend(velkaris::KanvoSceneDelegate* delegate) override
    {
        const EndWatch watch(*this);
        note("openRecordsSend", "", delegate);
        m_next->openRecordsSend(delegate);
    }
    void openTutorialClear(velkaris::KanvoSceneDelegate* delegate) override
    {
        const EndWatch watch(*this);
        note("openTutorialClear", "", delegate);
        m_next->openTutorialClear(delegate);
    }

    void closeNativeScreen() override
    {
        const EndWatch watch(*this);
        note("closeNativeScreen", "");
        m_next->closeNativeScreen();
    }
    eng::Scene* createTitleForHome() override
    {
        const EndWatch watch(*this);
        note("createTitleForHome", "");
        return m_next->createTitleForHome();
    }
    eng::Scene* createSettingForHome(velkaris::KanvoSceneDelegate* home) override
    {
        const EndWatch watch(*this);
        // The home screen takes the delegate's place in the entry, as in the two operations after
        // this one.
        note("createSettingForHome", "", home);
        return m_next->createSettingForHome(home);
    }
    eng::Scene* createPresentBoxForHome(velkaris::KanvoSceneDelegate* home) override
    {
        const EndWatch watch(*this);
        note("createPresentBoxForHome", "", home);
        return m_next->createPresentBoxForHome(home);
    }
    eng::Scene* createQuestForHome(velkaris::KanvoSceneDelegate* home) override
    {
        const EndWatch watch(*this);
        note("createQuestForHome", "", home);
        return m_next->createQuestForHome(home);
    }
    void openDeveloperMenu() override
    {
        const EndWatch watch(*this);
        note("openDeveloperMenu", "");
        m_next->openDeveloperMenu();
    }

protected:
    // Notes, when it goes, the end of the battle held when it was made if
    // the flow no longer holds it.
    class EndWatch {
    public:
        // Asks m_next directly and not the recorder's own getters, so a test that overrides those
        // does not change what counts as the held battle.
        explicit EndWatch(RecordingSceneFlow& flow)
            : m_flow(flow), m_input(flow.m_next->getBattleInput()), m_model(flow.m_next->getBattleModel())
        {
        }
        ~EndWatch()
        {
            // A change of either pointer counts as the end. With input A and model B held before,
            // a null or different input afterwards notes A and B, while the same pair notes
            // nothing. When no battle was held both members are null, so one that begins during
            // the operation is not taken for an end.
            if ((m_input != nullptr || m_model != nullptr) && (m_flow.m_next->getBattleInput() != m_input ||
                                                              m_flow.m_next->getBattleModel() != m_model)) {
                // The pointers are handed on as values and not followed, as the battle may already
                // be gone.
                m_flow.note("battleEnded", "", nullptr, m_input, m_model);
            }
        }
        EndWatch(const EndWatch&) = delete;
        EndWatch& operator=(const EndWatch&) = delete;

    private:
        // A reference, so a watch must not outlive its flow; as a local of the flow's own
        // operations it does not.
        RecordingSceneFlow& m_flow;
        velkaris::QuestNormalBattleInputDto* m_input;
        velkaris::QuestBattleModel* m_model;
    };

    // The flow that was installed before this one.
    velkaris::VelkarisSceneFlow* next() const { return m_next; }

    // Takes the time when the entry is made: for an operation that is before the forwarding, for
    // "battleEnded" after it, so the two can differ if the clock moves on in between.
    void note(const std::string& name, const std::string& args, velkaris::KanvoSceneDelegate* delegate = nullptr,
              velkaris::QuestNormalBattleInputDto* input = nullptr, velkaris::QuestBattleModel* model = nullptr)
    {
        // The values fill Call's fields by position, so their order must stay that of the struct's
        // declaration.
        calls.push_back({name, args, delegate, input, model, eng::Clock::getInstance()->now()});
    }

private:
    // Plain values as the calls show them: flags as 0 and 1, numbers as
    // printf's %g prints them.
    template <class... Values>
    static std::string text(Values... values)
    {
        // The fold below runs from left to right, which keeps the order of the arguments, and puts
        // a space only before a word that is not the first: text(7, true) gives "7" and then "7
        // 1".
        std::string line;
        ((line += (line.empty() ? "" : " ") + word(values)), ...);
        return line;
    }
    // The overload is chosen by the exact type, so a flag prints as 0 or 1 and not as text. A
    // double or a long matches none of the three better than the others and does not compile.
    static std::string word(bool value) { return value ? "1" : "0"; }
    static std::string word(int value) { return std::to_string(value); }
    static std::string word(float value)
    {
        char buffer[32];
        // %g keeps six significant digits and drops trailing zeros: 480.0f gives "480", 320.5f
        // gives "320.5", 1234567.0f gives "1.23457e+06". Such texts fit the buffer easily.
        std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
        return buffer;
    }

    // Not owned, and used without a null check, so a flow has to be there when the recorder is
    // made.
    velkaris::VelkarisSceneFlow* m_next;
};
