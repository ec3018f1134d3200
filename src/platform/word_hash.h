// A 64-bit hash taken eight bytes at a time, for telling whether what the
// program holds is what it read: quick enough to run over every line of
// every register it loads. Its values are never stored.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace plat {

// One word into the hash. For a given hash a different word gives a
// different result, and for a given word the step loses nothing of the
// hash: a single word that differs always carries through to the end.
constexpr std::uint64_t hash_word(std::uint64_t h, std::uint64_t word) {
    h = (h ^ word) * 0x9e3779b97f4a7c15ULL;
    return h ^ (h >> 32);
}

// The eight bytes at `p` as one word, the first byte lowest, so that a text
// gives the same words however it was cut into blocks.
inline std::uint64_t word_at(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
    return w;
}

// `bytes` into the hash, eight at a time, the last word made up with zeros.
inline std::uint64_t hash_words(std::uint64_t h, std::string_view bytes) {
    for (; bytes.size() >= 8; bytes.remove_prefix(8)) h = hash_word(h, word_at(bytes.data()));
    if (!bytes.empty()) {
        std::uint64_t w = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i)
            w |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
        h = hash_word(h, w);
    }
    return h;
}

}  // namespace plat
