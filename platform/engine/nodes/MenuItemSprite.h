#pragma once

#include "platform/engine/nodes/MenuItem.h"

#include <string>

namespace eng {

// A menu item shown by images: the normal one, the selected one while a
// finger is on it, the disabled one while disabled (each falls back to the
// normal one when not given). The images become the item's children at its
// origin; its content size is the normal image's.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, const Callback& callback);
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, Node* disabledImage,
                                  const Callback& callback);
    // The target's member is called with the item.
    template <typename T>
    static MenuItemSprite* create(Node* normalImage, Node* selectedImage, T* target, void (T::*selector)(Ref*))
    {
        return create(normalImage, selectedImage, nullptr, [target, selector](Ref* sender) {
            (target->*selector)(sender);
        });
    }

    bool initWithNormalImage(Node* normalImage, Node* selectedImage, Node* disabledImage,
                             const Callback& callback);

    // Replacing an image swaps the child.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const;
    Node* getSelectedImage() const;
    Node* getDisabledImage() const;

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    std::string describe() const override;

private:
    void replaceImage(Node** slot, Node* image);
    // Shows the one image that fits the state.
    void updateImages();

    Node* m_normalImage = nullptr;   // children
    Node* m_selectedImage = nullptr;
    Node* m_disabledImage = nullptr;
};

} // namespace eng
