#pragma once

namespace tl {

/// Moves the platform's input and output on and delivers what has ended: HTTP transfers, TCP sockets, the end of
/// sound playbacks, finished helper processes and delayed calls. The main loop calls it once a frame, between frames;
/// it is the only place where their callbacks run.
void PollPlatformIo();

}  // namespace tl
