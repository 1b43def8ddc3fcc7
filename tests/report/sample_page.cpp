// SPDX-License-Identifier: GPL-3.0-or-later
#include "sample_page.h"

#include <QLabel>
#include <QLineEdit>

namespace {

constexpr qreal PointsPerPixel = 72.0 / 96.0;

QRectF toPoints(const QRect& pixels, QPointF origin) {
    return QRectF(origin + QPointF(pixels.topLeft()) * PointsPerPixel,
                  QSizeF(pixels.size()) * PointsPerPixel);
}

bool printedInside(const std::vector<PdfWord>& words, const QString& text, const QRectF& place) {
    const QRectF withSlack = place.adjusted(-1.5, -1.5, 1.5, 1.5);
    for (const PdfWord& word : words) {
        if (word.text == text && withSlack.contains(word.box.center())) {
            return true;
        }
    }
    return false;
}

template <typename Control>
void checkControls(const Rapport& page, const std::vector<PdfWord>& words, QPointF origin,
                   QStringList& missing) {
    for (const Control* control : page.findChildren<Control*>()) {
        const QRectF place = toPoints(control->geometry(), origin);
        for (const QString& text : control->text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (!printedInside(words, text, place)) {
                missing << QStringLiteral("\"%1\" of %2").arg(text, control->objectName());
            }
        }
    }
}

} // namespace

void FillSample(Rapport& page, const QString& mark) {
    page.Avert->setCaption(QStringLiteral("ATTENTION ! Résultats sans garantie, à vérifier "
                                          "avant toute coupe."));
    page.LSP->setCaption(QStringLiteral("Pas de la vis mère"));
    page.ls->setCaption(QStringLiteral("1,5           mm"));
    page.TTC->setCaption(QStringLiteral("Pas à calculer"));
    page.ptc->setCaption(mark + QStringLiteral("           /pouce"));
    page.Label3->setCaption(QStringLiteral("Si B=0 et C=0, B est un pignon quelconque"));
    page.RP->setCaption(QStringLiteral("Valós menetemelkedés"));
    for (int k = 0; k < 9; ++k) {
        const bool twoGears = k % 3 == 1;
        page.Numero[k]->setText(QString::number(12 + k));
        page.Gear_A[k]->setText(QString::number(20 + 5 * k));
        page.Gear_B[k]->setText(twoGears ? QStringLiteral("0") : QString::number(40 + k));
        page.Gear_C[k]->setText(twoGears ? QStringLiteral("0") : QString::number(127 - k));
        page.Gear_D[k]->setText(QString::number(60 + 2 * k));
        page.Marge[k]->setText(QStringLiteral("-0.0%1").arg(11 * (k + 1)));
        page.Real_pitch[k]->setText(QStringLiteral("1.25%1").arg(k));
    }
}

::testing::AssertionResult WordsInPlace(const Rapport& page, const std::vector<PdfWord>& words,
                                        QPointF origin) {
    if (words.empty()) {
        return ::testing::AssertionFailure() << "the PDF has no text at all";
    }
    QStringList missing;
    checkControls<QLabel>(page, words, origin, missing);
    checkControls<QLineEdit>(page, words, origin, missing);
    if (!missing.isEmpty()) {
        return ::testing::AssertionFailure()
               << "not printed in place: " << missing.join(QStringLiteral(", ")).toStdString();
    }
    return ::testing::AssertionSuccess();
}

QRectF DesignInkPoints() {
    // Left: the dotted shafts (90 twips); top: the warning (120); right: the
    // real-pitch heading (5400 + 1305); bottom: the last row (2880 + 8 × 480 + 315).
    return QRectF(QPointF(90 / 20.0, 120 / 20.0), QPointF(6705 / 20.0, 7035 / 20.0));
}
