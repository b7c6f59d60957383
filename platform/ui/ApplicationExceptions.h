#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace vorna::ui {

// The module's application exception handler. Qt lets no exception travel
// through its event loop, so every event handler of the module's forms is
// connected through guarded(): whatever escapes the handler is caught there and
// handed to the handler installed here (the error dialog once the session is
// handed over, a plain message box before that).
class ApplicationExceptions final {
public:
    using Handler = std::function<void(const std::exception&)>;

    // Replaces the handler; an empty one restores the plain message box.
    static void install(Handler handler);
    static bool isInstalled();

    // Reports the exception that is being handled (call from a catch block).
    // Never throws: a failure inside the handler ends in the last-resort box.
    static void handleCurrent() noexcept;
    static void handle(const std::exception& e) noexcept;

    // What the last-resort path shows and logs for an exception.
    static QString describe(const std::exception& e);

    // The last-resort report: logs the text and shows a plain message box when
    // a widget can be shown. Used before the error dialog exists and when the
    // handler itself fails.
    static void lastResort(const QString& text) noexcept;
};

namespace detail {
// A handler that takes none of the signal's arguments. The call names the
// arguments so that it is checked only where it is used, as compilers that
// check every non-dependent call of a template early require.
template <class F, class... Args> void callIgnoringArguments(F& handler, Args&&...)
{
    handler();
}
} // namespace detail

// Wraps an event handler so that no exception leaves it: use when connecting
// a signal, e.g. connect(b, &QPushButton::clicked, this, guarded([this] { B_OkClick(); })).
// A silent abort (vorna::db::Abort) ends the handler without a message.
template <class F> auto guarded(F handler)
{
    // Callable only with arguments the handler takes, or with none it needs:
    // Qt probes a slot with fewer arguments than the signal has, and the probe
    // must fail quietly rather than stop the build.
    return [handler = std::move(handler)](auto&&... args) mutable
           -> std::enable_if_t<std::is_invocable_v<F&, decltype(args)...> || std::is_invocable_v<F&>> {
        try {
            // A handler may ignore the signal's arguments (clicked(bool) → B_OkClick()).
            if constexpr (std::is_invocable_v<F&, decltype(args)...>)
                handler(std::forward<decltype(args)>(args)...);
            else
                detail::callIgnoringArguments(handler, args...);
        } catch (...) {
            ApplicationExceptions::handleCurrent();
        }
    };
}

// Runs a handler body once, guarded, e.g. from an event override.
template <class F> void runGuarded(F&& body)
{
    try {
        std::forward<F>(body)();
    } catch (...) {
        ApplicationExceptions::handleCurrent();
    }
}

} // namespace vorna::ui
