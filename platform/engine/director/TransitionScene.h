#pragma once

#include "platform/engine/nodes/Scene.h"

namespace eng {

// A scene that plays the change from the running scene to another over a
// duration on the clock, then replaces itself with the incoming scene. While
// it runs, touches are suspended (the event dispatcher is disabled). Order:
// incoming onEnter when the transition starts; at the end the outgoing
// scene's onExit, then the incoming onEnterTransitionDidFinish.
class TransitionScene : public Scene {
public:
    static TransitionScene* create(float duration, Scene* scene);

    ~TransitionScene() override;
    // The outgoing scene is the one running now (none for a first scene).
    // Refuses a null scene.
    bool initWithDuration(float duration, Scene* scene);

    Scene* getInScene() const;
    Scene* getOutScene() const;
    float getDuration() const;
    // 0 at the start, 1 at the end.
    float getProgress() const;
    bool isFinished() const;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;

protected:
    // Called with the progress each frame (and with 0 on entering).
    virtual void onProgress(float progress);

private:
    void finish();

    Scene* m_inScene = nullptr;
    Scene* m_outScene = nullptr;
    float m_duration = 0.0f;
    double m_elapsed = 0.0;
    bool m_finished = false;
    bool m_sendCleanupToOutScene = false;
};

} // namespace eng
