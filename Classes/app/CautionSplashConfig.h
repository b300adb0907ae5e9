#pragma once

#include <string>

namespace velkaris {

// The five caution pages: a character's picture, a title ("<name>からのお願い")
// and the character's request to minors about paid items. Rows 0 to 4; each
// call returns a copy of the text; any other index gives "".

std::string getSplashImageFile(int index);
std::string getTitle(int index);
std::string getMessage(int index);

} // namespace velkaris
