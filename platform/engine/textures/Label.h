#pragma once

#include "platform/engine/base/Color4B.h"
#include "platform/engine/nodes/Node.h"
#include "platform/engine/textures/TTFConfig.h"
#include "platform/engine/textures/TextHAlignment.h"
#include "platform/engine/textures/TextVAlignment.h"

#include <string>
#include <vector>

namespace eng {

class LabelLetter;
class Sprite;

// A text node. The text and its settings are recorded, not rasterised. The
// layout follows a stated rule, so widths repeat on every machine:
//   - each letter (code point) advances half the font size when it is ASCII
//     and the whole font size otherwise; a line is one font size high;
//   - lines break at "\n" and, when there is a wrap width (the dimensions'
//     width, else the max line width), before a letter that would pass it
//     (a line keeps at least one letter);
//   - the content size is the dimensions where set (each side apart), else
//     the widest line by the number of lines.
// Lines are aligned inside the content size by the horizontal alignment and
// the block of lines by the vertical one. A TTF label hands out its letters
// as child sprites (getLetter); a system-font label has none. Opacity and
// colour cascade to the letters.
class Label : public Node {
public:
    static Label* create();
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size(0.0f, 0.0f),
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    // A font file that cannot be found is logged; the label still works.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size(0.0f, 0.0f),
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                                TextHAlignment hAlignment = TextHAlignment::LEFT, float maxLineWidth = 0.0f);

    Label();
    ~Label() override;
    bool init() override;

    // A new text drops the letters handed out for the old one.
    void setString(const std::string& text);
    const std::string& getString() const;
    // Code points, not bytes.
    int getStringLength() const;

    void setSystemFontName(const std::string& font);
    const std::string& getSystemFontName() const;
    void setSystemFontSize(float fontSize);
    float getSystemFontSize() const;
    // Makes it a TTF label (the font size comes from the config). False when
    // the font file cannot be found (logged); the label then still works with
    // the config, so only callers that need the font check the answer.
    bool setTTFConfig(const TTFConfig& config);
    const TTFConfig& getTTFConfig() const;
    bool isTTF() const;
    // The size in use, system or TTF.
    float getFontSize() const;

    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const;
    // outlineSize in points (TTF labels).
    void enableOutline(const Color4B& color, int outlineSize = -1);
    void enableShadow(const Color4B& color = Color4B(0, 0, 0, 255), const Size& offset = Size(2.0f, -2.0f),
                      int blurRadius = 0);
    // A glow around the letters (TTF labels).
    void enableGlow(const Color4B& color);
    // Drops outline, shadow and glow.
    void disableEffect();
    bool isOutlineEnabled() const;
    const Color4B& getOutlineColor() const;
    int getOutlineSize() const;
    bool isShadowEnabled() const;
    const Color4B& getShadowColor() const;
    const Size& getShadowOffset() const;
    int getShadowBlurRadius() const;
    bool isGlowEnabled() const;
    const Color4B& getGlowColor() const;

    void setAlignment(TextHAlignment hAlignment);
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment);
    void setVerticalAlignment(TextVAlignment vAlignment);
    TextHAlignment getHorizontalAlignment() const;
    TextVAlignment getVerticalAlignment() const;
    // 0 for either means "as the text needs".
    void setDimensions(float width, float height);
    const Size& getDimensions() const;
    void setWidth(float width);
    void setHeight(float height);
    float getWidth() const;
    float getHeight() const;
    // Wrap width when no dimensions are set (0: no wrap).
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const;

    // --- letters -----------------------------------------------------------
    // The letter at the code point index as a child sprite, made on first
    // use: content size advance x line height, anchor (0.5, 0.5), placed at
    // the middle of its cell by the layout rule. Null for a system-font label,
    // an index out of range, a "\n", or a letter that has been removed from
    // the label (the damage numbers remove theirs one by one).
    Sprite* getLetter(int index);
    // Code points of the text, "\n" included (the indexes of getLetter).
    int getLetterCount() const;
    // Where letter index's middle lies in the label's space, and its advance
    // (also for letters not made yet); (0,0) and 0 out of range.
    Vec2 getLetterPosition(int index) const;
    float getLetterAdvance(int index) const;
    // The number of lines the layout makes.
    int getLineCount() const;

    std::string describe() const override;

private:
    struct Glyph {
        std::string bytes;
        int line = 0;
        float x = 0.0f; // from the start of its line
        float advance = 0.0f;
        bool newline = false;
    };

    void updateContent();
    void placeLetters();
    void dropLetters();

    std::string m_text;
    std::string m_systemFontName;
    float m_systemFontSize = 12.0f;
    TTFConfig m_ttfConfig;
    bool m_ttf = false;
    Color4B m_textColor;
    bool m_outline = false;
    Color4B m_outlineColor;
    int m_outlineSize = 0;
    bool m_shadow = false;
    Color4B m_shadowColor;
    Size m_shadowOffset;
    int m_shadowBlurRadius = 0;
    TextHAlignment m_hAlignment = TextHAlignment::LEFT;
    TextVAlignment m_vAlignment = TextVAlignment::TOP;
    bool m_glow = false;
    Color4B m_glowColor;
    Size m_dimensions;
    float m_maxLineWidth = 0.0f;
    std::vector<Glyph> m_glyphs;
    std::vector<float> m_lineWidths;
    std::vector<LabelLetter*> m_letters; // retained, by code point; null until made
};

} // namespace eng
