/*
 * Holds the text of an input box, filters what is typed into it and reports editing to a delegate.
 * One file-wide pointer, s_editing, names the box that has the keyboard; openKeyboard sets it, and
 * endEditing and the destructor clear it. Typing goes from insertText or deleteBackward through
 * changeText, which stores the text and notifies; both refuse unless the box is the one being
 * edited. setText bypasses that path, so it neither filters by input mode nor notifies. Length
 * limits, deletion and password masking work on the code points cut by characters().
 */
#include "platform/ui/EditBox.h"

#include "platform/engine/textures/Texture2D.h"
#include "platform/ui/EditBoxDelegate.h"
#include "platform/ui/Helper.h"

#include <cstring>
#include <utility>
#include <vector>

namespace ui {

namespace {

EditBox* s_editing = nullptr;

// The text cut into characters (the bytes of one code point each); bytes
// that do not form UTF-8 are dropped, so the box never holds a broken text.
std::vector<std::string> characters(const std::string& text)
{
    std::vector<std::string> result;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        // Bytes 0x80 to 0xC1 and those above 0xF4 cannot start a well-formed character; for them
        // the length stays 0 and the check below fails.
        if (lead < 0x80) {
            length = 1;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
        }
        // The size test guards the loop: a sequence cut off at the end of the text is rejected
        // before its missing bytes would be read.
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            // A continuation byte has 10 as its top two bits.
            valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        }
        if (!valid) {
            // Only one byte is skipped, so a good character right behind a bad byte survives. In
            // the bytes C3 41, 41 is no continuation byte, so C3 is dropped and 41 is kept as "A".
            ++i;
            continue;
        }
        result.push_back(text.substr(i, length));
        i += length;
    }
    return result;
}

bool isDigit(const std::string& character)
{
    return character.size() == 1 && character[0] >= '0' && character[0] <= '9';
}

bool isLineBreak(const std::string& character)
{
    return character == "\n" || character == "\r";
}

// Whether the mode lets the character into a text that has `dots` points.
bool accepts(EditBox::InputMode mode, const std::string& character, int dots)
{
    switch (mode) {
    case EditBox::InputMode::ANY:
        return true;
    case EditBox::InputMode::EMAIL_ADDRESS:
    case EditBox::InputMode::URL:
    case EditBox::InputMode::SINGLE_LINE:
        return !isLineBreak(character);
    case EditBox::InputMode::NUMERIC:
        return isDigit(character);
    case EditBox::InputMode::DECIMAL:
        // The caller counts the points already in the text, so a second one is refused wherever it
        // comes from: the old text or earlier in the same typing.
        return isDigit(character) || (character == "." && dots == 0);
    case EditBox::InputMode::PHONE_NUMBER:
        return isDigit(character) || (character.size() == 1 && std::strchr("+*#()- ", character[0]) != nullptr);
    }
    return false;
}

} // namespace

EditBox* EditBox::create(const eng::Size& size, const std::string& normalBackground,
                         const std::string& pressedBackground, const std::string& disabledBackground)
{
    return eng::createObject<EditBox>(size, normalBackground, pressedBackground, disabledBackground);
}

EditBox::~EditBox()
{
    // Nothing retains the box for s_editing, so the pointer has to go with it, or getEditing would
    // return a destroyed box. The delegate is not told.
    if (s_editing == this) {
        s_editing = nullptr;
    }
    for (Picture* picture : {&m_normal, &m_pressed, &m_disabled}) {
        // Passing null releases the held texture, if there is one, and empties the slot.
        Helper::keepTexture(picture->texture, nullptr);
    }
}

bool EditBox::init()
{
    return init(eng::Size(), "", "", "");
}

bool EditBox::init(const eng::Size& size, const std::string& normalBackground, const std::string& pressedBackground,
                   const std::string& disabledBackground)
{
    if (!Widget::init()) {
        return false;
    }
    setContentSize(size);
    loadBackgrounds(normalBackground, pressedBackground, disabledBackground);
    setTouchEnabled(true);
    return true;
}

void EditBox::setText(const std::string& text)
{
    std::string kept;
    int count = 0;
    for (const std::string& character : characters(text)) {
        // The limit counts characters: with a maximum of 2, "héo" is cut to "hé", which is 3 bytes
        // long.
        if (m_maxLength > 0 && count >= m_maxLength) {
            break;
        }
        kept += character;
        ++count;
    }
    m_text = kept;
}

const std::string& EditBox::getText() const
{
    return m_text;
}

std::string EditBox::getDisplayText() const
{
    if (m_inputFlag != InputFlag::PASSWORD) {
        return m_text;
    }
    // One star per code point, so "é" gives one star although it takes two bytes.
    return std::string(characters(m_text).size(), '*');
}

void EditBox::setPlaceHolder(const std::string& placeholder)
{
    m_placeholder = placeholder;
}

const std::string& EditBox::getPlaceHolder() const
{
    return m_placeholder;
}

void EditBox::setFont(const std::string& fontName, float fontSize)
{
    m_fontName = fontName;
    m_fontSize = fontSize;
}

void EditBox::setFontName(const std::string& fontName)
{
    m_fontName = fontName;
}

const std::string& EditBox::getFontName() const
{
    return m_fontName;
}

void EditBox::setFontSize(float fontSize)
{
    m_fontSize = fontSize;
}

float EditBox::getFontSize() const
{
    return m_fontSize;
}

void EditBox::setFontColor(const eng::Color3B& color)
{
    // A Color3B carries no alpha; 255 makes the colour opaque.
    m_fontColor = eng::Color4B(color, 255);
}

void EditBox::setFontColor(const eng::Color4B& color)
{
    m_fontColor = color;
}

const eng::Color4B& EditBox::getFontColor() const
{
    return m_fontColor;
}

void EditBox::setPlaceholderFont(const std::string& fontName, float fontSize)
{
    m_placeholderFontName = fontName;
    m_placeholderFontSize = fontSize;
}

void EditBox::setPlaceholderFontName(const std::string& fontName)
{
    m_placeholderFontName = fontName;
}

const std::string& EditBox::getPlaceholderFontName() const
{
    return m_placeholderFontName;
}

void EditBox::setPlaceholderFontSize(float fontSize)
{
    m_placeholderFontSize = fontSize;
}

float EditBox::getPlaceholderFontSize() const
{
    return m_placeholderFontSize;
}

void EditBox::setPlaceholderFontColor(const eng::Color3B& color)
{
    m_placeholderFontColor = eng::Color4B(color, 255);
}

void EditBox::setPlaceholderFontColor(const eng::Color4B& color)
{
    m_placeholderFontColor = color;
}

const eng::Color4B& EditBox::getPlaceholderFontColor() const
{
    return m_placeholderFontColor;
}

void EditBox::setMaxLength(int maxLength)
{
    m_maxLength = maxLength;
}

int EditBox::getMaxLength() const
{
    return m_maxLength;
}

void EditBox::setInputMode(InputMode mode)
{
    m_inputMode = mode;
}

EditBox::InputMode EditBox::getInputMode() const
{
    return m_inputMode;
}

void EditBox::setInputFlag(InputFlag flag)
{
    m_inputFlag = flag;
}

EditBox::InputFlag EditBox::getInputFlag() const
{
    return m_inputFlag;
}

void EditBox::setReturnType(KeyboardReturnType type)
{
    m_returnType = type;
}

EditBox::KeyboardReturnType EditBox::getReturnType() const
{
    return m_returnType;
}

void EditBox::setDelegate(EditBoxDelegate* delegate)
{
    m_delegate = delegate;
}

EditBoxDelegate* EditBox::getDelegate() const
{
    return m_delegate;
}

void EditBox::openKeyboard()
{
    if (s_editing == this) {
        return;
    }
    // The delegates may remove either box.
    retain();
    // The pointer is copied because endEditing clears s_editing while the release below still
    // needs the box. The other box's delegate hears its end before this box's delegate hears the
    // beginning.
    if (EditBox* other = s_editing) {
        other->retain();
        other->endEditing(true);
        other->release();
    }
    // Set before the delegate is called, so isEditing is already true inside
    // editBoxEditingDidBegin.
    s_editing = this;
    if (m_delegate) {
        m_delegate->editBoxEditingDidBegin(this);
    }
    release();
}

void EditBox::closeKeyboard()
{
    if (s_editing != this) {
        return;
    }
    retain();
    endEditing(true);
    // The member is read again after endEditing, so a delegate that was replaced or cleared while
    // handling the end of editing is respected here.
    if (m_delegate) {
        m_delegate->editBoxReturn(this);
    }
    release();
}

bool EditBox::isEditing() const
{
    return s_editing == this;
}

EditBox* EditBox::getEditing()
{
    return s_editing;
}

bool EditBox::insertText(const std::string& text)
{
    if (s_editing != this) {
        return false;
    }
    std::vector<std::string> current = characters(m_text);
    int dots = 0;
    // Points already present count too, including those put there by setText, which does not look
    // at the mode.
    for (const std::string& character : current) {
        dots += character == "." ? 1 : 0;
    }
    std::string result = m_text;
    std::size_t count = current.size();
    for (const std::string& character : characters(text)) {
        if (m_maxLength > 0 && count >= static_cast<std::size_t>(m_maxLength)) {
            break;
        }
        // A refused character is skipped without using up the limit, and the rest is still tried.
        // In DECIMAL mode, typing ".2a" after "1.5" refuses the point, adds the 2 and refuses the
        // a, giving "1.52".
        if (!accepts(m_inputMode, character, dots)) {
            continue;
        }
        dots += character == "." ? 1 : 0;
        result += character;
        ++count;
    }
    changeText(result);
    // True means that the box is being edited, not that anything was added.
    return true;
}

bool EditBox::deleteBackward()
{
    if (s_editing != this) {
        return false;
    }
    std::vector<std::string> current = characters(m_text);
    if (!current.empty()) {
        // Whole characters are removed, never single bytes: "aé" is 3 bytes and becomes "a". An
        // empty text stays empty, and the call still returns true.
        current.pop_back();
        std::string result;
        for (const std::string& character : current) {
            result += character;
        }
        changeText(result);
    }
    return true;
}

void EditBox::changeText(const std::string& text)
{
    // Typing that was refused completely ends here, so the delegate hears of real changes only.
    if (text == m_text) {
        return;
    }
    m_text = text;
    if (m_delegate) {
        // The handler may drop the last outside reference to the box; this one keeps it alive
        // until the call is over.
        retain();
        m_delegate->editBoxTextChanged(this, m_text);
        release();
    }
}

void EditBox::endEditing(bool tell)
{
    if (s_editing != this) {
        return;
    }
    // Cleared before the delegate is told, so isEditing is false in the handler, and a
    // closeKeyboard call from there returns at once instead of notifying again.
    s_editing = nullptr;
    if (tell && m_delegate) {
        m_delegate->editBoxEditingDidEnd(this);
    }
}

void EditBox::loadBackgrounds(const std::string& normal, const std::string& pressed, const std::string& disabled)
{
    loadPicture(m_normal, normal);
    loadPicture(m_pressed, pressed);
    loadPicture(m_disabled, disabled);
}

void EditBox::loadPicture(Picture& picture, const std::string& fileName)
{
    picture.file = fileName;
    // The name above is kept even if loading gives null. The slot is then emptied, so an old
    // background does not stay behind under the new name.
    Helper::keepTexture(picture.texture, fileName.empty() ? nullptr : Helper::loadTexture(fileName, "EditBox"));
}

const std::string& EditBox::getNormalBackgroundFile() const
{
    return m_normal.file;
}

const std::string& EditBox::getPressedBackgroundFile() const
{
    return m_pressed.file;
}

const std::string& EditBox::getDisabledBackgroundFile() const
{
    return m_disabled.file;
}

void EditBox::onExit()
{
    // The screen is going: its delegate is told nothing more.
    endEditing(false);
    Widget::onExit();
}

void EditBox::onTouchEnded(eng::Touch* touch, eng::Event* event)
{
    retain();
    // Read before the base class handles the touch, so that its handling cannot alter the answer.
    // The retain above covers that handling as well as the delegate calls made by openKeyboard.
    const bool taken = isTouchTakenByAncestor();
    Widget::onTouchEnded(touch, event);
    const eng::Vec2& end = getTouchEndPosition();
    // A tap counts only if it ends on the box and inside the clipping parent; letting go elsewhere
    // leaves the keyboard as it was.
    if (!taken && isTouchable() && hitTest(end) && isClippingParentContainsPoint(end)) {
        openKeyboard();
    }
    release();
}

Widget* EditBox::createCloneInstance() const
{
    return EditBox::create(eng::Size(), "");
}

void EditBox::copySpecialProperties(const Widget* model)
{
    Widget::copySpecialProperties(model);
    if (const auto* box = dynamic_cast<const EditBox*>(model)) {
        // Assigned directly, so the copied text is neither cut nor reported. Whether the model is
        // being edited is not copied: the keyboard stays where it is.
        m_text = box->m_text;
        m_placeholder = box->m_placeholder;
        m_fontName = box->m_fontName;
        m_fontSize = box->m_fontSize;
        m_fontColor = box->m_fontColor;
        m_placeholderFontName = box->m_placeholderFontName;
        m_placeholderFontSize = box->m_placeholderFontSize;
        m_placeholderFontColor = box->m_placeholderFontColor;
        m_maxLength = box->m_maxLength;
        m_inputMode = box->m_inputMode;
        m_inputFlag = box->m_inputFlag;
        m_returnType = box->m_returnType;
        // The copy reports to the same delegate, which must therefore outlive both boxes or be
        // reset on each.
        m_delegate = box->m_delegate;
        for (const auto& pair : {std::make_pair(&m_normal, &box->m_normal), std::make_pair(&m_pressed, &box->m_pressed),
                                 std::make_pair(&m_disabled, &box->m_disabled)}) {
            // Both boxes then share the texture, each with a reference of its own.
            Helper::keepTexture(pair.first->texture, pair.second->texture);
            pair.first->file = pair.second->file;
        }
    }
}

std::string EditBox::getDescription() const
{
    return "EditBox";
}

std::string EditBox::describeKind() const
{
    // Uses the displayed text, so a password appears as stars here too.
    std::string text = "text=\"" + getDisplayText() + "\"";
    if (!m_placeholder.empty()) {
        text += " placeholder=\"" + m_placeholder + "\"";
    }
    if (isEditing()) {
        text += " editing";
    }
    return text;
}

} // namespace ui
