#include "host_program.h"

namespace varno_host {

int run_host(int argc, char** argv, std::ostream& out, std::ostream& err) {
  (void)argc;
  (void)argv;
  (void)out;
  (void)err;
  return 2;
}

}  // namespace varno_host
