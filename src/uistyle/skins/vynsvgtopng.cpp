// Renders the skin's SVG drawings into the PNG files that the widgets load, at the
// size each drawing declares. Used by the build only.

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: vynsvgtopng <output folder> <drawing.svg>...\n");
        return 2;
    }
    const QString outputFolder = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const QString input = QString::fromLocal8Bit(argv[i]);
        QSvgRenderer renderer(input);
        if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
            std::fprintf(stderr, "vynsvgtopng: cannot read %s\n", argv[i]);
            return 1;
        }
        QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        renderer.render(&painter);
        painter.end();

        const QString output = outputFolder + QLatin1Char('/') + QFileInfo(input).completeBaseName()
                               + QStringLiteral(".png");
        QSaveFile file(output);
        if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
            std::fprintf(stderr, "vynsvgtopng: cannot write %s\n", qPrintable(output));
            return 1;
        }
    }
    return 0;
}
