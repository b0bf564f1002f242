/*
 * Hands the command line, info and run to console::run_program and returns its status.
 */
#include "radixtri_b.hpp"

int main(int argc, char** argv) { return console::run_program(argc, argv, radixtri_b::info, radixtri_b::run); }
