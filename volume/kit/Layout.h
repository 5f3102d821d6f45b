#pragma once

#include "kit/Node.h"

/// Where things are on every page.
namespace volume::layout {

inline constexpr Rect screen{0, 0, 1920, 1080};
inline constexpr double buttonSize = 108;

// Along the top.
inline constexpr Point returnButton{84, 80};
inline constexpr Point introButton{216, 80};
inline constexpr Rect banner{300, 26, 1380, 108};
inline constexpr Point logo{1800, 80};

/// The pale board behind a question, and the room on it for the question itself.
inline constexpr Rect board{40, 156, 1840, 758};
inline constexpr Rect work{64, 176, 1792, 718};

// Along the bottom. The tray holds cards, palettes and crayons.
inline constexpr Point prevButton{84, 996};
inline constexpr Rect tray{170, 934, 1310, 124};
inline constexpr Point rotateButton{1426, 996};  ///< At the end of the tray, on the pages that have it.
inline constexpr Point restartButton{1562, 996};
inline constexpr Point checkButton{1699, 996};
inline constexpr Point nextButton{1836, 996};

}  // namespace volume::layout
