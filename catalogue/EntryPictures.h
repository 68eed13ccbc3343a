// The pictures a catalogue entry can name: an icon of the icon skin and a bitmap of a background
// skin. The properties pages offer these, and quorvane-cli's dump warns about any other.
#pragma once

#include <array>

namespace pictures {

// The first eight pictures of the icon skin.
inline constexpr int kOfferedIcons = 8;

// The bitmap numbers that background skins hold, in the order the page offers them.
inline constexpr std::array<int, 7> kBackgrounds{139, 140, 141, 142, 143, 144, 145};

} // namespace pictures
