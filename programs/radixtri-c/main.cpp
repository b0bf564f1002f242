/*
 * Hands the command line, info and run to the shared run_program.
 */
#include "radixtri_c.hpp"

int main(int argc, char** argv) { return console::run_program(argc, argv, radixtri_c::info, radixtri_c::run); }
