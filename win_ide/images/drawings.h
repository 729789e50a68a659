// The pictures of winquillet's resources, drawn with the canvas primitives:
// the toolbar strip and the program icon.
#pragma once

#include "canvas.h"

namespace wq_images {

inline constexpr int kToolbarImages = 21;
inline constexpr int kToolbarImageWidth = 24;
inline constexpr int kToolbarWidth = kToolbarImages * kToolbarImageWidth;  // 504
inline constexpr int kToolbarHeight = 33;
// The toolbar masks the button face colour, so the strip's background is it.
inline constexpr Colour kToolbarBackground = kSilver;
// The icon's transparent colour.
inline constexpr Colour kIconTransparent = kTeal;

// 504 x 33: image n at x = 24 n, drawn in its top 24 x 24 pixels.
Canvas ToolbarStrip();

// The program icon at size x size pixels (48, 32 or 16).
Canvas ProgramIcon(int size);

}  // namespace wq_images
