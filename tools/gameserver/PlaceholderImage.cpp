#include "PlaceholderImage.h"

#include <zlib.h>

#include <cstdint>
#include <vector>

namespace gameserver {

namespace {

const unsigned char kGrey = 0xc0;

bool parseSide(const std::string& text, int* side)
{
    if (text.empty() || text.size() > 4 || text[0] == '0') {
        return false;
    }
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    if (value > PlaceholderImage::kMaxSide) {
        return false;
    }
    *side = value;
    return true;
}

void appendBigEndian(std::string* out, uint32_t value)
{
    out->push_back(static_cast<char>((value >> 24) & 0xff));
    out->push_back(static_cast<char>((value >> 16) & 0xff));
    out->push_back(static_cast<char>((value >> 8) & 0xff));
    out->push_back(static_cast<char>(value & 0xff));
}

void appendChunk(std::string* out, const char* type, const std::string& data)
{
    appendBigEndian(out, static_cast<uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out->append(typed);
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    appendBigEndian(out, static_cast<uint32_t>(crc));
}

} // namespace

const char* const PlaceholderImage::kPrefix = "debug/placeholder/";

bool PlaceholderImage::parseName(const std::string& name, int* width, int* height)
{
    const std::string suffix = ".png";
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return false;
    }
    const std::string size = name.substr(0, name.size() - suffix.size());
    const std::size_t x = size.find('x');
    if (x == std::string::npos) {
        return false;
    }
    return parseSide(size.substr(0, x), width) && parseSide(size.substr(x + 1), height);
}

std::string PlaceholderImage::encode(int width, int height)
{
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        return std::string();
    }
    // Each row: filter type 0, then one byte per pixel.
    const std::size_t rowBytes = static_cast<std::size_t>(width) + 1;
    std::vector<unsigned char> raw(rowBytes * static_cast<std::size_t>(height), kGrey);
    for (std::size_t row = 0; row < static_cast<std::size_t>(height); ++row) {
        raw[row * rowBytes] = 0;
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size())) != Z_OK) {
        return std::string();
    }

    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    appendBigEndian(&header, static_cast<uint32_t>(width));
    appendBigEndian(&header, static_cast<uint32_t>(height));
    header.push_back(8); // bit depth
    header.push_back(0); // greyscale
    header.push_back(0); // deflate
    header.push_back(0); // adaptive filtering
    header.push_back(0); // no interlace
    appendChunk(&png, "IHDR", header);
    appendChunk(&png, "IDAT", std::string(reinterpret_cast<const char*>(packed.data()), packedSize));
    appendChunk(&png, "IEND", std::string());
    return png;
}

} // namespace gameserver
