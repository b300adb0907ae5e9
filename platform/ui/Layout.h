#pragma once

#include "platform/engine/base/Color3B.h"
#include "platform/ui/Widget.h"

#include <string>

namespace eng {
class Texture2D;
}

namespace ui {

// A panel: a box that holds other widgets, with an optional background
// colour or picture. With clipping on, children outside the box take no touch.
class Layout : public Widget {
public:
    static Layout* create();

    ~Layout() override;
    bool init() override;

    void setBackGroundColor(const eng::Color3B& color);
    const eng::Color3B& getBackGroundColor() const;
    bool isBackGroundColorEnabled() const;
    void setBackGroundColorOpacity(eng::GLubyte opacity);
    eng::GLubyte getBackGroundColorOpacity() const;
    // Loads the picture through the texture cache; "" removes it. A missing
    // picture is logged and leaves none.
    void setBackGroundImage(const std::string& fileName);
    const std::string& getBackGroundImageFile() const;
    eng::Texture2D* getBackGroundImageTexture() const;

    void setClippingEnabled(bool enabled);
    bool isClippingEnabled() const;
    bool isClippingForTouches() const override;

    std::string getDescription() const override;

protected:
    std::string describeKind() const override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    eng::Color3B m_backGroundColor;
    bool m_backGroundColorEnabled = false;
    eng::GLubyte m_backGroundColorOpacity = 255;
    std::string m_backGroundImageFile;
    eng::Texture2D* m_backGroundImage = nullptr;
    bool m_clipping = false;
};

} // namespace ui
