#pragma once

#include "platform/engine/nodes/MenuItemSprite.h"

#include <string>

namespace eng {

// A MenuItemSprite whose images are sprites of picture files ("" or a file
// that does not load: no image of that kind; a missing normal picture leaves
// an item of size zero, which takes no touch).
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const Callback& callback);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, const Callback& callback);

    bool initWithFiles(const std::string& normalFile, const std::string& selectedFile,
                       const std::string& disabledFile, const Callback& callback);
};

} // namespace eng
