#include "platform/engine/textures/Label.h"

#include "platform/engine/files/FileUtils.h"
#include "platform/engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace eng {

namespace {

// Width of one line in font sizes: ASCII counts half, anything else whole.
float lineWidthInFontSizes(const std::string& line)
{
    float width = 0.0f;
    for (const char byte : line) {
        const unsigned char c = static_cast<unsigned char>(byte);
        if (c < 0x80) {
            width += 0.5f;
        } else if ((c & 0xC0) != 0x80) {
            width += 1.0f;
        }
    }
    return width;
}

const char* alignmentName(TextHAlignment alignment)
{
    switch (alignment) {
    case TextHAlignment::LEFT:
        return "left";
    case TextHAlignment::CENTER:
        return "center";
    case TextHAlignment::RIGHT:
        return "right";
    }
    return "";
}

const char* alignmentName(TextVAlignment alignment)
{
    switch (alignment) {
    case TextVAlignment::TOP:
        return "top";
    case TextVAlignment::CENTER:
        return "center";
    case TextVAlignment::BOTTOM:
        return "bottom";
    }
    return "";
}

} // namespace

Label* Label::create() { return createObject<Label>(); }

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    Label* label = create();
    label->m_systemFontName = font;
    label->m_systemFontSize = fontSize;
    label->m_dimensions = dimensions;
    label->m_hAlignment = hAlignment;
    label->m_vAlignment = vAlignment;
    label->setString(text);
    return label;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    Label* label = create();
    label->m_dimensions = dimensions;
    label->m_hAlignment = hAlignment;
    label->m_vAlignment = vAlignment;
    label->setTTFConfig(TTFConfig(fontFile, fontSize));
    label->setString(text);
    return label;
}

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment hAlignment,
                            float maxLineWidth)
{
    Label* label = create();
    label->m_hAlignment = hAlignment;
    label->m_maxLineWidth = maxLineWidth;
    label->setTTFConfig(config);
    label->setString(text);
    return label;
}

Label::Label() : m_textColor(255, 255, 255, 255), m_outlineColor(0, 0, 0, 255), m_shadowColor(0, 0, 0, 255)
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

bool Label::init() { return Node::init(); }

void Label::setString(const std::string& text)
{
    m_text = text;
    updateContent();
}

const std::string& Label::getString() const { return m_text; }

int Label::getStringLength() const
{
    int count = 0;
    for (const char byte : m_text) {
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

void Label::setSystemFontName(const std::string& font) { m_systemFontName = font; }

const std::string& Label::getSystemFontName() const { return m_systemFontName; }

void Label::setSystemFontSize(float fontSize)
{
    m_systemFontSize = fontSize;
    updateContent();
}

float Label::getSystemFontSize() const { return m_systemFontSize; }

bool Label::setTTFConfig(const TTFConfig& config)
{
    if (FileUtils::getInstance()->fullPathForFilename(config.fontFilePath).empty()) {
        eng::log("Label: font file %s not found", config.fontFilePath.c_str());
    }
    m_ttfConfig = config;
    m_ttf = true;
    if (config.outlineSize > 0) {
        m_outline = true;
        m_outlineSize = config.outlineSize;
    }
    updateContent();
    return true;
}

const TTFConfig& Label::getTTFConfig() const { return m_ttfConfig; }

bool Label::isTTF() const { return m_ttf; }

float Label::getFontSize() const { return m_ttf ? m_ttfConfig.fontSize : m_systemFontSize; }

void Label::setTextColor(const Color4B& color) { m_textColor = color; }

const Color4B& Label::getTextColor() const { return m_textColor; }

void Label::enableOutline(const Color4B& color, int outlineSize)
{
    m_outline = true;
    m_outlineColor = color;
    if (outlineSize > 0) {
        m_outlineSize = outlineSize;
        m_ttfConfig.outlineSize = outlineSize;
    }
}

void Label::enableShadow(const Color4B& color, const Size& offset, int blurRadius)
{
    m_shadow = true;
    m_shadowColor = color;
    m_shadowOffset = offset;
    m_shadowBlurRadius = blurRadius;
}

void Label::disableEffect()
{
    m_outline = false;
    m_outlineSize = 0;
    m_ttfConfig.outlineSize = 0;
    m_shadow = false;
}

bool Label::isOutlineEnabled() const { return m_outline; }

const Color4B& Label::getOutlineColor() const { return m_outlineColor; }

int Label::getOutlineSize() const { return m_outlineSize; }

bool Label::isShadowEnabled() const { return m_shadow; }

const Color4B& Label::getShadowColor() const { return m_shadowColor; }

const Size& Label::getShadowOffset() const { return m_shadowOffset; }

int Label::getShadowBlurRadius() const { return m_shadowBlurRadius; }

void Label::setAlignment(TextHAlignment hAlignment) { m_hAlignment = hAlignment; }

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
}

void Label::setHorizontalAlignment(TextHAlignment hAlignment) { m_hAlignment = hAlignment; }

void Label::setVerticalAlignment(TextVAlignment vAlignment) { m_vAlignment = vAlignment; }

TextHAlignment Label::getHorizontalAlignment() const { return m_hAlignment; }

TextVAlignment Label::getVerticalAlignment() const { return m_vAlignment; }

void Label::setDimensions(float width, float height)
{
    m_dimensions = Size(std::max(width, 0.0f), std::max(height, 0.0f));
    updateContent();
}

const Size& Label::getDimensions() const { return m_dimensions; }

void Label::setWidth(float width) { setDimensions(width, m_dimensions.height); }

void Label::setHeight(float height) { setDimensions(m_dimensions.width, height); }

float Label::getWidth() const { return m_dimensions.width; }

float Label::getHeight() const { return m_dimensions.height; }

void Label::setMaxLineWidth(float width)
{
    m_maxLineWidth = std::max(width, 0.0f);
    updateContent();
}

float Label::getMaxLineWidth() const { return m_maxLineWidth; }

void Label::updateContent()
{
    const float fontSize = getFontSize();
    const float wrapWidth = m_dimensions.width > 0.0f ? m_dimensions.width : m_maxLineWidth;
    float widest = 0.0f;
    float lines = 0.0f;
    std::size_t start = 0;
    while (start <= m_text.size()) {
        std::size_t end = m_text.find('\n', start);
        if (end == std::string::npos) {
            end = m_text.size();
        }
        const float width = lineWidthInFontSizes(m_text.substr(start, end - start)) * fontSize;
        widest = std::max(widest, width);
        lines += wrapWidth > 0.0f && width > wrapWidth ? std::ceil(width / wrapWidth) : 1.0f;
        start = end + 1;
    }
    if (m_text.empty()) {
        lines = 0.0f;
    }
    const float width = m_dimensions.width > 0.0f ? m_dimensions.width
                                                  : (wrapWidth > 0.0f ? std::min(widest, wrapWidth) : widest);
    const float height = m_dimensions.height > 0.0f ? m_dimensions.height : lines * fontSize;
    setContentSize(Size(width, height));
}

std::string Label::describe() const
{
    char size[32];
    std::snprintf(size, sizeof size, "%g", getFontSize());
    std::string text = "text=\"" + m_text + "\" font=" + (m_ttf ? m_ttfConfig.fontFilePath : m_systemFontName) +
                       " fontSize=" + size + " align=" + alignmentName(m_hAlignment) + "/" +
                       alignmentName(m_vAlignment);
    if (m_outline) {
        text += " outline=" + std::to_string(m_outlineSize);
    }
    if (m_shadow) {
        text += " shadow";
    }
    return text;
}

} // namespace eng
