#include "GlobalKeyGrab.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QKeyEvent>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

// Physical keys of the main block: evdev code (X key code - 8) and the virtual key code of
// the key at that position on a US keyboard.
constexpr std::pair<std::uint8_t, std::int64_t> keyPositions[] = {
    {30, 0},  {31, 1},  {32, 2},  {33, 3},  {35, 4},  {34, 5},  {44, 6},  {45, 7},  {46, 8},
    {47, 9},  {86, 10}, {48, 11}, {16, 12}, {17, 13}, {18, 14}, {19, 15}, {21, 16}, {20, 17},
    {2, 18},  {3, 19},  {4, 20},  {5, 21},  {7, 22},  {6, 23},  {13, 24}, {10, 25}, {8, 26},
    {12, 27}, {9, 28},  {11, 29}, {27, 30}, {24, 31}, {22, 32}, {26, 33}, {23, 34}, {25, 35},
    {28, 36}, {38, 37}, {36, 38}, {40, 39}, {37, 40}, {39, 41}, {43, 42}, {51, 43}, {53, 44},
    {49, 45}, {50, 46}, {52, 47}, {15, 48}, {57, 49}, {41, 50}, {14, 51}, {1, 53},
};
constexpr std::uint8_t evdevOffset = 8;

// The X modifiers behind each flag. Super carries the command role on this desktop.
constexpr std::array<std::pair<std::uint16_t, std::uint64_t>, 6> modifierBits{{
    {XCB_MOD_MASK_SHIFT, KeyFlag::shift},
    {XCB_MOD_MASK_CONTROL, KeyFlag::control},
    {XCB_MOD_MASK_1, KeyFlag::option},
    {XCB_MOD_MASK_4, KeyFlag::command},
    {XCB_MOD_MASK_LOCK, KeyFlag::capsLock},
    {XCB_MOD_MASK_2, KeyFlag::numLock},
}};

// Caps Lock and Num Lock, in every combination, so that neither stops the shortcut.
constexpr std::array<std::uint16_t, 4> lockVariants{0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                                    XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

std::uint64_t flagsOf(std::uint16_t state) {
    std::uint64_t flags = 0;
    for (const auto& [bit, flag] : modifierBits)
        if (state & bit)
            flags |= flag;
    return flags;
}

// A passive grab on every root window, in synchronous keyboard mode: the server holds the
// keyboard after a grabbed press until the handler's verdict lets the press go on (replayed
// to the focused window) or swallows it.
class XcbKeyGrab final : public GlobalKeyGrab, public QAbstractNativeEventFilter {
public:
    XcbKeyGrab(xcb_connection_t* connection, std::uint8_t keyCode, std::uint16_t modifiers,
               Handler handler)
        : m_connection(connection)
        , m_keyCode(keyCode)
        , m_modifiers(modifiers)
        , m_handler(std::move(handler)) {}

    ~XcbKeyGrab() override {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        ungrab();
    }

    // Grabs every variant on every screen; on the first refusal undoes what was set.
    bool grab(QString* error) {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (; screens.rem; xcb_screen_next(&screens)) {
            const xcb_window_t root = screens.data->root;
            m_roots.push_back(root);
            std::vector<xcb_void_cookie_t> cookies;
            for (const std::uint16_t variant : lockVariants)
                cookies.push_back(xcb_grab_key_checked(m_connection, 0, root, m_modifiers | variant,
                                                       m_keyCode, XCB_GRAB_MODE_ASYNC,
                                                       XCB_GRAB_MODE_SYNC));
            bool refused = false;
            for (const xcb_void_cookie_t cookie : cookies) {
                if (xcb_generic_error_t* failure = xcb_request_check(m_connection, cookie)) {
                    if (!refused && error) {
                        *error =
                            failure->error_code == XCB_ACCESS
                                ? QStringLiteral("the key combination is held by another program")
                                : QStringLiteral("the X server refused the grab (error %1)")
                                      .arg(failure->error_code);
                    }
                    refused = true;
                    free(failure);
                }
            }
            if (refused) {
                ungrab();
                return false;
            }
        }
        QCoreApplication::instance()->installNativeEventFilter(this);
        return true;
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const std::uint8_t type = event->response_type & ~0x80;
        if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
            return false;
        const auto* key = static_cast<const xcb_key_press_event_t*>(message);
        if (key->detail != m_keyCode || !isRoot(key->event))
            return false;
        if (type == XCB_KEY_RELEASE)
            return true; // the end of a press that was ours; no window expects it

        GlobalKeyPress press;
        press.keyCode = virtualKeyCode(key->detail).value_or(-1);
        press.flags = flagsOf(key->state);
        const bool swallow = m_handler(press);
        xcb_allow_events(m_connection,
                         swallow ? XCB_ALLOW_ASYNC_KEYBOARD : XCB_ALLOW_REPLAY_KEYBOARD, key->time);
        xcb_flush(m_connection);
        return true;
    }

private:
    bool isRoot(xcb_window_t window) const {
        return std::find(m_roots.begin(), m_roots.end(), window) != m_roots.end();
    }

    void ungrab() {
        for (const xcb_window_t root : m_roots)
            for (const std::uint16_t variant : lockVariants)
                xcb_ungrab_key(m_connection, m_keyCode, root, m_modifiers | variant);
        m_roots.clear();
        xcb_flush(m_connection);
    }

    xcb_connection_t* m_connection;
    std::uint8_t m_keyCode;
    std::uint16_t m_modifiers;
    Handler m_handler;
    std::vector<xcb_window_t> m_roots;
};

} // namespace

std::unique_ptr<GlobalKeyGrab> GlobalKeyGrab::install(std::int64_t keyCode, std::uint64_t flags,
                                                      Handler handler, QString* error) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) {
        if (error)
            *error = QStringLiteral("there is no X display");
        return nullptr;
    }
    const std::optional<std::uint8_t> xKey = xKeyCode(keyCode);
    if (!xKey) {
        if (error)
            *error = QStringLiteral("no key has the virtual key code %1").arg(keyCode);
        return nullptr;
    }
    std::uint16_t modifiers = 0;
    for (const auto& [bit, flag] : modifierBits)
        if ((flags & flag) && flag != KeyFlag::capsLock && flag != KeyFlag::numLock)
            modifiers |= bit;

    auto grab = std::make_unique<XcbKeyGrab>(connection, *xKey, modifiers, std::move(handler));
    if (!grab->grab(error))
        return nullptr;
    return grab;
}

std::optional<std::int64_t> GlobalKeyGrab::virtualKeyCode(std::uint8_t xKeyCode) {
    for (const auto& [evdev, code] : keyPositions)
        if (evdev + evdevOffset == xKeyCode)
            return code;
    return std::nullopt;
}

std::optional<std::uint8_t> GlobalKeyGrab::xKeyCode(std::int64_t virtualKeyCode) {
    for (const auto& [evdev, code] : keyPositions)
        if (code == virtualKeyCode)
            return static_cast<std::uint8_t>(evdev + evdevOffset);
    return std::nullopt;
}

std::optional<std::int64_t> GlobalKeyGrab::virtualKeyCode(const QKeyEvent& event) {
    // On X the native scan code of a key event is its X key code.
    const quint32 code = event.nativeScanCode();
    if (code == 0 || code > 0xff)
        return std::nullopt;
    return virtualKeyCode(static_cast<std::uint8_t>(code));
}
