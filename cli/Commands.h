// The sub-commands of quorvane-cli. Each takes the arguments after its name and returns the exit
// code: 0 done, 1 the operation reported an error, 2 usage error.
#pragma once

#include <QStringList>

// A command by the name the user types.
struct Command {
    const char* name;
    int (*run)(const QStringList&);
};

// quorvane-cli, on QCoreApplication alone.
int runDataCommand(const QStringList& args);
int runTableCommand(const QStringList& args);

// quorvane-cli-forms, on QApplication.
int runCalcCommand(const QStringList& args);
int runBatchCommand(const QStringList& args);
int runDescribeCommand(const QStringList& args);
int runSkinCommand(const QStringList& args);
