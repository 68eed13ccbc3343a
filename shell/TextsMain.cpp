// quorvane-texts FILE: writes the listing of the texts the window builds from data (see
// shell/ShownTexts.h) for lupdate; the file is left alone when it would not change.
#include "shell/ShownTexts.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("Usage: quorvane-texts FILE\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The forms read settings and the catalogue: an empty home keeps the user's out of the listing.
    QTemporaryDir home;
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, QFile::encodeName(home.path()));
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication application(qtArgc, qtArgv);
    const QByteArray listing = ShownTextListing(CollectShownTexts());
    QFile file(QFile::decodeName(argv[1]));
    if (file.open(QIODevice::ReadOnly) && file.readAll() == listing)
        return 0;
    file.close();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(listing) != listing.size() ||
        !file.flush()) {
        std::fprintf(stderr, "quorvane-texts: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
