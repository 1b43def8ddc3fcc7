// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/settings_binding.h"

#include "settings/locale_reading.h"
#include "toolkit/label.h"
#include "toolkit/text_box.h"
#include "ui/window/bound_controls.h"

#include <QHash>

#include <stdexcept>
#include <string>
#include <string_view>

namespace ui {

namespace {

// Each name's first widget in the order findChild searches: a widget's own
// children before their children.
void collectByName(const QObject& parent, QHash<QString, QWidget*>& controls) {
    for (QObject* child : parent.children()) {
        if (child->isWidgetType() && !controls.contains(child->objectName())) {
            controls.insert(child->objectName(), static_cast<QWidget*>(child));
        }
    }
    for (const QObject* child : parent.children()) {
        collectByName(*child, controls);
    }
}

} // namespace

std::vector<settings::Binding> BindSettingsRecord(const QWidget& window) {
    // The window's controls by name, in one walk through them.
    QHash<QString, QWidget*> controls;
    collectByName(window, controls);
    std::vector<settings::Binding> bindings;
    bindings.reserve(BoundControls.size());
    for (const BoundControl& bound : BoundControls) {
        QWidget* control = controls.value(QString::fromLatin1(bound.control));
        if (auto* box = qobject_cast<toolkit::TextBox*>(control);
            box && std::string_view(bound.field) == "dbmm") {
            // A pitch stored under the other decimal convention (a first
            // start stores the default as "1.5" under a point-decimal
            // locale, as "1,5" under a comma-decimal one) is shown in this
            // locale's form, so that the first calculation reads it. What
            // the box shows then counts as loaded: left alone, the stored
            // text is not written again.
            bindings.push_back({bound.field, [box] { return box->text(); },
                                [box](const QString& text) {
                                    box->setText(settings::InLocaleDecimalForm(text));
                                }});
        } else if (box) {
            bindings.push_back({bound.field, [box] { return box->text(); },
                                [box](const QString& text) { box->setText(text); }});
        } else if (auto* label = qobject_cast<toolkit::Label*>(control)) {
            bindings.push_back({bound.field, [label] { return label->caption(); },
                                [label](const QString& text) { label->setCaption(text); }});
        } else {
            throw std::logic_error(std::string("the window has no control ") + bound.control +
                                   " for the settings field " + bound.field);
        }
    }
    return bindings;
}

} // namespace ui
