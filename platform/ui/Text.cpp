/*
 * Stores a label's string, font, colours, effects and alignment, and hands them back on request.
 * Creation sets up the Widget base before the text fields; the setters afterwards just overwrite
 * members, without measuring the string or changing the content size. When a widget tree is
 * cloned, Widget::clone() uses the two overrides here to build an empty label and then fill it
 * from the model. describeKind() supplies the label's part of the line that Widget::describe()
 * builds.
 */
#include "platform/ui/Text.h"

#include <cstdio>

namespace ui {

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize)
{
    return eng::createObject<Text>(text, fontName, fontSize);
}

bool Text::init()
{
    return init("", "", 24.0f);
}

bool Text::init(const std::string& text, const std::string& fontName, float fontSize)
{
    // The Widget:: qualifier matters: a plain init() would pick Text::init(), which calls this
    // overload again, and the two would recurse without end.
    if (!Widget::init()) {
        return false;
    }
    m_text = text;
    m_fontName = fontName;
    m_fontSize = fontSize;
    return true;
}

void Text::setString(const std::string& text)
{
    m_text = text;
}

const std::string& Text::getString() const
{
    return m_text;
}

void Text::setFontName(const std::string& fontName)
{
    m_fontName = fontName;
}

const std::string& Text::getFontName() const
{
    return m_fontName;
}

void Text::setFontSize(float size)
{
    m_fontSize = size;
}

float Text::getFontSize() const
{
    return m_fontSize;
}

void Text::setTextColor(const eng::Color4B& color)
{
    m_textColor = color;
}

const eng::Color4B& Text::getTextColor() const
{
    return m_textColor;
}

void Text::enableOutline(const eng::Color4B& color, int size)
{
    // Flag and size are set from the same test so they can't disagree: size 3 gives true and 3,
    // size -3 gives false and 0. The colour is stored either way.
    m_outline = size > 0;
    m_outlineColor = color;
    m_outlineSize = size > 0 ? size : 0;
}

bool Text::isOutlineEnabled() const
{
    return m_outline;
}

const eng::Color4B& Text::getOutlineColor() const
{
    return m_outlineColor;
}

int Text::getOutlineSize() const
{
    return m_outlineSize;
}

void Text::enableShadow(const eng::Color4B& color, const eng::Size& offset, int blurRadius)
{
    m_shadow = true;
    m_shadowColor = color;
    m_shadowOffset = offset;
    m_shadowBlur = blurRadius;
}

bool Text::isShadowEnabled() const
{
    return m_shadow;
}

const eng::Color4B& Text::getShadowColor() const
{
    return m_shadowColor;
}

const eng::Size& Text::getShadowOffset() const
{
    return m_shadowOffset;
}

int Text::getShadowBlurRadius() const
{
    return m_shadowBlur;
}

void Text::disableEffect()
{
    // Colours, shadow offset and blur keep their old values, so read the two flags before relying
    // on them.
    m_outline = false;
    m_outlineSize = 0;
    m_shadow = false;
}

void Text::setTextHorizontalAlignment(eng::TextHAlignment alignment)
{
    m_hAlignment = alignment;
}

eng::TextHAlignment Text::getTextHorizontalAlignment() const
{
    return m_hAlignment;
}

void Text::setTextVerticalAlignment(eng::TextVAlignment alignment)
{
    m_vAlignment = alignment;
}

eng::TextVAlignment Text::getTextVerticalAlignment() const
{
    return m_vAlignment;
}

Widget* Text::createCloneInstance() const
{
    return Text::create();
}

void Text::copySpecialProperties(const Widget* model)
{
    Widget::copySpecialProperties(model);
    // A model of another kind makes the cast null; the label then takes the common widget state
    // and keeps its own text fields.
    if (const auto* text = dynamic_cast<const Text*>(model)) {
        m_text = text->m_text;
        m_fontName = text->m_fontName;
        m_fontSize = text->m_fontSize;
        m_textColor = text->m_textColor;
        m_outline = text->m_outline;
        m_outlineColor = text->m_outlineColor;
        m_outlineSize = text->m_outlineSize;
        m_shadow = text->m_shadow;
        m_shadowColor = text->m_shadowColor;
        m_shadowOffset = text->m_shadowOffset;
        m_shadowBlur = text->m_shadowBlur;
        m_hAlignment = text->m_hAlignment;
        m_vAlignment = text->m_vAlignment;
    }
}

std::string Text::getDescription() const
{
    return "Text";
}

std::string Text::describeKind() const
{
    char size[32];
    // %g drops trailing zeros, so 24.0f prints as 24 and 24.5f as 24.5. A label "Hi" with outline
    // 2 and a shadow gives: text="Hi" fontSize=24 outline=2 shadow.
    std::snprintf(size, sizeof(size), "%g", m_fontSize);
    std::string text = "text=\"" + m_text + "\" fontSize=" + size;
    if (m_outline) {
        text += " outline=" + std::to_string(m_outlineSize);
    }
    if (m_shadow) {
        text += " shadow";
    }
    return text;
}

} // namespace ui
