// Draws the program's pictures and synthesises its sounds into the Resources folder given on
// the command line. Runs at build time without a display.
#include "Drawing.h"
#include "Pictures.h"
#include "Sounds.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTranslator>
#include <cstdio>

namespace
{

bool save(const QImage &image, const QString &path, const char *format)
{
    if (image.save(path, format))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

bool write(const QByteArray &data, const QString &path)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // Text drawing needs a GUI application, but the build has no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2 || argc == 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [CATALOGUE_FOLDER LANGUAGE...]\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    struct Picture {
        const char *file;
        QImage (*draw)();
    };
    const Picture pictures[] = {
        {"zorvadi_logo_vert.bmp", Pictures::logoStrip},
        {"pSideBars.bmp", Pictures::sideBars},
        {"pResultsGraphic.bmp", Pictures::resultsGraphic},
        {"KestroCompNamPict.bmp", Pictures::makerName},
        {"pResultsBanner.bmp",
         [] { return Pictures::resultsBanner(QString::fromUtf8(Pictures::certificateTitle)); }},
        {"pAwardStarPrint.bmp", Pictures::awardStar},
    };
    // Feedback sounds come often, so the beep, the cue and the wrong-answer sound are kept
    // softer than the drum beats, the chime and the happy right-answer sound.
    struct Sound {
        const char *file;
        Sounds::Samples (*make)();
        double peakDb;
        double fadeOut;
    };
    const Sound sounds[] = {
        {"beepSnd.wav", Sounds::beep, -6.0, 0.02},
        {"SelectCongaLow.wav", Sounds::congaLow, -4.0, 0.03},
        {"SelectCongaHi.wav", Sounds::congaHigh, -4.0, 0.03},
        {"chime.wav", Sounds::chime, -4.0, 0.25},
        {"continueSnd.wav", Sounds::continueCue, -6.0, 0.02},
        {"CorrectSnd.wav", Sounds::correct, -4.0, 0.04},
        {"WrongAnswerSnd.wav", Sounds::wrongAnswer, -8.0, 0.05},
    };

    // Every picture at its design size, one pixel a point, under the name the program asks
    // for; and the same drawing at two pixels a point beside it ("pSideBars@2x.bmp"), which
    // the program prefers on a high-density screen.
    bool ok = true;
    for (int scale : {1, 2}) {
        Drawing::setScale(scale);
        for (const Picture &pic : pictures) {
            QString file = QLatin1String(pic.file);
            if (scale > 1)
                file.insert(file.lastIndexOf(u'.'), QStringLiteral("@%1x").arg(scale));
            ok &= save(pic.draw(), out.filePath(file), "BMP");
        }
    }
    // The certificate's banner of each language, with the title in that language, in the
    // language's own folder ("de/pResultsBanner.bmp"); a language without a translation of the
    // title has the English one.
    for (int i = 3; i < argc; ++i) {
        const QString code = QString::fromLocal8Bit(argv[i]);
        QTranslator catalogue;
        const bool loaded =
            catalogue.load(QStringLiteral("zorvadi_") + code, QString::fromLocal8Bit(argv[2]));
        QString title = loaded ? catalogue.translate("Certificate", Pictures::certificateTitle) : QString();
        if (title.isEmpty())
            title = QString::fromUtf8(Pictures::certificateTitle);
        if (!out.mkpath(code)) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(out.filePath(code)));
            return 1;
        }
        for (int scale : {1, 2}) {
            Drawing::setScale(scale);
            const QString file =
                scale > 1 ? QStringLiteral("pResultsBanner@2x.bmp") : QStringLiteral("pResultsBanner.bmp");
            ok &= save(Pictures::resultsBanner(title), out.filePath(code + u'/' + file), "BMP");
        }
    }
    Drawing::setScale(1);
    ok &= save(Pictures::appIcon(), out.filePath(QStringLiteral("zorvadi.png")), "PNG");
    ok &= save(Pictures::boardIcon(), out.filePath(QStringLiteral("tallibox-board.png")), "PNG");
    for (const Sound &s : sounds)
        ok &= write(Sounds::toWave(s.make(), s.peakDb, s.fadeOut), out.filePath(QLatin1String(s.file)));
    return ok ? 0 : 1;
}
