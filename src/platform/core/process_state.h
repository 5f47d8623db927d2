#pragma once

namespace engine {

// The state that outlives an engine: registries, the event channels, the layer table, bindings,
// installed handlers. Each library that keeps some registers how to forget it; ResetAll puts
// the whole process back as it started, which the test fixture does so no test sees another's.
class ProcessState final {
  public:
    using ResetHook = void (*)();

    ProcessState() = delete;

    // Adds a hook (the same hook twice counts once). Returns true, so that a library can
    // register from the initialiser of a namespace-scope constant in the file owning the state.
    static bool RegisterReset(ResetHook hook);
    // Runs every hook in registration order. Never while an engine runs: objects alive now would
    // keep pointers into what the hooks clear.
    static void ResetAll();
};

}  // namespace engine
