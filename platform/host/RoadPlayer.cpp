/*
 * Plays a named road through the running game, deciding after each frame what the finger does
 * next. afterFrame reads the running scene, resets the per-screen state when the scene changes,
 * updates the facts gathered so far and tests them against the road's end. Otherwise it hands the
 * screen to the play method for it. Those methods tap through m_gestures or send a page message,
 * then set m_nextMove so that later frames hold still for a while. beforeFrame must keep running
 * with the same clock, because it moves the gestures on. The text given to wait() is what the
 * screen dump and explainStop report.
 */
#include "RoadPlayer.h"

#include "SceneReader.h"

#include "platform/engine/base/Log.h"
#include "platform/engine/base/Trace.h"
#include "platform/engine/nodes/Node.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/nodes/SceneDump.h"
#include "platform/http/HttpClient.h"
#include "platform/settings/Settings.h"
#include "platform/webview/WebView.h"

#include <cstdio>

namespace {

// The screens of the road, by their class names as the trace shows them.
const char* const kTitle = "TitleScene";
const char* const kHome = "WebViewScene";
const char* const kQuestMap = "QuestMapScene";
const char* const kQuestList = "QuestSelectScene";
const char* const kFriend = "QuestFriendScene";
const char* const kDeck = "QuestDeckScene";
const char* const kStory = "StoryScene";
const char* const kBattle = "QuestNormalBattleScene";
const char* const kDefeat = "QuestBattleRecoveryConfirmScene";
const char* const kItemUse = "QuestBattleItemUseConfirmScene";
const char* const kCoinPurchase = "QuestBattleVonuCoinPurchaseScene";
const char* const kUserResult = "QuestBattleUserResultScene";
const char* const kWinResult = "QuestNormalWinResultScene";
const char* const kSkillChain = "QuestBattleExeSkillChainScene";
const char* const kTutorialClear = "TutorialClearScene";

// Compared whole with what shownPage returns, so these are paths below the game server root, and
// an address with anything after them does not match.
const char* const kMyPage = "mypage";
const char* const kTutorialPage = "tutorial/v2";

// A person's pace: a look at a new screen before the first touch, and a
// while before the same touch is tried again.
const double kFirstLook = 1.0;
const double kTryAgain = 3.0;
// The budget for unexpected dialogs. answerOtherDialog adds one to it, because the start-up
// dialog's answer goes into the same counter.
const int kOtherDialogAnswers = 3;
// Apart from the tap script's finger.
const int kTouchId = 9002;

std::string atTime(double time)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f s", time);
    return text;
}

} // namespace

const std::vector<std::string>& RoadPlayer::roadNames()
{
    // The order must stay that of the enum Road: parseRoad casts an index into this list to a Road
    // and the constructor goes the other way. "retire" stands at index 5, which is Road::Retire.
    static const std::vector<std::string> names = {"startup", "battle",  "defeat-item",  "defeat-coin",
                                                   "give-up", "retire", "script-error", "tutorial"};
    return names;
}

// An unknown name returns false and leaves *road untouched, so the caller must check the result
// before using it.
bool RoadPlayer::parseRoad(const std::string& name, Road* road)
{
    const std::vector<std::string>& names = roadNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            *road = static_cast<Road>(i);
            return true;
        }
    }
    return false;
}

// The battle player gets a pointer to this object's own m_gestures, so battle touches and those of
// the other screens come from one finger, and beforeFrame drives both.
RoadPlayer::RoadPlayer(Road road)
    : m_road(road), m_name(roadNames()[static_cast<std::size_t>(road)]), m_gestures(kTouchId), m_battle(&m_gestures)
{
}

const std::string& RoadPlayer::getName() const { return m_name; }

bool RoadPlayer::isWalked() const { return m_walked; }

void RoadPlayer::stop() { m_gestures.cancel(); }

double RoadPlayer::stuckAfter() const
{
    // A wave may take minutes; every other screen is left in seconds, and
    // so is a battle screen once the player has nothing left to do there.
    const bool playing = m_screen == kBattle && !m_battle.hasRetired() && !m_scriptError;
    return playing ? kStuckBattleSeconds : kStuckSeconds;
}

// An empty m_screen means that no screen has been entered yet, which never counts as stuck. While
// a screen change is under way m_screen keeps the old name, so that time counts towards the old
// screen.
bool RoadPlayer::isStuck(double now) const { return !m_screen.empty() && onScreenFor(now) > stuckAfter(); }

void RoadPlayer::wait(const std::string& what) { m_waiting = what; }

double RoadPlayer::onScreenFor(double now) const { return now - m_screenSince; }

void RoadPlayer::beforeFrame(double now) { m_gestures.update(now); }

std::string RoadPlayer::shownPage()
{
    const web::WebView* view = web::WebView::getCurrent();
    const eng::Scene* running = SceneReader::running();
    if (view == nullptr || running == nullptr || view->isLoading() || SceneReader::screen() != kHome) {
        return std::string();
    }
    // The current web view need not hang in the scene that runs now. Walking up the parents ends
    // at the running scene when it does, and at null when it does not.
    const eng::Node* node = view;
    while (node != nullptr && node != running) {
        node = node->getParent();
    }
    const std::string& root = settings::Settings::getInstance()->getGameServerRoot();
    const std::string url = view->getCurrentUrl();
    if (node != running || url.compare(0, root.size(), root) != 0) {
        return std::string();
    }
    // What is left after the root: for a root followed by "mypage" this gives "mypage". An address
    // that does not begin with the root has already returned "".
    return url.substr(root.size());
}

// Resets what belongs to one screen: its clock, its count of moves and the waiting text. The
// dialog counters and the facts about the road (m_lost, m_results and so on) stay, since isAtEnd
// needs them on later screens.
void RoadPlayer::enterScreen(const std::string& screen, double now)
{
    m_screen = screen;
    m_screenSince = now;
    m_screenMoves = 0;
    m_nextMove = now + kFirstLook;
    wait("a first look at the screen");
    m_seen.insert(screen);
    if (screen == kBattle) {
        ++m_battleScreens;
        // A battle screen that comes after the defeat screen means that the quest went on, so the
        // loss was continued.
        if (m_lost) {
            m_continued = true;
        }
        m_battle.startScreen(now);
        // The retire is asked for in the second wave.
        m_battle.setRetire(m_road == Road::Retire && m_battleScreens >= 2);
    } else if (screen == kDefeat) {
        m_lost = true;
    } else if (screen == kUserResult || screen == kWinResult || screen == kSkillChain) {
        m_results = true;
    }
}

// The order matters: new dialogs are noted first, then the screen is identified, then the end is
// tested, and moves come last. A road at its end therefore makes no further move of its own.
void RoadPlayer::afterFrame(double now)
{
    const std::vector<eng::Trace::Entry>& entries = eng::Trace::getInstance()->getEntries();
    // m_dialogs keeps its place between calls, so each trace entry is looked at once. This runs
    // before the return for an empty screen, so a dialog recorded during a screen change is noted
    // too. The time kept is that of this frame, not the entry's own.
    for (; m_dialogs < entries.size(); ++m_dialogs) {
        if (entries[m_dialogs].category == "dialog") {
            m_lastDialogAt = now;
        }
    }
    const std::string screen = SceneReader::screen();
    if (screen.empty()) {
        wait("a screen change to finish");
        return;
    }
    // Each wave has a screen of its own: a new scene is a new screen.
    if (screen != m_screen || SceneReader::running() != m_scene) {
        // Two waves in a row have the same screen name, so the scene pointer tells them apart.
        // Without it the second wave would not raise m_battleScreens, and the retire, which needs
        // a count of 2, would not be asked for.
        m_scene = SceneReader::running();
        enterScreen(screen, now);
    }
    dumpScreen(screen, now);
    // --- the ends, from what the screens show ---
    if (!m_startUpWalked) {
        // Once set, m_startUpWalked stays set, so leaving the page later does not undo it. Moving
        // m_nextMove gives the page a first look before the road's own part begins.
        const std::string page = shownPage();
        if (page == kMyPage || page == kTutorialPage) {
            m_startUpWalked = true;
            m_nextMove = now + kFirstLook;
        }
    }
    if (isAtEnd(screen)) {
        // The last screen's own requests belong to the road: it ends once
        // they are answered, not the frame the screen enters.
        const std::string unsettled = whyUnsettled();
        // Worked out anew in each frame at the end, so a transfer that starts late keeps the road
        // open. Unexpected dialogs are still answered here, since a request that failed could
        // otherwise hold the end up.
        m_walked = unsettled.empty();
        if (!m_walked) {
            wait("the last screen to settle (" + unsettled + ")");
            if (!m_gestures.isBusy() && now >= m_nextMove) {
                answerOtherDialog(now);
            }
        }
        return;
    }

    // Handled before the check for a busy finger and m_nextMove, so the battle player is updated
    // in every frame that shows a battle, also in the middle of a gesture. The layer passed on can
    // be null. m_scriptError is written on battle screens alone and so keeps its last value after
    // them, where the script-error road reads it.
    if (screen == kBattle) {
        eng::Node* layer = SceneReader::findShown(SceneReader::running(), SceneReader::kind(kBattle));
        m_battle.update(layer, now);
        m_scriptError = m_battle.hasAnsweredScriptError();
        m_waiting = m_battle.getWaiting();
        return;
    }
    if (m_gestures.isBusy() || now < m_nextMove) {
        return;
    }
    if (screen == kTitle) {
        // The button is tapped once per title screen. If it is not shown yet, m_screenMoves stays
        // 0 and the next look comes after kTryAgain.
        if (m_screenMoves == 0) {
            wait("the title's button");
            if (eng::Node* next = SceneReader::findShown(SceneReader::running(), SceneReader::named("next"))) {
                m_gestures.tap("next", SceneReader::centre(next));
                ++m_screenMoves;
            }
        }
        // Set before the dialog is tried, because an answered dialog replaces it with the shorter
        // kFirstLook. Set afterwards, it would overwrite that.
        m_nextMove = now + kTryAgain;
        if (answerStartUpDialog(now)) {
            return;
        }
        return;
    }
    // Until the start-up is done no screen is played, whatever its name. Otherwise the home screen
    // could get its message before its page has shown.
    if (!m_startUpWalked) {
        wait("my page or the tutorial page");
        answerStartUpDialog(now);
        return;
    }
    if (screen == kHome) {
        playWebView(now);
    } else if (screen == kQuestMap) {
        playQuestMap(now);
    } else if (screen == kQuestList) {
        // The quest list's settling time equals the first look that enterScreen already gives. The
        // friend list waits until 2.0 s after it entered.
        playList(now, kFirstLook);
    } else if (screen == kFriend) {
        playList(now, 2.0);
    } else if (screen == kDeck) {
        playDeck(now);
    } else if (screen == kStory) {
        playStory(now);
    } else if (screen == kDefeat || screen == kItemUse || screen == kCoinPurchase) {
        playDefeat(now);
    } else if (screen == kUserResult || screen == kWinResult || screen == kSkillChain || screen == kTutorialClear) {
        tapThrough(now, 0.7);
    } else if (!answerOtherDialog(now)) {
        wait("the next screen");
    }
}

// Most of these screens are also passed on the way in, so the screen alone proves nothing. A
// battle road crosses the quest map before the quest, when m_results is still false, and ends
// there once a result screen has set it. In the same way the quest list ends the retire road only
// after the battle player has retired.
bool RoadPlayer::isAtEnd(const std::string& screen) const
{
    const bool onMap = screen == kQuestMap;
    switch (m_road) {
    case Road::Startup:
        return m_startUpWalked;
    case Road::Battle:
        return onMap && m_results;
    case Road::DefeatItem:
        return onMap && m_results && m_continued;
    case Road::DefeatCoin:
        return onMap && m_results && m_continued && m_boughtCoins;
    case Road::GiveUp:
        return onMap && m_gaveUp;
    case Road::Retire:
        return screen == kQuestList && m_battle.hasRetired();
    case Road::ScriptError:
        return onMap && m_scriptError;
    case Road::Tutorial:
        return onMap && m_seen.count(kTutorialClear) != 0;
    }
    return false;
}

std::string RoadPlayer::whyUnsettled()
{
    // Every screen runs its requests under a loading layer of its own kind
    // (VelkarisLoadingLayer, WebViewLoadingLayer, ...); a hidden one is done.
    const std::string suffix = "LoadingLayer";
    // Matches on the end of the description: "WebViewLoadingLayer" has 19 characters and the
    // suffix 12, so the comparison starts at 7. The size test must come first, since the unsigned
    // subtraction would wrap for a shorter name.
    const eng::Node* layer = SceneReader::findShown(SceneReader::running(), [&suffix](const eng::Node* node) {
        const std::string kind = node->getDescription();
        return kind.size() >= suffix.size() && kind.compare(kind.size() - suffix.size(), suffix.size(), suffix) == 0;
    });
    if (layer != nullptr && SceneReader::isShownInTree(layer)) {
        return "its " + layer->getDescription() + " is shown";
    }
    // Catches requests that run without a loading layer on show.
    if (eng::HttpClient::getInstance()->getPendingCount() > 0) {
        return "a transfer is on the wire";
    }
    return std::string();
}

void RoadPlayer::setDumpPath(const std::string& path) { m_dumpPath = path; }

void RoadPlayer::dumpScreen(const std::string& screen, double now)
{
    // Once a screen has been looked at, at each new thing the player waits
    // for, and every half minute while it waits for the same.
    const std::string key = screen + "|" + m_waiting;
    // The first dump of a screen comes 2.5 s after it entered at the earliest. After that a
    // changed waiting text dumps at once, and an unchanged one after 30 s. An empty path turns
    // dumping off.
    if (m_dumpPath.empty() || onScreenFor(now) < kFirstLook + 1.5 ||
        (key == m_dumpedKey && now - m_dumpedAt < 30.0)) {
        return;
    }
    m_dumpedKey = key;
    m_dumpedAt = now;
    if (std::FILE* file = std::fopen(m_dumpPath.c_str(), "a")) {
        std::fprintf(file, "== %s at %.3f s, waiting for %s\n%s", screen.c_str(), now,
                     m_waiting.empty() ? "nothing" : m_waiting.c_str(),
                     eng::SceneDump::dump(SceneReader::running()).c_str());
        std::fclose(file);
    }
}

// A negative m_lastDialogAt means that no dialog has been seen. The count goes up only when the
// button was found and tapped, so a dialog whose button does not show yet is tried again.
bool RoadPlayer::answerStartUpDialog(double now)
{
    // As the start-up road's tap script: the first dialog's first button,
    // a second after it shows, once.
    if (m_lastDialogAt < 0.0 || m_dialogsAnswered > 0 || now - m_lastDialogAt < 1.0) {
        return false;
    }
    if (eng::Node* button = SceneReader::findShown(SceneReader::running(), SceneReader::named("button1"))) {
        m_gestures.tap("button1", SceneReader::centre(button));
        ++m_dialogsAnswered;
        m_nextMove = now + kFirstLook;
        return true;
    }
    return false;
}

// Returning true means that this look is used up and the caller must make no other move. The play
// methods that call it do so first, so that a dialog lying over the screen is dealt with before
// what is under it.
bool RoadPlayer::answerOtherDialog(double now)
{
    // A question the road does not expect (a connection that failed): its
    // first button, "はい", a few times at most.
    if (m_lastDialogAt < 0.0 || now - m_lastDialogAt < 1.0 || m_dialogsAnswered >= kOtherDialogAnswers + 1) {
        return false;
    }
    eng::Node* button = SceneReader::findShown(SceneReader::running(), SceneReader::named("button1"));
    if (button == nullptr || !SceneReader::isShownInTree(button)) {
        return false;
    }
    wait("the dialog to close");
    m_gestures.tap("button1", SceneReader::centre(button));
    ++m_dialogsAnswered;
    // Forgets the dialog, so another answer needs a new dialog entry in the trace. Without this
    // the same button could be tapped again while the dialog closes, using up the budget.
    m_lastDialogAt = -1.0;
    m_nextMove = now + kFirstLook;
    return true;
}

void RoadPlayer::playWebView(double now)
{
    if (answerOtherDialog(now)) {
        return;
    }
    const std::string page = shownPage();
    if (page.empty()) {
        wait("my page to show");
        return;
    }
    if (m_screenMoves >= 2) {
        // A page sends its message once; once more in case a screen change
        // was still pending, then the screen is the game's to change.
        wait("the screen the page message opens");
        return;
    }
    // The home page's own message that opens the quest map; the tutorial
    // page's opens the tutorial.
    const std::string scene = page == kTutorialPage ? "tutorial" : "quest_area";
    const std::string message = "android://scene_execute({\"scene\":\"" + scene + "\"})";
    wait("the page message to open the " + std::string(scene == "tutorial" ? "tutorial" : "quest map"));
    eng::Trace::getInstance()->record("input", "page " + message);
    if (!web::WebView::sendMessageToCurrent(message)) {
        eng::log("host: no web view, page message dropped: %s", message.c_str());
    }
    // A dropped message counts as a move too, so there are at most two attempts on one screen.
    ++m_screenMoves;
    m_nextMove = now + kTryAgain;
}

void RoadPlayer::playQuestMap(double now)
{
    if (answerOtherDialog(now)) {
        return;
    }
    // The spot of the first mission that shows.
    eng::Node* spot = nullptr;
    // Takes the lowest positive tag: with tags 0, 7 and 3 shown, the spot with 3 is tapped.
    // Buttons tagged 0 or below are passed over, and of two equal tags the first found stays.
    for (eng::Node* button : SceneReader::allShown(SceneReader::running(), SceneReader::named("button"))) {
        if (button->getTag() > 0 && SceneReader::isShownInTree(button) &&
            (spot == nullptr || button->getTag() < spot->getTag())) {
            spot = button;
        }
    }
    if (spot == nullptr) {
        wait("a spot on the quest map");
        return;
    }
    wait("the quest list");
    m_gestures.tap("button", SceneReader::centre(spot));
    ++m_screenMoves;
    m_nextMove = now + kTryAgain;
}

void RoadPlayer::playList(double now, double settle)
{
    if (answerOtherDialog(now) || onScreenFor(now) < settle) {
        return;
    }
    eng::Node* list = SceneReader::findShown(SceneReader::running(), SceneReader::kind("ListView"));
    if (list == nullptr) {
        wait("a list to choose from");
        return;
    }
    // The first row that can be chosen.
    eng::Node* row = nullptr;
    // Nodes with a name are taken as rows. A row is passed over when the description of one of its
    // direct children contains "disabled"; deeper nodes are not looked at. The first row left in
    // the order allShown gives is tapped.
    for (eng::Node* item : SceneReader::allShown(list, [](const eng::Node* node) { return !node->getName().empty(); })) {
        bool disabled = false;
        for (eng::Node* inner : item->getChildren()) {
            disabled = disabled || inner->describe().find("disabled") != std::string::npos;
        }
        if (!disabled) {
            row = item;
            break;
        }
    }
    if (row == nullptr) {
        wait("a row that can be chosen");
        return;
    }
    wait("the next screen after the row " + row->getName());
    m_gestures.tap("row " + row->getName(), SceneReader::centre(row));
    ++m_screenMoves;
    m_nextMove = now + kTryAgain;
}

void RoadPlayer::playDeck(double now)
{
    if (answerOtherDialog(now) || onScreenFor(now) < 2.0) {
        return;
    }
    eng::Node* start = SceneReader::findShown(SceneReader::running(), SceneReader::named("btn_battle_start"));
    if (start == nullptr) {
        wait("the deck's battle start button");
        return;
    }
    wait("the battle preparation");
    m_gestures.tap("btn_battle_start", SceneReader::centre(start));
    ++m_screenMoves;
    m_nextMove = now + kTryAgain;
}

// Works backwards from the last step: the skip question's button is looked for first, then the
// taps on the story, then the button that brings the question up. With the screen entering at 0 s,
// the earliest times are taps at 1.0 and 1.6 s, the button at 2.2 s and the question at 3.2 s.
// Each call makes one step at most, and the screen decides which.
void RoadPlayer::playStory(double now)
{
    eng::Node* scene = SceneReader::running();
    if (eng::Node* skip = SceneReader::findShown(scene, SceneReader::showing("スキップ"))) {
        wait("the story to end");
        m_gestures.tap("スキップ", SceneReader::centre(skip));
        m_nextMove = now + kTryAgain;
        return;
    }
    const eng::Size size = scene->getContentSize();
    if (m_screenMoves < 2) {
        // A tap or two on the story, then its skip button.
        wait("the story to go on");
        m_gestures.tap("", eng::Vec2(size.width / 2.0f, size.height / 2.0f));
        ++m_screenMoves;
        m_nextMove = now + 0.6;
        return;
    }
    eng::Node* button = SceneReader::findShown(scene, SceneReader::kind("Button"));
    if (button == nullptr || !SceneReader::isShownInTree(button)) {
        wait("the story's skip button");
        m_nextMove = now + 0.5;
        return;
    }
    wait("the skip question");
    m_gestures.tap("skip", SceneReader::centre(button));
    ++m_screenMoves;
    m_nextMove = now + kFirstLook;
}

void RoadPlayer::playDefeat(double now)
{
    if (m_screen == kDefeat) {
        if (m_road == Road::GiveUp) {
            tapText("あきらめる", now);
            // tapText returns nothing, so m_screenMoves is the sign that the button was really
            // tapped. Setting the flag without this test would record a give-up while the button
            // was still missing. The purchase below relies on the same rule.
            if (m_screenMoves > 0) {
                m_gaveUp = true;
            }
        } else {
            tapText("復活する", now);
        }
    } else if (m_screen == kItemUse) {
        tapText("消費する", now);
    } else {
        // The coin purchase is what remains here, because afterFrame sends just three screens to
        // this method.
        tapText("購入する", now);
        if (m_screenMoves > 0) {
            m_boughtCoins = true;
        }
    }
}

// When the text is not shown, m_nextMove stays as it was and the next frame looks again. When it
// is still shown after kTryAgain, it is tapped once more. After a first tap a vanished button is
// the expected outcome, so the waiting text then names the next screen.
void RoadPlayer::tapText(const std::string& text, double now)
{
    eng::Node* node = SceneReader::findShown(SceneReader::running(), SceneReader::showing(text));
    if (node == nullptr || !SceneReader::isShownInTree(node)) {
        wait(m_screenMoves > 0 ? "the next screen after " + text : "the button " + text);
        return;
    }
    wait("the next screen after " + text);
    m_gestures.tap(text, SceneReader::centre(node));
    ++m_screenMoves;
    m_nextMove = now + kTryAgain;
}

// The number of taps has no limit here. They stop when another screen enters or the road ends, and
// isStuck covers a screen that never changes.
void RoadPlayer::tapThrough(double now, double every)
{
    if (answerOtherDialog(now)) {
        return;
    }
    const eng::Size size = SceneReader::running()->getContentSize();
    wait("the next page");
    m_gestures.tap("", eng::Vec2(size.width / 2.0f, size.height / 2.0f));
    ++m_screenMoves;
    m_nextMove = now + every;
}

std::vector<std::string> RoadPlayer::explainStop() const
{
    std::vector<std::string> lines;
    std::string where = m_screen.empty() ? "before the first screen" : "on " + m_screen;
    if (!m_screen.empty()) {
        where += " (shown since " + atTime(m_screenSince) + ")";
    }
    lines.push_back("the road " + m_name + " was not walked: it stopped " + where +
                    (m_waiting.empty() ? std::string() : ", waiting for " + m_waiting));
    // The hand-overs the game still lacks say so in its log.
    std::string missing;
    // The 11 is the length of " is missing", and a line must be longer than that, so something has
    // to stand before it. The loop runs to the end, so the last such line in the log is the one
    // reported.
    for (const std::string& line : eng::Log::getInstance()->getLines()) {
        if (line.size() > 11 && line.compare(line.size() - 11, 11, " is missing") == 0) {
            missing = line;
        }
    }
    if (!missing.empty()) {
        lines.push_back("the game logged: " + missing);
    }
    return lines;
}
