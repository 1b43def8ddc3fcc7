// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/lathe_form.h"

#include "calc/banjo_geometry.h"
#include "settings/lathe_json.h"
#include "settings/lathe_machine.h"
#include "settings/locale_reading.h"
#include "toolkit/colours.h"
#include "ui/texts/number_text.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace ui {

const QColor LatheForm::FaultyField{255, 200, 200};

namespace {

// A box for one number, about as wide as its number.
QLineEdit* numberBox(QWidget* parent, const QString& objectName, int characters) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(objectName);
    box->setAlignment(Qt::AlignRight);
    const int width = box->fontMetrics().horizontalAdvance(QString(characters, u'0'));
    box->setMinimumWidth(width + 16);
    box->setMaximumWidth(width + 24);
    return box;
}

QString numberText(double value) {
    return GeneralNumberText(value);
}

QString optionalText(const std::optional<double>& value) {
    return value ? numberText(*value) : QString();
}

// A number above zero; nothing where the text is none.
std::optional<double> positive(const QString& text) {
    const std::optional<double> value = settings::ReadStrict(text.trimmed());
    if (!value || !(*value > 0) || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

// A gear box: empty or 0 is no gear, else a number above zero.
enum class GearBox { None, Gear, Faulty };
GearBox readGear(const QLineEdit* box, double& teeth) {
    const QString text = box->text().trimmed();
    if (text.isEmpty()) {
        return GearBox::None;
    }
    const std::optional<double> value = settings::ReadStrict(text);
    if (value && *value == 0) {
        return GearBox::None;
    }
    if (const std::optional<double> gear = positive(text)) {
        teeth = *gear;
        return GearBox::Gear;
    }
    return GearBox::Faulty;
}

} // namespace

LatheForm::LatheForm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("latheForm"));
    name = new QLineEdit(this);
    name->setObjectName(QStringLiteral("latheName"));
    leadPitch = numberBox(this, QStringLiteral("leadPitch"), 8);
    leadUnit = new QComboBox(this);
    leadUnit->setObjectName(QStringLiteral("leadUnit"));
    leadUnit->addItems({QStringLiteral("mm"), QStringLiteral("Tpi")});
    nameLabel_ = new QLabel(this);
    nameLabel_->setBuddy(name);
    leadLabel_ = new QLabel(this);
    leadLabel_->setBuddy(leadPitch);
    auto* top = new QGridLayout;
    top->addWidget(nameLabel_, 0, 0);
    top->addWidget(name, 0, 1, 1, 2);
    top->addWidget(leadLabel_, 1, 0);
    top->addWidget(leadPitch, 1, 1);
    top->addWidget(leadUnit, 1, 2, Qt::AlignLeft);
    top->setColumnStretch(2, 1);

    // The single gears in four rows of six, in the order of the main window.
    singleGroup_ = new QGroupBox(this);
    auto* singleGrid = new QGridLayout(singleGroup_);
    for (std::size_t i = 0; i < gears.size(); ++i) {
        gears[i] = numberBox(singleGroup_, QStringLiteral("gear(%1)").arg(i), 4);
        singleGrid->addWidget(gears[i], static_cast<int>(i / 6), static_cast<int>(i % 6));
    }
    comboGroup_ = new QGroupBox(this);
    auto* comboGrid = new QGridLayout(comboGroup_);
    // Two pairs a row, each written "first / second".
    for (std::size_t i = 0; i < combos.size(); ++i) {
        combos[i] = numberBox(comboGroup_, QStringLiteral("combo(%1)").arg(i), 4);
        const int pair = static_cast<int>(i / 2);
        const int column = 4 * (pair % 2) + 2 * static_cast<int>(i % 2);
        comboGrid->addWidget(combos[i], pair / 2, column);
        if (i % 2 == 0) {
            comboGrid->addWidget(new QLabel(QStringLiteral("/"), comboGroup_), pair / 2,
                                 column + 1);
        }
    }
    comboGrid->setColumnMinimumWidth(3, 24);
    comboGrid->setColumnStretch(7, 1);

    dialTeeth = new QSpinBox(this);
    dialTeeth->setObjectName(QStringLiteral("latheDialTeeth"));
    dialTeeth->setRange(0, settings::kLargestDialNumber);
    dialLines = new QSpinBox(this);
    dialLines->setObjectName(QStringLiteral("latheDialLines"));
    dialLines->setRange(1, settings::kLargestDialNumber);
    dialLabel_ = new QLabel(this);
    dialLabel_->setBuddy(dialTeeth);
    auto* dial = new QHBoxLayout;
    dial->addWidget(dialLabel_);
    dial->addWidget(dialTeeth);
    dial->addWidget(dialLines);
    dial->addStretch();

    banjoGroup_ = new QGroupBox(this);
    auto* banjo = new QFormLayout(banjoGroup_);
    module = numberBox(banjoGroup_, QStringLiteral("module"), 8);
    axisDistance = numberBox(banjoGroup_, QStringLiteral("axisDistance"), 8);
    shortestCentres = numberBox(banjoGroup_, QStringLiteral("shortestCentres"), 8);
    shaftClearance = numberBox(banjoGroup_, QStringLiteral("shaftClearance"), 8);
    longestCentres = numberBox(banjoGroup_, QStringLiteral("longestCentres"), 8);
    largestDiameter = numberBox(banjoGroup_, QStringLiteral("largestDiameter"), 8);
    const std::array<QLineEdit*, 6> banjoBoxes{module,         axisDistance,   shortestCentres,
                                               shaftClearance, longestCentres, largestDiameter};
    for (std::size_t i = 0; i < banjoBoxes.size(); ++i) {
        banjoLabels_[i] = new QLabel(banjoGroup_);
        banjoLabels_[i]->setBuddy(banjoBoxes[i]);
        banjo->addRow(banjoLabels_[i], banjoBoxes[i]);
    }

    fault = new QLabel(this);
    fault->setObjectName(QStringLiteral("latheFieldFault"));
    fault->setWordWrap(true);
    toolkit::setForeground(fault, toolkit::Red);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(singleGroup_);
    layout->addWidget(comboGroup_);
    layout->addLayout(dial);
    layout->addWidget(banjoGroup_);
    layout->addWidget(fault);
    layout->addStretch();

    for (const auto& [field, fieldName] : fieldNames()) {
        (void)fieldName;
        if (auto* box = qobject_cast<QLineEdit*>(field)) {
            connect(box, &QLineEdit::textChanged, this, &LatheForm::check);
        }
    }
    connect(leadUnit, &QComboBox::currentIndexChanged, this, &LatheForm::check);
    connect(dialTeeth, &QSpinBox::valueChanged, this, &LatheForm::check);
    connect(dialLines, &QSpinBox::valueChanged, this, &LatheForm::check);
    connect(dialTeeth, &QSpinBox::valueChanged, this,
            [this](int teeth) { dialLines->setEnabled(teeth > 0); });
    dialLines->setEnabled(false);
}

void LatheForm::showProfile(const settings::LatheProfile& profile) {
    filling_ = true;
    name->setText(profile.name);
    leadPitch->setText(numberText(profile.leadScrew.pitch));
    leadUnit->setCurrentIndex(
        profile.leadScrew.unit == settings::ProfileLeadScrew::Unit::Millimetres ? 0 : 1);
    for (std::size_t i = 0; i < gears.size(); ++i) {
        gears[i]->setText(i < profile.gears.size() ? numberText(profile.gears[i]) : QString());
    }
    for (std::size_t i = 0; i < combos.size(); ++i) {
        const std::size_t pair = i / 2;
        combos[i]->setText(pair < profile.combos.size() ? numberText(profile.combos[pair][i % 2])
                                                        : QString());
    }
    dialTeeth->setValue(profile.dial ? profile.dial->teeth : 0);
    dialLines->setValue(profile.dial ? profile.dial->lines : 1);
    const settings::ProfileGeometry& g = profile.geometry;
    module->setText(numberText(g.module));
    axisDistance->setText(numberText(g.axisDistance));
    shortestCentres->setText(numberText(g.shortestCentres));
    shaftClearance->setText(numberText(g.shaftClearance));
    longestCentres->setText(optionalText(g.longestCentres));
    largestDiameter->setText(optionalText(g.largestDiameter));
    filling_ = false;
    check();
}

void LatheForm::setTakenNames(const QStringList& names) {
    takenNames_ = names;
    check();
}

void LatheForm::applyTexts(const LatheEditorTexts& texts, const ChartTexts& chartTexts) {
    texts_ = &texts;
    nameLabel_->setText(texts.name);
    leadLabel_->setText(texts.leadScrew);
    singleGroup_->setTitle(texts.singleGears);
    comboGroup_->setTitle(texts.comboPairs);
    dialLabel_->setText(chartTexts.dialLabel);
    dialTeeth->setSuffix(u' ' + chartTexts.dialTeeth);
    dialTeeth->setSpecialValueText(chartTexts.dialNone);
    dialLines->setSuffix(u' ' + chartTexts.dialLines);
    banjoGroup_->setTitle(texts.banjo);
    const std::array<const QString*, 6> banjoTexts{&texts.module,          &texts.axisDistance,
                                                   &texts.shortestCentres, &texts.shaftClearance,
                                                   &texts.longestCentres,  &texts.largestDiameter};
    for (std::size_t i = 0; i < banjoLabels_.size(); ++i) {
        banjoLabels_[i]->setText(*banjoTexts[i]);
    }
    longestCentres->setPlaceholderText(texts.optionalHint);
    largestDiameter->setPlaceholderText(texts.optionalHint);
    check();
}

std::vector<std::pair<QWidget*, QString>> LatheForm::fieldNames() const {
    const LatheEditorTexts& t = texts_ ? *texts_ : LatheEditorTextsFor(Language::English);
    std::vector<std::pair<QWidget*, QString>> names{{name, t.name}, {leadPitch, t.leadScrewPitch}};
    for (std::size_t i = 0; i < gears.size(); ++i) {
        names.emplace_back(gears[i], t.gear.arg(i + 1));
    }
    for (std::size_t i = 0; i < combos.size(); ++i) {
        names.emplace_back(combos[i], t.comboGear.arg(i / 2 + 1).arg(i % 2 + 1));
    }
    names.insert(names.end(), {{module, t.module},
                               {axisDistance, t.axisDistance},
                               {shortestCentres, t.shortestCentres},
                               {shaftClearance, t.shaftClearance},
                               {longestCentres, t.longestCentres},
                               {largestDiameter, t.largestDiameter}});
    return names;
}

std::optional<settings::LatheProfile> LatheForm::read(std::vector<FieldFault>& faults) const {
    const LatheEditorTexts& t = texts_ ? *texts_ : LatheEditorTextsFor(Language::English);
    std::vector<std::pair<QWidget*, QString>> names = fieldNames();
    const auto nameOf = [&names](const QWidget* field) {
        for (const auto& [named, text] : names) {
            if (named == field) {
                return text;
            }
        }
        return QString();
    };
    const auto refuse = [&](QWidget* field, const QString& sentence) {
        faults.push_back({field, sentence.arg(nameOf(field))});
    };
    const auto required = [&](QLineEdit* box, double& value) {
        if (const std::optional<double> number = positive(box->text())) {
            value = *number;
        } else {
            refuse(box, t.needsNumber);
        }
    };
    const auto optional = [&](QLineEdit* box, std::optional<double>& value) {
        value.reset();
        if (box->text().trimmed().isEmpty()) {
            return;
        }
        if (const std::optional<double> number = positive(box->text())) {
            value = number;
        } else {
            refuse(box, t.needsNumber);
        }
    };

    settings::LatheProfile p;
    p.name = name->text().trimmed();
    if (p.name.isEmpty()) {
        refuse(name, t.needsName);
    } else if (takenNames_.contains(p.name)) {
        refuse(name, t.nameTaken);
    }
    required(leadPitch, p.leadScrew.pitch);
    p.leadScrew.unit = leadUnit->currentIndex() == 0
                           ? settings::ProfileLeadScrew::Unit::Millimetres
                           : settings::ProfileLeadScrew::Unit::ThreadsPerInch;
    for (QLineEdit* box : gears) {
        double teeth = 0;
        switch (readGear(box, teeth)) {
        case GearBox::Gear:
            p.gears.push_back(teeth);
            break;
        case GearBox::Faulty:
            refuse(box, t.needsNumber);
            break;
        case GearBox::None:
            break;
        }
    }
    for (std::size_t pair = 0; pair < settings::kProfileComboPairs; ++pair) {
        std::array<double, 2> teeth{};
        std::array<GearBox, 2> kinds{};
        for (std::size_t j = 0; j < 2; ++j) {
            kinds[j] = readGear(combos[2 * pair + j], teeth[j]);
        }
        if (kinds[0] == GearBox::Gear && kinds[1] == GearBox::Gear) {
            p.combos.push_back(teeth);
        } else if (kinds[0] != GearBox::None || kinds[1] != GearBox::None) {
            // A pair is two gears: a half-filled one is missing the other.
            for (std::size_t j = 0; j < 2; ++j) {
                if (kinds[j] != GearBox::Gear) {
                    refuse(combos[2 * pair + j], t.needsNumber);
                }
            }
        }
    }
    if (dialTeeth->value() > 0) {
        p.dial = settings::ProfileDial{dialTeeth->value(), dialLines->value()};
    }
    settings::ProfileGeometry& g = p.geometry;
    required(module, g.module);
    required(axisDistance, g.axisDistance);
    required(shortestCentres, g.shortestCentres);
    required(shaftClearance, g.shaftClearance);
    optional(longestCentres, g.longestCentres);
    optional(largestDiameter, g.largestDiameter);
    if (!faults.empty()) {
        return std::nullopt;
    }
    // Numbers each fine on their own whose bounds in teeth overflow.
    if (const std::optional<calc::GeometryField> field =
            calc::FaultyGeometryField(settings::GeometryOf(g))) {
        const std::array<QLineEdit*, 6> boxes{module,         axisDistance,   shortestCentres,
                                              shaftClearance, longestCentres, largestDiameter};
        refuse(boxes[static_cast<std::size_t>(*field)], t.tooLarge);
        return std::nullopt;
    }
    return p;
}

void LatheForm::check() {
    if (filling_) {
        return;
    }
    std::vector<FieldFault> faults;
    profile_ = read(faults);
    for (const auto& [field, fieldName] : fieldNames()) {
        (void)fieldName;
        const auto faulty = std::find_if(faults.begin(), faults.end(),
                                         [&](const FieldFault& f) { return f.field == field; });
        toolkit::setBackground(field, faulty != faults.end() ? FaultyField : toolkit::White);
        field->setToolTip(faulty != faults.end() ? faulty->message : QString());
    }
    fault->setText(faults.empty() ? QString() : faults.front().message);
    emit edited();
}

} // namespace ui
