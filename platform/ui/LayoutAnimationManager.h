#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ui {

class LayoutAnimation;
class Widget;

// The named animations of every layout read so far, keyed by the layout's
// file name without folder ("DialogUi_1.json"; a name given with its folder
// is reduced to that) and the animation's name. The layout reader registers
// them; screens play them by (file, name).
class LayoutAnimationManager {
public:
    static LayoutAnimationManager* getInstance();

    // Replaces what was registered for the file (animations of the earlier
    // tree that are still playing run to their end). Retains the animations.
    void addAnimations(const std::string& fileName, const std::vector<LayoutAnimation*>& animations);

    // Plays from the start and returns the animation; null (logged) when the
    // file or the animation is not known.
    LayoutAnimation* playActionByName(const std::string& fileName, const std::string& animationName);
    // The same; onEnd runs in the frame in which the animation ends.
    LayoutAnimation* playActionByName(const std::string& fileName, const std::string& animationName,
                                      const std::function<void()>& onEnd);
    // Null when not known.
    LayoutAnimation* getActionByName(const std::string& fileName, const std::string& animationName) const;
    void stopActionByName(const std::string& fileName, const std::string& animationName);
    // Stops every registered animation and forgets them all.
    void releaseActions();
    // Files with registered animations.
    std::vector<std::string> getFileNames() const;

    static std::string fileKey(const std::string& fileName);

private:
    LayoutAnimationManager() = default;

    std::map<std::string, std::vector<LayoutAnimation*>> m_animations; // retained
};

} // namespace ui
