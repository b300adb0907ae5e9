#pragma once

#include "platform/effects/ArmatureAnimation.h"
#include "platform/effects/ArmatureData.h"
#include "platform/engine/nodes/Node.h"

#include <memory>
#include <string>

namespace fx {

// A node showing one armature registered with the ArmatureDataManager.
// Nothing is drawn: the armature plays its movements through its animation
// (getAnimation) on the engine's clock while it is in the running scene.
class Armature : public eng::Node {
public:
    // The armature registered under `name`, autoreleased, playing nothing; its
    // node name is the armature's name. Null and one log line
    // "fx::Armature: no armature \"<name>\" is registered" for an unknown
    // name.
    static Armature* create(const std::string& name);
    ~Armature() override;

    ArmatureAnimation* getAnimation() const;
    const std::string& getArmatureName() const;

    void onEnter() override;
    void update(float dt) override;
    std::string describe() const override;

protected:
    Armature() = default;
    bool initWithName(const std::string& name);

private:
    std::shared_ptr<const ArmatureData> m_data;
    std::string m_armatureName;
    ArmatureAnimation* m_animation = nullptr;
};

} // namespace fx
