#pragma once
#include <ostream>

namespace varno_host {

// The command line of the host program; returns its exit status.
int run_host(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace varno_host
