/*
 * Makes a sprite that carries one letter's bytes and takes its size from the caller.
 */
#include "platform/engine/textures/LabelLetter.h"

namespace eng {

LabelLetter* LabelLetter::create(const std::string& letter, const Size& size)
{
    return createObject<LabelLetter>(letter, size);
}

bool LabelLetter::init(const std::string& letter, const Size& size)
{
    if (!Sprite::init()) {
        return false;
    }
    m_letter = letter;
    // No texture is set here, so the rectangle serves only to give the size.
    setTextureRect(Rect(Vec2(0.0f, 0.0f), size));
    return true;
}

const std::string& LabelLetter::getLetterString() const { return m_letter; }

std::string LabelLetter::describe() const { return "letter=\"" + m_letter + "\""; }

} // namespace eng
