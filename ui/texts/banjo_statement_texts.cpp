// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/texts/banjo_statement_texts.h"

#include "ui/texts/number_text.h"

namespace ui {
namespace {

struct StatementTexts {
    std::array<QString, calc::BanjoTestCount> names;
    QString colon; // between the name and the numbers
};

const PerLanguage<StatementTexts> kStatementTexts{{
    {{QStringLiteral("B dégage l'arbre de la vis mère"), QStringLiteral("C dégage l'arbre de A"),
      QStringLiteral("Le train atteint la vis mère"),
      QStringLiteral("Place entre les arbres (A et B)"),
      QStringLiteral("Place entre les arbres (C et D)"),
      QStringLiteral("La broche intermédiaire peut être placée"),
      QStringLiteral("La broche intermédiaire reste dans la fente"),
      QStringLiteral("Chaque pignon passe sous le carter")},
     QStringLiteral("\u00A0: ")},
    {{QStringLiteral("B clears the lead screw's shaft"), QStringLiteral("C clears A's shaft"),
      QStringLiteral("The train reaches the lead screw"),
      QStringLiteral("Room between the shafts (A and B)"),
      QStringLiteral("Room between the shafts (C and D)"), QStringLiteral("The stud can be placed"),
      QStringLiteral("The stud stays within the slot"),
      QStringLiteral("Every gear fits under the cover")},
     QStringLiteral(": ")},
    {{QStringLiteral("B frei von der Welle der Leitspindel"),
      QStringLiteral("C frei von der Welle von A"),
      QStringLiteral("Der Räderzug erreicht die Leitspindel"),
      QStringLiteral("Platz zwischen den Wellen (A und B)"),
      QStringLiteral("Platz zwischen den Wellen (C und D)"),
      QStringLiteral("Der Zwischenbolzen lässt sich setzen"),
      QStringLiteral("Der Zwischenbolzen bleibt im Schlitz"),
      QStringLiteral("Jedes Rad passt unter die Abdeckung")},
     QStringLiteral(": ")},
    {{QStringLiteral("B elkerüli a vezérorsó tengelyét"), QStringLiteral("C elkerüli A tengelyét"),
      QStringLiteral("A kerékvonal eléri a vezérorsót"),
      QStringLiteral("Hely a tengelyek között (A és B)"),
      QStringLiteral("Hely a tengelyek között (C és D)"),
      QStringLiteral("A közbenső csap elhelyezhető"),
      QStringLiteral("A közbenső csap a horonyban marad"),
      QStringLiteral("Minden kerék befér a burkolat alá")},
     QStringLiteral(": ")},
}};

} // namespace

QString BanjoStatementText(Language language, const calc::BanjoStatement& statement) {
    const StatementTexts& texts = InLanguage(kStatementTexts, language);
    const QString& name = texts.names[static_cast<std::size_t>(statement.test - 1)];
    if (!statement.applies) {
        return name;
    }
    return name + texts.colon + GeneralNumberText(statement.left) +
           (statement.atMost ? QStringLiteral(" mm ≤ ") : QStringLiteral(" mm ≥ ")) +
           GeneralNumberText(statement.right) + QStringLiteral(" mm");
}

} // namespace ui
