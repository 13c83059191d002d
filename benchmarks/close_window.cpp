// Closes a top-level window the way a window manager's close button does: WM_DELETE_WINDOW
// sent to every top-level window whose WM_NAME is the one given. Exits 1 when none had it.
// Usage: close_window TITLE
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* connection, std::string_view name) {
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, 0, uint16_t(name.size()), name.data()),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: close_window TITLE\n");
        return 2;
    }
    const std::string_view title = argv[1];
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "close_window: no display\n");
        return 2;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t protocols = atom(connection, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = atom(connection, "WM_DELETE_WINDOW");
    const Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, screen->root), nullptr),
        &std::free);
    int closed = 0;
    const xcb_window_t* children = tree ? xcb_query_tree_children(tree.get()) : nullptr;
    for (int i = 0; tree && i < xcb_query_tree_children_length(tree.get()); ++i) {
        const Reply<xcb_get_property_reply_t> name(
            xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 0, children[i], XCB_ATOM_WM_NAME,
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                                   nullptr),
            &std::free);
        if (!name)
            continue;
        const std::string_view shown(static_cast<const char*>(xcb_get_property_value(name.get())),
                                     size_t(xcb_get_property_value_length(name.get())));
        if (shown != title)
            continue;
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = children[i];
        message.type = protocols;
        message.data.data32[0] = deleteWindow;
        message.data.data32[1] = XCB_CURRENT_TIME;
        const Reply<xcb_generic_error_t> error(
            xcb_request_check(connection, xcb_send_event_checked(
                                              connection, 0, children[i], XCB_EVENT_MASK_NO_EVENT,
                                              reinterpret_cast<const char*>(&message))),
            &std::free);
        if (error) {
            std::fprintf(stderr, "close_window: X error %d\n", error->error_code);
            continue;
        }
        ++closed;
    }
    xcb_flush(connection);
    xcb_disconnect(connection);
    return closed > 0 ? 0 : 1;
}
