#pragma once

namespace game::content {

// The launch scene the game starts in.
inline constexpr const char* kLaunchScene = "Logo";

// Registers the shell's templates (managers, launch screen, frames, toast) and the scenes "Logo",
// "Home" and "Game". Safe to call again: it replaces what it registered.
void RegisterShellContent();
// The templates alone (part of RegisterShellContent).
void RegisterShellTemplates();
// Wires the local stand-ins of the analytics services (JSON lines in the data folder) for a real
// run; tests wire their own in-memory sinks instead.
void InstallShellServices();

}  // namespace game::content
