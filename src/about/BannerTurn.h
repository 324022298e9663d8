#pragma once

namespace quillet::banner {

// The banner turns once about its horizontal axis in this many frames; the first and the last
// both show the lettering upright at full height, so the turn repeats without a jump.
inline constexpr int kFrameCount = 13;
inline constexpr int kFrameWidth = 320;
inline constexpr int kFrameHeight = 34;

// The frame that follows frame current; 0 stands for "none shown yet".
int nextFrame(int current);

// How the lettering of one frame (1 to kFrameCount) is drawn.
struct Pose {
    // The lettering's height as a share of its full height; negative when it is upside down
    // (mirrored top to bottom). An edge-on frame keeps a sliver so the line stays visible.
    double verticalScale;
    // 1 when the lettering faces the viewer, less as it turns away.
    double brightness;
};

Pose poseOf(int frame);

} // namespace quillet::banner
