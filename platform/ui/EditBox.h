#pragma once

#include "platform/engine/base/Color3B.h"
#include "platform/engine/base/Color4B.h"
#include "platform/ui/Widget.h"

#include <string>

namespace eng {
class Texture2D;
}

namespace ui {

class EditBoxDelegate;

// A one-field text input. A tap on the box opens the keyboard on it; what the
// player types arrives through insertText / deleteBackward (the host and the
// tests type there, as the phone's keyboard would), and the return key is
// closeKeyboard. The delegate hears the keyboard open, every change of the
// text, the end of editing and the return key. One box at a time has the
// keyboard. Kept as state, nothing is drawn. Touch enabled from creation.
//
// Lengths count characters (UTF-8 code points), not bytes.
class EditBox : public Widget {
public:
    // What the keyboard lets through: ANY everything; SINGLE_LINE, EMAIL_ADDRESS
    // and URL everything but line breaks; NUMERIC digits; DECIMAL digits and one
    // "."; PHONE_NUMBER digits and "+*#()- ".
    enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    // PASSWORD shows the text as "*"; the others are hints to the keyboard.
    enum class InputFlag { PASSWORD, SENSITIVE, INITIAL_CAPS_WORD, INITIAL_CAPS_SENTENCE, INITIAL_CAPS_ALL_CHARACTERS };
    enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO };

    // A box of that size on the background pictures ("" for none; a missing
    // picture is logged and left out). Autoreleased.
    static EditBox* create(const eng::Size& size, const std::string& normalBackground,
                           const std::string& pressedBackground = "", const std::string& disabledBackground = "");

    ~EditBox() override;
    bool init() override;
    bool init(const eng::Size& size, const std::string& normalBackground, const std::string& pressedBackground,
              const std::string& disabledBackground);

    // Sets the text without telling the delegate; cut to the maximum length.
    void setText(const std::string& text);
    const std::string& getText() const;
    // The text as shown: "*" per character with PASSWORD.
    std::string getDisplayText() const;
    void setPlaceHolder(const std::string& placeholder);
    const std::string& getPlaceHolder() const;

    void setFont(const std::string& fontName, float fontSize);
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const;
    void setFontSize(float fontSize);
    float getFontSize() const;
    void setFontColor(const eng::Color3B& color);
    void setFontColor(const eng::Color4B& color);
    const eng::Color4B& getFontColor() const;
    void setPlaceholderFont(const std::string& fontName, float fontSize);
    void setPlaceholderFontName(const std::string& fontName);
    const std::string& getPlaceholderFontName() const;
    void setPlaceholderFontSize(float fontSize);
    float getPlaceholderFontSize() const;
    void setPlaceholderFontColor(const eng::Color3B& color);
    void setPlaceholderFontColor(const eng::Color4B& color);
    const eng::Color4B& getPlaceholderFontColor() const;

    // Characters the player can type in all; 0 or less: no limit. A shorter
    // limit leaves a longer text as it is until it is typed in again.
    void setMaxLength(int maxLength);
    int getMaxLength() const;
    void setInputMode(InputMode mode);
    InputMode getInputMode() const;
    void setInputFlag(InputFlag flag);
    InputFlag getInputFlag() const;
    void setReturnType(KeyboardReturnType type);
    KeyboardReturnType getReturnType() const;

    // Not retained (usually the screen that owns the box); null: none.
    void setDelegate(EditBoxDelegate* delegate);
    EditBoxDelegate* getDelegate() const;

    // Opens the keyboard on this box (a box that had it ends its editing
    // first); nothing when it is open here already.
    void openKeyboard();
    // The return key: editing ends (editBoxEditingDidEnd, then editBoxReturn).
    // Nothing when the keyboard is not on this box.
    void closeKeyboard();
    bool isEditing() const;
    // The box that has the keyboard; null when none.
    static EditBox* getEditing();

    // Typing, while the keyboard is on this box (false otherwise): the
    // characters the input mode lets through are added while the maximum
    // length allows; the delegate hears the new text when it changed.
    bool insertText(const std::string& text);
    // Removes the last character (false when not editing).
    bool deleteBackward();

    // Missing pictures are logged and left out.
    void loadBackgrounds(const std::string& normal, const std::string& pressed, const std::string& disabled);
    const std::string& getNormalBackgroundFile() const;
    const std::string& getPressedBackgroundFile() const;
    const std::string& getDisabledBackgroundFile() const;

    void onExit() override;
    std::string getDescription() const override;

protected:
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    std::string describeKind() const override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    struct Picture {
        std::string file;
        eng::Texture2D* texture = nullptr;
    };
    void loadPicture(Picture& picture, const std::string& fileName);
    // Ends editing here without the return key; `tell` informs the delegate.
    void endEditing(bool tell);
    void changeText(const std::string& text);

    std::string m_text;
    std::string m_placeholder;
    std::string m_fontName;
    float m_fontSize = 20.0f;
    eng::Color4B m_fontColor;
    std::string m_placeholderFontName;
    float m_placeholderFontSize = 20.0f;
    eng::Color4B m_placeholderFontColor = eng::Color4B(128, 128, 128, 255);
    int m_maxLength = 0;
    InputMode m_inputMode = InputMode::SINGLE_LINE;
    InputFlag m_inputFlag = InputFlag::SENSITIVE;
    KeyboardReturnType m_returnType = KeyboardReturnType::DEFAULT;
    EditBoxDelegate* m_delegate = nullptr;
    Picture m_normal;
    Picture m_pressed;
    Picture m_disabled;
};

} // namespace ui
