#pragma once

namespace eng {

// Horizontal placement of a label's text inside its dimensions.
enum class TextHAlignment { LEFT, CENTER, RIGHT };

} // namespace eng
