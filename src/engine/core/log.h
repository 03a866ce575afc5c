#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

// The log. Safe to call from any thread. `<color=...>` tags become terminal colours.
namespace Engine::Log {

enum class Level { Info, Warning, Error, Off };

void Write(Level level, std::string_view message);

// A lone argument is plain text; with more arguments the first is a format string.
inline void Info(std::string_view message) { Write(Level::Info, message); }
inline void Warning(std::string_view message) { Write(Level::Warning, message); }
inline void Error(std::string_view message) { Write(Level::Error, message); }

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first,
          const Rest&... rest) {
  Info(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first,
             const Rest&... rest) {
  Warning(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first,
           const Rest&... rest) {
  Error(fmt::format(format, first, rest...));
}

// Lines below this level stay off the terminal; listeners still hear them.
void SetTerminalLevel(Level level);

// `message` with its colour tags turned into escape codes, or removed when `colored` is false.
std::string ForTerminal(std::string_view message, bool colored);

// Hears every line for as long as it lives. Calls never overlap, but come on the logging thread.
class Listener {
 public:
  using Function = std::function<void(Level, std::string_view)>;
  explicit Listener(Function function);
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

 private:
  Function _function;
};

}  // namespace Engine::Log
