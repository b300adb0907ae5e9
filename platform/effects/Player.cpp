/*
 * Steps through the frames of one animation by adding up frame times, and reports user data and
 * the end of the play through callbacks. play() only prepares the state; the reports come from
 * update(), which goes through advanceOneFrame() to reachFrame() or finish(). Callbacks may call
 * back into the player, so each play and stop changes m_playId, and a false result travels up from
 * reachFrame() to make update() leave the new state alone. m_animation points into the data held
 * by m_data, so the two have to change together.
 */
#include "platform/effects/Player.h"

#include "platform/effects/ResourceManager.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/scheduling/Scheduler.h"

namespace fx {

namespace {

// Frame steps are summed from float frame times; this keeps a step that is
// due from being missed by rounding.
const double kFrameEpsilon = 1e-6;

} // namespace

Player* Player::create(ResourceManager* resourceManager)
{
    Player* player = new Player();
    if (player->initWithResourceManager(resourceManager)) {
        player->autorelease();
        return player;
    }
    delete player;
    return nullptr;
}

// The scheduled function captures this player, so it must be gone from the scheduler before the
// object is.
Player::~Player() { eng::Director::getInstance()->getScheduler()->unscheduleUpdate(&m_frameClock); }

bool Player::initWithResourceManager(ResourceManager* resourceManager)
{
    if (!Node::init()) {
        return false;
    }
    m_resourceManager = resourceManager ? resourceManager : ResourceManager::getInstance();
    return true;
}

bool Player::setData(const std::string& dataKey)
{
    // Done before the data changes: the new play id tells a reachFrame() further up the call stack
    // that its play is over.
    stop();
    m_dataKey = dataKey;
    m_data = m_resourceManager->getData(dataKey);
    // The old pointer belongs to the previous data and must not outlive the switch. A new play()
    // has to look the animation up again.
    m_animation = nullptr;
    if (!m_data) {
        eng::log("fx::Player: no effect \"%s\" is registered", dataKey.c_str());
        return false;
    }
    return true;
}

const std::string& Player::getDataKey() const { return m_dataKey; }

void Player::play(const std::string& animationName, int loop, int startFrame)
{
    ++m_playId;
    m_animationName = animationName;
    m_paused = false;
    m_startFramePending = false;
    m_frameNo = 0;
    m_timeInFrame = 0.0;
    m_roundsDone = 0;
    m_loop = loop;
    m_animation = m_data ? m_data->findAnimation(animationName) : nullptr;
    if (!m_animation) {
        if (m_data) {
            eng::log("fx::Player: effect \"%s\" has no animation \"%s\"", m_dataKey.c_str(), animationName.c_str());
        } else {
            eng::log("fx::Player: no effect data to play \"%s\"", animationName.c_str());
        }
        // The end is left for the next update(), so the play-end callback does not run inside
        // play(), where the caller may not be ready for it.
        m_state = State::Ending;
        return;
    }
    const int last = m_animation->frameCount - 1;
    // An outside start frame is moved to the nearest end: with 10 frames, 12 becomes 9 and -3
    // becomes 0.
    if (startFrame < 0 || startFrame > last) {
        eng::log("fx::Player: start frame %d of \"%s\" is outside 0..%d", startFrame, animationName.c_str(), last);
        startFrame = startFrame < 0 ? 0 : last;
    }
    m_frameNo = startFrame;
    m_startFramePending = true;
    m_state = State::Playing;
}

void Player::stop()
{
    ++m_playId;
    m_state = State::Idle;
    m_startFramePending = false;
}

void Player::pauseAnimation() { m_paused = true; }

void Player::resumeAnimation() { m_paused = false; }

bool Player::isAnimationPaused() const { return m_paused; }

bool Player::isPlaying() const { return m_state == State::Playing; }

const std::string& Player::getPlayAnimeName() const { return m_animationName; }

std::string Player::getPlayPackName() const
{
    // Only the first slash divides the name, so "a/b/c" has the pack "a" and the animation "b/c".
    const std::size_t slash = m_animationName.find('/');
    return slash == std::string::npos ? std::string() : m_animationName.substr(0, slash);
}

std::string Player::getPlayAnimeNameInPack() const
{
    const std::size_t slash = m_animationName.find('/');
    return slash == std::string::npos ? m_animationName : m_animationName.substr(slash + 1);
}

int Player::getMaxFrame() const { return m_animation ? m_animation->frameCount : 0; }

double Player::getFps() const { return m_animation ? m_animation->fps : 0.0; }

void Player::setFlip(bool flipX, bool flipY)
{
    m_flipX = flipX;
    m_flipY = flipY;
}

bool Player::isFlipX() const { return m_flipX; }

bool Player::isFlipY() const { return m_flipY; }

void Player::setAlpha(int alpha) { m_alpha = alpha < 0 ? 0 : alpha > 255 ? 255 : alpha; }

int Player::getAlpha() const { return m_alpha; }

eng::Texture2D* Player::getCellMapTexture(const std::string& cellMapName) const
{
    return m_data ? m_resourceManager->getTexture(m_dataKey, cellMapName) : nullptr;
}

int Player::getFrameNo() const { return m_frameNo; }

void Player::setUserDataCallback(const UserDataCallback& callback) { m_userDataCallback = callback; }

void Player::setPlayEndCallback(const PlayEndCallback& callback) { m_playEndCallback = callback; }

void Player::onEnter()
{
    Node::onEnter();
    eng::Director::getInstance()->getScheduler()->scheduleUpdate([this](float dt) { update(dt); }, &m_frameClock, 0,
                                                                 false);
}

void Player::onExit()
{
    eng::Director::getInstance()->getScheduler()->unscheduleUpdate(&m_frameClock);
    Node::onExit();
}

void Player::update(float dt)
{
    // A pause also holds back the end report of a play that could not start.
    if (m_state == State::Idle || m_paused) {
        return;
    }
    // A callback may remove the player from its parent: it lives to the end
    // of the frame.
    retain();
    autorelease();
    if (m_state == State::Ending) {
        finish();
        return;
    }
    if (m_startFramePending) {
        m_startFramePending = false;
        // False means that a callback has started or stopped a play. The fields now belong to that
        // change, so adding dt here would disturb it.
        if (!reachFrame(m_frameNo)) {
            return;
        }
    }
    m_timeInFrame += dt;
    const double frameTime = 1.0 / m_animation->fps;
    // One long engine frame can cover several animation frames; each is reached in turn so that
    // its user data is not skipped. At 30 fps, a dt of 0.1 makes three steps. Time left over stays
    // in m_timeInFrame for the next call.
    while (m_timeInFrame + kFrameEpsilon >= frameTime) {
        m_timeInFrame -= frameTime;
        if (!advanceOneFrame()) {
            return;
        }
    }
}

bool Player::advanceOneFrame()
{
    if (m_frameNo + 1 < m_animation->frameCount) {
        ++m_frameNo;
        return reachFrame(m_frameNo);
    }
    // A round ends when its last frame has had its time. With 3 frames, loop 2 and start frame 1,
    // the player shows 1, 2, 0, 1, 2 and then finishes, staying on frame 2. With a loop of 0 or
    // less the count is not looked at.
    ++m_roundsDone;
    if (m_loop > 0 && m_roundsDone >= m_loop) {
        finish();
        return false;
    }
    m_frameNo = 0;
    return reachFrame(0);
}

bool Player::reachFrame(int frameNo)
{
    // Held here: a callback may select other data.
    const std::shared_ptr<const EffectData> data = m_data;
    const EffectData::Animation* animation = m_animation;
    const unsigned int playId = m_playId;
    for (const EffectData::UserDataFrame& entry : animation->userData) {
        if (entry.frameNo != frameNo) {
            continue;
        }
        // Tested again for each entry, since the callback just run may have cleared it.
        if (!m_userDataCallback) {
            break;
        }
        UserData userData;
        userData.frameNo = entry.frameNo;
        userData.hasInteger = entry.hasInteger;
        userData.integer = entry.integer;
        userData.str = entry.text.c_str();
        userData.strSize = static_cast<int>(entry.text.size());
        // A copy is called because the callback may set another one, which would destroy the
        // function while it runs.
        const UserDataCallback callback = m_userDataCallback;
        callback(this, &userData);
        // Any play(), stop() or setData() in the callback changes the id, even a replay of the
        // same animation, so comparing ids notices what comparing names would miss.
        if (m_playId != playId) {
            return false;
        }
    }
    return true;
}

void Player::finish()
{
    // Set before the callback: it may call play(), and going idle afterwards would wipe out the
    // new play.
    m_state = State::Idle;
    if (m_playEndCallback) {
        const PlayEndCallback callback = m_playEndCallback;
        callback(this);
    }
}

std::string Player::describe() const
{
    std::string text = "effect=" + (m_dataKey.empty() ? std::string("(none)") : m_dataKey);
    if (!m_animationName.empty()) {
        text += " animation=" + m_animationName + " frame=" + std::to_string(m_frameNo) + "/" +
                std::to_string(getMaxFrame());
    }
    if (m_state == State::Playing) {
        text += m_paused ? " paused" : " playing";
    }
    return text;
}

} // namespace fx
