// Memory for transfers that bypass the page cache: aligned to 4 KiB (what direct I/O asks
// of drives with 4 KiB sectors), zero-filled, freed with its owner.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

namespace dprobe {

constexpr std::size_t DIRECT_IO_ALIGNMENT = 4096;

struct Aligned_Delete {
    void operator()(std::uint8_t* memory) const { ::operator delete[](memory, std::align_val_t(DIRECT_IO_ALIGNMENT)); }
};

using Aligned_Buffer = std::unique_ptr<std::uint8_t[], Aligned_Delete>;

// A zero-length request still gets a valid buffer.
inline Aligned_Buffer Zeroed_Aligned_Buffer(std::size_t bytes) {
    if (bytes == 0)
        bytes = 1;
    auto* memory = static_cast<std::uint8_t*>(::operator new[](bytes, std::align_val_t(DIRECT_IO_ALIGNMENT)));
    std::memset(memory, 0, bytes);
    return Aligned_Buffer(memory);
}

} // namespace dprobe
