#pragma once

#include <cstddef>
#include <cstdint>

namespace corvane {

// SHA-1 (FIPS 180-4) over a stream of bytes: reset, add bytes in any number
// of pieces, then read the 20-byte digest.
class Sha1 {
public:
    static const std::size_t kDigestSize = 20;

    Sha1();

    // Starts a new message; the object can be reused after getDigest.
    void reset();
    // Appends length bytes of data to the message (data may be null when
    // length is 0).
    void update(const void* data, std::size_t length);
    // Pads the message and writes its digest to digest. The message is then
    // closed: call reset before adding bytes again.
    void getDigest(unsigned char digest[kDigestSize]);

private:
    // Runs the compression over count whole 64-byte blocks.
    void processBlocks(const unsigned char* block, std::size_t count);

    uint32_t m_state[5];
    uint64_t m_length; // bytes added so far
    unsigned char m_buffer[64];
    std::size_t m_buffered;
};

} // namespace corvane
