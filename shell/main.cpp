// quorvane: the pocket clinical calculator.
#include "shell/ProgramStart.h"

int main(int argc, char** argv)
{
    return RunQuorvane(argc, argv);
}
