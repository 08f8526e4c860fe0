#pragma once

namespace ember {

/// What one frame cost to draw.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    float overdraw = 0;  ///< The area painted, in screens.
    int atlasLoads = 0;  ///< Files read.
    int texelsUnpacked = 0;
    int linesSet = 0;  ///< Lines of text set anew.
};

}  // namespace ember
