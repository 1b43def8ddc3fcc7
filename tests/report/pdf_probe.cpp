// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf_probe.h"

#include "long_wait.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(LongWaitMilliseconds) ||
        process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return {};
    }
    return process.readAllStandardOutput();
}

QString unescape(QString text) {
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    return text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

} // namespace

std::vector<PdfWord> PdfWords(const QString& pdf) {
    const QString xhtml = QString::fromUtf8(run(
        QStringLiteral("pdftotext"), {"-bbox", "-f", "1", "-l", "1", pdf, QStringLiteral("-")}));
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" )re"
                       R"re(yMax="([0-9.]+)">([^<]*)</word>)re"));
    std::vector<PdfWord> words;
    for (const QRegularExpressionMatch& m : word.globalMatch(xhtml)) {
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        words.push_back({unescape(m.captured(5)), QRectF(topLeft, bottomRight)});
    }
    return words;
}

QString PdfPageText(const QString& pdf, int page) {
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                QString::number(page), pdf, QStringLiteral("-")});
    tool.waitForFinished(LongWaitMilliseconds);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

QImage PdfPageImage(const QString& pdf, int dpi) {
    return QImage::fromData(run(QStringLiteral("pdftoppm"),
                                {"-r", QString::number(dpi), "-f", "1", "-l", "1", "-png", pdf}),
                            "PNG");
}

QRect InkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 240) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}
