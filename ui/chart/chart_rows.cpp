// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/chart_rows.h"

#include "calc/chart.h"
#include "formats/deviation_text.h"
#include "formats/number_text.h"
#include "formats/real_pitch_text.h"
#include "formats/workshop_fields.h"
#include "ui/texts/number_text.h"

namespace ui {

QString TrainText(const calc::ResultSlot& train, const ChartTexts& texts) {
    if (train.B == 0 && train.C == 0) {
        return GeneralNumberText(train.A) + u'-' + texts.anyGear + u'-' +
               GeneralNumberText(train.D);
    }
    return GeneralNumberText(train.A) + u'-' + GeneralNumberText(train.B) + u'-' +
           GeneralNumberText(train.C) + u'-' + GeneralNumberText(train.D);
}

QString PitchText(double pitch, calc::PitchUnit unit, const ChartTexts& texts) {
    return GeneralNumberText(pitch) + u' ' +
           (unit == calc::PitchUnit::Millimetres ? texts.millimetres : texts.threadsPerInch);
}

calc::Outcome<QString> RealPitchText(double RealTpi, calc::PitchUnit unit,
                                     const ChartTexts& texts) {
    const calc::Outcome<std::string> pitch = formats::RealPitchText(RealTpi, unit);
    if (!pitch) {
        return pitch.error();
    }
    return LocalisedDecimal(formats::WithoutTrailingZeros(*pitch)) + u' ' +
           (unit == calc::PitchUnit::Millimetres ? texts.millimetres : texts.threadsPerInch);
}

calc::Outcome<QString> DeviationText(double Accuracy, bool exact) {
    const calc::Outcome<std::string> deviation = formats::DeviationText(Accuracy, exact);
    if (!deviation) {
        return deviation.error();
    }
    const std::string& text = *deviation; // ends with '%'
    return LocalisedDecimal(text.substr(0, text.size() - 1)) + u'%';
}

QString FitText(const calc::WorkshopAnswers& answers, const ChartTexts& texts) {
    if (answers.exact) {
        return texts.fitAny;
    }
    if (!answers.fitLengthMm) {
        return {};
    }
    return texts.fitGood.arg(LocalisedDecimal(formats::FitLengthNumber(*answers.fitLengthMm)));
}

QString DialText(const calc::WorkshopAnswers& answers, const calc::ThreadDial& dial,
                 const ChartTexts& texts) {
    if (!answers.dial) {
        return {};
    }
    const calc::DialAdvice& advice = *answers.dial;
    if (advice.anyMoment) {
        return texts.dialAnyMoment;
    }
    QString words;
    if (const auto turns = calc::SameLineAfterTurns(advice, dial)) {
        words = *turns == 1 ? texts.dialSameLineEachTurn
                            : texts.dialSameLineAfter.arg(static_cast<qulonglong>(*turns));
    } else if (advice.everyLine == 1) {
        words = texts.dialEveryLine;
    } else {
        words = texts.dialEveryNth.arg(texts.ordinal(advice.everyLine));
    }
    if (calc::ReversingIsSafer(advice, dial)) {
        words += QStringLiteral("; ") + texts.dialSafer;
    }
    return words;
}

QString IndexText(const calc::WorkshopAnswers& answers, const calc::ThreadPitch& thread, int starts,
                  const ChartTexts& texts) {
    if (starts <= 1) {
        return {};
    }
    if (answers.indexTeeth) {
        return texts.indexTurnGear.arg(*answers.indexTeeth);
    }
    const QString pitch =
        thread.unit == calc::PitchUnit::Millimetres
            ? GeneralNumberText(thread.pitch) + u' ' + texts.millimetres
            : QStringLiteral("1/") + GeneralNumberText(thread.pitch) + QStringLiteral(" in");
    return texts.indexTopSlide.arg(pitch);
}

ChartRowTexts RowTexts(const calc::ChartRow& row, const ChartTexts& texts,
                       const calc::Threading& threading) {
    ChartRowTexts cells;
    cells[0] = QString::fromStdString(row.thread.designation);
    cells[1] = PitchText(row.thread.pitch, row.thread.unit, texts);
    if (row.error) {
        cells[6] = texts.rowStopped;
        return cells;
    }
    if (row.best) {
        const calc::Outcome<QString> realPitch =
            RealPitchText(row.best->RealTpi, row.thread.unit, texts);
        const calc::Outcome<QString> deviation =
            DeviationText(row.best->Accuracy, row.mark == calc::ChartMark::Exact);
        if (!realPitch || !deviation) {
            cells[6] = texts.rowStopped; // a text beyond the range of a double
            return cells;
        }
        cells[2] = TrainText(*row.best, texts);
        cells[3] = *deviation;
        cells[4] = *realPitch;
        cells[5] = GeneralNumberText(row.alternatives);
        cells[FitColumn] = FitText(row.answers, texts);
        if (threading.dial) {
            cells[DialColumn] = DialText(row.answers, *threading.dial, texts);
        }
        cells[IndexColumn] = IndexText(row.answers, row.thread, threading.starts, texts);
    }
    cells[6] = texts.marks[static_cast<std::size_t>(row.mark)];
    return cells;
}

ChartRowTexts ColumnHeadings(const ChartTexts& texts) {
    return {texts.designation, texts.pitch,       texts.train, texts.deviation,
            texts.realPitch,   texts.others,      texts.mark,  texts.fitHeading,
            texts.dialHeading, texts.indexHeading};
}

} // namespace ui
