#pragma once

#include "platform/engine/base/Color3B.h"
#include "platform/engine/base/Size.h"

#include <functional>
#include <string>

namespace eng {
class FiniteTimeAction;
class Node;
} // namespace eng

namespace velkaris {

class VelkarisSprite;

// What the animation models of the battle log playback draw, time and sound
// alike. Main thread only.
class QuestPlaybackUtils {
public:
    // The one white pixel the models stretch into bands, shades and holders.
    static const char* const kWhiteDotImage; // "images/common_whiteDot.png"

    // A sprite of a local picture (nothing is fetched).
    static VelkarisSprite* createSprite(const std::string& fileName);
    // The white pixel scaled to size and coloured.
    static VelkarisSprite* createRectangle(const eng::Size& size, const eng::Color3B& color);
    // A sequence of the actions that are not null, in order (optional steps
    // are listed in place as null); null when all are.
    static eng::FiniteTimeAction* sequenceOf(eng::FiniteTimeAction* first, eng::FiniteTimeAction* second,
                                             eng::FiniteTimeAction* third = nullptr,
                                             eng::FiniteTimeAction* fourth = nullptr);
    // Runs the callback on the node's next frame, through a one-step
    // sequence; at once when there is no node to run it on.
    static void runNextFrame(eng::Node* node, const std::function<void()>& callback);
    // The index 0, 1 or 2 of a random voice from one lrand48() draw, scaled
    // to 0..1 in single precision; 3 when the draw rounds up to 1.0.
    static int getRandomVoiceIndex(long drawn);
    // "<prefix>_1" to "<prefix>_3" for the indexes 0 to 2; empty otherwise.
    static std::string getRandomVoiceName(const std::string& prefix, int index);
};

} // namespace velkaris
