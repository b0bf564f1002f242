/*
 * Hands the program's description and its run function to the shared console start-up.
 */
#include "thrm_stretch.hpp"

int main(int argc, char** argv) { return console::run_program(argc, argv, thrm_stretch::info, thrm_stretch::run); }
