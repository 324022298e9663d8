#include "about/BannerTurn.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillet::banner {

namespace {

// Two pixel rows of the frame's height.
constexpr double kEdgeOnScale = 2.0 / kFrameHeight;

} // namespace

int nextFrame(int current) {
    return current >= kFrameCount || current < 0 ? 1 : current + 1;
}

Pose poseOf(int frame) {
    const int step = std::clamp(frame, 1, kFrameCount) - 1;
    const double angle = 2 * std::numbers::pi * step / (kFrameCount - 1);
    const double facing = std::abs(std::cos(angle));
    // The second and third quarters of the turn show the lettering's back: upside down. The
    // frames exactly edge-on take the side they turn from, 4 upright and 10 upside down.
    const bool upsideDown = step * 4 > kFrameCount - 1 && step * 4 <= 3 * (kFrameCount - 1);
    const double scale = std::max(facing, kEdgeOnScale);
    return Pose{upsideDown ? -scale : scale, 0.45 + 0.55 * facing};
}

} // namespace quillet::banner
