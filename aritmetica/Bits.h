#pragma once
// The bits of a value read as another type of the same size: std::bit_cast, which not every
// standard library the program is built with has yet (emscripten's libc++ 13 lacks it). The
// compilers' builtin behind it (GCC 11, clang 9 on) is usable in constant expressions too.
#include <type_traits>

template <class Para, class De> constexpr Para BitsComo(const De& de) noexcept {
    static_assert(sizeof(Para) == sizeof(De), "BitsComo: the two types differ in size");
    static_assert(std::is_trivially_copyable_v<Para> && std::is_trivially_copyable_v<De>,
                  "BitsComo: only trivially copyable types");
    return __builtin_bit_cast(Para, de);
}
