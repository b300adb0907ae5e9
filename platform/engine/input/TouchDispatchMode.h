#pragma once

namespace eng {

// How a layer takes its touches: every touch of a phase in one call, or one
// touch at a time with claiming and swallowing. The values are the platform
// engine's (0 and 1).
enum class TouchDispatchMode { ALL_AT_ONCE = 0, ONE_BY_ONE = 1 };

} // namespace eng
