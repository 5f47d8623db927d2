/*
 * Checks the table that ties keys and pad buttons to actions: how it is changed, applied to live
 * input, stored and read back. A table is a plain value, so edits to it reach the game only
 * through Apply and the preference store only through Store. The swap test works on tables alone,
 * while the other two run inside a test world because they need input or preferences.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/input_bindings.h"
#include "platform/input/input.h"
#include "platform/storage/prefs.h"
#include "tests/support/test_world.h"

namespace game::content {
namespace {

using Action = InputBindings::Action;
using engine::GamepadButton;
using engine::Input;
using engine::KeyCode;

// Presses and releases a key over two frames and tells whether the jump action began in the first.
// The answer is taken before the release is queued, and the second step leaves the key up for the
// next call.
bool JumpsOn(engine::TestWorld& world, KeyCode key) {
    Input::QueueKey(key, true);
    world.Step();
    const bool jumped = Input::GetButtonDown(InputBindings::ButtonName(Action::Jump));
    Input::QueueKey(key, false);
    world.Step();
    return jumped;
}

TEST(ControlsBindings, ARebindingSurvivesARestartAndDrivesItsAction) {
    engine::TestWorld world;
    RegisterInputBindings();
    EXPECT_TRUE(JumpsOn(world, KeyCode::Space));

    InputBindings table = InputBindings::Stored();
    // K is free by default, so no other action is touched. The pad button goes into slot 1, which
    // lets the test check later that slot 0 still holds South.
    table.BindKey(Action::Jump, 0, KeyCode::K);
    table.BindGamepad(Action::Jump, 1, GamepadButton::RightStick);
    table.Apply();
    table.Store();
    EXPECT_TRUE(JumpsOn(world, KeyCode::K)) << "applied at once";
    EXPECT_FALSE(JumpsOn(world, KeyCode::Space));

    // A relaunch reads the preference file again and starts from the stored table.
    world.Restart();
    // Registering again is what brings the stored table into the live input after the restart.
    RegisterInputBindings();
    EXPECT_TRUE(JumpsOn(world, KeyCode::K));
    EXPECT_FALSE(JumpsOn(world, KeyCode::Space));
    Input::QueueGamepadButton(GamepadButton::RightStick, true);
    world.Step();
    EXPECT_TRUE(Input::GetButton("Jump"));
    const InputBindings stored = InputBindings::Stored();
    // Comparing the whole text also catches a change to an action this test never presses.
    EXPECT_EQ(stored.KeysText(), table.KeysText());
    EXPECT_EQ(stored.GamepadText(), table.GamepadText());
    EXPECT_EQ(stored.GamepadAt(Action::Jump, 0), GamepadButton::South) << "the other slot kept";
    // The player's settings record keeps exactly its own fields: the bindings have keys of their own.
    EXPECT_EQ(engine::Prefs::GetString("SETTING").find("BINDINGS"), std::string::npos);
    EXPECT_TRUE(engine::Prefs::HasKey(InputBindings::kKeysPref));
}

TEST(ControlsBindings, ASourceAnotherActionHoldsIsSwapped) {
    // When swapped is false the loop stops before it looks at the last three fields, so their
    // values there are fillers.
    struct Case {
        const char* what;
        Action action;
        size_t slot;
        KeyCode key;
        bool swapped;
        Action other;
        KeyCode otherGets;  // the other's slot afterwards
        bool otherEmpty;
    };
    // The key's former holder receives whatever the changed slot held. Jump starts with Space and
    // Attack with C, so giving C to Jump's slot 0 hands Space to Attack; Jump's slot 1 starts
    // empty, so the same key there leaves Attack's slot with None.
    const std::vector<Case> cases = {
        {"free key: nothing moves", Action::Jump, 0, KeyCode::K, false, Action::Jump, KeyCode::None, false},
        {"attack's key: attack gets space", Action::Jump, 0, KeyCode::C, true, Action::Attack, KeyCode::Space,
         false},
        {"into an empty slot: attack is left with none", Action::Jump, 1, KeyCode::C, true, Action::Attack,
         KeyCode::None, true},
        {"the action's own other slot: the two trade", Action::Left, 0, KeyCode::A, true, Action::Left,
         KeyCode::Left, false},
        {"a hidden action's key", Action::Dash, 0, KeyCode::Alpha1, true, Action::UseSword, KeyCode::X,
         false},
    };
    for (const Case& c : cases) {
        // Each case starts from fresh defaults, so no swap carries over into the next one.
        InputBindings t = InputBindings::Defaults();
        const InputBindings::Rebound r = t.BindKey(c.action, c.slot, c.key);
        EXPECT_EQ(t.KeyAt(c.action, c.slot), c.key) << c.what;
        EXPECT_EQ(r.swapped, c.swapped) << c.what;
        if (!c.swapped) continue;
        EXPECT_EQ(r.other, c.other) << c.what;
        EXPECT_EQ(t.KeyAt(r.other, r.otherSlot), c.otherGets) << c.what;
        EXPECT_EQ(r.otherEmpty, c.otherEmpty) << c.what;
        // No key ends up on two actions.
        int holders = 0;
        // Counts the key across all actions and slots; a key copied instead of moved would give 2.
        for (int a = 0; a < InputBindings::kActionCount; ++a)
            for (size_t s = 0; s < InputBindings::kSlots; ++s)
                holders += t.KeyAt(static_cast<Action>(a), s) == c.key;
        EXPECT_EQ(holders, 1) << c.what;
    }

    InputBindings pad = InputBindings::Defaults();
    const InputBindings::Rebound r = pad.BindGamepad(Action::Jump, 0, GamepadButton::West);
    EXPECT_TRUE(r.swapped);
    EXPECT_EQ(r.other, Action::Attack);
    EXPECT_EQ(pad.GamepadAt(Action::Attack, 0), GamepadButton::South);
    EXPECT_EQ(pad.GamepadAt(Action::Jump, 0), GamepadButton::West);
}

TEST(ControlsBindings, DamagedStoredEntriesKeepTheirDefaultsAndLoseNothingElse) {
    struct Case {
        const char* text;
        KeyCode jump, attack;
    };
    // An entry is refused whole if it has an unknown key, the same key twice, too many keys, or an
    // action named twice: Jump=K,L,M leaves Jump on Space, not K. A '-' is a valid empty slot, so
    // the last case reads as None, and its unknown action name does no harm to Jump.
    const std::vector<Case> cases = {
        {"MoveLeft=Left,A;Jump=Nonsense;Attack=K", KeyCode::Space, KeyCode::K},
        {"Jump=K,K", KeyCode::Space, KeyCode::C},
        {"Jump=K,L,M", KeyCode::Space, KeyCode::C},
        {"Jump=K;Jump=L", KeyCode::Space, KeyCode::C},
        {"not a table at all", KeyCode::Space, KeyCode::C},
        {"Jump=-,K;LaterAction=Q", KeyCode::None, KeyCode::C},
    };
    for (const Case& c : cases) {
        engine::TestWorld world;
        // The text goes straight into the store, since a table's own Store would not write damaged
        // entries like these.
        engine::Prefs::SetString(InputBindings::kKeysPref, c.text);
        const InputBindings t = InputBindings::Stored();
        EXPECT_EQ(t.KeyAt(Action::Jump, 0), c.jump) << c.text;
        EXPECT_EQ(t.KeyAt(Action::Attack, 0), c.attack) << c.text;
        // Left's second key is A by default and in the one text that names it, so it must hold in
        // every case.
        EXPECT_EQ(t.KeyAt(Action::Left, 1), KeyCode::A) << c.text;
    }
}

}  // namespace
}  // namespace game::content
