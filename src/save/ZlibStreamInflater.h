#pragma once
// Reads a zlib stream (RFC 1950 around RFC 1951 deflate) without zlib, for the builds that have
// none (the browser's): a save code copied on the desktop carries its document deflated, and a
// player who pastes it into the browser must get the game back. Stored, fixed and dynamic
// blocks are read; anything damaged (a bad header or code, a distance before the start, a
// wrong Adler-32, bytes after the end) is refused rather than half read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ZembraClicker
{

class ZlibStreamInflater
{
public:
    // The inflated bytes in out; false when the stream is damaged or inflates past maxBytes.
    static bool Inflate(std::string_view stream, std::size_t maxBytes, std::string& out);

    static std::uint32_t Adler32(std::string_view bytes);
};

} // namespace ZembraClicker
