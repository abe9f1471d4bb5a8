/*
 * Writes a message to each open unit, then throws so that the caller cannot continue.
 */
#include "driver/run_stop.h"

#include <string>

#include "common/errors.h"

namespace varno {

void stop_run(RunIo& io, std::string_view message) {
  static const Layout kHead("(/)");
  static const Layout kLine("(10X,A)");
  for (OutputUnit* unit : {&io.console, &io.report}) {
    if (!unit->is_open()) continue;
    write(*unit, kHead);
    std::string_view rest = message;
    while (true) {
      const std::size_t end = rest.find('\n');
      // Without a further newline, end is npos and substr takes the whole rest.
      write(*unit, kLine, {rest.substr(0, end)});
      if (end == std::string_view::npos) break;
      rest.remove_prefix(end + 1);
    }
  }
  throw RunStopped(std::string(message));
}

}  // namespace varno
