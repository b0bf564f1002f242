/*
 * Starts the similarity illustration through the console library's shared program entry.
 */
#include "thrm_similar.hpp"

int main(int argc, char** argv) { return console::run_program(argc, argv, thrm_similar::info, thrm_similar::run); }
