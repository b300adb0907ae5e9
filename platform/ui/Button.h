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
// inside it, and shows its disabled picture while it is not bright (a
// disabled button is not bright).
class Button : public Widget {
public:
    // Pictures may be "" (none); a missing picture is logged and left out.
    // Sprite-frame names (PLIST) are refused (logged): no picture.
    static Button* create(const std::string& normal = "", const std::string& pressed = "",
                          const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);

    ~Button() override;
    bool init() override;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled,
              TextureResType type = TextureResType::LOCAL);

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::LOCAL);
    // The button takes the normal picture's size while it has no size of its own.
    void loadTextureNormal(const std::string& fileName, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& fileName, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& fileName, TextureResType type = TextureResType::LOCAL);
    const std::string& getNormalFile() const;
    const std::string& getPressedFile() const;
    const std::string& getDisabledFile() const;
    // The picture shown now: disabled (not bright), pressed or normal; the
    // normal one when the state has none (null when none at all).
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
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    struct Picture {
        std::string file;
        eng::Texture2D* texture = nullptr;
    };
    void loadPicture(Picture& picture, const std::string& fileName, TextureResType type);
    static void copyPicture(Picture& to, const Picture& from);

    Picture m_normal;
    Picture m_pressed;
    Picture m_disabled;
    std::string m_titleText;
    std::string m_titleFontName;
    float m_titleFontSize = 24.0f;
    eng::Color3B m_titleColor;
};

} // namespace ui
