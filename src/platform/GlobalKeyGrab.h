#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QKeyEvent;

// Modifier flags of a key event, as bits of a 64-bit mask. Only the four modifiers count for
// shortcuts; the lock bits are reported but never make a difference.
namespace KeyFlag {
inline constexpr std::uint64_t capsLock = 1ULL << 16;
inline constexpr std::uint64_t shift = 1ULL << 17;
inline constexpr std::uint64_t control = 1ULL << 18;
inline constexpr std::uint64_t option = 1ULL << 19;
inline constexpr std::uint64_t command = 1ULL << 20;
inline constexpr std::uint64_t numLock = 1ULL << 21;
} // namespace KeyFlag

// A key press seen by the grab. `keyCode` is the virtual key code of the physical key (the
// US-layout position, whatever the layout in use); `flags` a combination of KeyFlag bits.
struct GlobalKeyPress {
    std::int64_t keyCode = -1;
    std::uint64_t flags = 0;
};

// A session-wide hook for one key combination: presses of it reach the handler before any
// application sees them. The handler decides: true swallows the press, false lets it go on to
// the window that has the keyboard focus, unchanged. The hook exists exactly as long as this
// object; there is never more than the one combination per object.
class GlobalKeyGrab {
public:
    using Handler = std::function<bool(const GlobalKeyPress&)>;

    // Sets the hook for the physical key at `keyCode` with exactly the `flags` modifiers
    // (KeyFlag::shift, control, option, command), whether Caps Lock or Num Lock are on or not.
    // Nothing when the desktop refuses it (another program holds the combination, or there is
    // no X display), with the reason in *error.
    static std::unique_ptr<GlobalKeyGrab> install(std::int64_t keyCode, std::uint64_t flags,
                                                  Handler handler, QString* error = nullptr);

    virtual ~GlobalKeyGrab() = default;
    GlobalKeyGrab(const GlobalKeyGrab&) = delete;
    GlobalKeyGrab& operator=(const GlobalKeyGrab&) = delete;

    // The virtual key code of an X key code (evdev code + 8), by its position on a US keyboard;
    // nothing for keys without one.
    static std::optional<std::int64_t> virtualKeyCode(std::uint8_t xKeyCode);
    // The X key code of a virtual key code; nothing for codes without a key.
    static std::optional<std::uint8_t> xKeyCode(std::int64_t virtualKeyCode);
    // The virtual key code of the physical key of a press in one of this program's windows;
    // nothing for keys without one, or when the press names no physical key.
    static std::optional<std::int64_t> virtualKeyCode(const QKeyEvent& event);

protected:
    GlobalKeyGrab() = default;
};
