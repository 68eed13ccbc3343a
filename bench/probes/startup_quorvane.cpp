// The program's start-up exactly as main() runs it, ended after the main window's first frame.
#include "bench/probes/ProbeExit.h"
#include "shell/ProgramStart.h"

int main(int argc, char** argv)
{
    return RunQuorvane(argc, argv, [](QWidget&) { probe::reportAndExit(); });
}
