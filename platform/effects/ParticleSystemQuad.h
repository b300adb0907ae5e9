#pragma once

#include "platform/effects/ParticleData.h"
#include "platform/engine/nodes/Node.h"

#include <string>

namespace fx {

// A particle emitter read from a particle description. Nothing is drawn and
// no single particle is kept: the node knows how long it emits and when its
// last particle is gone, on the engine's clock, and removes itself then when
// asked to. Its time runs only while it is in the running scene.
//
// The emitter starts emitting when made. Emission ends `duration` seconds of
// running later (never for an endless emitter, until stopSystem()); the
// particles born last still live up to life + life variance, and when that
// has passed too the system is finished.
class ParticleSystemQuad : public eng::Node {
public:
    using PositionType = ParticleData::PositionType;

    // The duration of an emitter without end.
    static const float DURATION_INFINITY;

    // Reads the description at `plistFile` (found through eng::FileUtils);
    // autoreleased. Null for a missing file or one that is not a particle
    // description, with one log line
    // "fx::ParticleSystemQuad: cannot read <path>: <reason>".
    static ParticleSystemQuad* create(const std::string& plistFile);

    // The path it was made from.
    const std::string& getFilePath() const;

    // Seconds of emission; 0 or less: without end.
    float getDuration() const;
    void setDuration(float duration);
    // Seconds a particle lives, and by how much more or less.
    float getLife() const;
    void setLife(float life);
    float getLifeVar() const;
    void setLifeVar(float lifeVar);
    float getEmissionRate() const;
    void setEmissionRate(float rate);
    int getTotalParticles() const;
    void setTotalParticles(int count);
    PositionType getPositionType() const;
    void setPositionType(PositionType type);
    // The picture the description names ("" for none).
    const std::string& getTextureFile() const;

    // When on, the finished system leaves its parent (with cleanup) in the
    // frame it finishes. Off by default.
    bool isAutoRemoveOnFinish() const;
    void setAutoRemoveOnFinish(bool autoRemove);

    // Emitting.
    bool isActive() const;
    // Emission over and the last particle's life passed.
    bool isFinished() const;
    // Ends the emission now; the particles alive still live out their life.
    void stopSystem();
    // Emits again from the start (a finished system too).
    void resetSystem();
    // Seconds of running since the emission started.
    float getElapsed() const;

    void onEnter() override;
    void update(float dt) override;
    std::string describe() const override;

protected:
    ParticleSystemQuad() = default;
    bool initWithData(const ParticleData& data, const std::string& filePath);

private:
    std::string m_filePath;
    float m_duration = DURATION_INFINITY;
    float m_life = 0.0f;
    float m_lifeVar = 0.0f;
    float m_emissionRate = 0.0f;
    int m_totalParticles = 0;
    PositionType m_positionType = PositionType::FREE;
    std::string m_textureFile;
    bool m_autoRemoveOnFinish = false;
    double m_elapsed = 0.0;
    bool m_emitting = true;
    // When the emission ended (seconds of running), once it has.
    double m_emissionEnd = 0.0;
    bool m_finished = false;
};

} // namespace fx
