#pragma once

namespace game::content {

// Binds the game's named axis and buttons to the keyboard and the gamepad: "Horizontal" (Left and
// Right arrows, A and D, the left stick and the d-pad), "MoveLeft" and "MoveRight" (the d-pad),
// "Jump", "Attack" and "Dash" (face buttons). The movers read Space, C, X and the arrow presses
// directly; the on-screen controls feed the same names as virtual input. Bindings live until
// Input::Reset, so call this once per run (and again after a reset).
void RegisterInputBindings();

}  // namespace game::content
