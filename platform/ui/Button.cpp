/*
 * Keeps three reference-counted pictures and a title for a touchable widget, and picks the picture
 * that fits the widget's state. Creation and the load methods go through loadPicture, which swaps
 * one slot's file name and texture; the destructor gives the references back. Cloning fills a
 * fresh button from a model and shares its textures instead of loading them again. Nothing is
 * drawn here: the title is stored state, and getCurrentTexture works out its answer on each call.
 */
#include "platform/ui/Button.h"

#include "platform/engine/textures/Texture2D.h"
#include "platform/ui/Helper.h"

namespace ui {

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type)
{
    return eng::createObject<Button>(normal, pressed, disabled, type);
}

Button::~Button()
{
    // Each non-null texture was retained by loadPicture or copyPicture, so it is owed one release.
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

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                  TextureResType type)
{
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    loadTextures(normal, pressed, disabled, type);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type)
{
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& fileName, TextureResType type)
{
    loadPicture(m_normal, fileName, type);
    const eng::Size& size = getContentSize();
    // Only a size of 0 by 0 counts as unset. A first picture of 80 by 40 gives the button that
    // size, and a later normal picture of another size leaves it at 80 by 40.
    if (m_normal.texture && size.width == 0.0f && size.height == 0.0f) {
        setContentSize(m_normal.texture->getContentSize());
    }
}

void Button::loadTexturePressed(const std::string& fileName, TextureResType type)
{
    loadPicture(m_pressed, fileName, type);
}

void Button::loadTextureDisabled(const std::string& fileName, TextureResType type)
{
    loadPicture(m_disabled, fileName, type);
}

void Button::loadPicture(Picture& picture, const std::string& fileName, TextureResType type)
{
    if (picture.texture) {
        picture.texture->release();
        picture.texture = nullptr;
    }
    // The name is stored even when loading fails, so getNormalFile can return a name while the
    // texture is null. An empty name just clears the slot, without asking the loader.
    picture.file = fileName;
    if (!fileName.empty()) {
        picture.texture = Helper::loadTexture(fileName, type, "Button");
        if (picture.texture) {
            picture.texture->retain();
        }
    }
}

void Button::copyPicture(Picture& to, const Picture& from)
{
    Helper::keepTexture(to.texture, from.texture);
    to.file = from.file;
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
    // Disabled is tested before pressed. A button that is not bright but has no disabled picture
    // falls through and can still show the pressed one.
    if (!isBright() && m_disabled.texture) {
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

Widget* Button::createCloneInstance() const
{
    return Button::create();
}

void Button::copySpecialProperties(const Widget* model)
{
    Widget::copySpecialProperties(model);
    // A model of another kind gives null here, and only the base class's copying takes place.
    if (const auto* button = dynamic_cast<const Button*>(model)) {
        copyPicture(m_normal, button->m_normal);
        copyPicture(m_pressed, button->m_pressed);
        copyPicture(m_disabled, button->m_disabled);
        m_titleText = button->m_titleText;
        m_titleFontName = button->m_titleFontName;
        m_titleFontSize = button->m_titleFontSize;
        m_titleColor = button->m_titleColor;
    }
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
