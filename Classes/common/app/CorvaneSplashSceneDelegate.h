#pragma once

namespace eng {
class Scene;
}

namespace corvane {

// Names the screen that follows the splash.
class CorvaneSplashSceneDelegate {
public:
    // A new scene; the director takes it over when the splash leaves.
    virtual eng::Scene* getCorvaneSplashScene_NextScene() = 0;
};

} // namespace corvane
