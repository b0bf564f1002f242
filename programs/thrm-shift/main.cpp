/*
 * Passes the command line, info and run to the shared runner and returns its status.
 */
#include "thrm_shift.hpp"

int main(int argc, char** argv) { return console::run_program(argc, argv, thrm_shift::info, thrm_shift::run); }
