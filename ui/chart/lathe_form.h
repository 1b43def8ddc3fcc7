// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/lathe_profile.h"
#include "ui/texts/chart_texts.h"
#include "ui/texts/lathe_editor_texts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStringList>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

namespace ui {

// Every field of one lathe profile, checked as it is typed: a field that
// cannot be saved is marked, and the first of them is named under the form.
// Numbers are written in the user's locale.
class LatheForm : public QWidget {
    Q_OBJECT
public:
    explicit LatheForm(QWidget* parent);

    QLineEdit* name = nullptr;
    QLineEdit* leadPitch = nullptr;
    QComboBox* leadUnit = nullptr; // millimetres, threads per inch
    // The single gears as the main window holds them; empty or 0: none.
    std::array<QLineEdit*, settings::kProfileSingleGears> gears{};
    // Pair i is 2i and 2i + 1; both empty or 0: none.
    std::array<QLineEdit*, 2 * settings::kProfileComboPairs> combos{};
    QSpinBox* dialTeeth = nullptr; // 0: no thread dial
    QSpinBox* dialLines = nullptr;
    QLineEdit* module = nullptr;
    QLineEdit* axisDistance = nullptr;
    QLineEdit* shortestCentres = nullptr;
    QLineEdit* shaftClearance = nullptr;
    QLineEdit* longestCentres = nullptr;  // empty: no slot's end
    QLineEdit* largestDiameter = nullptr; // empty: no cover limit
    QLabel* fault = nullptr;              // names the first field that cannot be saved

    // The background of a field that cannot be saved.
    static const QColor FaultyField;

    // Fills every field from the profile, without an edit being signalled.
    void showProfile(const settings::LatheProfile& profile);
    // Names that the name field may not take: the other profiles'.
    void setTakenNames(const QStringList& names);
    // The profile as typed, or none while a field cannot be saved.
    const std::optional<settings::LatheProfile>& profile() const { return profile_; }
    void applyTexts(const LatheEditorTexts& texts, const ChartTexts& chartTexts);

signals:
    // A field was edited; profile() has been worked out again.
    void edited();

private:
    struct FieldFault {
        QWidget* field;
        QString message;
    };
    // Reads every field into profile_ and marks the faulty ones.
    void check();
    std::optional<settings::LatheProfile> read(std::vector<FieldFault>& faults) const;
    // Each field with its name in faults, in the order of the form.
    std::vector<std::pair<QWidget*, QString>> fieldNames() const;

    const LatheEditorTexts* texts_ = nullptr;
    QStringList takenNames_;
    std::optional<settings::LatheProfile> profile_;
    QGroupBox* singleGroup_ = nullptr;
    QGroupBox* comboGroup_ = nullptr;
    QGroupBox* banjoGroup_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QLabel* leadLabel_ = nullptr;
    QLabel* dialLabel_ = nullptr;
    std::array<QLabel*, 6> banjoLabels_{};
    bool filling_ = false;
};

} // namespace ui
