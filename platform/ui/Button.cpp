#include "platform/ui/Button.h"

#include "platform/engine/textures/Texture2D.h"
#include "platform/ui/Helper.h"

namespace ui {

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled)
{
    return eng::createObject<Button>(normal, pressed, disabled);
}

Button::~Button()
{
    for (Picture* picture : {&m_normal, &m_pressed, &m_disabled}) {
        if (picture->texture) {
            picture->texture->release();
        }
    }
}

bool Button::init()
{
    return init("", "", "");
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled)
{
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    loadTextures(normal, pressed, disabled);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled)
{
    loadTextureNormal(normal);
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
}

void Button::loadTextureNormal(const std::string& fileName)
{
    loadPicture(m_normal, fileName);
    const eng::Size& size = getContentSize();
    if (m_normal.texture && size.width == 0.0f && size.height == 0.0f) {
        setContentSize(m_normal.texture->getContentSize());
    }
}

void Button::loadTexturePressed(const std::string& fileName)
{
    loadPicture(m_pressed, fileName);
}

void Button::loadTextureDisabled(const std::string& fileName)
{
    loadPicture(m_disabled, fileName);
}

void Button::loadPicture(Picture& picture, const std::string& fileName)
{
    if (picture.texture) {
        picture.texture->release();
        picture.texture = nullptr;
    }
    picture.file = fileName;
    if (!fileName.empty()) {
        picture.texture = Helper::loadTexture(fileName, "Button");
        if (picture.texture) {
            picture.texture->retain();
        }
    }
}

const std::string& Button::getNormalFile() const
{
    return m_normal.file;
}

const std::string& Button::getPressedFile() const
{
    return m_pressed.file;
}

const std::string& Button::getDisabledFile() const
{
    return m_disabled.file;
}

eng::Texture2D* Button::getCurrentTexture() const
{
    if (!isEnabled() && m_disabled.texture) {
        return m_disabled.texture;
    }
    if (isHighlighted() && m_pressed.texture) {
        return m_pressed.texture;
    }
    return m_normal.texture;
}

void Button::setTitleText(const std::string& text)
{
    m_titleText = text;
}

const std::string& Button::getTitleText() const
{
    return m_titleText;
}

void Button::setTitleFontName(const std::string& fontName)
{
    m_titleFontName = fontName;
}

const std::string& Button::getTitleFontName() const
{
    return m_titleFontName;
}

void Button::setTitleFontSize(float size)
{
    m_titleFontSize = size;
}

float Button::getTitleFontSize() const
{
    return m_titleFontSize;
}

void Button::setTitleColor(const eng::Color3B& color)
{
    m_titleColor = color;
}

const eng::Color3B& Button::getTitleColor() const
{
    return m_titleColor;
}

std::string Button::getDescription() const
{
    return "Button";
}

std::string Button::describeKind() const
{
    std::string text = "title=\"" + m_titleText + "\"";
    if (isHighlighted()) {
        text += " pressed";
    }
    return text;
}

} // namespace ui
