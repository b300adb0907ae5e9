/*
 * Lays text out by plain arithmetic on the font size and records its styling; no font is measured
 * here. Changes of text, size, dimensions or wrap width go through updateContent, which rebuilds
 * m_glyphs and m_lineWidths, sets the content size and then has placeLetters move the letter
 * sprites. Alignment changes need placeLetters alone. The sprites in m_letters are made on demand
 * by getLetter and share their indexes with m_glyphs, so they must be dropped before the text
 * changes.
 */
#include "platform/engine/textures/Label.h"

#include "platform/engine/base/Logging.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/textures/LabelLetter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace eng {

namespace {

// Letters advance half the font size when ASCII and the whole size otherwise.
float advanceInFontSizes(unsigned char lead) { return lead < 0x80 ? 0.5f : 1.0f; }

// Byte length of the UTF-8 sequence that starts with lead (1 for stray bytes).
std::size_t sequenceLength(unsigned char lead)
{
    // Tested from the highest range down, since a larger lead also passes the lower tests: 0xE2
    // fails here, passes the next test and gives 3. Continuation bytes (0x80 to 0xBF) fall through
    // to 1, so a caller stepping by the result moves on.
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    if (lead >= 0xC0) {
        return 2;
    }
    return 1;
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
    // Writing the fields directly skips the relayout in the setters; setString comes last and lays
    // out once with everything in place.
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
    // Lays out the still empty text; setString then does the real layout with the config's font
    // size. The result can be ignored because the layout needs only that size, not the file.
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

Label::Label()
    : m_textColor(255, 255, 255, 255), m_outlineColor(0, 0, 0, 255), m_shadowColor(0, 0, 0, 255),
      m_glowColor(0, 0, 0, 255)
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

Label::~Label()
{
    // Gives back the reference getLetter took on each letter it made; slots never asked for are
    // null.
    for (LabelLetter* letter : m_letters) {
        if (letter) {
            letter->release();
        }
    }
}

bool Label::init() { return Node::init(); }

void Label::setString(const std::string& text)
{
    // The same text keeps the letters already handed out. With no glyphs the layout runs even so:
    // a label created with "" and dimensions of 200 by 50 still gets its content size here.
    if (text == m_text && !m_glyphs.empty()) {
        return;
    }
    // Must come before the relayout, or placeLetters would put the old letters on the new text's
    // glyphs of the same index.
    dropLetters();
    m_text = text;
    updateContent();
}

const std::string& Label::getString() const { return m_text; }

int Label::getStringLength() const
{
    int count = 0;
    for (const char byte : m_text) {
        // Counts each byte that is not a continuation byte (10xxxxxx): "é" is C3 A9 and counts
        // once. On malformed UTF-8 the result can differ from getLetterCount, as a stray
        // continuation byte gets a glyph but is not counted here.
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

void Label::setSystemFontName(const std::string& font) { m_systemFontName = font; }

const std::string& Label::getSystemFontName() const { return m_systemFontName; }

void Label::setSystemFontSize(float fontSize)
{
    // On a TTF label this is only recorded, as getFontSize then reads the config.
    m_systemFontSize = fontSize;
    updateContent();
}

float Label::getSystemFontSize() const { return m_systemFontSize; }

bool Label::setTTFConfig(const TTFConfig& config)
{
    // The lookup decides only the log line and the return value; the config is taken over either
    // way.
    const bool found = !FileUtils::getInstance()->fullPathForFilename(config.fontFilePath).empty();
    if (!found) {
        eng::log("Label: font file %s not found", config.fontFilePath.c_str());
    }
    m_ttfConfig = config;
    m_ttf = true;
    // Only a positive size switches the outline on; zero leaves m_outline and m_outlineSize as
    // they were.
    if (config.outlineSize > 0) {
        m_outline = true;
        m_outlineSize = config.outlineSize;
    }
    updateContent();
    return found;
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
    // The default of -1 keeps the size already set. A new size goes to the config as well, so that
    // getTTFConfig agrees with getOutlineSize. The layout does not depend on the outline, so none
    // is run.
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

void Label::enableGlow(const Color4B& color)
{
    m_glow = true;
    m_glowColor = color;
}

void Label::disableEffect()
{
    // Clears both copies of the outline size. Colours, shadow offset and blur radius keep their
    // last values, and their getters still return them.
    m_outline = false;
    m_outlineSize = 0;
    m_ttfConfig.outlineSize = 0;
    m_shadow = false;
    m_glow = false;
}

bool Label::isOutlineEnabled() const { return m_outline; }

const Color4B& Label::getOutlineColor() const { return m_outlineColor; }

int Label::getOutlineSize() const { return m_outlineSize; }

bool Label::isShadowEnabled() const { return m_shadow; }

const Color4B& Label::getShadowColor() const { return m_shadowColor; }

const Size& Label::getShadowOffset() const { return m_shadowOffset; }

int Label::getShadowBlurRadius() const { return m_shadowBlurRadius; }

bool Label::isGlowEnabled() const { return m_glow; }

const Color4B& Label::getGlowColor() const { return m_glowColor; }

void Label::setAlignment(TextHAlignment hAlignment) { setHorizontalAlignment(hAlignment); }

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
    // Alignment only shifts lines inside the content size; line breaks and widths stay valid, so
    // no full relayout is needed.
    placeLetters();
}

void Label::setHorizontalAlignment(TextHAlignment hAlignment)
{
    m_hAlignment = hAlignment;
    placeLetters();
}

void Label::setVerticalAlignment(TextVAlignment vAlignment)
{
    m_vAlignment = vAlignment;
    placeLetters();
}

TextHAlignment Label::getHorizontalAlignment() const { return m_hAlignment; }

TextVAlignment Label::getVerticalAlignment() const { return m_vAlignment; }

void Label::setDimensions(float width, float height)
{
    // Negative sides become 0, which the layout reads as "not set".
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
    m_glyphs.clear();
    m_lineWidths.clear();
    // A non-empty text starts with one open line, so back() is valid throughout the loop. An empty
    // text has no lines and, without dimensions, a height of 0.
    if (!m_text.empty()) {
        m_lineWidths.push_back(0.0f);
    }
    for (std::size_t at = 0; at < m_text.size();) {
        const unsigned char lead = static_cast<unsigned char>(m_text[at]);
        Glyph glyph;
        // substr stops at the end of the text, so a cut-off last sequence gives a shorter glyph.
        // Stepping by the bytes really taken keeps the index in range.
        glyph.bytes = m_text.substr(at, sequenceLength(lead));
        at += glyph.bytes.size();
        // A line break keeps a glyph of its own, with no advance, on the line it ends, so that
        // indexes still match the code points. "a\n" makes two lines, the second one empty.
        if (glyph.bytes == "\n") {
            glyph.newline = true;
            glyph.line = static_cast<int>(m_lineWidths.size()) - 1;
            glyph.x = m_lineWidths.back();
            m_glyphs.push_back(glyph);
            m_lineWidths.push_back(0.0f);
            continue;
        }
        glyph.advance = advanceInFontSizes(lead) * fontSize;
        const float lineWidth = m_lineWidths.back();
        // With font size 20 and wrap width 25, "abc" reaches 10, then 20; "c" would make 30, so it
        // opens a new line. The lineWidth > 0 test keeps a letter wider than the wrap width from
        // leaving an empty line before it.
        if (wrapWidth > 0.0f && lineWidth > 0.0f && lineWidth + glyph.advance > wrapWidth) {
            m_lineWidths.push_back(0.0f);
        }
        glyph.line = static_cast<int>(m_lineWidths.size()) - 1;
        glyph.x = m_lineWidths.back();
        m_lineWidths.back() += glyph.advance;
        m_glyphs.push_back(glyph);
    }
    float widest = 0.0f;
    for (const float width : m_lineWidths) {
        widest = std::max(widest, width);
    }
    const float lines = static_cast<float>(m_lineWidths.size());
    // The cap matters when a single letter is wider than the wrap width: a 20 wide letter with a
    // max line width of 15 gives a content width of 15.
    const float width = m_dimensions.width > 0.0f ? m_dimensions.width
                                                  : (wrapWidth > 0.0f ? std::min(widest, wrapWidth) : widest);
    const float height = m_dimensions.height > 0.0f ? m_dimensions.height : lines * fontSize;
    // Must precede placeLetters, because getLetterPosition aligns against the content size.
    setContentSize(Size(width, height));
    placeLetters();
}

int Label::getLetterCount() const { return static_cast<int>(m_glyphs.size()); }

int Label::getLineCount() const { return static_cast<int>(m_lineWidths.size()); }

float Label::getLetterAdvance(int index) const
{
    return index >= 0 && index < getLetterCount() ? m_glyphs[static_cast<std::size_t>(index)].advance : 0.0f;
}

Vec2 Label::getLetterPosition(int index) const
{
    if (index < 0 || index >= getLetterCount()) {
        return Vec2(0.0f, 0.0f);
    }
    const Glyph& glyph = m_glyphs[static_cast<std::size_t>(index)];
    const Size& size = getContentSize();
    const float fontSize = getFontSize();
    // glyph.line is a valid index because updateContent rebuilds both tables together.
    const float lineWidth = m_lineWidths[static_cast<std::size_t>(glyph.line)];
    float left = 0.0f;
    if (m_hAlignment == TextHAlignment::CENTER) {
        // A line of 60 in a width of 100 starts at 20 when centred and at 40 when right-aligned. A
        // line wider than the content gives a negative start and sticks out.
        left = (size.width - lineWidth) / 2.0f;
    } else if (m_hAlignment == TextHAlignment::RIGHT) {
        left = size.width - lineWidth;
    }
    const float block = static_cast<float>(m_lineWidths.size()) * fontSize;
    // top is the y of the block's upper edge, with y growing upwards. For height 100, font size 20
    // and two lines the block is 40, so top is 100, 70 or 40 for TOP, CENTER and BOTTOM; centred,
    // the line middles lie at 60 and 40.
    float top = size.height;
    if (m_vAlignment == TextVAlignment::CENTER) {
        top = (size.height + block) / 2.0f;
    } else if (m_vAlignment == TextVAlignment::BOTTOM) {
        top = block;
    }
    return Vec2(left + glyph.x + glyph.advance / 2.0f, top - (static_cast<float>(glyph.line) + 0.5f) * fontSize);
}

Sprite* Label::getLetter(int index)
{
    if (!m_ttf || index < 0 || index >= getLetterCount()) {
        return nullptr;
    }
    const std::size_t at = static_cast<std::size_t>(index);
    const Glyph& glyph = m_glyphs[at];
    if (glyph.newline) {
        return nullptr;
    }
    if (m_letters.size() < m_glyphs.size()) {
        // Sized for the whole text at once, so any valid glyph index can be stored; the new slots
        // are null.
        m_letters.resize(m_glyphs.size(), nullptr);
    }
    LabelLetter* letter = m_letters[at];
    if (letter) {
        // Once taken off the label it stays off until the text changes.
        return letter->getParent() == this ? letter : nullptr;
    }
    letter = LabelLetter::create(glyph.bytes, Size(glyph.advance, getFontSize()));
    // The label's own reference, apart from its hold as parent. It keeps the pointer in m_letters
    // valid after the letter is removed from the label, which the getParent test above relies on.
    letter->retain();
    m_letters[at] = letter;
    letter->setPosition(getLetterPosition(index));
    addChild(letter);
    return letter;
}

// Resets size and position of the letters still on the label, so a letter moved by other code
// returns to its cell at the next relayout or alignment change.
void Label::placeLetters()
{
    // m_letters is empty until the first getLetter call, so its size can be below the glyph count.
    const std::size_t count = std::min(m_letters.size(), m_glyphs.size());
    for (std::size_t i = 0; i < count; ++i) {
        LabelLetter* letter = m_letters[i];
        if (letter && letter->getParent() == this) {
            letter->setContentSize(Size(m_glyphs[i].advance, getFontSize()));
            letter->setPosition(getLetterPosition(static_cast<int>(i)));
        }
    }
}

void Label::dropLetters()
{
    std::vector<LabelLetter*> letters;
    // Emptying the member first means that code run by the removals below finds no half-dropped
    // table.
    letters.swap(m_letters);
    for (LabelLetter* letter : letters) {
        if (!letter) {
            continue;
        }
        // Removal comes before release, so the label's reference keeps the letter alive while it
        // is detached. A letter that now has another parent is left there.
        if (letter->getParent() == this) {
            letter->removeFromParentAndCleanup(true);
        }
        letter->release();
    }
}

std::string Label::describe() const
{
    char size[32];
    // %g drops trailing zeros: 12.0 prints as "12" and 12.5 as "12.5".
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
    if (m_glow) {
        text += " glow";
    }
    return text;
}

} // namespace eng
