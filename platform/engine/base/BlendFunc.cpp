/*
 * Defines the named factor pairs and turns a pair back into its name by comparing both factors.
 */
#include "platform/engine/base/BlendFunc.h"

#include <cstdio>

namespace eng {

const BlendFunc BlendFunc::DISABLE = {GL_ONE, GL_ZERO};
const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED = {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED = {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
const BlendFunc BlendFunc::ADDITIVE = {GL_SRC_ALPHA, GL_ONE};

std::string BlendFunc::describe() const
{
    if (*this == ADDITIVE) {
        return "additive";
    }
    if (*this == ALPHA_PREMULTIPLIED) {
        return "premultiplied";
    }
    if (*this == ALPHA_NON_PREMULTIPLIED) {
        return "alpha";
    }
    if (*this == DISABLE) {
        return "disable";
    }
    char text[32];
    // {GL_DST_COLOR, GL_ZERO} gives "0x306/0", as %#x puts no prefix on zero. Two 32-bit values
    // need at most 22 bytes with the terminator.
    std::snprintf(text, sizeof text, "%#x/%#x", src, dst);
    return text;
}

} // namespace eng
