#pragma once

namespace eng {

// Vertical placement of a label's text inside its dimensions.
enum class TextVAlignment { TOP, CENTER, BOTTOM };

} // namespace eng
