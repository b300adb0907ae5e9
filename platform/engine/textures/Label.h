#pragma once

#include "platform/engine/base/Color4B.h"
#include "platform/engine/nodes/Node.h"
#include "platform/engine/textures/TTFConfig.h"
#include "platform/engine/textures/TextHAlignment.h"
#include "platform/engine/textures/TextVAlignment.h"

#include <string>

namespace eng {

// A text node. The text and its settings are recorded, not rasterised. The
// content size is the dimensions when set, otherwise an estimate from the
// font size: half the size per ASCII character, the full size for any other
// character, one font size per line.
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
    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const;
    // Code points, not bytes.
    int getStringLength() const;

    void setSystemFontName(const std::string& font);
    const std::string& getSystemFontName() const;
    void setSystemFontSize(float fontSize);
    float getSystemFontSize() const;
    // Makes it a TTF label (the font size comes from the config).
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
    // Drops outline and shadow.
    void disableEffect();
    bool isOutlineEnabled() const;
    const Color4B& getOutlineColor() const;
    int getOutlineSize() const;
    bool isShadowEnabled() const;
    const Color4B& getShadowColor() const;
    const Size& getShadowOffset() const;
    int getShadowBlurRadius() const;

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

    std::string describe() const override;

private:
    void updateContent();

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
    Size m_dimensions;
    float m_maxLineWidth = 0.0f;
};

} // namespace eng
