/*
 * Passes the command line and standard streams to run_host, returning its status.
 */
#include <iostream>

#include "host_program.h"

int main(int argc, char** argv) { return varno_host::run_host(argc, argv, std::cout, std::cerr); }
