/*
 * Builds a sprite for each given picture file and hands the sprites to MenuItemSprite, which does
 * the rest.
 */
#include "platform/engine/nodes/MenuItemImage.h"

#include "platform/engine/nodes/Sprite.h"

namespace eng {

namespace {

Node* imageOf(const std::string& file)
{
    if (file.empty()) {
        return nullptr;
    }
    Sprite* sprite = Sprite::create(file);
    // A sprite without a texture counts as no image, just like an empty file name. The item then
    // falls back to its normal image for that state instead of showing a blank sprite.
    return sprite->getTexture() ? sprite : nullptr;
}

} // namespace

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const Callback& callback)
{
    // The empty name makes imageOf return null, so the item has no disabled image.
    return create(normalFile, selectedFile, std::string(), callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, const Callback& callback)
{
    MenuItemImage* item = new MenuItemImage();
    if (item->initWithFiles(normalFile, selectedFile, disabledFile, callback)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItemImage::initWithFiles(const std::string& normalFile, const std::string& selectedFile,
                                  const std::string& disabledFile, const Callback& callback)
{
    return initWithNormalImage(imageOf(normalFile), imageOf(selectedFile), imageOf(disabledFile), callback);
}

} // namespace eng
