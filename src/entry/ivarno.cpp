// The exported entry: the caller handshake, then one analysis on the console of the process.
#include <unistd.h>

#include <exception>
#include <iostream>

#include "driver/engine_call.h"
#include "varno/varno.h"

extern "C" VARNO_EXPORT int32_t VARNO_CALL IVARNO(int32_t first_code, int32_t second_code) {
  if (first_code != VARNO_HANDSHAKE_FIRST) return VARNO_RESULT_WRONG_FIRST_CODE;
  if (second_code != VARNO_HANDSHAKE_SECOND) return VARNO_RESULT_NOT_PROCEEDED;
  try {
    varno::RunIo io;
    // The console is a courtesy: a desktop host may have none, and the run does not depend on it.
    io.console.attach(std::cout, "standard output", varno::OutputUnit::OnFailure::Ignore);
    io.console_input = &std::cin;
    io.console_input_is_terminal = ::isatty(STDIN_FILENO) == 1;
    io.error_output = &std::cerr;
    return varno::analyse_one_pile(io);
  } catch (...) {
    // Nothing may cross the C boundary; an allocation failure before the run is the only way
    // here.
    return VARNO_RESULT_NOT_PROCEEDED;
  }
}
