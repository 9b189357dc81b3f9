#pragma once

namespace tl {

/// Moves the platform's input and output on and delivers what has ended: HTTP transfers, TCP sockets, the end of
/// sound playbacks, finished helper processes and delayed calls. The main loop calls it once a frame, between frames;
/// it is the only place where their callbacks run, beside `PollPlatformSockets`.
void PollPlatformIo();

/// Waits up to `timeoutMs` for an HTTP transfer or a TCP connection to have something to read or write; false at
/// once when none is under way. The main loop waits so for its next frame, and then delivers what came with
/// `PollPlatformSockets`, so that a reply and the request that its callback sends need not wait for a frame each.
bool WaitForPlatformSockets(double timeoutMs);

/// Moves the HTTP transfers and the TCP sockets on and delivers what they received or ended.
void PollPlatformSockets();

}  // namespace tl
