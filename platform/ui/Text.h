/*
 * Declares a widget that holds text and its look as plain values, so a setter is one or a few
 * assignments and triggers no layout. The getters for strings, colours and the shadow offset
 * return references into the object: they show later setter calls and are valid only as long as
 * the widget lives. The protected overrides plug the class into the cloning and the text dump of
 * Widget.
 */
#pragma once

#include "platform/engine/base/Color4B.h"
#include "platform/engine/base/Size.h"
#include "platform/engine/textures/TextHAlignment.h"
#include "platform/engine/textures/TextVAlignment.h"
#include "platform/ui/Widget.h"

#include <string>

namespace ui {

// A text widget: the string and how it would be drawn (font, size, colour,
// outline, shadow, alignment in its area). Kept as state, not rasterised.
class Text : public Widget {
public:
    static Text* create(const std::string& text = "", const std::string& fontName = "", float fontSize = 24.0f);

    // Starts with the same values as create() without arguments: empty strings and size 24.
    bool init() override;
    bool init(const std::string& text, const std::string& fontName, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const;
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const;
    void setFontSize(float size);
    float getFontSize() const;
    void setTextColor(const eng::Color4B& color);
    const eng::Color4B& getTextColor() const;
    // Outline of `size` units in `color`; size 0 or less turns it off.
    void enableOutline(const eng::Color4B& color, int size = 1);
    bool isOutlineEnabled() const;
    const eng::Color4B& getOutlineColor() const;
    int getOutlineSize() const;
    void enableShadow(const eng::Color4B& color = eng::Color4B(0, 0, 0, 128),
                      const eng::Size& offset = eng::Size(2.0f, -2.0f), int blurRadius = 0);
    bool isShadowEnabled() const;
    const eng::Color4B& getShadowColor() const;
    const eng::Size& getShadowOffset() const;
    int getShadowBlurRadius() const;
    // Turns outline and shadow off.
    void disableEffect();
    void setTextHorizontalAlignment(eng::TextHAlignment alignment);
    eng::TextHAlignment getTextHorizontalAlignment() const;
    void setTextVerticalAlignment(eng::TextVAlignment alignment);
    eng::TextVAlignment getTextVerticalAlignment() const;

    std::string getDescription() const override;

protected:
    std::string describeKind() const override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 24.0f;
    eng::Color4B m_textColor;
    // True exactly while m_outlineSize is above 0; enableOutline(), disableEffect() and cloning
    // change the two together.
    bool m_outline = false;
    eng::Color4B m_outlineColor;
    int m_outlineSize = 0;
    // Decides alone whether there is a shadow; while it is false, the colour, offset and blur
    // below may be leftovers of an earlier enableShadow().
    bool m_shadow = false;
    eng::Color4B m_shadowColor;
    eng::Size m_shadowOffset;
    int m_shadowBlur = 0;
    eng::TextHAlignment m_hAlignment = eng::TextHAlignment::LEFT;
    eng::TextVAlignment m_vAlignment = eng::TextVAlignment::TOP;
};

} // namespace ui
