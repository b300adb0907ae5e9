/*
 * Keeps up to three child images and shows the one that fits the enabled and selected flags of
 * MenuItem. Changes to an image or a flag made through this class end in updateImages, which sets
 * the visibility of all three. The base class must be initialised first, because updateImages
 * reads its flags.
 */
#include "platform/engine/nodes/MenuItemSprite.h"

namespace eng {

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, const Callback& callback)
{
    return create(normalImage, selectedImage, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                       const Callback& callback)
{
    MenuItemSprite* item = new MenuItemSprite();
    if (item->initWithNormalImage(normalImage, selectedImage, disabledImage, callback)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItemSprite::initWithNormalImage(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                         const Callback& callback)
{
    if (!initWithCallback(callback)) {
        return false;
    }
    setNormalImage(normalImage);
    setSelectedImage(selectedImage);
    setDisabledImage(disabledImage);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void MenuItemSprite::replaceImage(Node** slot, Node* image)
{
    // Setting the same image again must not reach the removal below, which would clean up its
    // actions and drop the item's reference to it.
    if (image == *slot) {
        return;
    }
    if (*slot) {
        removeChild(*slot, true);
    }
    *slot = image;
    if (image) {
        // With its lower left corner at the item's origin, the normal image exactly covers the
        // item's touch box when unscaled.
        image->setAnchorPoint(Vec2(0.0f, 0.0f));
        image->setPosition(0.0f, 0.0f);
        addChild(image);
    }
    updateImages();
}

void MenuItemSprite::setNormalImage(Node* image)
{
    replaceImage(&m_normalImage, image);
    // The size is copied even if the image is unchanged, so passing the same image again picks up
    // its new size. Without a normal image the size is zero.
    setContentSize(image ? image->getContentSize() : Size(0.0f, 0.0f));
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(&m_selectedImage, image); }

void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(&m_disabledImage, image); }

Node* MenuItemSprite::getNormalImage() const { return m_normalImage; }

Node* MenuItemSprite::getSelectedImage() const { return m_selectedImage; }

Node* MenuItemSprite::getDisabledImage() const { return m_disabledImage; }

void MenuItemSprite::selected()
{
    MenuItem::selected();
    updateImages();
}

void MenuItemSprite::unselected()
{
    MenuItem::unselected();
    updateImages();
}

void MenuItemSprite::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    updateImages();
}

void MenuItemSprite::updateImages()
{
    Node* shown = m_normalImage;
    // Disabled wins over selected: an item disabled while pressed shows the disabled image, or the
    // normal one if there is none.
    if (!isEnabled() && m_disabledImage) {
        shown = m_disabledImage;
    } else if (isEnabled() && isSelected() && m_selectedImage) {
        shown = m_selectedImage;
    }
    for (Node* image : {m_normalImage, m_selectedImage, m_disabledImage}) {
        if (image) {
            image->setVisible(image == shown);
        }
    }
}

std::string MenuItemSprite::describe() const
{
    std::string shown = "none";
    // This reads the images' real visibility rather than the flags, so it reports what is
    // displayed.
    if (m_disabledImage && m_disabledImage->isVisible()) {
        shown = "disabled";
    } else if (m_selectedImage && m_selectedImage->isVisible()) {
        shown = "selected";
    } else if (m_normalImage && m_normalImage->isVisible()) {
        shown = "normal";
    }
    return MenuItem::describe() + " image=" + shown;
}

} // namespace eng
