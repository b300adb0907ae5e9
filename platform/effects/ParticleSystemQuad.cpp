/*
 * Turns a parsed particle description into a node that only keeps time. create() checks the file
 * and initWithData() copies its values; from then on update() adds up the frame times and moves
 * the system from emitting, through dying, to finished. That stage lives in m_emitting,
 * m_emissionEnd and m_finished, which stopSystem() and resetSystem() also change. The setters
 * write plain fields that update() reads afresh, so a change made while running counts from the
 * next frame.
 */
#include "platform/effects/ParticleSystemQuad.h"

#include "platform/engine/base/Logging.h"
#include "platform/engine/files/FileUtils.h"

#include <cstdio>

namespace fx {

namespace {

// Times are summed from float frame times; this keeps an end that is due
// from being missed by rounding.
const double kTimeEpsilon = 1e-6;

} // namespace

const float ParticleSystemQuad::DURATION_INFINITY = -1.0f;

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile)
{
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string fullPath = plistFile.empty() ? std::string() : files->fullPathForFilename(plistFile);
    if (fullPath.empty()) {
        eng::log("fx::ParticleSystemQuad: cannot read %s: no such file", plistFile.c_str());
        return nullptr;
    }
    ParticleData data;
    std::string error;
    // The text is checked before a node is made, so a bad description leaves nothing to undo.
    if (!data.parse(files->getStringFromFile(fullPath), &error)) {
        eng::log("fx::ParticleSystemQuad: cannot read %s: %s", plistFile.c_str(), error.c_str());
        return nullptr;
    }
    ParticleSystemQuad* system = new ParticleSystemQuad();
    if (system->initWithData(data, plistFile)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

bool ParticleSystemQuad::initWithData(const ParticleData& data, const std::string& filePath)
{
    if (!Node::init()) {
        return false;
    }
    m_filePath = filePath;
    m_duration = static_cast<float>(data.getDuration());
    m_life = static_cast<float>(data.getLife());
    m_lifeVar = static_cast<float>(data.getLifeVariance());
    m_emissionRate = static_cast<float>(data.getEmissionRate());
    m_totalParticles = data.getTotalParticles();
    m_positionType = data.getPositionType();
    m_textureFile = data.getTexture();
    return true;
}

const std::string& ParticleSystemQuad::getFilePath() const { return m_filePath; }

float ParticleSystemQuad::getDuration() const { return m_duration; }

void ParticleSystemQuad::setDuration(float duration) { m_duration = duration; }

float ParticleSystemQuad::getLife() const { return m_life; }

// A negative life is stored as 0, so this setter cannot place the finish before the end of the
// emission.
void ParticleSystemQuad::setLife(float life) { m_life = life < 0.0f ? 0.0f : life; }

float ParticleSystemQuad::getLifeVar() const { return m_lifeVar; }

void ParticleSystemQuad::setLifeVar(float lifeVar) { m_lifeVar = lifeVar < 0.0f ? 0.0f : lifeVar; }

float ParticleSystemQuad::getEmissionRate() const { return m_emissionRate; }

void ParticleSystemQuad::setEmissionRate(float rate) { m_emissionRate = rate < 0.0f ? 0.0f : rate; }

int ParticleSystemQuad::getTotalParticles() const { return m_totalParticles; }

void ParticleSystemQuad::setTotalParticles(int count) { m_totalParticles = count < 0 ? 0 : count; }

ParticleSystemQuad::PositionType ParticleSystemQuad::getPositionType() const { return m_positionType; }

void ParticleSystemQuad::setPositionType(PositionType type) { m_positionType = type; }

const std::string& ParticleSystemQuad::getTextureFile() const { return m_textureFile; }

bool ParticleSystemQuad::isAutoRemoveOnFinish() const { return m_autoRemoveOnFinish; }

void ParticleSystemQuad::setAutoRemoveOnFinish(bool autoRemove) { m_autoRemoveOnFinish = autoRemove; }

bool ParticleSystemQuad::isActive() const { return m_emitting; }

bool ParticleSystemQuad::isFinished() const { return m_finished; }

void ParticleSystemQuad::stopSystem()
{
    // Only the first stop counts. A second one, made while the particles are dying, would
    // otherwise move m_emissionEnd later and prolong the system.
    if (m_emitting) {
        m_emitting = false;
        m_emissionEnd = m_elapsed;
    }
}

void ParticleSystemQuad::resetSystem()
{
    m_elapsed = 0.0;
    m_emitting = true;
    m_emissionEnd = 0.0;
    m_finished = false;
}

float ParticleSystemQuad::getElapsed() const { return static_cast<float>(m_elapsed); }

void ParticleSystemQuad::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystemQuad::update(float dt)
{
    if (m_finished) {
        return;
    }
    m_elapsed += dt;
    if (m_emitting && m_duration > 0.0f && m_elapsed + kTimeEpsilon >= m_duration) {
        m_emitting = false;
        // The planned end is recorded, not the time of this frame, so a long frame does not
        // lengthen the dying stage. With a duration of 1 and a frame that lands on 1.3, the last
        // particles still count from 1.
        m_emissionEnd = m_duration;
    }
    // Waits for the longest life a particle can have: duration 1, life 2 and variance 0.5 finish
    // at 3.5 seconds. One long frame can end the emission above and pass this test in the same
    // call.
    if (m_emitting || m_elapsed + kTimeEpsilon < m_emissionEnd + m_life + m_lifeVar) {
        return;
    }
    m_finished = true;
    if (m_autoRemoveOnFinish && getParent()) {
        // Whoever runs this frame's update may hold the last other reference.
        retain();
        autorelease();
        removeFromParentAndCleanup(true);
    }
}

std::string ParticleSystemQuad::describe() const
{
    char times[96];
    std::snprintf(times, sizeof(times), " duration=%g life=%g+-%g", m_duration, m_life, m_lifeVar);
    // The finished flag is tested first because m_emitting is false in the dying stage as well.
    return "particles=" + m_filePath + times + (m_finished ? " finished" : m_emitting ? " emitting" : " dying");
}

} // namespace fx
