#pragma once

/// Puts back what outlives a run of the game in a process (the engine's stores, the game's singletons and
/// class-wide state) as a new process would have it. The Java VM alone stays. Every test of the game begins
/// so; a test that plays several runs calls it between them, once the game has been shut down.
void startAsANewProcess();
