#pragma once

#include "platform/engine/nodes/Sprite.h"

#include <string>

namespace eng {

// One letter of a TTF label as a sprite of its own (Label::getLetter), so the
// letter can be moved, faded or removed apart from the others. It has no
// texture: its content size is the letter's advance by the line height.
class LabelLetter : public Sprite {
public:
    static LabelLetter* create(const std::string& letter, const Size& size);

    using Sprite::init;
    bool init(const std::string& letter, const Size& size);

    // The letter's UTF-8 bytes.
    const std::string& getLetterString() const;

    std::string describe() const override;

private:
    std::string m_letter;
};

} // namespace eng
