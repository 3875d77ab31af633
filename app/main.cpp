// The handbook page "Арифметическая прогрессия": one window, run until closed.

#include "app/program.h"

int main(int argc, char **argv)
{
    return runProgram(argc, argv);
}
