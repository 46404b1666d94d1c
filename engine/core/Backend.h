#pragma once
#include <string>

namespace engine {

// What the frame loop needs of a platform: events in, a frame time, the drawn frame out.
class Backend {
  public:
    virtual ~Backend() = default;
    // Pumps platform events into the engine; false when the user asked to quit.
    virtual bool BeginFrame() = 0;
    // Unscaled seconds for the coming frame.
    virtual float FrameDelta() = 0;
    virtual void EndFrame() = 0;
    // Writes the last drawn frame as a PNG; false when this back end draws nothing.
    virtual bool SaveScreenshot(const std::string& /*path*/) { return false; }
};

// Asks the frame loop to write the frame being made as a PNG at path once it is drawn (in a
// window; a back end that draws nothing reports an error).
void RequestScreenshot(const std::string& path);

// Runs frames until the back end asks to quit or maxFrames (when positive) have run, then tells
// every component that the application quits. Screenshots asked for in a frame are written once it
// is drawn.
int RunFrames(Backend& backend, long maxFrames);

}  // namespace engine
