// The sub-commands of quorvane-cli. Each takes the arguments after its name and returns the exit
// code: 0 done, 1 the operation reported an error, 2 usage error.
#pragma once

#include <QStringList>

int runDataCommand(const QStringList& args);
int runCalcCommand(const QStringList& args);
int runBatchCommand(const QStringList& args);
int runDescribeCommand(const QStringList& args);
int runSkinCommand(const QStringList& args);
// Needs no QApplication: it runs on QCoreApplication alone.
int runTableCommand(const QStringList& args);
