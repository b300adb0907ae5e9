#pragma once

#include "platform/engine/base/Color3B.h"
#include "platform/ui/Widget.h"

#include <string>

namespace eng {
class Texture2D;
}

namespace ui {

// A button: up to three pictures (normal, pressed, disabled) and a title.
// Touch enabled from creation. It looks pressed while a claimed touch is
// inside it.
class Button : public Widget {
public:
    // Pictures may be "" (none); a missing picture is logged and left out.
    static Button* create(const std::string& normal = "", const std::string& pressed = "",
                          const std::string& disabled = "");

    ~Button() override;
    bool init() override;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled);

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
    // The button takes the normal picture's size while it has no size of its own.
    void loadTextureNormal(const std::string& fileName);
    void loadTexturePressed(const std::string& fileName);
    void loadTextureDisabled(const std::string& fileName);
    const std::string& getNormalFile() const;
    const std::string& getPressedFile() const;
    const std::string& getDisabledFile() const;
    // The picture shown now: disabled, pressed or normal (null when none).
    eng::Texture2D* getCurrentTexture() const;

    void setTitleText(const std::string& text);
    const std::string& getTitleText() const;
    void setTitleFontName(const std::string& fontName);
    const std::string& getTitleFontName() const;
    void setTitleFontSize(float size);
    float getTitleFontSize() const;
    void setTitleColor(const eng::Color3B& color);
    const eng::Color3B& getTitleColor() const;

    std::string getDescription() const override;

protected:
    std::string describeKind() const override;

private:
    struct Picture {
        std::string file;
        eng::Texture2D* texture = nullptr;
    };
    void loadPicture(Picture& picture, const std::string& fileName);

    Picture m_normal;
    Picture m_pressed;
    Picture m_disabled;
    std::string m_titleText;
    std::string m_titleFontName;
    float m_titleFontSize = 24.0f;
    eng::Color3B m_titleColor;
};

} // namespace ui
