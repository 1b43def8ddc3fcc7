// SPDX-License-Identifier: GPL-3.0-or-later
// Captions as the window and the page show them, in each language: the runs
// of blanks in the two notes set their parts on lines of their own, and no
// caption is cut off by its control, measured with the program's own fonts.

#include "window_fixture.h"

#include "report/rapport.h"

#include <QStyle>
#include <QStyleOptionButton>

#include <vector>

namespace {

struct Language {
    const char* name;
    toolkit::OptionButton* Vortan::*button;
};

const Language Languages[] = {
    {"French", &Vortan::Option5},
    {"English", &Vortan::Option6},
    {"German", &Vortan::Option1},
    {"Hungarian", &Vortan::Option2},
};

// The line of a laid-out caption that holds `word` (a whole word), or -1.
int lineOf(const QStringList& lines, const QString& word) {
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].split(u' ', Qt::SkipEmptyParts).contains(word)) {
            return i;
        }
    }
    return -1;
}

enum class Lands { OnTheNextLine, OnTheSameLine };

struct Break {
    const char* language;
    toolkit::Label* Vortan::*label;
    int member; // Label2's element, or -1 for Label4
    const char* word;
    Lands lands;
    const char* after; // the word before it in the caption
};

const Break Breaks[] = {
    {"French", &Vortan::Label4, -1, "Certaines", Lands::OnTheNextLine, "NOTE:"},
    {"French", &Vortan::Label4, -1, "Ce", Lands::OnTheNextLine, "tour."},
    {"English", &Vortan::Label4, -1, "Some", Lands::OnTheNextLine, "NOTE:"},
    {"German", &Vortan::Label4, -1, "Dieses", Lands::OnTheNextLine, "ANMERKUNG:"},
    {"Hungarian", &Vortan::Label4, -1, "bizonyos", Lands::OnTheSameLine, "Megjegyzés:"},
    {"French", nullptr, 4, "Merci", Lands::OnTheNextLine, "pardonnez-moi."},
    {"French", nullptr, 4, "Orvel", Lands::OnTheNextLine, "Merci"},
    {"English", nullptr, 4, "Orvel", Lands::OnTheNextLine, "Thank"},
    {"German", nullptr, 4, "Vielen", Lands::OnTheNextLine, "gut."},
    {"German", nullptr, 4, "Orvel.", Lands::OnTheNextLine, "Dank,"},
    {"Hungarian", nullptr, 4, "Köszönöm:", Lands::OnTheNextLine, "nyelveket."},
    {"Hungarian", nullptr, 4, "Orvel", Lands::OnTheSameLine, "Köszönöm:"},
};

class CaptionFit : public WindowTest {
protected:
    void chooseLanguage(const char* name) {
        for (const Language& language : Languages) {
            if (QLatin1String(language.name) == QLatin1String(name)) {
                choose(window().*language.button);
            }
        }
    }

    // Every caption shown on the window and set on the page, each with what
    // keeps it from fitting ("" when it fits).
    std::vector<std::pair<QString, QString>> misfits() {
        std::vector<std::pair<QString, QString>> found;
        const auto check = [&](QWidget* control, const QString& why) {
            if (!why.isEmpty()) {
                found.emplace_back(control->window()->objectName() + u'.' + control->objectName(),
                                   why);
            }
        };
        for (toolkit::Label* label : window().findChildren<toolkit::Label*>()) {
            if (label->window() != &window() && label->window() != &window().report()) {
                continue;
            }
            if (label->isHidden()) {
                continue;
            }
            const toolkit::CaptionLayout layout = label->layoutCaption();
            check(label,
                  layout.fits ? QString() : QStringLiteral("[%1]").arg(layout.lines.join("|")));
        }
        for (QAbstractButton* button : window().findChildren<QAbstractButton*>()) {
            if (button->window() != &window() || button->isHidden()) {
                continue;
            }
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
            const QRect room = button->style()->subElementRect(
                radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option,
                button);
            const QFontMetrics metrics(button->font());
            const QSize text(metrics.horizontalAdvance(button->text()), metrics.height());
            check(button, text.width() <= room.width() && text.height() <= room.height()
                              ? QString()
                              : QStringLiteral("text %1x%2 in %3x%4")
                                    .arg(text.width())
                                    .arg(text.height())
                                    .arg(room.width())
                                    .arg(room.height()));
        }
        return found;
    }
};

TEST_F(CaptionFit, RunsOfBlanksSetTheNotesPartsOnLinesOfTheirOwn) {
    for (const Break& b : Breaks) {
        SCOPED_TRACE(std::string(b.language) + ": " + b.word);
        chooseLanguage(b.language);
        toolkit::Label* label = b.label ? window().*b.label : window().Label2[b.member];
        const toolkit::CaptionLayout layout = label->layoutCaption();
        const int line = lineOf(layout.lines, QString::fromUtf8(b.word));
        const int before = lineOf(layout.lines, QString::fromUtf8(b.after));
        ASSERT_GE(line, 0) << layout.lines.join(u'|').toStdString();
        ASSERT_GE(before, 0) << layout.lines.join(u'|').toStdString();
        EXPECT_EQ(line, b.lands == Lands::OnTheNextLine ? before + 1 : before)
            << layout.lines.join(u'|').toStdString();
        EXPECT_TRUE(layout.fits) << layout.lines.join(u'|').toStdString();
    }
    // The thanks and the name: the last line holds the name and nothing but
    // what follows it in the caption.
    for (const char* language : {"French", "English", "German"}) {
        SCOPED_TRACE(language);
        chooseLanguage(language);
        const QStringList lines = window().Label2[4]->layoutCaption().lines;
        EXPECT_TRUE(lines.last().startsWith(QStringLiteral("Orvel")))
            << lines.join(u'|').toStdString();
        EXPECT_EQ(lines.last().split(u' ').size(), 1) << lines.join(u'|').toStdString();
    }
}

TEST_F(CaptionFit, TheCaptionsKeepTheirExactTexts) {
    chooseLanguage("French");
    EXPECT_EQ(window().Label4->caption(), QStringLiteral("NOTE:") + QString(26, u' ') +
                                              QStringLiteral("Certaines combinaisons d'engrenages "
                                                             "peuvent être inutilisable sur votre "
                                                             "tour.") +
                                              QString(4, u' ') +
                                              QStringLiteral("Ce logiciel a été conçu pour une "
                                                             "grande variété de tours et "
                                                             "d'engrenages"));
    EXPECT_TRUE(window().Label2[4]->caption().endsWith(
        QStringLiteral("pardonnez-moi.") + QString(20, u' ') + QStringLiteral("Merci") +
        QString(41, u' ') + QStringLiteral("Orvel")));
}

TEST_F(CaptionFit, NoCaptionIsCutOffInAnyLanguage) {
    for (const Language& language : Languages) {
        SCOPED_TRACE(language.name);
        choose(window().*language.button);
        for (const auto& [control, why] : misfits()) {
            ADD_FAILURE() << control.toStdString() << " does not fit: " << why.toStdString();
        }
    }
}

} // namespace
