#pragma once

#include <string>

namespace fx {

// One particle description as read (the format is in
// platform/effects/README.md): how long the emitter runs, how long its
// particles live, how many it emits, and how they follow the emitter.
class ParticleData {
public:
    // How emitted particles follow a moving emitter.
    enum class PositionType {
        // They stay where they were emitted, in the world.
        FREE,
        // They move with the emitter's parent.
        RELATIVE,
        // They move with the emitter itself.
        GROUPED,
    };

    // Reads a particle description. False with a reason ("\"life\" must be a
    // number from 0 to 3600") for text that is not one; the object is then
    // left as it was.
    bool parse(const std::string& text, std::string* error);

    // Seconds of emission; 0 or less: without end (the file writes -1).
    double getDuration() const;
    // Seconds a particle lives, give or take the variance.
    double getLife() const;
    double getLifeVariance() const;
    // Particles emitted per second, and the most alive at once.
    double getEmissionRate() const;
    int getTotalParticles() const;
    PositionType getPositionType() const;
    // The particle picture, relative to the description's folder ("" for
    // none); named, not read.
    const std::string& getTexture() const;

private:
    double m_duration = -1.0;
    double m_life = 0.0;
    double m_lifeVariance = 0.0;
    double m_emissionRate = 0.0;
    int m_totalParticles = 0;
    PositionType m_positionType = PositionType::FREE;
    std::string m_texture;
};

} // namespace fx
