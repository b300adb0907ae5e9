#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <png.h>

// Tiny real pictures made with the libraries themselves.
namespace test_images {

// An RGBA PNG whose top-left pixel is (10, 20, 30, 40) and the rest opaque red.
inline std::string png(int width, int height)
{
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height * 4), 0);
    for (int i = 0; i < width * height; ++i) {
        pixels[i * 4 + 0] = 255;
        pixels[i * 4 + 3] = 255;
    }
    const unsigned char corner[4] = {10, 20, 30, 40};
    std::memcpy(pixels.data(), corner, 4);
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr)) {
        return "";
    }
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, &bytes[0], &size, 0, pixels.data(), 0, nullptr)) {
        return "";
    }
    bytes.resize(size);
    return bytes;
}

// A JPEG (RGB colour space) of a grey band on noise; the top-left pixel is grey.
inline std::string jpeg(int width, int height)
{
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width * 3), 128);
    unsigned int noise = 12345;
    while (info.next_scanline < info.image_height) {
        for (std::size_t i = 0; info.next_scanline >= 4 && i < row.size(); ++i) {
            noise = noise * 1103515245u + 12345u;
            row[i] = static_cast<unsigned char>(noise >> 24);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

// Recomputes the CRC of the PNG chunk that starts at offset (its length field).
inline void fixChunkCrc(std::string* png, std::size_t offset)
{
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(png->data()) + offset;
    const std::size_t length = (std::size_t(bytes[0]) << 24) | (std::size_t(bytes[1]) << 16) |
                               (std::size_t(bytes[2]) << 8) | std::size_t(bytes[3]);
    unsigned long crc = 0xffffffffUL;
    for (std::size_t i = 4; i < 8 + length; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xedb88320UL & (0UL - (crc & 1UL)));
        }
    }
    crc ^= 0xffffffffUL;
    for (int i = 0; i < 4; ++i) {
        (*png)[offset + 8 + length + static_cast<std::size_t>(i)] = static_cast<char>((crc >> (24 - 8 * i)) & 0xff);
    }
}

inline const unsigned char* bytesOf(const std::string& data)
{
    return reinterpret_cast<const unsigned char*>(data.data());
}

} // namespace test_images
