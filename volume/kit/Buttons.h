#pragma once

#include "kit/Node.h"

namespace volume {

enum class Icon { Home, Speaker, Speaking, Restart, Tick, Left, Right, Rotate, Cross };

/// A round button with a white icon, as a clip. Each icon has a colour of its own.
Node button(Icon icon);
/// The two-frame button that speaks.
Node introButton();

}  // namespace volume
