/*
 * Reads a particle description into a ParticleData and gives out its values. parse fills a local
 * object field by field through a DescriptionReader and copies it over this one at the end if no
 * error was recorded, so a failed parse leaves the earlier values in place. The order of the reads
 * matters in one place: the default emission rate is computed from the life and the total, which
 * must be read before it.
 */
#include "platform/effects/ParticleData.h"

#include "platform/effects/DescriptionReader.h"

namespace fx {

namespace {

const char* const kFormat = "velkaris-particle";
const double kMaxSeconds = 3600.0;
const int kMaxParticles = 100000;

} // namespace

bool ParticleData::parse(const std::string& text, std::string* error)
{
    DescriptionReader reader;
    const DescriptionReader::Object* root = reader.readRoot(
        text, kFormat, 1,
        {"format", "version", "duration", "life", "lifeVariance", "emissionRate", "totalParticles", "positionType",
         "texture"});
    ParticleData data;
    if (root) {
        const std::string where = "document";
        // The lower limit is included, so -1 passes and -2 fails. The fallback is returned just on
        // an error, since the key is required.
        data.m_duration = reader.number(*root, "duration", true, -1.0, -1.0, false, kMaxSeconds, where);
        // 0 is a valid life, so the rate computation below has to allow for it.
        data.m_life = reader.number(*root, "life", true, 0.0, 0.0, false, kMaxSeconds, where);
        data.m_lifeVariance = reader.number(*root, "lifeVariance", false, 0.0, 0.0, false, kMaxSeconds, where);
        data.m_totalParticles = reader.integer(*root, "totalParticles", true, 1, 1, kMaxParticles, where);
        // Without a rate the emitter keeps its total alive, as a particle
        // dies another takes its place.
        const double fullRate = data.m_life > 0.0 ? data.m_totalParticles / data.m_life : data.m_totalParticles;
        // With 200 particles and a life of 4 seconds the default is 50 per second; with life 0 it
        // is the total itself, which avoids dividing by zero. A rate given in the file must be
        // above 0 and at most 100000000, while the computed default is not held to that limit.
        data.m_emissionRate =
            reader.number(*root, "emissionRate", false, fullRate, 0.0, true, kMaxParticles * 1000.0, where);
        const std::string positionType = reader.text(*root, "positionType", false, "free", where);
        // "free", given or by default, matches no assignment and keeps the position type that
        // `data` was constructed with. The comparison is exact, so "Free" is an error.
        if (positionType == "relative") {
            data.m_positionType = PositionType::RELATIVE;
        } else if (positionType == "grouped") {
            data.m_positionType = PositionType::GROUPED;
        } else if (positionType != "free") {
            reader.fail(where, "\"positionType\" must be \"free\", \"relative\" or \"grouped\"");
        }
        data.m_texture = reader.text(*root, "texture", false, "", where);
    }
    if (!reader.ok()) {
        if (error) {
            *error = reader.error();
        }
        return false;
    }
    *this = data;
    return true;
}

double ParticleData::getDuration() const { return m_duration; }

double ParticleData::getLife() const { return m_life; }

double ParticleData::getLifeVariance() const { return m_lifeVariance; }

double ParticleData::getEmissionRate() const { return m_emissionRate; }

int ParticleData::getTotalParticles() const { return m_totalParticles; }

ParticleData::PositionType ParticleData::getPositionType() const { return m_positionType; }

const std::string& ParticleData::getTexture() const { return m_texture; }

} // namespace fx
