#pragma once

namespace eng {

// How the design resolution maps onto the frame (the device's pixels).
enum class ResolutionPolicy {
    // Design size stretched to the frame; both axes scale independently.
    EXACT_FIT,
    // Uniform scale that fills the frame; the design is cropped on one axis.
    NO_BORDER,
    // Uniform scale that shows the whole design; bars on one axis.
    SHOW_ALL,
    // The design height is kept; the width follows the frame's aspect.
    FIXED_HEIGHT,
    // The design width is kept; the height follows the frame's aspect.
    FIXED_WIDTH,
    UNKNOWN,
};

} // namespace eng
