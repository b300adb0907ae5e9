/*
 * Shows the skill chains of a finished battle as pages that slide sideways, then leads on to the
 * quest map or the tutorial's end. init sorts the chain logs into groups by length, estimates the
 * page count and builds all the pages at once, hidden to the right of the screen. Card pictures
 * load on their own and report back; taps are bound when the reports catch up with the loads
 * counted, or on entering when there are none. Each finished tap then brings in the next page, and
 * a tap on the last one leaves the screen. The screen owns the result object but not the input.
 */
#include "battle/scene/QuestBattleExeSkillChainScene.h"

#include "api/SingletonUserCache.h"
#include "api/requests/HttpJsonNewQuestResultSetting.h"
#include "battle/log/ChainResultLogSummary.h"
#include "battle/log/ChainSkillResultLog.h"
#include "battle/log/ChainSkillResultLogSummary.h"
#include "battle/model/QuestBattleModel.h"
#include "battle/model/QuestNormalBattleInputDto.h"
#include "common/app/CommonAppManager.h"
#include "common/ui/CommonBaseLabel.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/actions/DelayTime.h"
#include "platform/engine/actions/EaseCubicActionOut.h"
#include "platform/engine/actions/Hide.h"
#include "platform/engine/actions/MoveTo.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/base/Color3B.h"
#include "platform/engine/nodes/Layer.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/textures/Label.h"
#include "platform/ui/LayoutReader.h"
#include "store/QuestInfoSettingManager.h"
#include "ui/VelkarisLayerUtils.h"
#include "ui/VelkarisSceneFlow.h"
#include "ui/VelkarisSprite.h"

#include <cstdio>

namespace velkaris {

namespace {

const float kPageBudget = 748.0f;
const float kGroupTitleHeight = 66.0f;
const float kRowHeight = 100.0f;
const float kFirstRowDrop = 42.0f;
const float kRowBackgroundDrop = 32.0f;
// Signals that a group was cut off by the end of the page. A real return value cannot be mistaken
// for it: even from the start offset of -50, a title and one row give -50 + 66 + 100 = 116.
const float kPageFull = -999.0f;
const int kGroupCount = 6;
const int kTutorialClearedBattleSavePoint = 2;

// init names the pages with this, and drawGetSkillList and onClickNext find them again by the same
// name, counting from 1.
std::string pageName(int page)
{
    char name[32];
    std::snprintf(name, sizeof(name), "page%d", page);
    return name;
}

} // namespace

eng::Scene* QuestBattleExeSkillChainScene::createScene(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                                                       QuestBattleModel* battleModel,
                                                       HttpDataNewQuestResultSettingNormalResponse* result)
{
    return sceneHolding(create(delegate, input, battleModel, result));
}

QuestBattleExeSkillChainScene*
QuestBattleExeSkillChainScene::create(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                                      QuestBattleModel* battleModel,
                                      HttpDataNewQuestResultSettingNormalResponse* result)
{
    return eng::createObject<QuestBattleExeSkillChainScene>(delegate, input, battleModel, result);
}

QuestBattleExeSkillChainScene::QuestBattleExeSkillChainScene() = default;

// Gives back what init retained, the load callbacks and the title template, and deletes the result
// object. Whoever passes the result in must therefore not delete it as well.
QuestBattleExeSkillChainScene::~QuestBattleExeSkillChainScene()
{
    for (eng::CallFunc* callBack : m_loadCallBacks) {
        callBack->release();
    }
    if (m_groupTitleTemplate != nullptr) {
        m_groupTitleTemplate->release();
    }
    delete m_result;
}

bool QuestBattleExeSkillChainScene::init(KanvoSceneDelegate* delegate, QuestNormalBattleInputDto* input,
                                         QuestBattleModel* battleModel,
                                         HttpDataNewQuestResultSettingNormalResponse* result)
{
    if (!QuestBattleScreenLayer::init()) {
        return false;
    }
    m_delegate = delegate;
    m_input = input;
    m_battleModel = battleModel;
    m_result = result;
    const eng::Size size = getContentSize();
    ui::LayoutReader* reader = ui::LayoutReader::getInstance();

    m_resultRoot = reader->widgetFromJsonFile("ccs/ResultUi_2/ResultUi_2.json");
    if (m_resultRoot != nullptr) {
        m_resultRoot->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
        m_resultRoot->setPosition(eng::Vec2(size.width * 0.5f, size.height));
        addChild(m_resultRoot);
        // Everything but "bg" is hidden rather than removed, because scroll_area is still looked
        // up in this layout further down.
        for (eng::Node* child : m_resultRoot->getChildren()) {
            if (child->getName() != "bg") {
                child->setVisible(false);
            }
        }
    }
    if (ui::Widget* background = reader->widgetFromJsonFile("ccs/Result_bg/Result_bg.json")) {
        background->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
        background->setPosition(eng::Vec2(size.width * 0.5f, size.height));
        addChild(background, 0, kBackgroundTag);
    }
    if (ui::Widget* area = reader->widgetFromJsonFile("ccs/Result_skill_chain_area/Result_skill_chain_area.json")) {
        area->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
        area->setPosition(eng::Vec2(size.width * 0.5f, size.height));
        addChild(area);
    }
    m_groupTitleTemplate = reader->widgetFromJsonFile("ccs/Result_skill_chain_sub_ttl/Result_skill_chain_sub_ttl.json");
    if (m_groupTitleTemplate != nullptr) {
        // The template is only cloned and never joins the tree, so this reference is what keeps it
        // alive until the destructor.
        m_groupTitleTemplate->retain();
    }
    ui::Widget* scrollArea = VelkarisLayerUtils::childWidget(m_resultRoot, "scroll_area");
    if (ui::Widget* scrollView = VelkarisLayerUtils::childWidget(scrollArea, "scroll_view")) {
        scrollView->setTag(kScrollViewTag);
    }
    if (scrollArea != nullptr) {
        scrollArea->setScale(1.7f, 1.8f);
    }

    const ChainResultLogSummary* chains = battleModel != nullptr ? battleModel->getChainResultLogSummary() : nullptr;
    const std::vector<ChainResultLog*> logs =
        chains != nullptr ? chains->getChainResultLogList() : std::vector<ChainResultLog*>();
    for (const ChainResultLog* chain : logs) {
        const int length = chain != nullptr ? chain->getChainCnt() : 0;
        // Only chains of 2 to 6 are listed. The slot is 6 minus the length, so a chain of 6 goes
        // to slot 0 and a chain of 2 to slot 4, which puts the longest chains on the first page.
        if (length < 2 || length > 6) {
            continue;
        }
        std::vector<std::pair<std::string, std::string>> pictures;
        if (const ChainSkillResultLogSummary* skills = chain->getChainSkillResultLogSummary()) {
            for (const ChainSkillResultLog* skill : skills->getChainSkillResultLogList()) {
                if (skill != nullptr) {
                    pictures.emplace_back(skill->getImgPath(), skill->getImgFile());
                }
            }
        }
        // The group is keyed by the joined skill names, so a chain that occurs twice at the same
        // length takes one row, with the pictures of the later one.
        m_groups[6 - length][chain->getSkillNameUnion()] = pictures;
    }

    // Adds up the height of all groups as if they stood in one column: 66 for a title and 100 for
    // each row, starting at -50. A single group of ten rows gives -50 + 1000 + 66 = 1016, and 1016
    // / 748 + 1 is 2.36, cut down to 2 pages.
    float estimate = -50.0f;
    for (const ChainGroup& group : m_groups) {
        if (!group.empty()) {
            estimate += static_cast<float>(group.size()) * kRowHeight + kGroupTitleHeight;
        }
    }
    m_currentPage = 1;
    m_pageCount = 1;
    m_pendingImages = 0;
    m_finishedImages = 0;
    const bool iPhone4 = corvane::CommonAppManager::getInstance()->getResolutionName() == "iPhone4";
    // On the "iPhone4" resolution the content starts 200 units lower, at 150 instead of -50. The
    // page estimate takes the same 200 off the height of a page, so both have to be changed
    // together.
    const float startOffset = iPhone4 ? 150.0f : -50.0f;
    const float heightCut = iPhone4 ? 200.0f : 0.0f;
    if (!logs.empty()) {
        m_pageCount = static_cast<int>(estimate / (kPageBudget - heightCut) + 1.0f);
        // These two carry the place reached from one page to the next: the group to go on with,
        // and the first entry of that group not yet shown.
        m_nextGroup = 0;
        m_resumeEntry = 0;
        for (int page = 1; page <= m_pageCount; ++page) {
            eng::Node* node = eng::Node::create();
            node->setName(pageName(page));
            addChild(node);
            // Each page waits one screen width to the right, and hidden, until drawGetSkillList
            // slides it in.
            node->setPositionX(size.width);
            m_pageBeingBuilt = node;
            float offset = startOffset;
            for (int slot = m_nextGroup; slot < kGroupCount; ++slot) {
                if (m_groups[slot].empty()) {
                    continue;
                }
                offset = addChainSkillNames(6 - slot, m_groups[slot], offset);
                // The group did not fit, so the next page starts with the same slot, and
                // m_resumeEntry says at which entry.
                if (offset < 0.0f) {
                    m_nextGroup = slot;
                    break;
                }
                // A further group is begun only if its title and at least one row still fit, so
                // that no title stands alone at the bottom. After five rows the offset is 516, and
                // 516 + 166 = 682 leaves room; after six it is 616, and 782 sends the next group
                // to a new page.
                if (offset + kGroupTitleHeight + kRowHeight >= kPageBudget) {
                    m_nextGroup = slot + 1;
                    break;
                }
            }
            node->setVisible(false);
        }
    }
    // Brings in the first page and its counter. Without any chains there is no page to slide, and
    // the counter reads "1 / 1".
    drawGetSkillList(0, 0);
    xtTouchEnabled(true);
    xtTouchMode(eng::TouchDispatchMode::ONE_BY_ONE);
    m_tapGuard = false;
    return true;
}

// Adds one group to the page being built and returns the offset below it, or kPageFull when the
// page ran out first. The offset counts downwards from the template's place. A group of ten
// starting at -50 puts entries 0 to 7 on the page; entry 8 would start at 816, past 748, so
// m_resumeEntry becomes 8. The next page repeats the title, shows the last two entries and returns
// -50 + 66 + 200 = 216.
float QuestBattleExeSkillChainScene::addChainSkillNames(int chainLength, ChainGroup group, float offset)
{
    if (m_groupTitleTemplate == nullptr || m_pageBeingBuilt == nullptr) {
        return offset;
    }
    ui::Widget* title = m_groupTitleTemplate->clone();
    title->setName("skillChainNumTitle");
    // The y axis points up, so a larger offset lowers the title, and the starting offset of -50
    // raises it by 50.
    title->setPositionY(title->getPositionY() - offset);
    m_pageBeingBuilt->addChild(title, 10);
    ui::Widget* subTitle = VelkarisLayerUtils::childWidget(title, "sub_ttl");
    // The layout's own subtitle serves only as a marker: its position is taken for the number
    // picture and for all the rows, and then it is hidden.
    const eng::Vec2 reference = subTitle != nullptr ? subTitle->getPosition() : eng::Vec2();
    if (subTitle != nullptr) {
        subTitle->setVisible(false);
    }
    char titleImage[64];
    std::snprintf(titleImage, sizeof(titleImage), "images/img_ttl_chain/sub_ttl_chain_%d.png", chainLength);
    eng::Sprite* number = eng::Sprite::create(titleImage);
    number->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    number->setPosition(reference);
    title->addChild(number, 3);

    // Counts only the entries still to be shown, so a group carried over from the page before is
    // not measured at its full height again.
    const int remaining = static_cast<int>(group.size()) - m_resumeEntry;
    int index = 0;
    int rows = 0;
    for (const auto& entry : group) {
        // Entries already shown on an earlier page are passed over. The index goes up for them
        // too, while rows counts only what is placed on this page.
        if (index++ < m_resumeEntry) {
            continue;
        }
        // Rows hang below the marker, the first by 42 and each further one by 100 more, so the
        // third is 242 below it.
        const eng::Vec2 rowPoint =
            reference + eng::Vec2(0.0f, -(static_cast<float>(rows) * kRowHeight + kFirstRowDrop));
        if ((offset + kGroupTitleHeight) + static_cast<float>(rows) * kRowHeight >= kPageBudget) {
            // The index has already moved past this entry, so one is taken off to make the next
            // page begin with it.
            m_resumeEntry = index - 1;
            return kPageFull;
        }
        ++rows;
        eng::Sprite* background = eng::Sprite::create("images/common_whiteDot.png");
        background->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        background->setPosition(rowPoint + eng::Vec2(0.0f, -kRowBackgroundDrop));
        background->setScale(m_visibleSize.width * 0.9f, 96.0f);
        background->setColor(eng::Color3B(16, 16, 16));
        // Within a title the z-orders stack a row's parts: background 0, card pictures 1, skill
        // name 2, with the number picture above them at 3.
        title->addChild(background, 0);

        eng::CallFunc* loaded = eng::CallFunc::create([this] { onImageLoaded(); });
        // All pictures of a row share this callback. The screen keeps its own reference to it
        // until the destructor, because loads may finish long after init has returned.
        loaded->retain();
        m_loadCallBacks.push_back(loaded);
        for (std::size_t k = 0; k < entry.second.size(); ++k) {
            VelkarisSprite* picture = VelkarisSprite::create();
            picture->setTexture("images/loading_card_50x50.png");
            // A picture without a path keeps the placeholder. It starts no load and must not be
            // counted, since no report would ever come for it.
            if (!entry.second[k].first.empty()) {
                // Success and failure report to the same callback, so a picture that cannot be
                // loaded does not hold up the count.
                picture->setOnLoadFinishedCallBack(loaded);
                picture->setOnLoadFailedCallBack(loaded);
                picture->setPath(entry.second[k].first);
                picture->setFileName(entry.second[k].second);
                picture->load();
                // Counted after the load: a cached picture has reported already.
                ++m_pendingImages;
            }
            picture->setAnchorPoint(eng::Vec2(0.0f, 1.0f));
            // Pictures start 162 left of the row's centre and follow every 54 units. The sixth one
            // therefore has its left edge at -162 + 270 = 108.
            picture->setPosition(rowPoint - eng::Vec2(162.0f, 25.0f) + eng::Vec2(static_cast<float>(k) * 54.0f, 0.0f));
            title->addChild(picture, 1);
        }
        eng::Label* name = eng::Label::createWithTTF(entry.first, "fonts/DFP-FutoKaiSho-W9.ttf", 34.0f, eng::Size(),
                                                     eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP);
        name->setPosition(rowPoint);
        title->addChild(name, 2);
    }
    // The group is complete, so the next one starts at its first entry.
    m_resumeEntry = 0;
    return offset + kGroupTitleHeight + static_cast<float>(remaining) * kRowHeight;
}

void QuestBattleExeSkillChainScene::onImageLoaded()
{
    ++m_finishedImages;
    // Taps are bound here once the reports have caught up with the loads counted, and
    // exitChainResult refuses to leave before m_ready is set.
    if (m_finishedImages >= m_pendingImages) {
        m_ready = true;
        bindTapHandlers();
    }
}

// The background and the scroll view both lead to onClickNext, so a tap on either of them turns
// the page.
void QuestBattleExeSkillChainScene::bindTapHandlers()
{
    if (auto* background = dynamic_cast<ui::Widget*>(getChildByTag(kBackgroundTag))) {
        VelkarisLayerUtils::bindTouch(background, this, &QuestBattleExeSkillChainScene::onClickNext);
    }
    ui::Widget* scrollArea = VelkarisLayerUtils::childWidget(m_resultRoot, "scroll_area");
    if (ui::Widget* scrollView = VelkarisLayerUtils::childWidget(scrollArea, "scroll_view")) {
        VelkarisLayerUtils::bindTouch(scrollView, this, &QuestBattleExeSkillChainScene::onClickNext);
    }
}

void QuestBattleExeSkillChainScene::onEnter()
{
    QuestBattleScreenLayer::onEnter();
    // Without any picture to load no report will arrive, so the screen is made ready here instead
    // of in onImageLoaded.
    if (m_pendingImages == 0) {
        m_ready = true;
        bindTapHandlers();
    }
    objectRelease();
}

void QuestBattleExeSkillChainScene::objectRelease()
{
    if (m_battleModel != nullptr) {
        m_battleModel->release();
    }
}

void QuestBattleExeSkillChainScene::onClickNext(eng::Ref*, ui::Widget::TouchEventType type)
{
    if (m_tapGuard) {
        return;
    }
    runAction(eng::Sequence::create(eng::DelayTime::create(0.15f),
                                    eng::CallFunc::create([this] { continueTapFlagReset(); }), nullptr));
    // Only the lifted finger turns a page; the other phases of the same touch end here.
    if (type != ui::Widget::TouchEventType::ENDED) {
        return;
    }
    if (m_currentPage >= m_pageCount && m_ready) {
        exitChainResult();
        m_tapGuard = true;
        return;
    }
    // drawGetSkillList adds a new counter with the same tag, so the old one has to go first or the
    // two would be drawn over each other.
    removeChildByTag(kPageCounterTag);
    m_pageCounterLayer = nullptr;
    if (eng::Node* page = getChildByName(pageName(m_currentPage))) {
        // The old page slides out to the left while the next one comes in from the right in the
        // same 0.35 s. It is hidden only after the move has ended.
        page->runAction(eng::Sequence::create(
            eng::EaseCubicActionOut::create(eng::MoveTo::create(0.35f, eng::Vec2(-m_visibleSize.width, 0.0f))),
            eng::Hide::create(), nullptr));
    }
    ++m_currentPage;
    drawGetSkillList(0, 0);
}

void QuestBattleExeSkillChainScene::continueTapFlagReset() { m_tapGuard = false; }

// Slides in whatever page m_currentPage names and adds a fresh counter such as "2 / 3". Callers
// set m_currentPage beforehand; neither argument is used.
void QuestBattleExeSkillChainScene::drawGetSkillList(int, int)
{
    eng::Layer* counter = eng::Layer::create();
    counter->setTag(kPageCounterTag);
    m_pageCounterLayer = counter;
    if (eng::Node* page = getChildByName(pageName(m_currentPage))) {
        page->setVisible(true);
        page->runAction(eng::EaseCubicActionOut::create(eng::MoveTo::create(0.35f, eng::Vec2(0.0f, 0.0f))));
    }
    corvane::CommonBaseLabel* label = corvane::CommonBaseLabel::create();
    label->setString(std::to_string(m_currentPage) + " / " + std::to_string(m_pageCount));
    label->setSystemFontName("Arial");
    label->setSystemFontSize(30.0f);
    label->setPosition(eng::Vec2(m_visibleSize.width * 0.5f, 96.0f));
    counter->addChild(label);
    addChild(counter);
}

void QuestBattleExeSkillChainScene::exitChainResult()
{
    // m_left makes this run once, so a further tap cannot open the next screen a second time.
    if (!m_ready || m_left) {
        return;
    }
    m_left = true;
    // These values are copied out first because m_input is cleared below, before the last of them
    // is used. Without an input the ids are 0 and the tutorial is taken as off.
    const int missionId = m_input != nullptr ? m_input->getMissionId() : 0;
    const int questId = m_input != nullptr ? m_input->getQuestId() : 0;
    const int progressType = m_input != nullptr ? m_input->getQuestProgressType() : 0;
    const bool tutorial = m_input != nullptr && m_input->getIsTutorialFlag();
    // The battle ends here, with the hand-over: its input goes with its
    // models (their chain results were the last thing read).
    m_battleModel = nullptr;
    m_input = nullptr;
    if (tutorial) {
        // The save point is set before the tutorial's closing screen opens. This branch returns
        // early, so no rewards are gathered and the quest map is not opened.
        SingletonUserCache::getInstance()->setTutorialSavePoint(kTutorialClearedBattleSavePoint);
        VelkarisSceneFlow::getInstance()->openTutorialClear(m_delegate);
        return;
    }
    // With progress type 2 the mission is not reported as cleared, whatever the quest's place in
    // it; otherwise it counts as cleared when this was its last quest.
    m_missionCleared =
        progressType == 2 ? false : QuestInfoSettingManager::getInstance()->isLastQuest(missionId, questId);
    // The rewards are copied out of the result object, which is deleted along with this screen.
    // Without a result the list stays empty.
    m_rewards.clear();
    const int rows = m_result != nullptr ? m_result->getMissionClearKeyCnt() : 0;
    for (int i = 0; i < rows; ++i) {
        m_rewards.emplace_back(m_result->getMissionItemName(i), m_result->getMissionItemCount(i),
                               m_result->getMissionItemImgPath(i), m_result->getMissionItemImgFile(i));
    }
    VelkarisSceneFlow::getInstance()->openQuestMap(m_delegate, m_missionCleared, false, m_rewards);
}

void QuestBattleExeSkillChainScene::onClickKanvoMenuButton(
    WEBVIEW_DOWNLOAD_SCENE_LOAD_TYPE type, std::string query)
{
    VelkarisSceneFunction::onClickKanvoMenuButton(type, m_delegate, query);
}

int QuestBattleExeSkillChainScene::getCurrentPage() const { return m_currentPage; }

int QuestBattleExeSkillChainScene::getPageCount() const { return m_pageCount; }

bool QuestBattleExeSkillChainScene::isReady() const { return m_ready; }

int QuestBattleExeSkillChainScene::getPendingImageCount() const { return m_pendingImages; }

int QuestBattleExeSkillChainScene::getFinishedImageCount() const { return m_finishedImages; }

std::string QuestBattleExeSkillChainScene::getPageCounterText() const
{
    const eng::Node* counter = getChildByTag(kPageCounterTag);
    if (counter == nullptr || counter->getChildren().empty()) {
        return "";
    }
    // The label is the first and only child that drawGetSkillList gives the counter layer.
    const auto* label = dynamic_cast<const eng::Label*>(counter->getChildren()[0]);
    return label != nullptr ? label->getString() : "";
}

const std::vector<QuestClearReward>& QuestBattleExeSkillChainScene::getRewards() const
{
    return m_rewards;
}

bool QuestBattleExeSkillChainScene::isMissionCleared() const { return m_missionCleared; }

} // namespace velkaris
