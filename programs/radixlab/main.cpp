/*
 * Hands the command line, info and run to console::run_program and returns its status.
 */
#include "radixlab.hpp"

int main(int argc, char** argv) { return console::run_program(argc, argv, radixlab::info, radixlab::run); }
