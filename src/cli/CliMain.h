#pragma once

// The command line's entry: picks the command from the arguments (raw bytes, decoded
// losslessly) and returns the exit code.
int RunCli(int argc, char **argv);
