#pragma once
// A fuzz input shown in a report: printable ASCII as it is, other bytes as \xNN, long texts cut.
#include <cstdio>
#include <string>

inline std::string Visivel(const std::string& t) {
    const std::size_t limite = 200;
    std::string r;
    for (std::size_t i = 0; i < t.size() && i < limite; ++i) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        if (c >= 32 && c < 127) {
            r += static_cast<char>(c);
        } else {
            char b[8];
            std::snprintf(b, sizeof b, "\\x%02x", c);
            r += b;
        }
    }
    if (t.size() > limite) r += "... (" + std::to_string(t.size()) + " bytes)";
    return r;
}
