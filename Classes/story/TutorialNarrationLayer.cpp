/*
 * Plays one group of tutorial panels over the battle, driven by a short timer and by taps.
 * playTutorialNarration picks the group and its first step, and startUpdate arms the timer; update
 * then disarms it, shows the step's panel through the panel table and moves the step on. A
 * finished touch arms the timer again until the group's last panel is up, after which the next one
 * starts the closing animation, the delegate call and the removal. The step numbers tie the panel
 * table, the group table and the battleNarration methods together, so the three must change
 * together.
 */
#include "story/TutorialNarrationLayer.h"

#include "common/ui/CommonSoundManager.h"
#include "platform/engine/actions/CallFunc.h"
#include "platform/engine/actions/EaseBackOut.h"
#include "platform/engine/actions/FadeIn.h"
#include "platform/engine/actions/FadeOut.h"
#include "platform/engine/actions/ScaleTo.h"
#include "platform/engine/actions/Sequence.h"
#include "platform/engine/actions/Spawn.h"
#include "platform/engine/base/Color3B.h"
#include "platform/engine/base/Color4B.h"
#include "platform/engine/base/Trace.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/input/EventDispatcher.h"
#include "platform/engine/input/EventListenerTouchOneByOne.h"
#include "platform/engine/nodes/LayerColor.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/textures/Label.h"
#include "story/TutorialNarrationLayerDelegate.h"

namespace velkaris {

namespace {

// The order matters: Panel::portrait is an index into this list, and initRequireImgLoad fills
// m_charaSprites in the same order.
const char* const kCharaImages[] = {"images/tutorial/tutorial_chara_212.png", "images/tutorial/tutorial_cara_k124.png",
                                    "images/tutorial/tutorial_chara_135.png"};
// Left balloon first, right second; showSpeechPanel picks index 0 or 1 by side.
const char* const kSerifImages[] = {"images/tutorial/tutorial_serif_left.png",
                                    "images/tutorial/tutorial_serif_right.png"};
const char kTitleImage[] = "images/narration_bg.png";
const char kFont[] = "Arial";
const char kCloseSound[] = "se/details";
const float kSpeechFontSize = 22.0f;
const float kTitleFontSize = 27.0f;
// On the 0 to 255 scale, so about 39 percent black. It is used at set-up and restored before each
// panel.
const eng::GLubyte kDimmedOpacity = 100;
const float kPanelDelay = 0.1f;
const float kOpeningSeconds = 0.2f;
const float kOpeningScale = 0.7f;
const float kClosingSeconds = 0.1f;
const float kClosingScale = 0.25f;

// Selects the drawing method in showPanel. For speech, the side decides both the portrait's place
// and the balloon picture.
enum class PanelKind { TITLE, CAPTION, SPEECH_LEFT, SPEECH_RIGHT };

// One row per step, where row index + 1 is the step. The number that the row's play method gives
// to showPanel must be that same step: row 0 holds battleNarration1Play, which calls showPanel(1),
// which reads row 0 again. Inserting a row therefore shifts the numbers in all later methods and
// in kGroups.
struct Panel {
    void (TutorialNarrationLayer::*play)();
    PanelKind kind;
    // Index into the portraits; -1 for the title and the caption.
    int portrait;
    // Line breaks are placed by hand in the text.
    const char* text;
};

// Steps 1 to 21.
const Panel kPanels[] = {
    {&TutorialNarrationLayer::battleNarration1Play, PanelKind::TITLE, -1, "バトル操作説明"},
    {&TutorialNarrationLayer::battleNarration1SatanakiaPlay, PanelKind::SPEECH_LEFT, 1, "バトルには2つのPHASEがあるわ。\n私達の番【PLAYER PHASE】と\n敵の番【ENEMY PHASE】よ。"},
    {&TutorialNarrationLayer::battleNarration1SatanakiaPlay2, PanelKind::SPEECH_LEFT, 1, "【PLAYER PHASE】では\n指で味方をスワイプすると移動できるわ。\n全員を移動させると、攻撃開始よ。"},
    {&TutorialNarrationLayer::battleNarration1RinePlay, PanelKind::SPEECH_RIGHT, 0, "さあ、早速私をスワイプして\n敵に近づけるのダ！"},
    {&TutorialNarrationLayer::battleNarration2RinePlay, PanelKind::SPEECH_LEFT, 0, "今私の周りに見えた赤いマスが\n私の【攻撃範囲】だゾ！"},
    {&TutorialNarrationLayer::battleNarration2MisaPlay, PanelKind::SPEECH_RIGHT, 2, "次は私を敵の真ん中へ移動させて下さい。\nあ、私のことは大丈夫です。フフ♪"},
    {&TutorialNarrationLayer::battleNarration3SatanakiaPlay, PanelKind::SPEECH_LEFT, 1, "【攻撃範囲】の中に複数の敵がいる場合は\n全ての敵を同時に攻撃するのよ。"},
    {&TutorialNarrationLayer::battleNarration3SatanakiaPlay2, PanelKind::SPEECH_LEFT, 1, "それじゃ、アナタのその指で\n私も敵に近づけてくれるかしら？"},
    {&TutorialNarrationLayer::battleNarration4RinePlay, PanelKind::SPEECH_LEFT, 0, "攻撃の準備が整ったのダ!!\n全軍、とつげきぃ～!!"},
    {&TutorialNarrationLayer::battleNarration5MisaPlay, PanelKind::SPEECH_LEFT, 2, "画面左上に表示された順番で\n連続攻撃を仕掛けますわ!!"},
    {&TutorialNarrationLayer::battleNarration6SatanakiaPlay, PanelKind::SPEECH_LEFT, 1, "【ターンスキル】を持ったユニットは\n攻撃時にスキルを発動させる\n場合があるわよ。"},
    {&TutorialNarrationLayer::battleNarration6SatanakiaPlay2, PanelKind::SPEECH_LEFT, 1, "さあ、これならどうかしら♪"},
    {&TutorialNarrationLayer::battleNarration7RinePlay, PanelKind::SPEECH_LEFT, 0, "次は敵の番【ENEMY PHASE】なのダ。"},
    {&TutorialNarrationLayer::battleNarration7MisaPlay, PanelKind::SPEECH_RIGHT, 2, "敵は【飛行タイプ】なので、\n私を飛び越えて移動します！\nruv、気をつけて!!"},
    {&TutorialNarrationLayer::battleNarration8RinePlay, PanelKind::SPEECH_LEFT, 0, "ぐぬぬ…こいつ、手強いゾ。"},
    {&TutorialNarrationLayer::battleNarration8SatanakiaPlay, PanelKind::SPEECH_RIGHT, 1, "強敵を倒すには【スキルチェイン】\nの出番ね。"},
    {&TutorialNarrationLayer::battleNarration8SatanakiaPlay2, PanelKind::SPEECH_RIGHT, 1, "同じ敵に向かって2つ以上のスキルを\n同時に発動させれば【スキルチェイン】\nが発動して大ダメージを与えられるわ!!"},
    {&TutorialNarrationLayer::battleNarration9MisaPlay, PanelKind::SPEECH_LEFT, 2, "私は移動する必要が無いので\n【フェイズ終了】を選択して下さい。"},
    {&TutorialNarrationLayer::battleNarration9Play, PanelKind::CAPTION, -1, "誰もいないマスを長押ししましょう"},
    {&TutorialNarrationLayer::battleNarration10MisaPlay, PanelKind::SPEECH_LEFT, 2, "では、今度は自由に戦ってみましょう"},
    {&TutorialNarrationLayer::battleNarration10SatanakiaPlay, PanelKind::SPEECH_RIGHT, 1, "傷ついたら、私に近づきなさい。\n回復スキルで癒してあげるわ。"},
};
// Follows the table's length, and is the upper limit showPanel accepts.
const int kPanelCount = sizeof kPanels / sizeof kPanels[0];

// Both ends are inclusive, and a group may hold a single step. The groups cover the panel table
// without gaps: {1, 4} is followed by {5, 6}, and the last ends at 21.
struct Group {
    int firstStep;
    int lastStep;
};

// Groups 1 to 10.
const Group kGroups[] = {{1, 4}, {5, 6}, {7, 8}, {9, 9}, {10, 10}, {11, 12}, {13, 14}, {15, 17}, {18, 19}, {20, 21}};
const int kGroupCount = sizeof kGroups / sizeof kGroups[0];

// Orders count from 1 and the array from 0, so order 2 gives kGroups[1], steps 5 to 6. Anything
// outside 1 to 10 gives null, which callers must check.
const Group* groupOf(int order)
{
    return order >= 1 && order <= kGroupCount ? &kGroups[order - 1] : nullptr;
}

} // namespace

TutorialNarrationLayer* TutorialNarrationLayer::create() { return eng::createObject<TutorialNarrationLayer>(); }

TutorialNarrationLayer::TutorialNarrationLayer() = default;

// Gives back the references that initRequireImgLoad took.
TutorialNarrationLayer::~TutorialNarrationLayer() { releaseSprites(); }

void TutorialNarrationLayer::onEnter() { CommonBaseLayer::onEnter(); }

void TutorialNarrationLayer::onExit() { CommonBaseLayer::onExit(); }

bool TutorialNarrationLayer::init()
{
    if (!CommonBaseLayer::init()) {
        return false;
    }
    // Read once; showSpeechPanel places its sprites by this stored size.
    m_narrationVisibleSize = eng::Director::getInstance()->getVisibleSize();

    m_backdrop = eng::LayerColor::create(eng::Color4B(0, 0, 0, kDimmedOpacity));
    m_backdrop->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
    m_backdrop->setPosition(0.0f, 0.0f);
    m_backdrop->setContentSize(m_narrationVisibleSize);
    addChild(m_backdrop);

    eng::EventListenerTouchOneByOne* listener = eng::EventListenerTouchOneByOne::create();
    // Swallowing keeps a claimed touch from also reaching listeners behind this layer, such as the
    // battle's.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](eng::Touch* touch, eng::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](eng::Touch* touch, eng::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](eng::Touch* touch, eng::Event* event) { onTouchCancelled(touch, event); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    // Opacity has to cascade so that fading this layer also fades the backdrop and the panel on
    // it. The layer starts invisible and slightly small, the state from which the opening action
    // brings it to full size.
    setCascadeOpacityEnabled(true);
    setOpacity(0);
    setScale(kOpeningScale);
    eng::Action* opening = eng::Spawn::create(eng::FadeIn::create(kOpeningSeconds),
                                              eng::EaseBackOut::create(eng::ScaleTo::create(kOpeningSeconds, 1.0f)),
                                              nullptr);
    // The tag lets onTouchEnded find and stop this action if the closing starts before it is
    // finished.
    opening->setTag(kOpenActionTag);
    runAction(opening);

    initRequireImgLoad();
    return true;
}

void TutorialNarrationLayer::setTutorialNarrationLayerDelegate(TutorialNarrationLayerDelegate* delegate)
{
    m_delegate = delegate;
}

// Sets the state that update reads, then arms the timer. An unknown group leaves step 0, for which
// update shows no panel.
void TutorialNarrationLayer::playTutorialNarration(E_BATTLE_NARRATION_ORDER order)
{
    m_narrationOrder = static_cast<int>(order);
    const Group* group = groupOf(m_narrationOrder);
    m_narrationStep = group != nullptr ? group->firstStep : 0;
    startUpdate();
}

// The schedule repeats by itself; update makes it a single shot by calling stopUpdate.
void TutorialNarrationLayer::startUpdate() { schedule(&TutorialNarrationLayer::update, kPanelDelay); }

void TutorialNarrationLayer::stopUpdate() { unschedule(&TutorialNarrationLayer::update); }

// Drops the previous set before loading, so that repeated calls do not pile up references. The
// vectors hold raw pointers, hence the retain on each sprite: without it a sprite not yet added to
// a parent would be freed by the engine.
void TutorialNarrationLayer::initRequireImgLoad()
{
    releaseSprites();
    for (const char* file : kCharaImages) {
        eng::Sprite* sprite = eng::Sprite::create(file);
        sprite->retain();
        m_charaSprites.push_back(sprite);
    }
    for (const char* file : kSerifImages) {
        eng::Sprite* sprite = eng::Sprite::create(file);
        sprite->retain();
        m_serifSprites.push_back(sprite);
    }
}

// Gives up this layer's own reference only; a sprite that is on screen is still held by its parent
// until the backdrop's children are removed. Clearing the vectors keeps a second call from
// releasing twice.
void TutorialNarrationLayer::releaseSprites()
{
    for (eng::Sprite* sprite : m_charaSprites) {
        sprite->release();
    }
    for (eng::Sprite* sprite : m_serifSprites) {
        sprite->release();
    }
    m_charaSprites.clear();
    m_serifSprites.clear();
}

// Takes one step of the group. With group 1 (steps 1 to 4), four runs show panels 1, 2, 3 and 4;
// the fourth sets the end flag, and the tap after it closes the layer.
void TutorialNarrationLayer::update(float)
{
    initRequireImgLoad();
    // A title panel sets the backdrop's opacity to 0, so the dimming is restored here before the
    // next panel is drawn.
    m_backdrop->setOpacity(kDimmedOpacity);
    // Comes before the check below, so the timer also ends when there is no panel to show.
    stopUpdate();
    const Group* group = groupOf(m_narrationOrder);
    // Step 0, left by a finished or unknown group, is below any firstStep and stops here.
    if (group == nullptr || m_narrationStep < group->firstStep || m_narrationStep > group->lastStep) {
        return;
    }
    // The panel taken first: GCC 12's bounds check of an indexed member
    // function call in a class with virtual bases checks a garbage index.
    const Panel& panel = kPanels[m_narrationStep - 1];
    (this->*panel.play)();
    // A group with one step, such as {9, 9}, ends on its first run, so a single tap then closes
    // it.
    if (m_narrationStep == group->lastStep) {
        m_narrationStep = 0;
        m_isNarrationEnd = true;
    } else {
        ++m_narrationStep;
    }
}

// Looks up the row for a step, records its text in the trace and passes it to the drawing method
// for its kind. Steps outside the table draw nothing.
void TutorialNarrationLayer::showPanel(int step)
{
    if (step < 1 || step > kPanelCount) {
        return;
    }
    const Panel& panel = kPanels[step - 1];
    eng::Trace::getInstance()->record("tutorial", std::string("narration: ") + panel.text);
    switch (panel.kind) {
    case PanelKind::TITLE:
        showTitlePanel(panel.text);
        break;
    case PanelKind::CAPTION:
        showCaptionPanel(panel.text);
        break;
    case PanelKind::SPEECH_LEFT:
        showSpeechPanel(panel.portrait, true, panel.text);
        break;
    case PanelKind::SPEECH_RIGHT:
        showSpeechPanel(panel.portrait, false, panel.text);
        break;
    }
}

// Builds the panel from the sprites that initRequireImgLoad has prepared, so that must have run
// before. The old panel is removed first, and the label becomes a child of the balloon.
void TutorialNarrationLayer::showSpeechPanel(int portrait, bool left, const char* text)
{
    // Also turns away the portrait -1 that title and caption rows carry.
    if (m_charaSprites.empty() || portrait < 0 || portrait >= static_cast<int>(m_charaSprites.size())) {
        return;
    }
    const float width = m_narrationVisibleSize.width;
    const float height = m_narrationVisibleSize.height;
    m_backdrop->removeAllChildren();

    eng::Sprite* chara = m_charaSprites[static_cast<std::size_t>(portrait)];
    // Places are fractions of the visible size. On a 640 by 1000 area, a left portrait goes to
    // (128, 800), a right one to (512, 800), and the balloon to (320, 600) for either side.
    chara->setPosition(width * (left ? 0.2f : 0.8f), height * 0.8f);
    m_backdrop->addChild(chara);

    // Drawn above the portrait.
    eng::Sprite* serif = m_serifSprites[left ? 0 : 1];
    serif->setPosition(width * 0.5f, height * 0.6f);
    m_backdrop->addChild(serif);

    eng::Label* label = eng::Label::createWithSystemFont(text, kFont, kSpeechFontSize, eng::Size(0.0f, 0.0f),
                                                         eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP);
    // LEFT replaces the CENTER given at creation: the lines of a text start at a common edge,
    // while the label as a whole stays centred on its anchor.
    label->setHorizontalAlignment(eng::TextHAlignment::LEFT);
    label->setColor(eng::Color3B::BLACK);
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // The label's position is in the balloon's own coordinates, so it is derived from the
    // balloon's size and not from the screen's.
    const eng::Size balloon = serif->getContentSize();
    label->setPosition(balloon.width * 0.5f, balloon.height * 0.5f);
    serif->addChild(label);
}

// Loads its picture itself and does not use the prepared portraits and balloons.
void TutorialNarrationLayer::showTitlePanel(const char* text)
{
    m_backdrop->removeAllChildren();
    // The title shows on an undimmed screen.
    m_backdrop->setOpacity(0);
    eng::Sprite* title = eng::Sprite::create(kTitleImage);
    const eng::Size backdrop = m_backdrop->getContentSize();
    title->setPosition(backdrop.width * 0.5f, backdrop.height * 0.5f);
    m_backdrop->addChild(title);

    eng::Label* label = eng::Label::createWithSystemFont(text, kFont, kTitleFontSize, eng::Size(0.0f, 0.0f),
                                                         eng::TextHAlignment::CENTER);
    label->setHorizontalAlignment(eng::TextHAlignment::LEFT);
    label->setColor(eng::Color3B::WHITE);
    // As a child of the picture, the label is centred by the picture's size.
    const eng::Size picture = title->getContentSize();
    label->setPosition(picture.width * 0.5f, picture.height * 0.5f);
    title->addChild(label);
}

// Draws bare text in the middle of the backdrop, which keeps the dimming that update has just set.
void TutorialNarrationLayer::showCaptionPanel(const char* text)
{
    m_backdrop->removeAllChildren();
    eng::Label* label = eng::Label::createWithSystemFont(text, kFont, kTitleFontSize, eng::Size(0.0f, 0.0f),
                                                         eng::TextHAlignment::CENTER);
    label->setHorizontalAlignment(eng::TextHAlignment::LEFT);
    label->setColor(eng::Color3B::WHITE);
    const eng::Size backdrop = m_backdrop->getContentSize();
    label->setPosition(backdrop.width * 0.5f, backdrop.height * 0.5f);
    m_backdrop->addChild(label);
}

// Returning true claims the touch; without that, the listener would not deliver the later
// onTouchEnded that drives the narration.
bool TutorialNarrationLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void TutorialNarrationLayer::onTouchMoved(eng::Touch*, eng::Event*) {}

// Has three outcomes: ignored while closing, the next panel while the group still has one,
// otherwise the closing. A tap before the first panel merely restarts its delay.
void TutorialNarrationLayer::onTouchEnded(eng::Touch*, eng::Event*)
{
    // One closing, one call of the delegate, whatever is tapped meanwhile.
    if (m_closing) {
        return;
    }
    if (!m_isNarrationEnd) {
        startUpdate();
        return;
    }
    // Set before the animation starts, so taps during its 0.1 s return at the check above.
    m_closing = true;
    stopUpdate();
    m_backdrop->removeAllChildren();
    corvane::CommonSoundManager::getInstance()->playSe(kCloseSound, true);
    // The opening may still be running: in a one-panel group the panel appears after 0.1 s, and a
    // tap at 0.15 s comes before the opening ends at 0.2 s. Left alone, its fade-in and scaling
    // would work against the closing.
    stopActionByTag(kOpenActionTag);
    setCascadeOpacityEnabled(true);
    runAction(eng::Sequence::create(eng::Spawn::create(eng::FadeOut::create(kClosingSeconds),
                                                       eng::ScaleTo::create(kClosingSeconds, kClosingScale), nullptr),
                                    eng::CallFunc::create([this] {
                                        // The delegate is called first because the removal can
                                        // destroy this layer, after which m_delegate could not be
                                        // read.
                                        if (m_delegate != nullptr) {
                                            m_delegate->narrationEndCallBack();
                                        }
                                        removeFromParentAndCleanup(true);
                                    }),
                                    nullptr));
}

void TutorialNarrationLayer::onTouchCancelled(eng::Touch*, eng::Event*) {}

// Each of these methods passes its fixed step, which is its row in kPanels counted from 1. update
// reaches them through Panel::play.
void TutorialNarrationLayer::battleNarration1Play() { showPanel(1); }
void TutorialNarrationLayer::battleNarration1SatanakiaPlay() { showPanel(2); }
void TutorialNarrationLayer::battleNarration1SatanakiaPlay2() { showPanel(3); }
void TutorialNarrationLayer::battleNarration1RinePlay() { showPanel(4); }
void TutorialNarrationLayer::battleNarration2RinePlay() { showPanel(5); }
void TutorialNarrationLayer::battleNarration2MisaPlay() { showPanel(6); }
void TutorialNarrationLayer::battleNarration3SatanakiaPlay() { showPanel(7); }
void TutorialNarrationLayer::battleNarration3SatanakiaPlay2() { showPanel(8); }
void TutorialNarrationLayer::battleNarration4RinePlay() { showPanel(9); }
void TutorialNarrationLayer::battleNarration5MisaPlay() { showPanel(10); }
void TutorialNarrationLayer::battleNarration6SatanakiaPlay() { showPanel(11); }
void TutorialNarrationLayer::battleNarration6SatanakiaPlay2() { showPanel(12); }
void TutorialNarrationLayer::battleNarration7RinePlay() { showPanel(13); }
void TutorialNarrationLayer::battleNarration7MisaPlay() { showPanel(14); }
void TutorialNarrationLayer::battleNarration8RinePlay() { showPanel(15); }
void TutorialNarrationLayer::battleNarration8SatanakiaPlay() { showPanel(16); }
void TutorialNarrationLayer::battleNarration8SatanakiaPlay2() { showPanel(17); }
void TutorialNarrationLayer::battleNarration9MisaPlay() { showPanel(18); }
void TutorialNarrationLayer::battleNarration9Play() { showPanel(19); }
void TutorialNarrationLayer::battleNarration10MisaPlay() { showPanel(20); }
void TutorialNarrationLayer::battleNarration10SatanakiaPlay() { showPanel(21); }

TutorialNarrationLayerDelegate* TutorialNarrationLayer::getTutorialNarrationLayerDelegate() const { return m_delegate; }
// 0 until playTutorialNarration is called; the value is stored as given, even when it names no
// group.
int TutorialNarrationLayer::getNarrationOrder() const { return m_narrationOrder; }
int TutorialNarrationLayer::getNarrationStep() const { return m_narrationStep; }
bool TutorialNarrationLayer::isNarrationEnd() const { return m_isNarrationEnd; }
bool TutorialNarrationLayer::isClosing() const { return m_closing; }
eng::LayerColor* TutorialNarrationLayer::getBackdrop() const { return m_backdrop; }
// The pointers in this list and the next are replaced at each initRequireImgLoad, so do not keep
// them across an update.
const std::vector<eng::Sprite*>& TutorialNarrationLayer::getCharaSprites() const { return m_charaSprites; }
const std::vector<eng::Sprite*>& TutorialNarrationLayer::getSerifSprites() const { return m_serifSprites; }

} // namespace velkaris
