#pragma once

// Where a widget lies in its parent (eWidget::align) or a texture in a
// rectangle (ePainter): a bit set combined with |.
enum class eAlignment : int {
    none = 0,
    left = 1,
    right = 2,
    hcenter = 4,
    top = 0x20,
    bottom = 0x40,
    vcenter = 0x80,
    center = 0x84
};

constexpr eAlignment operator|(eAlignment a, eAlignment b) {
    return static_cast<eAlignment>(static_cast<int>(a) | static_cast<int>(b));
}

// Whether every bit of flag is set in flags.
constexpr bool hasAlignment(eAlignment flags, eAlignment flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) == static_cast<int>(flag);
}
