/*
 * Ties an ArmatureAnimation to the node's life cycle: create looks up the definition and builds
 * the animation, entering the scene schedules updates, and each update passes the frame time on.
 * The node holds one reference to the animation until it is destroyed.
 */
#include "platform/effects/Armature.h"

#include "platform/effects/ArmatureDataManager.h"
#include "platform/engine/base/Logging.h"

namespace fx {

Armature* Armature::create(const std::string& name)
{
    Armature* armature = new Armature();
    if (armature->initWithName(name)) {
        armature->autorelease();
        return armature;
    }
    delete armature;
    return nullptr;
}

Armature::~Armature()
{
    // Null when initWithName failed and create deletes the half-built node.
    if (m_animation) {
        m_animation->release();
    }
}

bool Armature::initWithName(const std::string& name)
{
    if (!Node::init()) {
        return false;
    }
    m_data = ArmatureDataManager::getInstance()->getArmatureData(name);
    // The definition points into m_data, which must therefore stay held as long as the animation
    // uses it.
    const ArmatureData::Armature* definition = m_data ? m_data->findArmature(name) : nullptr;
    if (!definition) {
        eng::log("fx::Armature: no armature \"%s\" is registered", name.c_str());
        return false;
    }
    m_armatureName = name;
    setName(name);
    m_animation = ArmatureAnimation::create(this, m_data, definition);
    // create returns it autoreleased; without this reference it would be gone once the pool
    // drains.
    m_animation->retain();
    return true;
}

ArmatureAnimation* Armature::getAnimation() const { return m_animation; }

const std::string& Armature::getArmatureName() const { return m_armatureName; }

void Armature::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void Armature::update(float dt)
{
    // A movement event may remove the armature from its parent: it lives to
    // the end of the frame.
    retain();
    autorelease();
    m_animation->update(dt);
}

std::string Armature::describe() const
{
    std::string text = "armature=" + m_armatureName;
    if (!m_animation->getCurrentMovementID().empty()) {
        text += " movement=" + m_animation->getCurrentMovementID() + " frame=" +
                std::to_string(m_animation->getCurrentFrameIndex()) + "/" +
                std::to_string(m_animation->getDurationFrames());
    }
    // After a movement ends, its name and last frame are still printed but neither word follows.
    if (m_animation->isPlaying()) {
        text += m_animation->isPaused() ? " paused" : " playing";
    }
    return text;
}

} // namespace fx
