#pragma once

#if defined(__linux__)
#include <sys/resource.h>
#endif

namespace dash {

// Background work (synthesising the sounds, rasterising pictures) gives way to the frame's
// thread when every processor is busy, so a loaded machine or a phone with two cores still gets
// its frames out on time; with processors to spare it runs as fast as before. Call it first
// thing on the worker's own thread: Linux keeps a nice value per thread.
inline void LowerThisThreadsPriority() {
#if defined(__linux__)
  setpriority(PRIO_PROCESS, 0, 10);
#endif
}

}  // namespace dash
