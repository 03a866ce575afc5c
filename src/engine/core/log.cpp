/*
 * Sends each message to the listeners and then to the terminal, one at a time under a single lock.
 * Listeners get it as written at every level; the terminal drops levels below its own and gets the
 * rich text as terminal colors or plain text.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <vector>

#include "engine/core/rich_text.h"

namespace Engine::Log {
namespace {

struct Output {
  Output() { logger.set_pattern("%H:%M:%S.%e %^%-7l%$ %v"); }

  std::mutex mutex;
  // Declared before `logger`, which is built from it.
  std::shared_ptr<spdlog::sinks::stderr_color_sink_st> sink =
      std::make_shared<spdlog::sinks::stderr_color_sink_st>();
  spdlog::logger logger{"game", sink};
  std::vector<const Listener::Function*> listeners;
};

Output& TheOutput() {
  static Output output;
  return output;
}

spdlog::level::level_enum ToSpdlog(Level level) {
  // Indexed by the value of `Level`, so the two orders must agree.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err, spdlog::level::off};
  return kLevels[static_cast<int>(level)];
}

}  // namespace

void Write(Level level, std::string_view message) {
  Output& output = TheOutput();
  const std::scoped_lock lock(output.mutex);
  // The lock is held here and is not recursive: a listener must not log, nor make or destroy a
  // `Listener`.
  for (const auto* listener : output.listeners) (*listener)(level, message);
  if (output.logger.should_log(ToSpdlog(level))) {
    output.logger.log(ToSpdlog(level), ForTerminal(message, output.sink->should_color()));
  }
}

void SetTerminalLevel(Level level) { TheOutput().logger.set_level(ToSpdlog(level)); }

std::string ForTerminal(std::string_view message, bool colored) {
  std::string line;
  for (const TextRun& run : ParseRichText(message)) {
    if (colored && run.color) {
      line += fmt::format("\x1b[38;2;{};{};{}m{}\x1b[0m", ToByte(run.color->r),
                          ToByte(run.color->g), ToByte(run.color->b), run.text);
    } else {
      line += run.text;
    }
  }
  return line;
}

Listener::Listener(Function function) : _function(std::move(function)) {
  const std::scoped_lock lock(TheOutput().mutex);
  // Registered by address, which the destructor looks up again, so a listener has to stay where it
  // was made.
  TheOutput().listeners.push_back(&_function);
}

Listener::~Listener() {
  const std::scoped_lock lock(TheOutput().mutex);
  std::erase(TheOutput().listeners, &_function);
}

}  // namespace Engine::Log
