// quorvane-test-saver FILE: saves the two catalogues of TwoCatalogues.h to FILE by turns, the
// second first, until it is killed. Prints "ready" once it is about to save.
#include "catalogue/QuorvaneDoc.h"
#include "tests/storage/saver/TwoCatalogues.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: quorvane-test-saver FILE\n", stderr);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    CQuorvaneDoc catalogues[2];
    killtest::fillCatalogue(catalogues[0], 0);
    killtest::fillCatalogue(catalogues[1], 1);
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    for (int which = 1;; which = 1 - which)
        if (!catalogues[which].OnSaveDocument(path))
            return 1;
}
