#include "ui/chart/chart_rows.h"

#include "calc/chart.h"
#include "calc/unit_conversion.h"
#include "ui/texts/number_text.h"

#include <cmath>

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
    if (unit == calc::PitchUnit::Millimetres) {
        const calc::Outcome<double> millimetres = calc::RealPitchMillimetres(RealTpi);
        if (!millimetres) {
            return millimetres.error();
        }
        return PitchText(std::floor(*millimetres * 100000 + 0.5) / 100000, unit, texts);
    }
    return PitchText(std::floor(RealTpi * 100000 + 0.5) / 100000, unit, texts);
}

QString DeviationText(double Accuracy) {
    const double deviation = 1 - Accuracy;
    return PercentText(std::fabs(deviation) <= calc::ExactDeviation ? 0.0 : deviation);
}

ChartRowTexts RowTexts(const calc::ChartRow& row, const ChartTexts& texts) {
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
        if (!realPitch) {
            cells[6] = texts.rowStopped; // the real pitch is beyond the range of a double
            return cells;
        }
        cells[2] = TrainText(*row.best, texts);
        cells[3] = DeviationText(row.best->Accuracy);
        cells[4] = *realPitch;
        cells[5] = GeneralNumberText(row.alternatives);
    }
    cells[6] = texts.marks[static_cast<std::size_t>(row.mark)];
    return cells;
}

ChartRowTexts ColumnHeadings(const ChartTexts& texts) {
    return {texts.designation, texts.pitch,  texts.train, texts.deviation,
            texts.realPitch,   texts.others, texts.mark};
}

} // namespace ui
